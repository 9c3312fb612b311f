// SPDX-License-Identifier: GPL-3.0-or-later
// The data file's codes: the element type, the metallic character, the crystal structure and
// the oxides' acid/base character, each an enum whose values are the file's codes, with the
// one name each code is shown by.
#pragma once

#include <optional>
#include <string>

namespace crisolan {

enum class CodigoTipo {
    GasNoble = 0,
    Metal = 1,
    Transicion = 2,
    Alcalino = 3,
    Halogeno = 4,
    Actinido = 5,
    NoMetal = 6,
    Alcalinoterreo = 7,
    SinTipo = 16, // nothing known: shown as "--"
};

enum class CodigoCaracter {
    Metal = 1,
    NoMetal = 6,
    Metaloide = 15,
    SinDato = 16,
};

enum class CodigoEstructura {
    Cubica = 0,
    CubicaCarasCentradas = 1,
    CubicaCuerpoCentrado = 2,
    Ortorrombica = 3,
    Romboedrica = 4,
    Monoclinica = 5,
    Tetragonal = 6,
    Hexagonal = 7,
    SinEstructura = 8, // no picture
};

enum class CodigoAcidoBase { Acido, Basico, Anfotero, SinDato };

// The code a field's text (exactly, blanks included) stands for, or nothing for a text that
// is no code.
std::optional<CodigoTipo> tipoDe(const std::string& texto);
std::optional<CodigoCaracter> caracterDe(const std::string& texto);
std::optional<CodigoEstructura> estructuraDe(const std::string& texto);
std::optional<CodigoAcidoBase> acidoBaseDe(const std::string& texto);

// The text the file writes for a code.
std::string textoDe(CodigoTipo codigo);
std::string textoDe(CodigoCaracter codigo);
std::string textoDe(CodigoEstructura codigo);
std::string textoDe(CodigoAcidoBase codigo);

// Lanthanum to lutetium. The file writes them as transition metals (code 2), as it always
// has; the tiles, the legend, the card and the command line tell them apart by atomic number.
constexpr bool esLantanido(int numero) {
    return numero >= 57 && numero <= 71;
}
// The name a lanthanide's type is shown by, as the legend names it.
const char* nombreLantanido();

// The name a code is shown by, or nullptr for a code that has none.
const char* nombreDe(CodigoTipo codigo);
const char* nombreDe(CodigoCaracter codigo);
const char* nombreDe(CodigoEstructura codigo);

} // namespace crisolan
