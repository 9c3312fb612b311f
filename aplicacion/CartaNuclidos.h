// SPDX-License-Identifier: GPL-3.0-or-later
// The chart of nuclides without its window: where each nuclide's cell lies for a given zoom
// and pan, which cells a view shows, which nuclide a point falls on, and the cells' colours
// by half-life or by main decay mode, with their legends.
#pragma once

#include "aplicacion/Paletas.h"
#include "data/Isotopos.h"

#include <string>
#include <vector>

namespace crisolan {

// The chart's extent: neutrons 0 to kNMaximoCarta across, protons 0 to kZMaximoCarta up.
inline constexpr int kNMaximoCarta = 177;
inline constexpr int kZMaximoCarta = 118;

// The closed shells, marked on both axes.
inline constexpr int kNumerosMagicos[] = {2, 8, 20, 28, 50, 82, 126};

// How the chart is looked at: the side of a cell in pixels and where the cell of N = 0,
// Z = kZMaximoCarta (the top left corner of the chart) has its top left corner.
struct VistaCarta {
    double lado = 6;
    double x0 = 0;
    double y0 = 0;
};

inline constexpr double kLadoMinimo = 2;
inline constexpr double kLadoMaximo = 96;

struct RectanguloCarta {
    double x, y, ancho, alto;
};

// The cell of the nuclide with n neutrons and z protons.
RectanguloCarta celdaCarta(const VistaCarta& vista, int n, int z);

// The (n, z) of the cell under a point; false when the point is outside the chart.
bool nuclidoEnPunto(const VistaCarta& vista, double x, double y, int& n, int& z);

// The range of cells a view of `ancho` by `alto` pixels shows, clipped to the chart; empty
// (nMin > nMax or zMin > zMax) when it shows none.
struct RangoCarta {
    int nMin, nMax, zMin, zMax;
};
RangoCarta rangoVisible(const VistaCarta& vista, double ancho, double alto);

// The view whose cells are `factor` times larger, within the side's limits, with the point
// (x, y) left over the same place of the chart.
VistaCarta ampliar(const VistaCarta& vista, double factor, double x, double y);

// The view that shows the whole chart centred in `ancho` by `alto` pixels.
VistaCarta vistaCompleta(double ancho, double alto);

enum class ColoreadoCarta { VidaMedia, Desintegracion };

// Half-life colours: the viridis map on a logarithmic scale from kVidaCorta (yellow) to
// kVidaLarga seconds (dark violet), clamped beyond; stable nuclides black; unknown ones grey.
inline constexpr double kVidaCorta = 1e-9;
inline constexpr double kVidaLarga = 1e17;
inline constexpr ColorRGB kColorEstable{0, 0, 0};
ColorRGB colorVidaMedia(const Nuclido& nuclido);
ColorRGB colorVidaMedia(double segundos);

// Decay colours: the Okabe-Ito palette, told apart with every common colour-vision deficiency.
ColorRGB colorDesintegracion(Desintegracion d);

ColorRGB colorNuclido(const Nuclido& nuclido, ColoreadoCarta coloreado);

struct EntradaLeyendaCarta {
    ColorRGB color;
    std::string texto; // UTF-8
};
std::vector<EntradaLeyendaCarta> leyendaCarta(ColoreadoCarta coloreado);

// The hint for a nuclide: "Co-60 (Z 27, N 33): half-life 5.27 y; decays by β− 100 %".
std::string textoPista(const Nuclido& nuclido, char separador = '.');

} // namespace crisolan
