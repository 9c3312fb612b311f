// SPDX-License-Identifier: GPL-3.0-or-later
// The finder's ranking as rows and as CSV text (RFC 4180, UTF-8), for the export command of
// the window and for `crisolan --rank`; and the chart's text for one plotted element.
#pragma once

#include "data/Buscador.h"

#include <string>
#include <vector>

namespace crisolan {

struct FilaRanking {
    int rango; // 1 for the first entry of the ranked list
    int numero;
    std::string simbolo; // UTF-8, as are the texts below
    std::string nombre;
    bool conValor; // the entry has a number; false for names, symbols and unreadable values
    double valor;
    std::string unidad;
    std::string texto; // the entry as the ranked list shows it
};

// The rows of the ranked list of `tabla`, which is already sorted by the item; `entradas`
// is that list (listar or ordenarYListar). Rows with equal values come in order of atomic
// number, whatever order the sort left them in.
std::vector<FilaRanking> filasRanking(const ItemBuscador& item, const TipoLista& tabla,
                                      const std::vector<EntradaRanking>& entradas);

// A header line and one line per row, each ended by `finLinea`. The value column is written
// with a decimal point whatever the process's decimal separator.
std::string csvRanking(const std::vector<FilaRanking>& filas, const char* finLinea = "\r\n");

// One CSV field: quoted, with its quotes doubled, when it holds a comma, a quote or a line end.
std::string campoCsv(const std::string& texto);

// The shortest text in fixed notation that reads back as the same double, with a decimal
// point.
std::string numeroConPunto(double valor);

// "<number> <symbol> <name>: <value> <unit>" for element `r` as the chart plots it under the
// item (the value with the process's decimal separator), or "" when it has no point there.
std::string textoPunto(const ItemBuscador& item, const TElemento& r);

} // namespace crisolan
