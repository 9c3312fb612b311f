// SPDX-License-Identifier: GPL-3.0-or-later
// The elements' texts in another language than the data file's English, from a file of
// their own beside it ("crisolan-es.dat" for Spanish), keyed by atomic number. Where that
// file has no text for a field, the English one stays. The data file itself is untouched.
#pragma once

#include "data/NombresIdioma.h"
#include "data/UnitLista.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace crisolan {

// The record's fields a language file translates, in the order of its columns after the
// atomic number.
constexpr std::array<std::u16string TElemento::*, 5> kCamposTraducidos = {
    &TElemento::Personaje, &TElemento::Descripcion, &TElemento::Obtencion, &TElemento::Aplicacion,
    &TElemento::OrigenNom};

// Element z's texts are entry z - 1, one per field of kCamposTraducidos; an empty text is
// one the language file does not give.
using TextosIdioma =
    std::array<std::array<std::u16string, kCamposTraducidos.size()>, TipoLista::kElementos>;

// The language file of `idioma` (a code such as "es") beside the data file `archivoDatos`:
// "dir/crisolan.dat" gives "dir/crisolan-es.dat".
std::string archivoIdioma(const std::string& archivoDatos, const std::string& idioma);

// A language file's texts and the names it gives the elements.
struct ArchivoIdioma {
    TextosIdioma textos{};
    NombresIdioma nombres;
};

// Reads a language file: UTF-8 text; lines that start with '#' are comments; every other
// line is an atomic number and then one text per field of kCamposTraducidos, each of the
// six followed by a TAB, then, where the file gives them, the element's name and its other
// spellings (separated by ';'), each followed by a TAB too (text after them is ignored). An
// element without a line keeps no texts and no name. Throws EInOutError when the file cannot be
// read, and EFormatoDatos naming the line for a line with fewer fields, a number outside 1..118, a
// number given twice or a line the reader refuses (LectorArchivo: not UTF-8, a control character,
// too long).
ArchivoIdioma leerArchivoIdioma(const std::string& archivo);
// The same from the file's text; `nombre` is the file's name for the messages.
ArchivoIdioma leerArchivoIdiomaDeTexto(std::string_view texto, const std::string& nombre);
// Only the texts of the file.
TextosIdioma leerTextosIdioma(const std::string& archivo);
TextosIdioma leerTextosIdiomaDeTexto(std::string_view texto, const std::string& nombre);

// The text of `campo` (one of kCamposTraducidos) for record `r`: the language file's when it
// has one, otherwise the record's own.
const std::u16string& textoEnIdioma(const TextosIdioma& textos, const TElemento& r,
                                    std::u16string TElemento::*campo);

// Every record of `tabla` takes the language file's texts where it has them and keeps its
// own elsewhere; the records are matched by atomic number, whatever the table's order.
void aplicarTextosIdioma(TipoLista& tabla, const TextosIdioma& textos);

} // namespace crisolan
