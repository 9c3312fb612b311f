// SPDX-License-Identifier: GPL-3.0-or-later
// The properties an element is shown, ranked, plotted and coloured by, each with every fact
// about it in one row: its name, its unit, how it sorts, lists and plots, and the texts the
// card, the chart and screen readers use for it. The finder, the card, the chart, the tile
// colours and the command line all read these rows; nothing else lists the properties.
#pragma once

#include "data/Traducible.h"
#include "data/Unidades.h"
#include "data/UnitLista.h"

#include <array>
#include <string>
#include <vector>

namespace crisolan {

// What a ranked list entry shows: the atomic number, the key text, or the value text as the
// sort left it (elements without a value are left out).
enum class ReglaLista { Numero, Nombre, Simbolo, Valor };
// How an element is plotted against its atomic number.
enum class ReglaPuntos { Ninguno, Diagonal, Peso, Valor };

// One property of the data file. The texts marked for translation carry their context in
// the mark; a %1 in a caption or a screen-reader name stands for the unit.
struct ItemBuscador {
    const char* texto; // the finder's entry (Windows-1252)
    RutinaOrden rutina;
    std::string TElemento::*campo; // the key field; nullptr for the atomic number
    ReglaLista lista;
    const char* unidad; // Windows-1252; nullptr: the property has no unit
    const char* titulo; // the chart's title ("TextosDatos"); nullptr: no chart
    ReglaPuntos puntos;
    const char* etiqueta; // the card line's label ("Ficha"), which also names it elsewhere
    // The caption beneath the property's box on the properties panel
    // ("crisolan::TPanelPropiedades"); nullptr where the panel gives the box no caption of
    // its own (a caption shared by several boxes, or a box of the title).
    const char* rotulo;
    // The box's name for screen readers where no caption of its own gives it
    // ("crisolan::TMadre"); nullptr: its caption is its name.
    const char* lector;
    // What the value measures: a choice of units (data/Unidades.h) shows it in another unit.
    Magnitud magnitud;
};

constexpr int kNumeroItems = 21;
extern const std::array<ItemBuscador, kNumeroItems> kItems;

// The item that shows field `campo`, or nullptr.
const ItemBuscador* itemDeCampo(std::string TElemento::*campo);

// The item whose unit field `campo` is shown in: the one that shows it, or for the ionic
// radius the atomic radius's, which is measured alike; nullptr for none.
const ItemBuscador* medidaDeCampo(std::string TElemento::*campo);

// The item's unit (Windows-1252) and one of its value texts in the units chosen; "" for an
// item without a unit.
std::string unidadItem(const ItemBuscador& item,
                       const EleccionUnidades& eleccion = eleccionUnidades());
std::string valorItem(const ItemBuscador& item, const std::string& texto,
                      const EleccionUnidades& eleccion = eleccionUnidades());
// The item's value as a number, from its stored unit into the chosen one and back.
double aUnidadItem(const ItemBuscador& item, double valor,
                   const EleccionUnidades& eleccion = eleccionUnidades());
double deUnidadItem(const ItemBuscador& item, double valor,
                    const EleccionUnidades& eleccion = eleccionUnidades());

// The properties read from crisolan-properties.dat, which the data file has no columns for.
struct ColumnaPropiedad {
    const char* clave;    // the column's name in the file's column line
    const char* etiqueta; // English; translated in the context "PropiedadesExtra"
    const char* unidad;   // UTF-8, as stored
    Magnitud magnitud;
};

// The column's unit (UTF-8) in the units chosen.
inline std::string unidadColumna(const ColumnaPropiedad& columna,
                                 const EleccionUnidades& eleccion = eleccionUnidades()) {
    return unidadMostrada(columna.magnitud, columna.unidad, eleccion);
}

// The numeric columns, in the file's order after the atomic number.
inline constexpr std::array<ColumnaPropiedad, 10> kColumnasPropiedades = {{
    {"electron_affinity_eV", QT_TRANSLATE_NOOP("PropiedadesExtra", "Electron affinity"), "eV",
     Magnitud::Energia},
    {"vdw_radius_pm", QT_TRANSLATE_NOOP("PropiedadesExtra", "Van der Waals radius"), "pm",
     Magnitud::Longitud},
    {"abundance_crust_mg_kg", QT_TRANSLATE_NOOP("PropiedadesExtra", "Abundance in the crust"),
     "mg/kg", Magnitud::Ninguna},
    {"abundance_sea_mg_L", QT_TRANSLATE_NOOP("PropiedadesExtra", "Abundance in sea water"), "mg/L",
     Magnitud::Ninguna},
    {"critical_temperature_K", QT_TRANSLATE_NOOP("PropiedadesExtra", "Critical temperature"), "K",
     Magnitud::Temperatura},
    {"critical_pressure_MPa", QT_TRANSLATE_NOOP("PropiedadesExtra", "Critical pressure"), "MPa",
     Magnitud::Ninguna},
    {"triple_point_temperature_K",
     QT_TRANSLATE_NOOP("PropiedadesExtra", "Triple point temperature"), "K", Magnitud::Temperatura},
    {"triple_point_pressure_kPa", QT_TRANSLATE_NOOP("PropiedadesExtra", "Triple point pressure"),
     "kPa", Magnitud::Ninguna},
    {"dipole_polarizability_bohr3", QT_TRANSLATE_NOOP("PropiedadesExtra", "Dipole polarizability"),
     "bohr\u00b3", Magnitud::Ninguna},
    {"metallic_radius_pm", QT_TRANSLATE_NOOP("PropiedadesExtra", "Metallic radius"), "pm",
     Magnitud::Longitud},
}};

// Every property's name in English (UTF-8) as the command line lists them: the data file's
// first, in the finder's order, then those of crisolan-properties.dat in the file's.
std::vector<std::string> nombresPropiedades();

} // namespace crisolan
