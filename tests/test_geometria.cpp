// SPDX-License-Identifier: GPL-3.0-or-later
#include "aplicacion/Geometria.h"

#include <gtest/gtest.h>

using namespace crisolan;

TEST(ColocarVentana, DesignedPlaceOnlyWhereTheWholeWindowFits) {
    const Rectangulo grande{0, 0, 1600, 1000};
    const Rectangulo pequena{0, 0, 1024, 700};
    const Rectangulo segunda{1600, 0, 1280, 1024}; // right of another screen
    const struct {
        Rectangulo pantalla;
        int ancho, alto;
        Punto esperado;
    } casos[] = {
        {grande, 817, 635, {277, 119}},             // fits where it was designed to open
        {pequena, 817, 635, {103, 32}},             // runs off: centred
        {{0, 0, 800, 600}, 817, 635, {0, 0}},       // larger than the screen: its top left
        {{0, 0, 1200, 600}, 817, 635, {0, 0}},      // too tall only: top left too
        {segunda, 817, 635, {1831, 194}},           // the designed place is not on this screen
        {{0, 30, 1094, 754}, 817, 635, {277, 119}}, // just fits below a top panel
        {{0, 30, 1093, 754}, 817, 635, {138, 89}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(colocarVentana({277, 119}, c.ancho, c.alto, c.pantalla), c.esperado)
            << c.pantalla.x << "," << c.pantalla.y << " " << c.pantalla.ancho << "x"
            << c.pantalla.alto;
}

// The molar mass window opens beside the main one and, frame included, ends inside the
// screen: its last column is at most the screen's last one.
TEST(IzquierdaAlLado, BesideTheWindowOrBackInsideTheScreenFrameIncluded) {
    const Rectangulo pantalla{0, 0, 1600, 1000};
    const Rectangulo segunda{1600, 0, 1280, 1024};
    const struct {
        int derecha, ancho;
        Rectangulo pantalla;
        int esperado;
    } casos[] = {
        {700, 430, pantalla, 708},   // room beside it
        {1161, 430, pantalla, 1169}, // ends at column 1598
        {1162, 430, pantalla, 1170}, // ends at column 1599, the last
        {1163, 430, pantalla, 1170}, // would end one past it
        {1599, 430, pantalla, 1170}, // main window at the screen's right edge
        {200, 1700, pantalla, 0},    // wider than the screen: its left edge
        {2000, 430, segunda, 2008},  // on a second screen
        {2879, 430, segunda, 2450},  // at its right edge
        {1000, 430, segunda, 1600},  // left of it: brought onto it
    };
    for (const auto& c : casos) {
        const int x = izquierdaAlLado(c.derecha, 8, c.ancho, c.pantalla);
        EXPECT_EQ(x, c.esperado) << c.derecha << " " << c.ancho;
        if (c.ancho <= c.pantalla.ancho) {
            EXPECT_LE(x + c.ancho - 1, c.pantalla.x + c.pantalla.ancho - 1);
        }
    }
}

TEST(FichaVecina, MovesAlongRowsAndColumnsOverGaps) {
    // 1 . 2      a row with a gap
    // 3 4 5
    // . . 6      a lone tile under the last column
    const std::vector<Punto> lugares = {{}, {0, 0}, {20, 0}, {0, 10}, {10, 10}, {20, 10}, {20, 20}};
    const struct {
        int desde;
        Flecha flecha;
        int hasta;
    } casos[] = {
        {1, Flecha::Derecha, 2}, {2, Flecha::Izquierda, 1}, {2, Flecha::Derecha, 0},
        {1, Flecha::Abajo, 3},   {4, Flecha::Arriba, 0},    {2, Flecha::Abajo, 5},
        {5, Flecha::Abajo, 6},   {6, Flecha::Arriba, 5},    {6, Flecha::Izquierda, 0},
        {0, Flecha::Derecha, 0}, {7, Flecha::Derecha, 0},
    };
    for (const auto& c : casos)
        EXPECT_EQ(fichaVecina(lugares, c.desde, c.flecha), c.hasta)
            << c.desde << " " << static_cast<int>(c.flecha);
}
