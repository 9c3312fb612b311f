// SPDX-License-Identifier: GPL-3.0-or-later
// The finder's items: the one table of the 21 properties an element can be ranked by, with
// how each sorts, lists, is labelled and plotted, and its unit. Everything that ranks,
// lists, plots, colours or exports by property reads it from here.
#pragma once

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

struct ItemBuscador {
    const char* texto; // the combo's entry (Windows-1252)
    RutinaOrden rutina;
    std::string TElemento::*campo; // the key field; nullptr for the atomic number
    ReglaLista lista;
    const char* unidad; // Windows-1252; nullptr: the property has no unit
    const char* titulo; // the chart's title; nullptr: no chart
    ReglaPuntos puntos;
};

constexpr int kNumeroItems = 21;
extern const std::array<ItemBuscador, kNumeroItems> kItems;

// The item whose entry text is `texto` (Windows-1252), or nullptr. Case (of ASCII letters),
// blanks around and between words, the degree sign and ordinal suffixes ("1st") do not
// count, so every label of the element's sheet that names a property finds it.
const ItemBuscador* buscarItem(const std::string& texto);

// The item that shows field `campo`, or nullptr.
const ItemBuscador* itemDeCampo(std::string TElemento::*campo);

// The unit of field `campo` as the finder labels it, or "" when no item shows that field.
std::string unidadDeCampo(std::string TElemento::*campo);

// A value with its unit: after the number, before a remark ("3642 \xb0C (sublimes)"), and not
// again when the text carries the unit already. `valor` and `unidad` in one encoding.
std::string valorConUnidad(std::string valor, const std::string& unidad);

// One entry of a ranking: where the element stands in the sorted table, and the text the
// ranked list shows for it.
struct EntradaRanking {
    int posicion; // 1..kElementos in the sorted table
    std::string texto;
};

// Sorts `tabla` by the item and returns the entries of the ranked list in order, as the
// finder lists them. Throws what the item's sort throws.
std::vector<EntradaRanking> ordenarYListar(const ItemBuscador& item, TipoLista& tabla);

// The entries of the ranked list of a table already sorted by the item, without sorting it
// again: a second sort could change the order of equal keys under the list's feet.
std::vector<EntradaRanking> listar(const ItemBuscador& item, const TipoLista& tabla);

// The ranked list holds the last `cuenta` positions of the sorted table: entry `fila`
// (from 0) is position kElementos - cuenta + 1 + fila, and position p is entry
// p - (kElementos - cuenta + 1), or -1 when the position is not listed.
int posicionDeFila(int cuenta, int fila);
int filaDePosicion(int cuenta, int posicion);

// The value the chart plots for element `r` at atomic number `numero`; false when it has
// none. Throws EConvertError for a value text that is not a number once cleaned.
bool valorPunto(const ItemBuscador& item, const TElemento& r, int numero, double& y);

} // namespace crisolan
