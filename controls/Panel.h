// SPDX-License-Identifier: GPL-3.0-or-later
// A framed box with a caption: the selection marker, the value boxes; the tiles' widget draws
// each tile with the same drawing.
#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <QWidget>

class QPainter;

namespace crisolan {

enum class Bisel { Ninguno, Elevado, Hundido };

// How a framed box is drawn, apart from its caption and font: what a box widget and the
// tiles the table draws itself share, so that both look alike to the pixel.
struct AspectoCaja {
    QColor color{192, 192, 192};
    bool trama = false;
    QColor colorFuente{Qt::black};
    bool bordeSimple = false;
    Bisel biselExterior = Bisel::Elevado;
    int anchoBisel = 1;
    int margenInterior = 0;
    Qt::Alignment alineacion = Qt::AlignCenter;
};

// Where a box of rectangle `r` draws its caption.
QRect rectTextoCaja(const QRect& r, const AspectoCaja& aspecto);
// The font a caption is drawn in within `ancho` pixels: `f`, set tighter or smaller when the
// caption would not fit.
QFont fuenteQueCabe(const QFont& f, const QString& caption, int ancho);
// Draws a box over `r`; `foco` is the colour of the focus mark, none when invalid.
void pintarCaja(QPainter& p, const QRect& r, const AspectoCaja& aspecto, const QString& caption,
                const QFont& fuente, const QColor& foco = {});

// A control that reports a click: the left button pressed and released over it.
class TPulsable : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pulsado_ = false;
};

class TPanel : public TPulsable {
    Q_OBJECT
public:
    using Bisel = crisolan::Bisel;

    explicit TPanel(QWidget* parent = nullptr);

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);

    QColor Color() const { return aspecto_.color; }
    void SetColor(const QColor& color);

    // Diagonal lines over the colour: the tile of an element that has no value to show.
    bool Trama() const { return aspecto_.trama; }
    void SetTrama(bool trama);

    // The caption's colour, kept apart from the palette so that it can be copied from one
    // box to another with the font.
    QColor ColorFuente() const { return aspecto_.colorFuente; }
    void SetColorFuente(const QColor& color);

    // A one-pixel dark line around everything.
    void SetBordeSimple(bool borde);
    void SetBiselExterior(Bisel bisel, int ancho = 1);
    void SetAlineacion(Qt::Alignment alineacion);

    // The font the caption is drawn in: the box's own, set tighter or smaller when the
    // caption would not fit.
    QFont fuenteAjustada() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    // A box that takes the keyboard focus shows a focus mark.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QString caption_;
    AspectoCaja aspecto_;
};

// Lets screen readers read boxes and labels: a box's name is its accessible name or, when it
// has none, its caption; its value is its caption. Every box and label installs it when
// created; installing twice does no harm.
void instalarLectorPaneles();

// A label that reports clicks, for the star marks and the group labels.
class TEtiqueta : public TPulsable {
    Q_OBJECT
public:
    explicit TEtiqueta(QWidget* parent = nullptr);

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    QColor ColorFuente() const { return colorFuente_; }
    void SetColorFuente(const QColor& color);
    void SetAlineacion(Qt::Alignment alineacion);
    void SetSubrayado(bool subrayado);
    // Grows to its caption's size, as the strip labels above the table do. Given a width
    // limit, a longer caption is set tighter to end within it.
    void AjustarTamano(int anchoMaximo = 0);
    // Its caption's size in its font, for a label in a layout.
    QSize sizeHint() const override;
    // The font the caption is drawn in: the label's own, set tighter or smaller when the
    // caption would not fit its width (a zoom scales the text and the label unevenly).
    QFont fuenteDibujo() const;
    // The label `ancho` pixels wide, each word of its caption drawn on its own, centred on its
    // x in `centros` (one per word, in the label's pixels) and kept within the label. A
    // caption spaced out into columns then lines up whatever font draws it, and a picture
    // saved as SVG places each word itself rather than leaving the spaces to its renderer.
    void SetColumnas(const QList<int>& centros, int ancho);
    bool enColumnas() const { return !columnas_.isEmpty(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    QList<int> columnas_;
    int anchoColumnas_ = 0; // the width the columns were given for
    QColor colorFuente_{Qt::black};
    Qt::Alignment alineacion_ = Qt::AlignLeft | Qt::AlignTop;
};

} // namespace crisolan
