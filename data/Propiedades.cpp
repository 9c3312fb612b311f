// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Propiedades.h"

#include "data/Utf8.h"

namespace crisolan {

// Holds the finder's property rows and the helpers that read them: a row is found by the element
// field it shows, and its stored unit decides how its texts and numbers are converted. Rows keep
// their strings in Windows-1252, while the unit routines work in UTF-8, so each conversion passes
// the unit through ansiAUtf8 first. A row with no unit or with Magnitud::Ninguna skips conversion
// whatever units are chosen. Row order matters, since nombresPropiedades lists the names in it.
// The degree sign is split from its "C" because C is a hex digit and would otherwise be read into
// the escape.
const std::array<ItemBuscador, kNumeroItems> kItems = {{
    {"Atomic number", QsortNumero, nullptr, ReglaLista::Numero, nullptr,
     QT_TRANSLATE_NOOP("TextosDatos", "Atomic number / Atomic number"), ReglaPuntos::Diagonal,
     QT_TRANSLATE_NOOP("Ficha", "Atomic number"), nullptr, nullptr, Magnitud::Ninguna},
    {"Name", QsortNombre, &TElemento::Nombre, ReglaLista::Nombre, nullptr, nullptr,
     ReglaPuntos::Ninguno, QT_TRANSLATE_NOOP("Ficha", "Name"), nullptr, nullptr, Magnitud::Ninguna},
    {"Symbol", QsortSimbolo, &TElemento::Simbolo, ReglaLista::Simbolo, nullptr, nullptr,
     ReglaPuntos::Ninguno, QT_TRANSLATE_NOOP("Ficha", "Symbol"), nullptr, nullptr,
     Magnitud::Ninguna},
    {"Atomic weight", QsortPeso, &TElemento::Peso, ReglaLista::Valor, "g/mol",
     QT_TRANSLATE_NOOP("TextosDatos", "Atomic weight / Atomic number"), ReglaPuntos::Peso,
     QT_TRANSLATE_NOOP("Ficha", "Atomic weight"),
     QT_TRANSLATE_NOOP("crisolan::TPanelPropiedades", "Atomic weight"), nullptr, Magnitud::Ninguna},
    {"Melting point", QsortPtoFusion, &TElemento::PtoFusion, ReglaLista::Valor,
     "\xb0"
     "C",
     QT_TRANSLATE_NOOP("TextosDatos", "Melting point / Atomic number"), ReglaPuntos::Valor,
     QT_TRANSLATE_NOOP("Ficha", "Melting point"),
     QT_TRANSLATE_NOOP("crisolan::TPanelPropiedades", "Melting point (%1)"), nullptr,
     Magnitud::Temperatura},
    {"Boiling point", QsortPtoEbull, &TElemento::PtoEbull, ReglaLista::Valor,
     "\xb0"
     "C",
     QT_TRANSLATE_NOOP("TextosDatos", "Boiling point / Atomic number"), ReglaPuntos::Valor,
     QT_TRANSLATE_NOOP("Ficha", "Boiling point"),
     QT_TRANSLATE_NOOP("crisolan::TPanelPropiedades", "Boiling point (%1)"), nullptr,
     Magnitud::Temperatura},
    {"Electronegativity", QsortElectroneg, &TElemento::Electroneg, ReglaLista::Valor, "Pauling",
     QT_TRANSLATE_NOOP("TextosDatos", "Electronegativity / Atomic number"), ReglaPuntos::Valor,
     QT_TRANSLATE_NOOP("Ficha", "Electronegativity"),
     QT_TRANSLATE_NOOP("crisolan::TPanelPropiedades", "Electronegativity"), nullptr,
     Magnitud::Ninguna},
    {"Density", QsortDensidad, &TElemento::Densidad, ReglaLista::Valor, "g/cm\xb3",
     QT_TRANSLATE_NOOP("TextosDatos", "Density / Atomic number"), ReglaPuntos::Valor,
     QT_TRANSLATE_NOOP("Ficha", "Density"),
     QT_TRANSLATE_NOOP("crisolan::TPanelPropiedades", "Density %1"), nullptr, Magnitud::Ninguna},
    {"1\xb0 Ionization Potential", QsortEI1, &TElemento::EI1, ReglaLista::Valor, "V",
     QT_TRANSLATE_NOOP("TextosDatos", "First Ionization Potential / Atomic number"),
     ReglaPuntos::Valor, QT_TRANSLATE_NOOP("Ficha", "1st Ionization Potential"), nullptr,
     QT_TRANSLATE_NOOP("crisolan::TMadre", "First ionization potential (%1)"), Magnitud::Energia},
    {"2\xb0 Ionization Potential", QsortEI2, &TElemento::EI2, ReglaLista::Valor, "V",
     QT_TRANSLATE_NOOP("TextosDatos", "Second Ionization Potential / Atomic number"),
     ReglaPuntos::Valor, QT_TRANSLATE_NOOP("Ficha", "2nd Ionization Potential"), nullptr,
     QT_TRANSLATE_NOOP("crisolan::TMadre", "Second ionization potential (%1)"), Magnitud::Energia},
    {"3\xb0 Ionization Potential", QsortEI3, &TElemento::EI3, ReglaLista::Valor, "V",
     QT_TRANSLATE_NOOP("TextosDatos", "Third Ionization Potential / Atomic number"),
     ReglaPuntos::Valor, QT_TRANSLATE_NOOP("Ficha", "3rd Ionization Potential"), nullptr,
     QT_TRANSLATE_NOOP("crisolan::TMadre", "Third ionization potential (%1)"), Magnitud::Energia},
    {"Atomic radius", QsortRatomico, &TElemento::Ratomico, ReglaLista::Valor, "\xc5",
     QT_TRANSLATE_NOOP("TextosDatos", "Atomic radius / Atomic number"), ReglaPuntos::Valor,
     QT_TRANSLATE_NOOP("Ficha", "Atomic radius"),
     QT_TRANSLATE_NOOP("crisolan::TPanelPropiedades", "Atomic radius (%1)"), nullptr,
     Magnitud::Longitud},
    {"Covalent radius", QsortRcovalente, &TElemento::RCovalente, ReglaLista::Valor, "\xc5",
     QT_TRANSLATE_NOOP("TextosDatos", "Covalent radius / Atomic number"), ReglaPuntos::Valor,
     QT_TRANSLATE_NOOP("Ficha", "Covalent radius"),
     QT_TRANSLATE_NOOP("crisolan::TPanelPropiedades", "Covalent radius (%1)"), nullptr,
     Magnitud::Longitud},
    {"Atomic volume", QsortVolumen, &TElemento::Volumen, ReglaLista::Valor, "cm\xb3/mol",
     QT_TRANSLATE_NOOP("TextosDatos", "Atomic volume / Atomic number"), ReglaPuntos::Valor,
     QT_TRANSLATE_NOOP("Ficha", "Atomic volume"),
     QT_TRANSLATE_NOOP("crisolan::TPanelPropiedades", "Atomic volume\n(%1)"), nullptr,
     Magnitud::Ninguna},
    {"Specific heat capacity", QsortCEspecific, &TElemento::CEspecific, ReglaLista::Valor, "J/gK",
     QT_TRANSLATE_NOOP("TextosDatos", "Specific heat capacity / Atomic number"), ReglaPuntos::Valor,
     QT_TRANSLATE_NOOP("Ficha", "Specific heat capacity"),
     QT_TRANSLATE_NOOP("crisolan::TPanelPropiedades", "Specific heat capacity (%1)"), nullptr,
     Magnitud::Ninguna},
    {"Heat of vaporization", QsortCVaporiza, &TElemento::CVaporiza, ReglaLista::Valor, "kJ/mol",
     QT_TRANSLATE_NOOP("TextosDatos", "Heat of vaporization / Atomic number"), ReglaPuntos::Valor,
     QT_TRANSLATE_NOOP("Ficha", "Heat of vaporization"), nullptr,
     QT_TRANSLATE_NOOP("crisolan::TMadre", "Heat of vaporization (%1)"), Magnitud::Ninguna},
    {"Heat of fusion", QsortCFusion, &TElemento::CFusion, ReglaLista::Valor, "kJ/mol",
     QT_TRANSLATE_NOOP("TextosDatos", "Heat of fusion / Atomic number"), ReglaPuntos::Valor,
     QT_TRANSLATE_NOOP("Ficha", "Heat of fusion"), nullptr,
     QT_TRANSLATE_NOOP("crisolan::TMadre", "Heat of fusion (%1)"), Magnitud::Ninguna},
    {"Electrical conductivity", QsortCElectrica, &TElemento::CElectrica, ReglaLista::Valor, "MS/m",
     QT_TRANSLATE_NOOP("TextosDatos", "Electrical conductivity / Atomic number"),
     ReglaPuntos::Valor, QT_TRANSLATE_NOOP("Ficha", "Electrical conductivity"),
     QT_TRANSLATE_NOOP("crisolan::TPanelPropiedades", "Electrical conductivity\n(%1)"), nullptr,
     Magnitud::Ninguna},
    {"Thermal conductivity", QsortCTermica, &TElemento::CTermica, ReglaLista::Valor, "W/cmK",
     QT_TRANSLATE_NOOP("TextosDatos", "Thermal conductivity / Atomic number"), ReglaPuntos::Valor,
     QT_TRANSLATE_NOOP("Ficha", "Thermal conductivity"),
     QT_TRANSLATE_NOOP("crisolan::TPanelPropiedades", "Thermal conductivity (%1)"), nullptr,
     Magnitud::Ninguna},
    {"Coefficient of expansion", QsortCExpansion, &TElemento::CExpansion, ReglaLista::Valor,
     "10E-6/K", QT_TRANSLATE_NOOP("TextosDatos", "Coefficient of expansion / Atomic number"),
     ReglaPuntos::Valor, QT_TRANSLATE_NOOP("Ficha", "Coefficient of expansion"),
     QT_TRANSLATE_NOOP("crisolan::TPanelPropiedades", "Coefficient of expansion\n(%1)"), nullptr,
     Magnitud::Expansion},
    {"Modulus of elasticity", QsortModElas, &TElemento::ModElas, ReglaLista::Valor, "10\xb3 MPa",
     QT_TRANSLATE_NOOP("TextosDatos", "Modulus of elasticity / Atomic number"), ReglaPuntos::Valor,
     QT_TRANSLATE_NOOP("Ficha", "Modulus of elasticity"),
     QT_TRANSLATE_NOOP("crisolan::TPanelPropiedades", "Modulus of elasticity\n(%1)"), nullptr,
     Magnitud::Modulo},
}};

// Compares pointers to members, so it asks which field is shown and needs no element. A null
// `campo` matches the first row, Atomic number, whose own field is null; a field without a row
// gives nullptr. The result points into kItems, so it stays valid for the whole run and the caller
// must not free it.
const ItemBuscador* itemDeCampo(std::string TElemento::*campo) {
    for (const ItemBuscador& item : kItems)
        if (item.campo == campo)
            return &item;
    return nullptr;
}

// Rionico has no row in kItems, so the lookup is made with Ratomico in its place. The row returned
// is then the atomic radius's: take the unit and the magnitude from it, but not its name, title or
// field, which would describe the other radius.
const ItemBuscador* medidaDeCampo(std::string TElemento::*campo) {
    return itemDeCampo(campo == &TElemento::Rionico ? &TElemento::Ratomico : campo);
}

// The result is Windows-1252 in both cases that return a unit, so callers need not know whether a
// conversion took place.
std::string unidadItem(const ItemBuscador& item, const EleccionUnidades& eleccion) {
    if (!item.unidad)
        return {};
    // Without a magnitude there is nothing to choose between, so the stored bytes go out as they
    // are: Density gives "g/cm\xb3" under every choice.
    if (item.magnitud == Magnitud::Ninguna)
        return item.unidad;
    // The unit makes a round trip: to UTF-8 for unidadMostrada, then back to Windows-1252 to match
    // the branch above. Dropping either step would mix encodings in signs such as the degree or
    // the angstrom.
    return utf8AAnsi(unidadMostrada(item.magnitud, ansiAUtf8(item.unidad), eleccion));
}

// Must use the same `eleccion` as unidadItem when the two are shown side by side, or the number
// and its unit would disagree.
std::string valorItem(const ItemBuscador& item, const std::string& texto,
                      const EleccionUnidades& eleccion) {
    // Texts of rows such as Name, which have no unit, and of rows such as Density, whose unit is
    // fixed, come back unchanged. The null test comes first because ansiAUtf8 below is given the
    // unit.
    if (!item.unidad || item.magnitud == Magnitud::Ninguna)
        return texto;
    return textoEnUnidad(texto, item.magnitud, ansiAUtf8(item.unidad), eleccion);
}

// Numeric counterpart of valorItem, with the same test for what is converted. Melting point,
// stored in degrees Celsius, goes through aUnidadMostrada; an electronegativity of 2.5 comes back
// as 2.5.
double aUnidadItem(const ItemBuscador& item, double valor, const EleccionUnidades& eleccion) {
    if (!item.unidad || item.magnitud == Magnitud::Ninguna)
        return valor;
    return aUnidadMostrada(valor, item.magnitud, ansiAUtf8(item.unidad), eleccion);
}

// The way back from aUnidadItem: `valor` is in the chosen unit and the result in the stored one.
// Its test must stay the same as there, and both calls need the same `eleccion`; otherwise a value
// would be converted in one direction only.
double deUnidadItem(const ItemBuscador& item, double valor, const EleccionUnidades& eleccion) {
    if (!item.unidad || item.magnitud == Magnitud::Ninguna)
        return valor;
    return aUnidadDatos(valor, item.magnitud, ansiAUtf8(item.unidad), eleccion);
}

// The position in the result tells the source: with 21 rows and 10 columns, indexes 0 to 20 are
// kItems and 21 to 30 are kColumnasPropiedades, so "Electron affinity" is at 21 and "Metallic
// radius" at 30.
std::vector<std::string> nombresPropiedades() {
    std::vector<std::string> nombres;
    nombres.reserve(kItems.size() + kColumnasPropiedades.size());
    // The finder's names need converting, since "1\xb0 Ionization Potential" is not valid UTF-8 as
    // stored.
    for (const ItemBuscador& item : kItems)
        nombres.push_back(ansiAUtf8(item.texto));
    // The column labels are plain ASCII, already valid UTF-8; they are added untranslated.
    for (const ColumnaPropiedad& columna : kColumnasPropiedades)
        nombres.push_back(columna.etiqueta);
    return nombres;
}

} // namespace crisolan
