// SPDX-License-Identifier: GPL-3.0-or-later
// The data file's reader: which column fills which field of the record, how each value is
// read, and the table filled from the file.
#pragma once

#include "data/Elemento.h"
#include "data/LectorArchivo.h"

#include <string>

namespace crisolan {

// The column (1 to kColumnas) that fills `campo`, or 0 for a field no column fills.
int columnaDe(std::string TElemento::*campo);
int columnaDe(std::u16string TElemento::*campo);
int columnaDe(int TElemento::*campo);

// Which of a record's values holds field `campo` as a number (0 to kColumnasValor - 1), or
// -1 for a field that is no value column.
int indiceValor(std::string TElemento::*campo);

// How field `campo`'s text is cleaned and read as a number: the atomic weight has a rule of
// its own.
Limpieza limpiezaDe(std::string TElemento::*campo);

// Value k of `r`: as read with the record, or, for a record built field by field, read
// from its text now.
ValorMedido valorDe(const TElemento& r, int k);

// Fills positions 1 to kElementos from the first kElementos lines of the file. Each record
// is stored as soon as its line is read, so a failure leaves the earlier positions new and
// the failing one and all after it as they were. A file that ends right after its
// kElementosClasicos lines is whole: the elements after them get registroSinDatos.
// A file that ends anywhere else before line kElementos is short and fails (EFormatoDatos),
// as does a line the reader refuses (LectorArchivo), an atomic number given twice, one
// outside 1 to kElementosSinOrden on those lines and, after them, line k not holding
// element k; a field that does not convert throws ECampoDatos, a file that cannot be opened
// or read EInOutError.
void LlenarLista(TipoLista& tabla, const std::string& nombreArchivo);

// Element z (after the classic lines) as known without its line: number, name, symbol and
// place in the table, "--" for every value, no texts, and the codes of "nothing known".
TElemento registroSinDatos(int z);

// Builds a record from one line without its line end. `numeroLinea`, when not 0, names
// the line in the failure text of a line with too few fields.
TElemento obtenerElemento(const std::string& linea, int numeroLinea = 0);

// Every '.' becomes the process's decimal separator.
void separadorNacional(std::string& texto);

} // namespace crisolan
