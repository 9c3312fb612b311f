// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Propiedades.h"

#include "data/Utf8.h"

namespace crisolan {

const std::array<ItemBuscador, kNumeroItems> kItems = {{
    {"Atomic number", QsortNumero, nullptr, ReglaLista::Numero, nullptr,
     QT_TRANSLATE_NOOP("TextosDatos", "Atomic number / Atomic number"), ReglaPuntos::Diagonal,
     QT_TRANSLATE_NOOP("Ficha", "Atomic number"), nullptr, nullptr},
    {"Name", QsortNombre, &TElemento::Nombre, ReglaLista::Nombre, nullptr, nullptr,
     ReglaPuntos::Ninguno, QT_TRANSLATE_NOOP("Ficha", "Name"), nullptr, nullptr},
    {"Symbol", QsortSimbolo, &TElemento::Simbolo, ReglaLista::Simbolo, nullptr, nullptr,
     ReglaPuntos::Ninguno, QT_TRANSLATE_NOOP("Ficha", "Symbol"), nullptr, nullptr},
    {"Atomic weight", QsortPeso, &TElemento::Peso, ReglaLista::Valor, "g/mol",
     QT_TRANSLATE_NOOP("TextosDatos", "Atomic weight / Atomic number"), ReglaPuntos::Peso,
     QT_TRANSLATE_NOOP("Ficha", "Atomic weight"),
     QT_TRANSLATE_NOOP("crisolan::TPanelPropiedades", "Atomic weight"), nullptr},
    {"Melting point", QsortPtoFusion, &TElemento::PtoFusion, ReglaLista::Valor,
     "\xb0"
     "C",
     QT_TRANSLATE_NOOP("TextosDatos", "Melting point / Atomic number"), ReglaPuntos::Valor,
     QT_TRANSLATE_NOOP("Ficha", "Melting point"),
     QT_TRANSLATE_NOOP("crisolan::TPanelPropiedades", "Melting point (%1)"), nullptr},
    {"Boiling point", QsortPtoEbull, &TElemento::PtoEbull, ReglaLista::Valor,
     "\xb0"
     "C",
     QT_TRANSLATE_NOOP("TextosDatos", "Boiling point / Atomic number"), ReglaPuntos::Valor,
     QT_TRANSLATE_NOOP("Ficha", "Boiling point"),
     QT_TRANSLATE_NOOP("crisolan::TPanelPropiedades", "Boiling point (%1)"), nullptr},
    {"Electronegativity", QsortElectroneg, &TElemento::Electroneg, ReglaLista::Valor, "Pauling",
     QT_TRANSLATE_NOOP("TextosDatos", "Electronegativity / Atomic number"), ReglaPuntos::Valor,
     QT_TRANSLATE_NOOP("Ficha", "Electronegativity"),
     QT_TRANSLATE_NOOP("crisolan::TPanelPropiedades", "Electronegativity"), nullptr},
    {"Density", QsortDensidad, &TElemento::Densidad, ReglaLista::Valor, "g/cm\xb3",
     QT_TRANSLATE_NOOP("TextosDatos", "Density / Atomic number"), ReglaPuntos::Valor,
     QT_TRANSLATE_NOOP("Ficha", "Density"),
     QT_TRANSLATE_NOOP("crisolan::TPanelPropiedades", "Density %1"), nullptr},
    {"1\xb0 Ionization Potential", QsortEI1, &TElemento::EI1, ReglaLista::Valor, "V",
     QT_TRANSLATE_NOOP("TextosDatos", "First Ionization Potential / Atomic number"),
     ReglaPuntos::Valor, QT_TRANSLATE_NOOP("Ficha", "1st Ionization Potential"), nullptr,
     QT_TRANSLATE_NOOP("crisolan::TMadre", "First ionization potential (%1)")},
    {"2\xb0 Ionization Potential", QsortEI2, &TElemento::EI2, ReglaLista::Valor, "V",
     QT_TRANSLATE_NOOP("TextosDatos", "Second Ionization Potential / Atomic number"),
     ReglaPuntos::Valor, QT_TRANSLATE_NOOP("Ficha", "2nd Ionization Potential"), nullptr,
     QT_TRANSLATE_NOOP("crisolan::TMadre", "Second ionization potential (%1)")},
    {"3\xb0 Ionization Potential", QsortEI3, &TElemento::EI3, ReglaLista::Valor, "V",
     QT_TRANSLATE_NOOP("TextosDatos", "Third Ionization Potential / Atomic number"),
     ReglaPuntos::Valor, QT_TRANSLATE_NOOP("Ficha", "3rd Ionization Potential"), nullptr,
     QT_TRANSLATE_NOOP("crisolan::TMadre", "Third ionization potential (%1)")},
    {"Atomic radius", QsortRatomico, &TElemento::Ratomico, ReglaLista::Valor, "\xc5",
     QT_TRANSLATE_NOOP("TextosDatos", "Atomic radius / Atomic number"), ReglaPuntos::Valor,
     QT_TRANSLATE_NOOP("Ficha", "Atomic radius"),
     QT_TRANSLATE_NOOP("crisolan::TPanelPropiedades", "Atomic radius (%1)"), nullptr},
    {"Covalent radius", QsortRcovalente, &TElemento::RCovalente, ReglaLista::Valor, "\xc5",
     QT_TRANSLATE_NOOP("TextosDatos", "Covalent radius / Atomic number"), ReglaPuntos::Valor,
     QT_TRANSLATE_NOOP("Ficha", "Covalent radius"),
     QT_TRANSLATE_NOOP("crisolan::TPanelPropiedades", "Covalent radius (%1)"), nullptr},
    {"Atomic volume", QsortVolumen, &TElemento::Volumen, ReglaLista::Valor, "cm\xb3/mol",
     QT_TRANSLATE_NOOP("TextosDatos", "Atomic volume / Atomic number"), ReglaPuntos::Valor,
     QT_TRANSLATE_NOOP("Ficha", "Atomic volume"),
     QT_TRANSLATE_NOOP("crisolan::TPanelPropiedades", "Atomic volume\n(%1)"), nullptr},
    {"Specific heat capacity", QsortCEspecific, &TElemento::CEspecific, ReglaLista::Valor, "J/gK",
     QT_TRANSLATE_NOOP("TextosDatos", "Specific heat capacity / Atomic number"), ReglaPuntos::Valor,
     QT_TRANSLATE_NOOP("Ficha", "Specific heat capacity"),
     QT_TRANSLATE_NOOP("crisolan::TPanelPropiedades", "Specific heat capacity (%1)"), nullptr},
    {"Heat of vaporization", QsortCVaporiza, &TElemento::CVaporiza, ReglaLista::Valor, "kJ/mol",
     QT_TRANSLATE_NOOP("TextosDatos", "Heat of vaporization / Atomic number"), ReglaPuntos::Valor,
     QT_TRANSLATE_NOOP("Ficha", "Heat of vaporization"), nullptr,
     QT_TRANSLATE_NOOP("crisolan::TMadre", "Heat of vaporization (%1)")},
    {"Heat of fusion", QsortCFusion, &TElemento::CFusion, ReglaLista::Valor, "kJ/mol",
     QT_TRANSLATE_NOOP("TextosDatos", "Heat of fusion / Atomic number"), ReglaPuntos::Valor,
     QT_TRANSLATE_NOOP("Ficha", "Heat of fusion"), nullptr,
     QT_TRANSLATE_NOOP("crisolan::TMadre", "Heat of fusion (%1)")},
    {"Electrical conductivity", QsortCElectrica, &TElemento::CElectrica, ReglaLista::Valor, "MS/m",
     QT_TRANSLATE_NOOP("TextosDatos", "Electrical conductivity / Atomic number"),
     ReglaPuntos::Valor, QT_TRANSLATE_NOOP("Ficha", "Electrical conductivity"),
     QT_TRANSLATE_NOOP("crisolan::TPanelPropiedades", "Electrical conductivity\n(%1)"), nullptr},
    {"Thermal conductivity", QsortCTermica, &TElemento::CTermica, ReglaLista::Valor, "W/cmK",
     QT_TRANSLATE_NOOP("TextosDatos", "Thermal conductivity / Atomic number"), ReglaPuntos::Valor,
     QT_TRANSLATE_NOOP("Ficha", "Thermal conductivity"),
     QT_TRANSLATE_NOOP("crisolan::TPanelPropiedades", "Thermal conductivity (%1)"), nullptr},
    {"Coefficient of expansion", QsortCExpansion, &TElemento::CExpansion, ReglaLista::Valor,
     "10E-6/K", QT_TRANSLATE_NOOP("TextosDatos", "Coefficient of expansion / Atomic number"),
     ReglaPuntos::Valor, QT_TRANSLATE_NOOP("Ficha", "Coefficient of expansion"),
     QT_TRANSLATE_NOOP("crisolan::TPanelPropiedades", "Coefficient of expansion\n(%1)"), nullptr},
    {"Modulus of elasticity", QsortModElas, &TElemento::ModElas, ReglaLista::Valor, "10\xb3 MPa",
     QT_TRANSLATE_NOOP("TextosDatos", "Modulus of elasticity / Atomic number"), ReglaPuntos::Valor,
     QT_TRANSLATE_NOOP("Ficha", "Modulus of elasticity"),
     QT_TRANSLATE_NOOP("crisolan::TPanelPropiedades", "Modulus of elasticity\n(%1)"), nullptr},
}};

const ItemBuscador* itemDeCampo(std::string TElemento::*campo) {
    for (const ItemBuscador& item : kItems)
        if (item.campo == campo)
            return &item;
    return nullptr;
}

std::string unidadDeCampo(std::string TElemento::*campo) {
    const ItemBuscador* item = itemDeCampo(campo);
    return item && item->unidad ? item->unidad : "";
}

std::vector<std::string> nombresPropiedades() {
    std::vector<std::string> nombres;
    nombres.reserve(kItems.size() + kColumnasPropiedades.size());
    for (const ItemBuscador& item : kItems)
        nombres.push_back(ansiAUtf8(item.texto));
    for (const ColumnaPropiedad& columna : kColumnasPropiedades)
        nombres.push_back(columna.etiqueta);
    return nombres;
}

} // namespace crisolan
