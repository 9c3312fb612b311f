// SPDX-License-Identifier: GPL-3.0-or-later
#include "aplicacion/Geometria.h"

#include <algorithm>
#include <cstdlib>

namespace crisolan {

// Integer arithmetic on screen areas and tile corners, with no state kept between calls. Two
// functions place a window within a usable area, and the third scans the tiles for the one an
// arrow key leads to.
int izquierdaAlLado(int derecha, int separacion, int ancho, const Rectangulo& pantalla) {
    const int masALaDerecha = pantalla.x + pantalla.ancho - ancho;
    // The max is applied last, so a window wider than the screen starts at its left edge. On a
    // screen from 0 to 1000, a window 300 wide wanted at 800 + 10 opens at 700.
    return std::max(pantalla.x, std::min(derecha + separacion, masALaDerecha));
}

Punto colocarVentana(Punto deseado, int ancho, int alto, const Rectangulo& pantalla) {
    const bool cabe = deseado.x >= pantalla.x && deseado.y >= pantalla.y &&
                      deseado.x + ancho <= pantalla.x + pantalla.ancho &&
                      deseado.y + alto <= pantalla.y + pantalla.alto;
    if (cabe)
        return deseado;
    if (ancho > pantalla.ancho || alto > pantalla.alto)
        return {pantalla.x, pantalla.y};
    return {pantalla.x + (pantalla.ancho - ancho) / 2, pantalla.y + (pantalla.alto - alto) / 2};
}

int fichaVecina(const std::vector<Punto>& lugares, int actual, Flecha flecha) {
    if (actual < 1 || actual >= static_cast<int>(lugares.size()))
        return 0;
    const Punto desde = lugares[static_cast<std::size_t>(actual)];
    const bool horizontal = flecha == Flecha::Izquierda || flecha == Flecha::Derecha;
    // The sign makes a move along the arrow positive in all four directions, as y grows downwards.
    // The starting tile has an advance of 0 and so drops out.
    const int signo = flecha == Flecha::Derecha || flecha == Flecha::Abajo ? 1 : -1;
    int mejor = 0;
    int distanciaMejor = 0;
    for (int n = 1; n < static_cast<int>(lugares.size()); ++n) {
        const Punto p = lugares[static_cast<std::size_t>(n)];
        const bool alineada = horizontal ? p.y == desde.y : p.x == desde.x;
        const int avance = signo * (horizontal ? p.x - desde.x : p.y - desde.y);
        if (!alineada || avance <= 0)
            continue;
        if (mejor == 0 || avance < distanciaMejor) {
            mejor = n;
            distanciaMejor = avance;
        }
    }
    return mejor;
}

} // namespace crisolan
