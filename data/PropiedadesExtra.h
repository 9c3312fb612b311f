// SPDX-License-Identifier: GPL-3.0-or-later
// The element properties the data file has no columns for: electron affinity, van der Waals
// radius, abundances, critical and triple points, polarizability, metallic radius and every
// oxidation state, read from crisolan-properties.dat beside the data file.
//
// The file is read only when something asks for these properties, never at start-up. A data
// file alone still loads: without this file the properties are missing, and shown as missing.
// Its format is written down in tools/data/make_propiedades.py.
#pragma once

#include "aplicacion/Ficha.h"
#include "aplicacion/Ranking.h"
#include "data/Propiedades.h"
#include "data/Traducible.h"

#include <array>
#include <string>
#include <vector>

namespace crisolan {

// The file's name, and where it is looked for: the folder of the element data file.
inline constexpr const char* kNombreArchivoPropiedades = "crisolan-properties.dat";
std::string archivoPropiedades(const std::string& archivoDatos);

// The last column, after the numeric ones, and its card line's label: the brackets are how
// the line marks the common states (textoOxidacion).
inline constexpr const char* kColumnaOxidacion = "oxidation_states";
inline constexpr const char* kEtiquetaOxidacion =
    QT_TRANSLATE_NOOP("PropiedadesExtra", "Oxidation states ([common])");

struct ValorPropiedad {
    bool dado = false; // false: the source gives no value
    double valor = 0;  // meaningful when dado
    std::string texto; // as the file writes it, decimal point and all; empty when not dado
};

struct EstadoOxidacion {
    int carga = 0;
    bool comun = false; // one of the element's common states
    bool operator==(const EstadoOxidacion& o) const { return carga == o.carga && comun == o.comun; }
};

struct PropiedadesDeElemento {
    std::array<ValorPropiedad, kColumnasPropiedades.size()> valores;
    std::vector<EstadoOxidacion> oxidacion; // ascending; empty when none is known
};

class TablaPropiedades {
public:
    // Every property of every element missing: what a data file alone gives.
    TablaPropiedades();
    // Element z's properties; all missing for a z outside 1 to 118.
    const PropiedadesDeElemento& de(int z) const;
    PropiedadesDeElemento& cambiar(int z); // z from 1 to 118

private:
    std::vector<PropiedadesDeElemento> elementos_;
};

// Reads the file. Throws EInOutError (its message naming the file, its code errno's) when it
// cannot be opened or read, and EFormatoDatos when it is damaged, the message naming the
// file, the line and, for a bad value, the field by its number and its column's name: a
// column line that is not the one expected, a line with another number of fields, an atomic
// number outside 1 to 118 or given twice, a value that is no finite number, an oxidation
// state that is not a signed whole number from -9 to +9 (optionally followed by '*', common)
// or is given twice.
TablaPropiedades leerPropiedades(const std::string& archivo);
// The same from the file's text; `nombre` is the file's name for the messages.
TablaPropiedades leerPropiedadesDeTexto(const std::string& texto, const std::string& nombre);

// The program's properties, read once on first use from the file named here (by default
// kNombreArchivoPropiedades in the current folder); thread-safe. A file that is not there
// gives every property missing, as a data file alone has them; one that cannot be read or is
// damaged throws its error on every call, so that each place that asks can say so.
void fijarArchivoPropiedades(std::string archivo);
const TablaPropiedades& propiedadesDelPrograma();

// An oxidation state as the terminal writes it: signed but for 0 ("-4", "0", "+3").
std::string conSigno(int carga);

// The states for a terminal or a clipboard: ascending, comma-separated, signed but for 0,
// the common ones in square brackets ("-4, -2, -1, 0, +1, [+2], [+3], +4"); "--" for none.
std::string textoOxidacion(const std::vector<EstadoOxidacion>& estados);

// The properties as the element's card lines (labels in English, values with a decimal
// point), "--" and no unit for a missing one, the oxidation states last.
std::vector<Propiedad> lineasPropiedadesExtra(const PropiedadesDeElemento& p);
// The same in the language of the program's lookup (traducido), the values written with the
// process's decimal separator.
std::vector<Propiedad> lineasPropiedadesExtraEnIdioma(const PropiedadesDeElemento& p);

// The numeric column that `texto` (UTF-8) names by its label or its name in the file, case
// (of ASCII letters) and blanks around and between words not counting; -1 when none does.
int buscarColumnaPropiedad(const std::string& texto);

// The ranking by numeric column `columna`, as the finder's ranking is written: the elements
// of `tabla` that have a value, smallest first, equal values in order of atomic number; the
// shown value with the process's decimal separator.
std::vector<FilaRanking> filasRankingPropiedad(const TablaPropiedades& propiedades,
                                               std::size_t columna, const TipoLista& tabla);

} // namespace crisolan
