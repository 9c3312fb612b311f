// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Codigos.h"

#include "data/Traducible.h"

#include <iterator>

namespace crisolan {

namespace {

template <class Codigo> struct Nombre {
    Codigo codigo;
    const char* nombre; // nullptr: none
};

const Nombre<CodigoTipo> kTipos[] = {
    {CodigoTipo::GasNoble, QT_TRANSLATE_NOOP("Ficha", "Noble Gas")},
    {CodigoTipo::Metal, QT_TRANSLATE_NOOP("Ficha", "Metal")},
    {CodigoTipo::Transicion, QT_TRANSLATE_NOOP("Ficha", "Transition Metal")},
    {CodigoTipo::Alcalino, QT_TRANSLATE_NOOP("Ficha", "Alkali Metal")},
    {CodigoTipo::Halogeno, QT_TRANSLATE_NOOP("Ficha", "Halogen")},
    {CodigoTipo::Actinido, QT_TRANSLATE_NOOP("Ficha", "Actinide Metal")},
    {CodigoTipo::NoMetal, QT_TRANSLATE_NOOP("Ficha", "Non-Metal")},
    {CodigoTipo::Alcalinoterreo, QT_TRANSLATE_NOOP("Ficha", "Alkaline Earth Metal")},
    {CodigoTipo::SinTipo, "--"},
};

const char* const kLantanido = QT_TRANSLATE_NOOP("Ficha", "Lanthanide");

const Nombre<CodigoCaracter> kCaracteres[] = {
    {CodigoCaracter::Metal, QT_TRANSLATE_NOOP("Ficha", "Metal")},
    {CodigoCaracter::NoMetal, QT_TRANSLATE_NOOP("Ficha", "Non-metal")},
    {CodigoCaracter::Metaloide, QT_TRANSLATE_NOOP("Ficha", "Metalloid")},
    {CodigoCaracter::SinDato, nullptr},
};

const Nombre<CodigoEstructura> kEstructuras[] = {
    {CodigoEstructura::Cubica, QT_TRANSLATE_NOOP("Ficha", "Cubic")},
    {CodigoEstructura::CubicaCarasCentradas, QT_TRANSLATE_NOOP("Ficha", "Cubic: Face centered")},
    {CodigoEstructura::CubicaCuerpoCentrado, QT_TRANSLATE_NOOP("Ficha", "Cubic: Body centered")},
    {CodigoEstructura::Ortorrombica, QT_TRANSLATE_NOOP("Ficha", "Orthorhombic")},
    {CodigoEstructura::Romboedrica, QT_TRANSLATE_NOOP("Ficha", "Rhombohedral")},
    {CodigoEstructura::Monoclinica, QT_TRANSLATE_NOOP("Ficha", "Monoclinic")},
    {CodigoEstructura::Tetragonal, QT_TRANSLATE_NOOP("Ficha", "Tetragonal")},
    {CodigoEstructura::Hexagonal, QT_TRANSLATE_NOOP("Ficha", "Hexagonal")},
    {CodigoEstructura::SinEstructura, nullptr},
};

// The acid/base column writes its names, not numbers.
const Nombre<CodigoAcidoBase> kAcidoBase[] = {
    {CodigoAcidoBase::Acido, QT_TRANSLATE_NOOP("Ficha", "Acidic")},
    {CodigoAcidoBase::Basico, QT_TRANSLATE_NOOP("Ficha", "Basic")},
    {CodigoAcidoBase::Anfotero, QT_TRANSLATE_NOOP("Ficha", "Amphoteric")},
    {CodigoAcidoBase::SinDato, "--"},
};

template <class Codigo, std::size_t N>
std::optional<Codigo> numerico(const Nombre<Codigo> (&tabla)[N], const std::string& texto) {
    for (const Nombre<Codigo>& n : tabla)
        if (texto == std::to_string(static_cast<int>(n.codigo)))
            return n.codigo;
    return std::nullopt;
}

template <class Codigo, std::size_t N>
const char* nombreEn(const Nombre<Codigo> (&tabla)[N], Codigo codigo) {
    for (const Nombre<Codigo>& n : tabla)
        if (n.codigo == codigo)
            return n.nombre;
    return nullptr;
}

} // namespace

std::optional<CodigoTipo> tipoDe(const std::string& texto) {
    return numerico(kTipos, texto);
}
std::optional<CodigoCaracter> caracterDe(const std::string& texto) {
    return numerico(kCaracteres, texto);
}
std::optional<CodigoEstructura> estructuraDe(const std::string& texto) {
    return numerico(kEstructuras, texto);
}
std::optional<CodigoAcidoBase> acidoBaseDe(const std::string& texto) {
    for (const Nombre<CodigoAcidoBase>& n : kAcidoBase)
        if (texto == n.nombre)
            return n.codigo;
    return std::nullopt;
}

std::string textoDe(CodigoTipo codigo) {
    return std::to_string(static_cast<int>(codigo));
}
std::string textoDe(CodigoCaracter codigo) {
    return std::to_string(static_cast<int>(codigo));
}
std::string textoDe(CodigoEstructura codigo) {
    return std::to_string(static_cast<int>(codigo));
}
std::string textoDe(CodigoAcidoBase codigo) {
    return nombreEn(kAcidoBase, codigo);
}

const char* nombreLantanido() {
    return kLantanido;
}

const char* nombreDe(CodigoTipo codigo) {
    return nombreEn(kTipos, codigo);
}
const char* nombreDe(CodigoCaracter codigo) {
    return nombreEn(kCaracteres, codigo);
}
const char* nombreDe(CodigoEstructura codigo) {
    return nombreEn(kEstructuras, codigo);
}

} // namespace crisolan
