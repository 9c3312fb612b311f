// SPDX-License-Identifier: GPL-3.0-or-later
// The trends window: any numeric property of the elements plotted against any other, for
// all of them or a group, period, block or type, with the plotted values beside the chart.
#pragma once

#include "aplicacion/Tendencias.h"

#include <QIcon>
#include <QWidget>

class QAbstractAxis;
class QChart;
class QChartView;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineSeries;
class QScatterSeries;
class QTableWidget;
class QGraphicsSimpleTextItem;

namespace crisolan {

class TTendencias : public QWidget {
    Q_OBJECT
public:
    // `porNumero` holds element n at position n and must outlive the window; `extra` are
    // the further properties (all missing when their file could not be read).
    TTendencias(const TipoLista& porNumero, TablaPropiedades extra, QWidget* parent = nullptr);

    // Choosing the axes and the subset, as the window's controls do.
    void elegirEjes(int x, int y);
    void elegirSubconjunto(const Subconjunto& s);
    // Marks element n as the one on show; no mark where it has no point.
    void marcar(int numero);
    // The units chosen changed: the points, the axes and the table are given in them.
    void mostrarUnidades() { redibujar(); }

    const Tendencia& tendencia() const { return tendencia_; }
    QChartView* vista() const { return vista_; }
    // Where point `indice` is drawn, in the view's viewport.
    QPointF posicionDePunto(int indice) const;

    void copiarTabla();
    // The plotted values as CSV (RFC 4180, UTF-8, decimal points), in the table's order.
    QByteArray csv() const;
    void exportarCsv();
    void exportarImagen();

signals:
    // The user clicked the point of this element.
    void elementoElegido(int numero);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // The window's parts, made in their order of focus: the axes' and subset's choices (in
    // their grid), the note and the equation, the plot, the table of values, the buttons (in
    // their row, each connected); then the choices connected to the redraw.
    QGridLayout* crearElecciones();
    void crearTextos();
    void crearGrafico();
    void crearTabla();
    QHBoxLayout* crearBotones();
    void conectar();
    void llenarValores();
    void redibujar();
    void llenarTabla();
    void colocarRotulos();
    void dibujarRecta();
    void ponerEjes();
    int puntoEn(const QPointF& posicion) const;
    QString textoPunto(const PuntoTendencia& p) const;
    QString tituloEje(int indice) const;
    // The table's rows, each a list of fields, the header first.
    QList<QStringList> filas(bool conPunto) const;

    const TipoLista& porNumero_;
    const TablaPropiedades extra_;
    Tendencia tendencia_;
    int marcado_ = 0;
    QComboBox* ejeY_ = nullptr;
    QComboBox* ejeX_ = nullptr;
    QCheckBox* logY_ = nullptr;
    QCheckBox* logX_ = nullptr;
    QComboBox* clase_ = nullptr;
    QComboBox* valor_ = nullptr;
    QCheckBox* simbolos_ = nullptr;
    QCheckBox* recta_ = nullptr;
    QLabel* nota_ = nullptr;
    QLabel* ecuacion_ = nullptr;
    QChart* grafico_ = nullptr;
    QChartView* vista_ = nullptr;
    QScatterSeries* serie_ = nullptr;
    QScatterSeries* marcador_ = nullptr;
    QLineSeries* linea_ = nullptr;
    // Each side's plain and logarithmic axis, made when first needed; one of each is shown.
    QAbstractAxis* ejesX_[2] = {nullptr, nullptr};
    QAbstractAxis* ejesY_[2] = {nullptr, nullptr};
    QTableWidget* tabla_ = nullptr;
    std::vector<QGraphicsSimpleTextItem*> rotulos_;
};

// The tool bar's picture for the window: scattered points along a rising line.
QIcon iconoTendencias();

} // namespace crisolan
