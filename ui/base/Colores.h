// SPDX-License-Identifier: GPL-3.0-or-later
// The colours of the windows, each named by what it paints. They are the classic desktop's
// system colours the layouts were drawn with, so one name stands for every place that shows
// the same thing.
#pragma once

#include "aplicacion/Paletas.h"

#include <QColor>
#include <QLinearGradient>

namespace crisolan::colores {

// The gray of buttons, panels and dialog faces.
inline constexpr QColor kCara(212, 208, 200);
// The darker gray of the client area behind the panels, and of engraved text.
inline constexpr QColor kFondo(128, 128, 128);
// Silver: the tool strip and the periodic table's tiles.
inline constexpr QColor kPlata(192, 192, 192);
// The symbols of the lanthanides and actinides below the table.
inline constexpr QColor kTierraRara(64, 0, 64);
// Navy: links, group captions and the lanthanide and actinide marks.
inline constexpr QColor kMarino(0, 0, 128);
// The blue of an active title bar.
inline constexpr QColor kTitulo(10, 36, 106);
// A text that says there is nothing to show.
inline constexpr QColor kApagado(96, 96, 96);
// A text that says what is wrong with what the user typed.
inline constexpr QColor kError(160, 0, 0);
// The field behind such a text.
inline constexpr QColor kFondoError(255, 214, 214);
// Such a text on a title bar's blue.
inline constexpr QColor kAvisoBarra(255, 232, 120);
// The veil over the tiles a search leaves out: translucent, so any colouring shows faintly.
inline constexpr QColor kVelo(255, 255, 255, 185);

// The finder's ranked list and chart.
inline constexpr QColor kSeleccionFin(64, 112, 224); // the selected entry's shade, bottom
inline constexpr QColor kBajoRaton(224, 236, 255);   // the entry under the mouse
inline constexpr QColor kRejilla(220, 220, 220);     // the chart's grid lines
inline constexpr QColor kSerie(255, 0, 0);           // the chart's line

} // namespace crisolan::colores

namespace crisolan {
// A colour of the core's palettes, as Qt paints it.
inline QColor qcolor(ColorRGB c) {
    return {c.r, c.g, c.b};
}

// The sequential scale from `desde` (its lowest value) to `hasta`, as the legends and the
// poster draw it.
inline QLinearGradient degradadoSecuencial(const QPointF& desde, const QPointF& hasta) {
    QLinearGradient degradado(desde, hasta);
    for (int k = 0; k <= 16; ++k)
        degradado.setColorAt(k / 16.0, qcolor(colorSecuencial(k / 16.0)));
    return degradado;
}
} // namespace crisolan
