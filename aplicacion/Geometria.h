// SPDX-License-Identifier: GPL-3.0-or-later
// Plain geometry for the main window, kept apart from the widgets so that it can be checked
// directly: where the window opens on a screen, and which tile of the periodic table lies
// next to another in an arrow key's direction.
#pragma once

#include <vector>

namespace crisolan {

struct Rectangulo {
    int x = 0, y = 0, ancho = 0, alto = 0;
};

struct Punto {
    int x = 0, y = 0;
    bool operator==(const Punto& otro) const { return x == otro.x && y == otro.y; }
};

// Where a window of `ancho` x `alto` (frame included) opens on a screen whose usable area
// is `pantalla`: at `deseado` when the whole window fits there; otherwise centred on the
// screen; and at the screen's top left when it is larger than the screen.
Punto colocarVentana(Punto deseado, int ancho, int alto, const Rectangulo& pantalla);

// The left edge of a window `ancho` wide (frame included) opened `separacion` pixels to the
// right of a window whose frame ends at column `derecha`: moved left as far as it must to
// end inside the screen's usable area `pantalla`, and never left of that area.
int izquierdaAlLado(int derecha, int separacion, int ancho, const Rectangulo& pantalla);

enum class Flecha { Izquierda, Derecha, Arriba, Abajo };

// The tiles' top-left corners, index 1..n (index 0 unused). Returns the tile reached from
// `actual` by the arrow: left and right go to the nearest tile on the same row, up and down
// to the nearest tile in the same column, jumping over gaps. 0 when there is none.
int fichaVecina(const std::vector<Punto>& lugares, int actual, Flecha flecha);

} // namespace crisolan
