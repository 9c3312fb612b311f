// SPDX-License-Identifier: GPL-3.0-or-later
#include "aplicacion/Zoom.h"

#include <gtest/gtest.h>

#include <limits>

using namespace crisolan;

TEST(Zoom, StepsWalkFromAnyZoomAndStopAtTheEnds) {
    const struct {
        double desde, arriba, abajo;
    } casos[] = {
        {1.0, 1.1, 0.9},   {0.5, 0.67, 0.5}, {3.0, 3.0, 2.5},   {0.67, 0.75, 0.5},
        {1.3, 1.5, 1.25},  {0.6, 0.67, 0.5}, {1.003, 1.1, 0.9}, // close to a step is that step
        {0.999, 1.1, 0.9},
    };
    for (const auto& c : casos) {
        EXPECT_DOUBLE_EQ(zoom::pasoSiguiente(c.desde), c.arriba) << c.desde;
        EXPECT_DOUBLE_EQ(zoom::pasoAnterior(c.desde), c.abajo) << c.desde;
    }
}

TEST(Zoom, BoundsHoldForAnyNumber) {
    EXPECT_DOUBLE_EQ(zoom::acotar(0.1), 0.5);
    EXPECT_DOUBLE_EQ(zoom::acotar(12), 3.0);
    EXPECT_DOUBLE_EQ(zoom::acotar(1.37), 1.37);
    EXPECT_DOUBLE_EQ(zoom::acotar(std::numeric_limits<double>::quiet_NaN()), 1.0);
    EXPECT_DOUBLE_EQ(zoom::acotar(std::numeric_limits<double>::infinity()), 1.0);
}

TEST(Zoom, FitTakesTheNarrowerSideAfterWhatDoesNotScale) {
    // 770 x 459 designed content under a 22-pixel menu bar.
    EXPECT_DOUBLE_EQ(zoom::zoomQueCabe({770, 459}, {1540, 940}, {0, 22}), 2.0);
    EXPECT_DOUBLE_EQ(zoom::zoomQueCabe({770, 459}, {1540, 2000}, {0, 22}), 2.0);
    EXPECT_DOUBLE_EQ(zoom::zoomQueCabe({770, 459}, {385, 600}), 0.5);
    EXPECT_DOUBLE_EQ(zoom::zoomQueCabe({770, 459}, {100, 100}), 0.5);   // not even the least
    EXPECT_DOUBLE_EQ(zoom::zoomQueCabe({770, 459}, {9000, 9000}), 3.0); // not past the most
    // A fit is never rounded up past the room.
    const double z = zoom::zoomQueCabe({770, 459}, {1000, 1000});
    EXPECT_LE(zoom::escalar(770, z), 1000);
    EXPECT_DOUBLE_EQ(zoom::zoomQueCabe({0, 459}, {1000, 1000}), 1.0);
    // Content with a whole screen to itself may pass the steps' last one, within its own bound.
    EXPECT_DOUBLE_EQ(zoom::zoomQueCabe({449, 279}, {3840, 2160}, {}, 100.0), 7.741);
    EXPECT_DOUBLE_EQ(zoom::zoomQueCabe({449, 279}, {3840, 2160}, {}, 5.0), 5.0);
    EXPECT_DOUBLE_EQ(zoom::zoomQueCabe({449, 279}, {100, 100}, {}, 100.0), 0.5);
}

TEST(Zoom, RectanglesScaleByTheirEdgesSoNeighboursStayTouching) {
    // Two tiles 25 wide, one pixel apart, and a box at 1.
    for (double z : {0.5, 0.67, 0.9, 1.0, 1.1, 1.25, 1.75, 2.0, 3.0}) {
        const Rectangulo a = zoom::escalar(Rectangulo{13, 7, 25, 25}, z);
        const Rectangulo b = zoom::escalar(Rectangulo{38, 7, 25, 25}, z);
        EXPECT_EQ(a.x + a.ancho, b.x) << z;
        EXPECT_EQ(a.y, b.y) << z;
    }
    const Rectangulo doble = zoom::escalar(Rectangulo{10, 20, 25, 13}, 2.0);
    EXPECT_EQ(doble.x, 20);
    EXPECT_EQ(doble.y, 40);
    EXPECT_EQ(doble.ancho, 50);
    EXPECT_EQ(doble.alto, 26);
    const Rectangulo igual = zoom::escalar(Rectangulo{3, 4, 5, 6}, 1.0);
    EXPECT_EQ(igual.x, 3);
    EXPECT_EQ(igual.ancho, 5);
}

TEST(Zoom, ACaptionBarStaysWithinTheArea) {
    const Rectangulo arriba{1, 1, 447, 18};    // a bar across the top of a 449-wide panel
    const Rectangulo izquierda{1, 1, 18, 146}; // a bar down the left of a panel
    const Punto area{809, 550};
    const struct {
        Punto deseado;
        Rectangulo barra;
        Punto esperado;
    } casos[] = {
        {{100, 50}, arriba, {100, 50}},    // already in reach
        {{100, -40}, arriba, {100, -1}},   // dragged up past the top: bar's top at 0
        {{-300, 600}, arriba, {-1, 531}},  // off to the bottom left
        {{500, 10}, arriba, {361, 10}},    // its bar's right end past the right edge
        {{-50, -50}, izquierda, {-1, -1}}, //
        {{0, 500}, izquierda, {0, 403}},   // its bar's bottom past the bottom edge
        {{5, 5}, arriba, {5, 5}},          //
    };
    for (const auto& c : casos)
        EXPECT_EQ(zoom::lugarAlcanzable(c.deseado, c.barra, area), c.esperado)
            << c.deseado.x << "," << c.deseado.y;
    // An area smaller than the bar keeps the bar's start in view.
    EXPECT_EQ(zoom::lugarAlcanzable({200, 200}, arriba, {300, 10}), (Punto{-1, -1}));
}
