// SPDX-License-Identifier: GPL-3.0-or-later
// The table's search: a short query that the tiles light up by. Each word or phrase of the
// query is a condition, and an element matches when it meets them all ("p-block halogen" is
// the p-block elements that are halogens):
//   - a part of the element's name, in the window's language, or of its symbol ("ne", "ium");
//   - a kind of element, block, group or period ("halogen", "noble gas", "p-block",
//     "group 2", "period 4"), or "radioactive": no nuclide of the element is stable;
//   - a state at the temperature given ("solid", "liquid", "gas");
//   - a finder property compared with a number, in the unit the finder shows it in ("melting
//     point < 30 °C", "density > 10", "electronegativity 2..3", both ends within the range);
//     a number may also be written in another unit of its quantity ("< 300 K", "> 500 kJ/mol").
// Case and accents do not count. The search's own words are taken in English and in the
// window's language.
#pragma once

#include "data/Buscador.h"
#include "data/Mensaje.h"
#include "data/Unidades.h"
#include "data/UnitLista.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace crisolan {

class TablaIsotopos;

struct ContextoBusqueda {
    const TipoLista* porNumero = nullptr; // element n at position n
    double kelvin = 298.15;               // the temperature the states are taken at
    // The units the window shows values in: a number typed without a unit is in these.
    EleccionUnidades unidades = eleccionUnidades();
    // The forms in the window's language of one of the search's own words, given its English
    // entry ("halogen|halogens"): the forms separated by '|', as the entry has them. Unset,
    // "" or the entry itself for none: the English forms are taken in every language.
    std::function<std::string(const char*)> formasPropias;
    // A name the core's tables give in English (Windows-1252), in the window's language
    // (UTF-8): a finder property's (ItemBuscador::texto), taken beside the English one, and a
    // legend's kind, block or state (nombreCategoria), taken beside the search's own words;
    // unset or "" for none.
    std::function<std::string(const std::string&)> nombreEnIdioma;
    // Whether element z has no stable nuclide. Unset: "radioactive" cannot be answered. It may
    // throw (a nuclide file that cannot be read): the query then fails with that message.
    std::function<bool(int)> radiactivo;
};

struct ResultadoBusqueda {
    bool vacia = true; // nothing but blanks typed: no element is singled out
    std::array<bool, TipoLista::kElementos + 1> coincide{}; // 1..kElementos; 0 unused
    std::vector<int> numeros;                               // the matches, ascending
    // What cannot be read, with where (its place counted in characters from 1); no element
    // matches then.
    std::optional<Mensaje> error;
};

// `consulta` is UTF-8. Never throws for what is typed.
ResultadoBusqueda buscarElementos(std::string_view consulta, const ContextoBusqueda& contexto);

// The English entries of the search's own words ("halogen|halogens"), which the catalogues
// translate.
std::vector<const char*> palabrasDeLaBusqueda();

// Whether element z has no stable nuclide in the table: technetium, promethium, and bismuth
// onwards (bismuth-209's half-life is measured).
bool sinNuclidoEstable(const TablaIsotopos& tabla, int z);

} // namespace crisolan
