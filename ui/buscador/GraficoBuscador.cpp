// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/buscador/GraficoBuscador.h"

#include "aplicacion/Zoom.h"
#include "ui/base/Texto.h"

#include <QHelpEvent>
#include <QLineSeries>
#include <QMouseEvent>
#include <QScatterSeries>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>

namespace crisolan {

namespace {

// How near, in pixels, the mouse must come to a point to reach it.
constexpr double kAlcance = 6.0;
constexpr double kMarcador = 9.0; // the marker's width as designed

} // namespace

// The series must already be in the chart with its axes attached, since the marker and every later
// stretch copy their axes from it. The font size and margins are taken here, at design size, as
// the base for all scaling; max(1, …) covers a font set in points, whose pixelSize() is -1.
TGraficoBuscador::TGraficoBuscador(QChart* grafico, QLineSeries* serie, QWidget* padre)
    : QChartView(grafico, padre), serie_(serie), marcador_(new QScatterSeries),
      letraDisenada_(std::max(1, font().pixelSize())), margenesDisenados_(grafico->margins()) {
    // A new title, axis or range changes parts of the scene the view would not know to
    // repaint; repainting the whole view is cheap at this size and leaves nothing behind.
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    // Without tracking, moves arrive only while a button is held, and the hover hints need them
    // all the time.
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    marcador_->setObjectName("MarcadorGrafico");
    marcador_->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    marcador_->setMarkerSize(kMarcador);
    marcador_->setColor(QColor(0, 64, 224));
    marcador_->setBorderColor(Qt::white);
    grafico->addSeries(marcador_);
    for (QAbstractAxis* eje : serie_->attachedAxes()) {
        marcador_->attachAxis(eje);
        eje->setTitleFont(eje->labelsFont());
    }
    // The pen is saved before it is taken off the series: the series stays in the chart unseen,
    // for its axes and the point-to-pixel mapping, while the stretches draw the line with this
    // pen.
    pluma_ = serie_->pen();
    serie_->setPen(Qt::NoPen);
}

// Present letter size over the designed one: 18 px against 12 gives 1.5. A font without a pixel
// size counts as 1.
double TGraficoBuscador::escala() const {
    return font().pixelSize() > 0 ? static_cast<double>(font().pixelSize()) / letraDisenada_ : 1.0;
}

void TGraficoBuscador::changeEvent(QEvent* evento) {
    QChartView::changeEvent(evento);
    if (evento->type() == QEvent::FontChange)
        escalarTrazos();
}

// Each size is worked out from the designed value, not the current one, so repeated zooming adds
// up no rounding or growth.
void TGraficoBuscador::escalarTrazos() {
    // The margins hold the title and the axes' letters, which grow with the zoom.
    const double e = escala();
    const QMargins& m = margenesDisenados_;
    chart()->setMargins(QMargins(zoom::escalar(m.left(), e), zoom::escalar(m.top(), e),
                                 zoom::escalar(m.right(), e), zoom::escalar(m.bottom(), e)));
    marcador_->setMarkerSize(kMarcador * e);
    QPen pluma = pluma_;
    pluma.setWidthF(pluma_.widthF() * e);
    for (QLineSeries* tramo : tramos_) {
        tramo->setPen(pluma);
        tramo->setMarkerSize(std::max(3.0, pluma.widthF() * 3));
    }
}

// Splits the points into stretches of consecutive numbers, so no line crosses a missing value: x =
// 1, 2, 3, 5, 7, 8 gives 1-3, a lone 5, and 7-8. Points are expected in ascending x.
void TGraficoBuscador::trazarTramos() {
    for (QLineSeries* tramo : tramos_) {
        chart()->removeSeries(tramo);
        // removeSeries hands ownership back, so the series has to be deleted here.
        delete tramo;
    }
    tramos_.clear();
    for (qsizetype i = 0; i < puntos_.size();) {
        qsizetype fin = i + 1;
        while (fin < puntos_.size() && puntos_[fin].x() - puntos_[fin - 1].x() <= 1)
            ++fin;
        auto* tramo = new QLineSeries;
        tramo->setObjectName("Tramo");
        // A value alone between two missing ones has no line: it shows as a dot.
        tramo->setPointsVisible(fin - i == 1);
        tramo->replace(puntos_.mid(i, fin - i));
        // An axis can be attached only once the series belongs to the chart.
        chart()->addSeries(tramo);
        for (QAbstractAxis* eje : serie_->attachedAxes())
            tramo->attachAxis(eje);
        tramos_.push_back(tramo);
        i = fin;
    }
    // The new stretches have no pen of their own until this sets it.
    escalarTrazos();
}

// The two lists run in parallel: an index found by puntoEn serves for both. The marker is not
// moved; marcar does that.
void TGraficoBuscador::fijarPuntos(const QList<QPointF>& puntos, const QStringList& textos) {
    puntos_ = puntos;
    textos_ = textos;
    serie_->replace(puntos);
    trazarTramos();
    pista_.clear();
    QToolTip::hideText();
}

void TGraficoBuscador::fijarTitulos(const QString& titulo, const QString& unidad) {
    chart()->setTitle(titulo);
    for (QAbstractAxis* eje : serie_->attachedAxes())
        if (eje->orientation() == Qt::Vertical) {
            eje->setTitleText(unidad);
            // An empty unit hides the title, so it takes no room.
            eje->setTitleVisible(!unidad.isEmpty());
        }
}

// Puts the marker on the point whose x is the number, or removes it when that element has no
// point.
void TGraficoBuscador::marcar(int numero) {
    for (const QPointF& p : puntos_)
        if (static_cast<int>(p.x()) == numero) {
            marcador_->replace(QList<QPointF>{p});
            return;
        }
    marcador_->clear();
}

// The chart's coordinates are taken as the scene's, which holds while the chart sits at the
// scene's origin. The index must be valid.
QPointF TGraficoBuscador::posicionDePunto(int indice) const {
    const QPointF escena = chart()->mapToPosition(puntos_.at(indice), serie_);
    return mapFromScene(escena);
}

int TGraficoBuscador::numeroDePunto(int indice) const {
    return static_cast<int>(puntos_.at(indice).x());
}

// Index of the nearest point within reach, or -1. Squared distances are compared: an offset of (3,
// 4) gives 25, within 36. On a tie the later point wins.
int TGraficoBuscador::puntoEn(const QPointF& posicion) const {
    if (puntos_.isEmpty() || !chart()
                                  ->plotArea()
                                  .adjusted(-kAlcance, -kAlcance, kAlcance, kAlcance)
                                  .contains(mapToScene(posicion.toPoint())))
        return -1;
    int mejor = -1;
    double distancia = kAlcance * kAlcance;
    for (int i = 0; i < puntos_.size(); ++i) {
        const QPointF d = posicionDePunto(i) - posicion;
        const double d2 = d.x() * d.x() + d.y() * d.y();
        if (d2 <= distancia) {
            distancia = d2;
            mejor = i;
        }
    }
    return mejor;
}

void TGraficoBuscador::mouseMoveEvent(QMouseEvent* evento) {
    const int i = puntoEn(evento->position());
    // value() gives an empty text for an index past the list, which then counts as no hint.
    const QString texto = i < 0 ? QString() : textos_.value(i);
    if (texto != pista_) {
        pista_ = texto;
        if (pista_.isEmpty()) {
            QToolTip::hideText();
            viewport()->unsetCursor();
        } else {
            // Moving from one point to the next changes the tip at once; the first one comes
            // after the usual pause, with the tooltip event.
            if (QToolTip::isVisible())
                QToolTip::showText(evento->globalPosition().toPoint(), pistaLiteral(pista_),
                                   viewport());
            viewport()->setCursor(Qt::PointingHandCursor);
        }
    }
    QChartView::mouseMoveEvent(evento);
}

bool TGraficoBuscador::viewportEvent(QEvent* evento) {
    if (evento->type() == QEvent::ToolTip) {
        const auto* ayuda = static_cast<QHelpEvent*>(evento);
        const int i = puntoEn(ayuda->pos());
        pista_ = i < 0 ? QString() : textos_.value(i);
        if (pista_.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(ayuda->globalPos(), pistaLiteral(pista_), viewport());
        // Handled even with no hint, so the base class shows no tooltip of its own.
        return true;
    }
    return QChartView::viewportEvent(evento);
}

void TGraficoBuscador::mousePressEvent(QMouseEvent* evento) {
    const int i = evento->button() == Qt::LeftButton ? puntoEn(evento->position()) : -1;
    if (i >= 0) {
        // A press on a point reports its element's number and stops here; any other goes on to the
        // chart view.
        emit puntoPulsado(numeroDePunto(i));
        evento->accept();
        return;
    }
    QChartView::mousePressEvent(evento);
}

void TGraficoBuscador::leaveEvent(QEvent* evento) {
    // Forgetting the hint makes a return to the same point count as a change, which sets the
    // cursor again.
    pista_.clear();
    QToolTip::hideText();
    viewport()->unsetCursor();
    QChartView::leaveEvent(evento);
}

} // namespace crisolan
