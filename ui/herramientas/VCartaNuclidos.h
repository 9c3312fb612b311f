// SPDX-License-Identifier: GPL-3.0-or-later
// The chart of nuclides: neutrons across, protons up, one cell per nuclide, coloured by
// half-life or by main decay mode. TCartaNuclidos paints only the cells in view so that
// panning stays smooth; TVentanaCarta adds the colouring choice, the legend, zoom buttons,
// the hint line and the picture export.
#pragma once

#include "aplicacion/CartaNuclidos.h"

#include <QColor>
#include <QIcon>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>
#include <array>
#include <vector>

class QComboBox;
class QFontMetrics;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QToolButton;

namespace crisolan {

class TCartaNuclidos : public QWidget {
    Q_OBJECT
public:
    // Reads the program's nuclides; when they cannot be read, the chart says so instead.
    explicit TCartaNuclidos(QWidget* parent = nullptr);

    void fijarColoreado(ColoreadoCarta coloreado);
    ColoreadoCarta coloreado() const { return coloreado_; }
    // Outlines element z's row (0: none).
    void resaltarElemento(int z);
    int elementoResaltado() const { return resaltado_; }

    const VistaCarta& vista() const { return vista_; }
    void fijarVista(const VistaCarta& vista);
    void verTodo();
    // Zooms by `factor` about the widget's centre.
    void ampliarCentro(double factor);
    // The nuclide under a point of the widget, or nullptr.
    const Nuclido* nuclidoEn(QPoint punto) const;
    // The hint for the nuclide under a point, or "".
    QString pistaEn(QPoint punto) const;
    bool sinDatos() const { return tabla_ == nullptr; }

    // Where the cells are drawn: the widget but for the scales along its left and bottom
    // edges, which the cells pass beneath when panned.
    QRect zonaCeldas() const;
    // A text of the scales: the atomic numbers with their symbols up the left edge, the
    // neutron numbers along the bottom, the closed shells ("Z=28", "N=50") in bold; none over
    // another or over a cell.
    struct RotuloEje {
        QRect caja;
        QString texto;
        bool magico;
    };
    std::vector<RotuloEje> rotulosEjes() const;

    QSize sizeHint() const override;

signals:
    void elementoElegido(int z);
    void nuclidoElegido(int z, int a);
    void pistaCambiada(const QString& texto);

protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void wheelEvent(QWheelEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    bool event(QEvent* evento) override;

private:
    void pintarCeldas(class QPainter& pintor, const RangoCarta& rango) const;
    void pintarMagicos(QPainter& pintor, const RangoCarta& rango) const;
    void pintarEjes(QPainter& pintor) const;
    QFont letraEjes(bool negrita) const;
    // A letter size designed at 100 %, at the zoom the window follows.
    int pixelesAlZoom(int pixeles) const;
    // The scales' widths: the left one holds "Og 118", the bottom one a line of text.
    int margenIzquierdo() const;
    int margenInferior() const;
    void pintarResaltado(QPainter& pintor) const;
    // The scales' texts: what names row z ("Fe 26", the neutron's row "0"), and where a text
    // of `medidas` stands beside row z, in strip `izquierda`, or under column n, in `abajo`.
    QString textoFila(int z) const;
    QRect enFila(int z, const QString& texto, const QFontMetrics& medidas,
                 const QRect& izquierda) const;
    QRect enColumna(int n, const QString& texto, const QFontMetrics& medidas,
                    const QRect& abajo) const;
    // Every row or column where there is room for its text, else every 2nd, 5th, 10th...
    int pasoRotulos(double espacio) const;

    const TablaIsotopos* tabla_ = nullptr;
    QString error_;
    // Index into the table's nuclides of the cell (z, n), -1 for none.
    std::vector<int> rejilla_;
    std::array<std::vector<QColor>, 2> colores_; // by half-life, by decay mode
    ColoreadoCarta coloreado_ = ColoreadoCarta::VidaMedia;
    VistaCarta vista_;
    bool vistaInicial_ = true;
    int resaltado_ = 0;
    QPoint inicioArrastre_;
    VistaCarta vistaArrastre_;
    bool pulsado_ = false;
    bool arrastrando_ = false;
};

// The legend of the chart's colours, a swatch and a text per line.
class TLeyendaCarta : public QWidget {
    Q_OBJECT
public:
    explicit TLeyendaCarta(QWidget* parent = nullptr);
    void fijarColoreado(ColoreadoCarta coloreado);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* evento) override;
    void changeEvent(QEvent* evento) override;

private:
    std::vector<EntradaLeyendaCarta> entradas_;
};

// The chart's picture for menus and tool bars: a few cells of a valley of stability.
QIcon iconoCarta();

class TVentanaCarta : public QWidget {
    Q_OBJECT
public:
    explicit TVentanaCarta(QWidget* parent = nullptr);

    TCartaNuclidos* carta() const { return carta_; }
    void resaltarElemento(int z) { carta_->resaltarElemento(z); }
    // Writes the chart as PNG or SVG (by the name's suffix); false with `error` on failure.
    bool guardarImagen(const QString& archivo, QString& error);

signals:
    void elementoElegido(int z);
    void nuclidoElegido(int z, int a);

private:
    // The row of controls above the chart.
    struct Mandos {
        QHBoxLayout* fila;
        QToolButton* acercar;
        QToolButton* alejar;
        QToolButton* todo;
        QPushButton* exportar;
    };
    Mandos crearMandos();
    // The chart with its legend and the notes on the modes' names: what a picture export draws.
    QWidget* crearMarco();
    void conectar(const Mandos& m);
    void exportar();

    TCartaNuclidos* carta_;
    TLeyendaCarta* leyenda_;
    QComboBox* coloreado_;
    QLabel* pista_;
};

} // namespace crisolan
