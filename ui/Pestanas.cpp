// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pestanas.h"

#include <QApplication>
#include <QProxyStyle>
#include <QResizeEvent>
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
        const auto* barra = dynamic_cast<const TBarraPestanas*>(widget);
        if (metrica != PM_TabBarTabHSpace || !barra)
            return propio;
        // What the style adds to a tab's hint besides that space.
        int extra = 0;
        if (opcion) {
            constexpr int kMuestra = 100;
            extra =
                QProxyStyle::sizeFromContents(CT_TabBarTab, opcion, {kMuestra, kMuestra}, widget)
                    .width() -
                kMuestra;
        }
        return barra->espacio(propio, std::max(0, extra));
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

int TBarraPestanas::espacio(int propio, int extra) const {
    const QWidget* pestanas = parentWidget();
    const int ancho = pestanas ? pestanas->width() : width();
    const int n = count();
    if (n == 0)
        return propio;
    int textos = 0;
    for (int i = 0; i < n; ++i)
        // Measured as the bar does, and a pixel more for its rounding of fractional widths.
        textos += fontMetrics().size(Qt::TextShowMnemonic, tabText(i)).width() + 1;
    if (textos + n * (propio + extra) <= ancho)
        return propio;
    return std::max(kEspacioMinimo, (ancho - textos) / n - extra);
}

TPestanas::TPestanas(QWidget* parent) : QTabWidget(parent), barra_(new TBarraPestanas(this)) {
    setTabBar(barra_);
}

void TPestanas::resizeEvent(QResizeEvent* evento) {
    // The space around the labels follows the room: the bar lays its tabs out again before
    // it is placed.
    if (evento->size().width() != evento->oldSize().width())
        barra_->setIconSize(barra_->iconSize());
    QTabWidget::resizeEvent(evento);
}

} // namespace crisolan
