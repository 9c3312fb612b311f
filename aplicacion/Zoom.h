// SPDX-License-Identifier: GPL-3.0-or-later
// The window's zoom, kept apart from the widgets so that it can be checked directly: the
// steps the View menu walks, the zoom at which a content fits an area, rectangles scaled by
// their edges, and where a dragged panel may go so that its caption stays in reach.
#pragma once

#include "aplicacion/Geometria.h"

#include <array>

namespace crisolan::zoom {

// The steps, in per cent, that "Zoom in" and "Zoom out" walk.
inline constexpr std::array<int, 12> kPasos{50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250, 300};
inline constexpr double kMinimo = 0.5;
inline constexpr double kMaximo = 3.0;

// A zoom held within kMinimo..kMaximo; anything that is not a number gives 1.
double acotar(double zoom);

// The next step above or below a zoom, which need not be a step itself (a resized window
// has one in between); the last step where there is none further.
double pasoSiguiente(double zoom);
double pasoAnterior(double zoom);

// The largest zoom, within the bounds, at which content designed at `diseno` fits in
// `disponible`; kMinimo when even that does not fit. `fijo` is what does not scale (the
// menu bar, the frame): it is taken from the available room first. `maximo` is the upper
// bound: the steps' last one, or more for content that has a whole screen to itself.
double zoomQueCabe(Punto diseno, Punto disponible, Punto fijo = {}, double maximo = kMaximo);

// A designed length at a zoom, rounded to the nearest pixel.
int escalar(int longitud, double zoom);

// A designed rectangle at a zoom, by its edges: two boxes that touch when designed touch
// at every zoom, and a row of equal boxes stays a row of equal steps.
Rectangulo escalar(const Rectangulo& diseno, double zoom);

// Where a panel of size `panel` whose caption bar is `barra` (in the panel's own
// coordinates) may stand in an area of size `area` when asked to stand at `deseado`: the
// nearest place at which the whole caption bar lies within the area, so that it can still
// be grabbed; the top left of the area wins when the bar is larger than the area.
Punto lugarAlcanzable(Punto deseado, const Rectangulo& barra, Punto area);

} // namespace crisolan::zoom
