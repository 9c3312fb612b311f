// SPDX-License-Identifier: GPL-3.0-or-later
// The program's style: the system's, with the parts it draws at a fixed size (a selector's
// arrow, a scroll bar's width) grown or shrunk with the zoom of the window they are in. At
// 100 % it is the system's style unchanged.
#pragma once

#include <QProxyStyle>

namespace crisolan {

class TEstiloZoom : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    // The zoom a window's controls are drawn at; 1 until it is given one.
    static void fijarZoom(QWidget* ventana, double zoom);
    static double zoomAlDibujar(const QWidget* widget);

    int pixelMetric(PixelMetric metrica, const QStyleOption* opcion,
                    const QWidget* widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* opcion,
                         SubControl parte, const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* opcion,
                            QPainter* pintor, const QWidget* widget) const override;

private:
    QRect rectCampoNumero(const QStyleOptionComplex* opcion, SubControl parte,
                          const QWidget* widget, double zoom) const;
};

// Gives the application the zoom-aware style over the one it has (the system's, or the one
// asked for with -style); once, before the first window.
void instalarEstiloZoom();

} // namespace crisolan
