// SPDX-License-Identifier: GPL-3.0-or-later
// Zoom for a tree of widgets laid out by hand. Every widget under the root keeps its designed
// place, size, font and picture sizes; a zoom sets each from those, so the text is laid out
// anew at the scaled size rather than stretched. Places the program or the user gives a
// widget while zoomed are taken back to designed units, so that they survive further zooms.
// Nothing is recorded until the first zoom other than 1: a window that is never zoomed pays
// nothing for it.
#pragma once

#include <QFont>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

class QChart;
class QLayout;
class QWidget;

namespace crisolan {

// An icon that also grows: drawn larger than its pictures, it scales the nearest one up,
// where a plain icon stays at its pictures' size. At the pictures' size it is the same.
QIcon iconoEscalable(const QIcon& icono);

class TEscalador : public QObject {
    Q_OBJECT
public:
    explicit TEscalador(QWidget* raiz, QObject* padre = nullptr);

    double zoom() const { return zoom_; }
    // Lays the whole tree out at `zoom` (already within bounds).
    void aplicar(double zoom);

    // A widget's designed rectangle in its parent; its present one when it is not known.
    QRect diseno(const QWidget* widget) const;

    // `widget` and everything in it were just made at their designed size, while the tree
    // may be zoomed: they are taken as designed and laid out at the present zoom.
    void adoptar(QWidget* widget);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    struct Diseno {
        QRect lugar;
        bool lugarPropio = true; // placed by hand, not by a layout
        QFont fuente;
        bool fuentePropia = false;
        QSize minimo, maximo, icono;
        bool contenidoEscalado = false;
    };
    // A layout's margins, spacing (-1: the style's) and blank items, which scale as the
    // widgets they separate do.
    struct DisenoDisposicion {
        QMargins margenes;
        int espacio = -1;
        QList<QSize> huecos;
    };
    struct DisenoGrafico {
        QFont titulo, leyenda;
        QHash<QObject*, QPair<QFont, QFont>> ejes; // labels, title
    };

    void recordar(QWidget* widget, double zoomDeDiseno);
    void recordarDisposicion(QLayout* disposicion, double zoomDeDiseno);
    void escalarDisposicion(QLayout* disposicion);
    QRect enDiseno(const QRect& lugar) const;
    void escalar(QWidget* widget, const Diseno& d);
    void escalarGrafico(QChart* grafico);
    QFont fuenteEscalada(const QFont& diseno) const;

    QPointer<QWidget> raiz_;
    double zoom_ = 1.0;
    bool aplicando_ = false;
    QHash<QWidget*, Diseno> disenos_;
    QHash<QLayout*, DisenoDisposicion> disposiciones_;
    QHash<QChart*, DisenoGrafico> graficos_;
};

} // namespace crisolan
