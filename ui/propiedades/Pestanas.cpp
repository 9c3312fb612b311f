// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/propiedades/Pestanas.h"

#include "aplicacion/Zoom.h"
#include "ui/zoom/EstiloZoom.h"

#include <QApplication>
#include <QProxyStyle>
#include <QResizeEvent>
#include <QStyleOptionTab>
#include <algorithm>

namespace crisolan {

namespace {

// What is left around a label when the room is short: the tab's edge and a pixel of air
// either side.
constexpr int kEspacioMinimo = 4;

// The style the bar lays its labels out with: the application's, with the space around a
// label the bar asks for. The style clips each label to its tab less that space.
class TEstiloPestanas : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int pixelMetric(PixelMetric metrica, const QStyleOption* opcion,
                    const QWidget* widget) const override {
        const int propio = QProxyStyle::pixelMetric(metrica, opcion, widget);
        // The space above and below a label follows the zoom as the letters do: at half
        // size the pages would otherwise lose to the bar the room their boxes were made for.
        if (metrica == PM_TabBarTabVSpace)
            return std::max(1, zoom::escalar(propio, TEstiloZoom::zoomAlDibujar(widget)));
        const auto* barra = dynamic_cast<const TBarraPestanas*>(widget);
        if (metrica != PM_TabBarTabHSpace || !barra)
            return propio;
        return barra->espacio(propio, opcion);
    }
};

} // namespace

TBarraPestanas::TBarraPestanas(QWidget* parent) : QTabBar(parent) {
    setUsesScrollButtons(false);
    // A shortened label was the fault: the room is shared so that none needs shortening.
    setElideMode(Qt::ElideNone);
    // Over the style the program runs with, one given with -style included.
    auto* estilo = new TEstiloPestanas(QApplication::style()->name());
    estilo->setParent(this);
    setStyle(estilo);
}

int TBarraPestanas::anchoDisponible() const {
    const QWidget* pestanas = parentWidget();
    return pestanas ? pestanas->width() : width();
}

int TBarraPestanas::espacio(int propio, const QStyleOption* opcion) const {
    const int ancho = anchoDisponible();
    const int n = count();
    if (n == 0)
        return propio;
    // The style asks for the space at every turn of a layout: what it depends on is measured
    // once for the bar's letters and labels, and again when they change.
    if (extra_ < 0 && opcion) {
        // What the style adds to a tab's hint besides that space.
        constexpr int kMuestra = 100;
        extra_ = std::max(
            0, style()->sizeFromContents(QStyle::CT_TabBarTab, opcion, {kMuestra, kMuestra}, this)
                       .width() -
                   kMuestra);
    }
    if (textos_ < 0) {
        textos_ = 0;
        for (int i = 0; i < n; ++i)
            // Measured as the bar does, and a pixel more for its rounding of fractional widths.
            textos_ += fontMetrics().size(Qt::TextShowMnemonic, tabText(i)).width() + 1;
    }
    const int extra = std::max(0, extra_);
    if (textos_ + n * (propio + extra) <= ancho)
        return propio;
    return std::max(kEspacioMinimo, (ancho - textos_) / n - extra);
}

void TBarraPestanas::changeEvent(QEvent* evento) {
    if (evento->type() == QEvent::FontChange || evento->type() == QEvent::StyleChange)
        textos_ = extra_ = -1;
    QTabBar::changeEvent(evento);
}

bool TBarraPestanas::cabenCon(const QFont& fuente) const {
    const int n = count();
    if (n == 0)
        return true;
    // What the style adds to a tab besides the space around its label.
    QStyleOptionTab opcion;
    initStyleOption(&opcion, 0);
    constexpr int kMuestra = 100;
    const int extra = std::max(
        0, style()->sizeFromContents(QStyle::CT_TabBarTab, &opcion, {kMuestra, kMuestra}, this)
                   .width() -
               kMuestra);
    const QFontMetrics medidas(fuente);
    int textos = 0;
    for (int i = 0; i < n; ++i)
        textos += medidas.size(Qt::TextShowMnemonic, tabText(i)).width() + 1;
    return textos + n * (kEspacioMinimo + extra) <= anchoDisponible();
}

void TBarraPestanas::ajustarLetra() {
    // The tab widget's letters, at the zoom, unless they are too wide.
    setFont(QFont());
    QFont f = font();
    if (cabenCon(f))
        return;
    for (int espacio = 95; !cabenCon(f) && espacio >= 80; espacio -= 5)
        f.setLetterSpacing(QFont::PercentageSpacing, espacio);
    while (!cabenCon(f) && f.pixelSize() > 6)
        f.setPixelSize(f.pixelSize() - 1);
    while (!cabenCon(f) && f.pixelSize() <= 0 && f.pointSizeF() > 4.5)
        f.setPointSizeF(f.pointSizeF() - 0.5);
    setFont(f);
}

void TBarraPestanas::tabInserted(int indice) {
    textos_ = -1;
    QTabBar::tabInserted(indice);
    ajustarLetra();
}

void TBarraPestanas::tabRemoved(int indice) {
    textos_ = -1;
    QTabBar::tabRemoved(indice);
    ajustarLetra();
}

TPestanas::TPestanas(QWidget* parent) : QTabWidget(parent), barra_(new TBarraPestanas(this)) {
    setTabBar(barra_);
}

void TPestanas::resizeEvent(QResizeEvent* evento) {
    // The space around the labels follows the room: the bar lays its tabs out again before
    // it is placed.
    if (evento->size().width() != evento->oldSize().width()) {
        barra_->ajustarLetra();
        barra_->setIconSize(barra_->iconSize());
    }
    QTabWidget::resizeEvent(evento);
}

void TPestanas::changeEvent(QEvent* evento) {
    QTabWidget::changeEvent(evento);
    // A zoom gives the pages new letters: the labels are measured again in them.
    if (evento->type() == QEvent::FontChange)
        barra_->ajustarLetra();
}

} // namespace crisolan
