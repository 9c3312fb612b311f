// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/zoom/EstiloZoom.h"

#include "aplicacion/Zoom.h"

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
    // A style asks for some sizes with the option alone (the slider's handle): the widget
    // is then the option's.
    const QWidget* quien = widget   ? widget
                           : opcion ? qobject_cast<const QWidget*>(opcion->styleObject)
                                    : nullptr;
    const double zoom = zoomAlDibujar(quien);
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
    // A slider's handle and groove, the temperature's and the year's.
    case PM_SliderThickness:
    case PM_SliderControlThickness:
    case PM_SliderLength:
    case PM_SliderTickmarkOffset:
        return std::max(1, zoom::escalar(propio, zoom));
    default:
        return propio;
    }
}

QRect TEstiloZoom::subControlRect(ComplexControl control, const QStyleOptionComplex* opcion,
                                  SubControl parte, const QWidget* widget) const {
    const QRect propio = QProxyStyle::subControlRect(control, opcion, parte, widget);
    const double zoom = zoomAlDibujar(widget);
    if (control == CC_SpinBox && std::abs(zoom - 1.0) >= kHolgura)
        return rectCampoNumero(opcion, parte, widget, zoom);
    if (control != CC_ComboBox || std::abs(zoom - 1.0) < kHolgura ||
        (parte != SC_ComboBoxArrow && parte != SC_ComboBoxEditField))
        return propio;
    // The arrow's button grows with the zoom, within half the selector; the text has the rest.
    const QRect flecha = QProxyStyle::subControlRect(control, opcion, SC_ComboBoxArrow, widget);
    const int ancho = std::min(zoom::escalar(flecha.width(), zoom), opcion->rect.width() / 2);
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

QRect TEstiloZoom::rectCampoNumero(const QStyleOptionComplex* opcion, SubControl parte,
                                   const QWidget* widget, double zoom) const {
    // The arrows' column grows with the zoom, within a third of the field; the text has the
    // rest.
    const QRect propio = QProxyStyle::subControlRect(CC_SpinBox, opcion, parte, widget);
    const QRect arriba = QProxyStyle::subControlRect(CC_SpinBox, opcion, SC_SpinBoxUp, widget);
    if (arriba.isEmpty() || opcion->direction == Qt::RightToLeft)
        return propio;
    const int ancho = std::min(zoom::escalar(arriba.width(), zoom), opcion->rect.width() / 3);
    const int cambio = ancho - arriba.width();
    QRect r = propio;
    if (parte == SC_SpinBoxUp || parte == SC_SpinBoxDown)
        r.setLeft(r.left() - cambio);
    else if (parte == SC_SpinBoxEditField)
        r.setRight(r.right() - cambio);
    return r;
}

void TEstiloZoom::drawComplexControl(ComplexControl control, const QStyleOptionComplex* opcion,
                                     QPainter* pintor, const QWidget* widget) const {
    QProxyStyle::drawComplexControl(control, opcion, pintor, widget);
    const double zoom = zoomAlDibujar(widget);
    if (std::abs(zoom - 1.0) < kHolgura)
        return;
    // The style's glyphs keep their size, and an editable selector's stands under its text
    // box: the buttons get glyphs at the zoom, over them, in their middle.
    const auto glifo = [&](SubControl parte, PrimitiveElement flecha) {
        if (!(opcion->subControls & parte))
            return;
        const QRect boton = subControlRect(control, opcion, parte, widget);
        QStyleOption dibujo = *opcion;
        dibujo.fontMetrics = metricasAZoom(*opcion, widget, zoom);
        const int lado = std::max(1, std::min(boton.width(), boton.height()) * 2 / 3);
        dibujo.rect = QRect(0, 0, lado, lado);
        dibujo.rect.moveCenter(boton.center());
        proxy()->drawPrimitive(flecha, &dibujo, pintor, widget);
    };
    if (control == CC_ComboBox && qstyleoption_cast<const QStyleOptionComboBox*>(opcion)) {
        glifo(SC_ComboBoxArrow, PE_IndicatorArrowDown);
    } else if (control == CC_SpinBox && qstyleoption_cast<const QStyleOptionSpinBox*>(opcion)) {
        glifo(SC_SpinBoxUp, PE_IndicatorArrowUp);
        glifo(SC_SpinBoxDown, PE_IndicatorArrowDown);
    }
}

void instalarEstiloZoom() {
    if (dynamic_cast<TEstiloZoom*>(QApplication::style()))
        return;
    QApplication::setStyle(new TEstiloZoom(QApplication::style()->name()));
}

} // namespace crisolan
