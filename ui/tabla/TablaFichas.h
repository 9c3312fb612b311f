// SPDX-License-Identifier: GPL-3.0-or-later
// The periodic table's tiles, drawn by one widget. Each tile is a light object of its own,
// named "e1" to "e118", that holds what the tile shows (symbol, colours, hint, names for
// screen readers) and tells its place; the widget draws them all, finds the one under the
// mouse and hands screen readers one element per tile. A widget a tile would cost a window's
// worth of set-up 118 times over for boxes that never take the focus.
#pragma once

#include "controls/Panel.h"
#include "data/FormaTabla.h"
#include "data/UnitLista.h"

#include <QFont>
#include <QObject>
#include <QRect>
#include <QString>
#include <QWidget>
#include <array>

namespace crisolan {

class TTablaFichas;

class TFicha : public QObject {
    Q_OBJECT
public:
    TFicha(int numero, TTablaFichas* tabla);

    int numero() const { return numero_; }

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    QColor Color() const { return aspecto_.color; }
    void SetColor(const QColor& color);
    bool Trama() const { return aspecto_.trama; }
    void SetTrama(bool trama);
    QColor ColorFuente() const { return aspecto_.colorFuente; }
    void SetColorFuente(const QColor& color);
    // What the tile prints under its symbol where it has room (the value of the property
    // it is coloured by); empty for nothing.
    QString Valor() const { return valor_; }
    void SetValor(const QString& valor);
    // Dimmed: a search leaves the tile out.
    bool Atenuada() const;

    QString toolTip() const { return pista_; }
    void setToolTip(const QString& pista) { pista_ = pista; }
    QString accessibleName() const { return nombre_; }
    void setAccessibleName(const QString& nombre) { nombre_ = nombre; }
    QString accessibleDescription() const { return descripcion_; }
    void setAccessibleDescription(const QString& descripcion) { descripcion_ = descripcion; }

    // The font the symbol is drawn in at the present zoom.
    QFont font() const;
    // The tile's place in the table panel at the present zoom, as a tile widget's would be.
    QRect geometry() const;
    QPoint pos() const { return geometry().topLeft(); }
    int x() const { return geometry().x(); }
    int y() const { return geometry().y(); }
    QSize size() const { return geometry().size(); }
    int width() const { return geometry().width(); }

private:
    friend class TTablaFichas;
    void repintar() const;
    // Sets a field of what the tile shows, and draws the tile again when it changed.
    template <class T> void cambiar(T& campo, const T& valor);

    int numero_;
    TTablaFichas* tabla_;
    QString caption_;
    AspectoCaja aspecto_;
    QString pista_, nombre_, descripcion_;
    QString valor_;
};

class TTablaFichas : public QWidget {
    Q_OBJECT
public:
    using Fichas = std::array<TFicha*, TipoLista::kElementos + 1>;

    // Where tile n stands in the table panel as designed, in the table's shape.
    static QRect lugarDiseno(int n, FormaTabla forma = FormaTabla::Clasica);
    // Where a star mark ("*", "**") stands within its tile, or the marker over it, as
    // designed, from its left edge: below the top border, so that the border cuts none of it.
    static constexpr QRect lugarMarca(int izquierda) { return {izquierda, 1, 17, 13}; }
    // The widget's own place in the panel as designed: just around the tiles.
    static QRect lugarTabla(FormaTabla forma = FormaTabla::Clasica);

    explicit TTablaFichas(QWidget* panel);

    const Fichas& fichas() const { return fichas_; }
    TFicha* ficha(int n) const;

    // The tiles a search leaves out, by atomic number, drawn under a veil over any colouring;
    // and every tile bright again.
    void SetAtenuadas(const std::array<bool, TipoLista::kElementos + 1>& atenuadas);
    void QuitarAtenuado();

    // The shape the tiles are laid out in. The long table has no star marks: its rare earths
    // stand in their places, with nothing to tie them to.
    void SetForma(FormaTabla forma);
    FormaTabla forma() const { return forma_; }
    // Tile n's place in the panel as designed, in the present shape.
    QRect lugarFicha(int n) const { return lugarDiseno(n, forma_); }

    // The zoom the panel is laid out at: the tiles and their fonts follow it.
    void SetEscala(double escala);
    double escala() const { return escala_; }
    // The table shown on its own to a class (Present table): the tiles print their details
    // at any zoom.
    void SetPresentando(bool presentando);
    // Whether the tiles have room for their atomic number and value: from this zoom, or
    // presented. Below it the tiles show their symbol alone.
    static constexpr double kZoomDetalles = 1.5;
    bool conDetalles() const { return presentando_ || escala_ >= kZoomDetalles - 1e-9; }
    // Draws a tile's details within its rectangle `r`: the atomic number small in the top
    // left corner and, when given, `valor` along the bottom, in `color`, `margen` pixels
    // within its edge.
    static void pintarDetalles(QPainter& p, const QRect& r, int numero, const QString& valor,
                               const QColor& color, int margen = 1);

    // Tile n's rectangle in this widget (a test clicks its middle), empty for no tile.
    QRect rectFicha(int n) const;
    // The tile under a point of this widget, 0 for none; the later tile where two touch.
    int fichaEn(const QPoint& punto) const;
    // Draws tile n with its star mark as designed (at 100 %), its top left corner at the
    // origin, for a picture that places and scales each tile itself; within the painter's clip
    // where it has one.
    void pintarFichaDiseno(QPainter& p, int n) const;

signals:
    void fichaPulsada(TFicha* ficha);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    friend class TFicha;
    QRect enPanel(int n) const;
    QFont aEscalaDe(const QFont& diseno) const;
    QFont fuenteFicha(int n) const;
    void pintarMarca(QPainter& p, int n, const QRect& ficha, double escala) const;

    Fichas fichas_{};
    std::array<bool, TipoLista::kElementos + 1> atenuadas_{};
    double escala_ = 1.0;
    FormaTabla forma_ = FormaTabla::Clasica;
    bool presentando_ = false;
    int pulsada_ = 0;
    QFont negrita_, normal_, marca_; // as designed
};

} // namespace crisolan
