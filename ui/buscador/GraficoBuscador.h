// SPDX-License-Identifier: GPL-3.0-or-later
// The finder's chart as a tool: pointing at a plotted element tells its number, symbol,
// name and value; clicking it shows that element; a marker stands on the element on show.
#pragma once

#include <QChartView>
#include <QList>
#include <QMargins>
#include <QPen>
#include <QPointF>
#include <QStringList>
#include <vector>

class QLineSeries;
class QScatterSeries;

namespace crisolan {

class TGraficoBuscador : public QChartView {
    Q_OBJECT
public:
    // The chart must hold `serie` with both its axes attached.
    TGraficoBuscador(QChart* grafico, QLineSeries* serie, QWidget* padre);

    // The plotted points in atomic-number order, x being the atomic number, and the text that
    // tells each; an empty list leaves nothing to point at. The line joins only neighbours in
    // the table.
    void fijarPuntos(const QList<QPointF>& puntos, const QStringList& textos);

    // The chart's title, and the unit of the plotted values as the value axis's title, so
    // that a saved picture of the chart tells what its figures measure; empty hides either.
    void fijarTitulos(const QString& titulo, const QString& unidad);

    // Marks element `numero`; no marker when it has no point.
    void marcar(int numero);

    // The point within reach of `posicion` (viewport pixels), nearest first; -1 when none is.
    int puntoEn(const QPointF& posicion) const;
    int numeroDePunto(int indice) const;
    int numeroPuntos() const { return static_cast<int>(puntos_.size()); }
    QPointF posicionDePunto(int indice) const; // in viewport pixels

    // The text shown for the point under the mouse; empty when the mouse is over none.
    const QString& pista() const { return pista_; }
    QScatterSeries* marcador() const { return marcador_; }
    // The runs of the line as drawn.
    const std::vector<QLineSeries*>& tramos() const { return tramos_; }

signals:
    void puntoPulsado(int numero);

protected:
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void leaveEvent(QEvent* evento) override;
    bool viewportEvent(QEvent* evento) override;
    // The zoom reaches the chart as its letters: the marker and the line follow them.
    void changeEvent(QEvent* evento) override;

private:
    // Draws the line in runs of consecutive atomic numbers: a missing value leaves a gap
    // instead of a line from its neighbour before to the one after. serie_ keeps every point
    // and draws none of the line itself.
    void trazarTramos();
    // The letters' size over the designed one: how much larger the marker and line are drawn.
    double escala() const;
    void escalarTrazos();

    QLineSeries* serie_;
    QScatterSeries* marcador_;
    std::vector<QLineSeries*> tramos_;
    QList<QPointF> puntos_;
    QStringList textos_;
    QString pista_;
    QPen pluma_; // as designed
    int letraDisenada_;
    QMargins margenesDisenados_;
};

} // namespace crisolan
