// SPDX-License-Identifier: GPL-3.0-or-later
#include "EstiloZoom.h"

#include <QApplication>
#include <QImage>
#include <QStyleOption>
#include <QVariant>
#include <QWidget>
#include <cmath>

namespace crisolan {

namespace {

constexpr char kPropiedadZoom[] = "crisolanZoom";
// Zooms this close to 1 draw as the system does.
constexpr double kHolgura = 0.001;

int aZoom(int pixeles, double zoom) {
    return static_cast<int>(std::lround(pixeles * zoom));
}

// The style sizes some drawings (an arrow's glyph and button, a frame's corners) by the
// screen's resolution, which it reads from the option's font metrics: metrics at a
// resolution grown by the zoom draw them at the zoom.
QFontMetrics metricasAZoom(const QStyleOption& opcion, const QWidget* widget, double zoom) {
    constexpr double kMetrosPorPulgada = 0.0254;
    static thread_local QImage lienzo(1, 1, QImage::Format_ARGB32);
    const int puntosPorMetro =
        static_cast<int>(std::lround(opcion.fontMetrics.fontDpi() * zoom / kMetrosPorPulgada));
    lienzo.setDotsPerMeterX(puntosPorMetro);
    lienzo.setDotsPerMeterY(puntosPorMetro);
    return QFontMetrics(widget ? widget->font() : QApplication::font(), &lienzo);
}

} // namespace

void TEstiloZoom::fijarZoom(QWidget* ventana, double zoom) {
    ventana->setProperty(kPropiedadZoom, zoom);
}

double TEstiloZoom::zoomAlDibujar(const QWidget* widget) {
    if (!widget)
        return 1.0;
    const QVariant zoom = widget->window()->property(kPropiedadZoom);
    return zoom.isValid() ? zoom.toDouble() : 1.0;
}

int TEstiloZoom::pixelMetric(PixelMetric metrica, const QStyleOption* opcion,
                             const QWidget* widget) const {
    const int propio = QProxyStyle::pixelMetric(metrica, opcion, widget);
    const double zoom = zoomAlDibujar(widget);
    if (std::abs(zoom - 1.0) < kHolgura)
        return propio;
    switch (metrica) {
    case PM_ScrollBarExtent:
    case PM_ScrollBarSliderMin:
    case PM_SmallIconSize:
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
        return std::max(1, aZoom(propio, zoom));
    default:
        return propio;
    }
}

QRect TEstiloZoom::subControlRect(ComplexControl control, const QStyleOptionComplex* opcion,
                                  SubControl parte, const QWidget* widget) const {
    const QRect propio = QProxyStyle::subControlRect(control, opcion, parte, widget);
    const double zoom = zoomAlDibujar(widget);
    if (control != CC_ComboBox || std::abs(zoom - 1.0) < kHolgura ||
        (parte != SC_ComboBoxArrow && parte != SC_ComboBoxEditField))
        return propio;
    // The arrow's button grows with the zoom, within half the selector; the text has the rest.
    const QRect flecha = QProxyStyle::subControlRect(control, opcion, SC_ComboBoxArrow, widget);
    const int ancho = std::min(aZoom(flecha.width(), zoom), opcion->rect.width() / 2);
    const int cambio = ancho - flecha.width();
    const bool derecha = opcion->direction != Qt::RightToLeft;
    QRect r = propio;
    if (parte == SC_ComboBoxArrow) {
        if (derecha)
            r.setLeft(r.left() - cambio);
        else
            r.setRight(r.right() + cambio);
    } else if (derecha) {
        r.setRight(r.right() - cambio);
    } else {
        r.setLeft(r.left() + cambio);
    }
    return r;
}

void TEstiloZoom::drawComplexControl(ComplexControl control, const QStyleOptionComplex* opcion,
                                     QPainter* pintor, const QWidget* widget) const {
    QProxyStyle::drawComplexControl(control, opcion, pintor, widget);
    const double zoom = zoomAlDibujar(widget);
    const auto* selector = qstyleoption_cast<const QStyleOptionComboBox*>(opcion);
    if (control != CC_ComboBox || !selector || std::abs(zoom - 1.0) < kHolgura ||
        !(selector->subControls & SC_ComboBoxArrow))
        return;
    // The style's glyph keeps its size, and an editable selector's stands under the text
    // box: the button gets one at the zoom, over it, in the button's middle.
    const QRect boton = subControlRect(control, opcion, SC_ComboBoxArrow, widget);
    QStyleOption flecha = *opcion;
    flecha.fontMetrics = metricasAZoom(*opcion, widget, zoom);
    const int lado = std::max(1, std::min(boton.width(), boton.height()) * 2 / 3);
    flecha.rect = QRect(0, 0, lado, lado);
    flecha.rect.moveCenter(boton.center());
    proxy()->drawPrimitive(PE_IndicatorArrowDown, &flecha, pintor, widget);
}

void instalarEstiloZoom() {
    if (dynamic_cast<TEstiloZoom*>(QApplication::style()))
        return;
    QApplication::setStyle(new TEstiloZoom(QApplication::style()->name()));
}

} // namespace crisolan
