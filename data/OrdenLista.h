// SPDX-License-Identifier: GPL-3.0-or-later
// The sorts of the element table by each of its 21 properties, and the lookups of an
// element by its name or symbol.
#pragma once

#include "data/Elemento.h"

#include <string>

namespace crisolan {

// The 21 property sorts: ascending order of their key over positions first to last,
// in place. The numeric ones compare the records' values, a value without a number at
// kOrdenSinValor, and store their cleaned key texts back into the table (limpiarValor).
void QsortNumero(TipoLista& t, int primero, int ultimo);
void QsortNombre(TipoLista& t, int primero, int ultimo);
void QsortSimbolo(TipoLista& t, int primero, int ultimo);
void QsortPeso(TipoLista& t, int primero, int ultimo);
void QsortPtoFusion(TipoLista& t, int primero, int ultimo);
void QsortPtoEbull(TipoLista& t, int primero, int ultimo);
void QsortElectroneg(TipoLista& t, int primero, int ultimo);
void QsortDensidad(TipoLista& t, int primero, int ultimo);
void QsortEI1(TipoLista& t, int primero, int ultimo);
void QsortEI2(TipoLista& t, int primero, int ultimo);
void QsortEI3(TipoLista& t, int primero, int ultimo);
void QsortRatomico(TipoLista& t, int primero, int ultimo);
void QsortRcovalente(TipoLista& t, int primero, int ultimo);
void QsortVolumen(TipoLista& t, int primero, int ultimo);
void QsortCEspecific(TipoLista& t, int primero, int ultimo);
void QsortCVaporiza(TipoLista& t, int primero, int ultimo);
void QsortCFusion(TipoLista& t, int primero, int ultimo);
void QsortCElectrica(TipoLista& t, int primero, int ultimo);
void QsortCTermica(TipoLista& t, int primero, int ultimo);
void QsortCExpansion(TipoLista& t, int primero, int ultimo);
void QsortModElas(TipoLista& t, int primero, int ultimo);

using RutinaOrden = void (*)(TipoLista&, int, int);

// The Numero of the first record (position 1 to kElementos) whose name or symbol equals the text,
// both trimmed of blanks and control characters, case-sensitively; 0 when none does.
int BuscarNombre(const TipoLista& t, const std::string& texto);
int BuscarSimbolo(const TipoLista& t, const std::string& texto);

} // namespace crisolan
