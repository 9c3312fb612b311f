// SPDX-License-Identifier: GPL-3.0-or-later
// One element's properties as lines of label, value and unit: what the Copy command puts on
// the clipboard and what `crisolan --element` prints. All texts here are UTF-8.
#pragma once

#include "data/UnitLista.h"

#include <string>
#include <vector>

namespace crisolan {

struct Propiedad {
    std::string etiqueta;
    std::string valor;
    std::string unidad; // empty when the property has none or the value is missing
};

std::vector<Propiedad> propiedadesElemento(const TElemento& r);

// The same in the language of the program's lookup (traducido): the labels and the words of
// coded values (element type, acid/base, crystal structure), and with `nombreHablado` the
// element's name in the language spoken (NombresIdioma.h) where it has one. Figures and
// units stay as they are.
std::vector<Propiedad> propiedadesEnIdioma(const TElemento& r, bool nombreHablado);

// "label<TAB>value unit" lines, each ended by '\n': pastes into a spreadsheet as two columns.
std::string fichaTabulada(const std::vector<Propiedad>& propiedades);

// The same as a small HTML table under a caption, every text escaped.
std::string fichaHtml(const std::string& titulo, const std::vector<Propiedad>& propiedades);

// The same with the values lined up in a column, for a terminal.
std::string fichaAlineada(const std::vector<Propiedad>& propiedades);

// The names of the data file's codes (data/Codigos.h) for the element type, the crystal
// structure and the metallic character, or nullptr for a text that is no code or a code
// that has no name. The element type is the record's: a lanthanide is named as one, though
// its code is the transition metals'.
const char* nombreTipoElemento(const TElemento& r);
const char* nombreEstructura(const std::string& codigo);
const char* nombreCaracterMetalico(const std::string& codigo);

// The atomic number of the element that `texto` (UTF-8) names by number, symbol or name,
// case-insensitively and with blanks around it ignored, the name in English or in the
// language spoken (buscarNombreHablado), or the other common spelling of its English name
// (Aluminum, Cesium, Sulphur); 0 when none does.
int buscarElemento(const TipoLista& tabla, const std::string& texto);
// The same lookup by symbol alone ("fe"), and by name alone ("IRON", "aluminum", "hierro"):
// the window's symbol and name selectors find what the command line finds.
int buscarPorSimbolo(const TipoLista& tabla, const std::string& texto);
int buscarPorNombre(const TipoLista& tabla, const std::string& texto);

} // namespace crisolan
