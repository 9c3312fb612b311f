// SPDX-License-Identifier: GPL-3.0-or-later
// Where everything of the printed table goes on a page: the title and its second line at the
// top, the tiles as large as the page lets them be, the legend in the free corner above the
// transition metals, and the sources line at the foot. Plain arithmetic on the page's
// printable area, in whatever unit it is given, so that every page size is laid out alike.
#pragma once

#include "data/FormaTabla.h"
#include "data/UnitLista.h"

#include <array>

namespace crisolan {

struct CajaCartel {
    double x = 0, y = 0, ancho = 0, alto = 0;
    double derecha() const { return x + ancho; }
    double abajo() const { return y + alto; }
};

struct PlanoCartel {
    CajaCartel titulo;  // the title
    CajaCartel detalle; // under it: what the colours show and at which temperature
    CajaCartel leyenda; // the colour legend, in the gap above groups 3 to 12
    CajaCartel pie;     // the data's sources and the date
    double paso = 0;    // the distance from one tile to the next
    std::array<CajaCartel, TipoLista::kElementos + 1> fichas{}; // 1..kElementos; 0 unused
};

// The plan of a poster of the table in `forma` on a printable area `ancho` x `alto`; an area
// with no room (zero or negative, or not a number) gives an empty plan, all boxes of size 0.
PlanoCartel planoCartel(double ancho, double alto, FormaTabla forma = FormaTabla::Clasica);

} // namespace crisolan
