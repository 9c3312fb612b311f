// SPDX-License-Identifier: GPL-3.0-or-later
// The year each element was discovered, as the data file's free text gives it, and which
// elements were known in a given year: the discovery timeline's arithmetic.
//
// How the year text is read:
//   "Ancient" (or "Antiquity", "Prehistoric", or a year followed by BC or BCE): known
//       before any recorded year, so known in every year, antiquity included;
//   "1766": known from 1766 on, that year included;
//   "c. 1250", "ca. 1250", "circa 1250", "~1250", "1250?": an uncertain year is taken as
//       written;
//   "1735-1750" (hyphen, en dash or slash): a range runs from the first report to the
//       element's acceptance, and the element counts as known from its first year;
//   anything else (empty, "--", words): the year is unknown, and the element is never
//       counted as known before today's table.
#pragma once

#include "data/UnitLista.h"

#include <array>
#include <limits>
#include <string_view>

namespace crisolan {

struct AgnoDescubrimiento {
    enum class Clase { Antiguo, Agno, Desconocido };
    Clase clase = Clase::Desconocido;
    int agno = 0; // for Agno only
};

AgnoDescubrimiento leerAgnoDescubrimiento(std::string_view texto);

// The year "antiquity" stands for on the timeline: before every recorded year, so that only
// the ancient elements are known in it. "Today" is any year from the present on.
inline constexpr int kAntiguedad = std::numeric_limits<int>::min();
inline constexpr int kHoy = std::numeric_limits<int>::max();

// Known in `agno`: ancient elements always; the rest from their year on. An unknown year is
// known only in today's table (kHoy).
bool conocidoEn(const AgnoDescubrimiento& a, int agno);

// The periods the tiles are coloured by, oldest first.
enum class Epoca { Antigua, Antes1700, Siglo18, Siglo19, Siglo20, Siglo21, Desconocida };
inline constexpr int kEpocas = 7;
Epoca epocaDe(const AgnoDescubrimiento& a);

// The elements of `porNumero` (element n at position n) known in `agno`.
int conocidosEn(const TipoLista& porNumero, int agno);

} // namespace crisolan
