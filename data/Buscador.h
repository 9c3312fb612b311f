// SPDX-License-Identifier: GPL-3.0-or-later
// The finder's work on the properties' rows (data/Propiedades.h): finding a row by the name
// a user or a label gives, ranking the table by it, and the values its chart plots.
#pragma once

#include "data/Propiedades.h"

#include <string>
#include <vector>

namespace crisolan {

// The item whose entry text is `texto` (Windows-1252), or nullptr. Case (of ASCII letters),
// blanks around and between words, the degree sign and ordinal suffixes ("1st") do not
// count, so every label of the element's sheet that names a property finds it.
const ItemBuscador* buscarItem(const std::string& texto);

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

// The value the chart plots for element `r` at atomic number `numero`, in the units
// `eleccion` chooses; false when it has none. Throws EConvertError for a value text that is
// not a number once cleaned.
bool valorPunto(const ItemBuscador& item, const TElemento& r, int numero, double& y,
                const EleccionUnidades& eleccion = eleccionUnidades());

} // namespace crisolan
