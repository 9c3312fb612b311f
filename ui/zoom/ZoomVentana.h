// SPDX-License-Identifier: GPL-3.0-or-later
// The main window at any size: zoom by steps (View menu, Ctrl+wheel), a zoom that follows
// the window when the user resizes or maximises it, a window that fits its screen at start,
// and the periodic table presented alone on the whole screen. The zoom is remembered.
#pragma once

#include "ui/zoom/Escalador.h"

#include <QFont>
#include <QObject>
#include <QRect>
#include <QSize>
#include <functional>
#include <vector>

class QAction;
class QLabel;
class QMainWindow;
class QMenu;
class QTimer;
class QWidget;

namespace crisolan {

class TPanelTitulo;

class TZoomVentana : public QObject {
    Q_OBJECT
public:
    // Given to a window at its designed size. `cliente` is the window's client area, everything in
    // which scales; `paneles` are the caption panels whose arrangement a resized window fits;
    // `tabla` the one presented, during which `teclado` (the table's own Tab stop) has the
    // keyboard.
    TZoomVentana(QMainWindow* ventana, QWidget* cliente, std::vector<TPanelTitulo*> paneles,
                 TPanelTitulo* tabla, QWidget* teclado);

    double zoom() const { return escalador_.zoom(); }

    // The View menu's commands, in the order they are listed; made once.
    QAction* accionAcercar() const { return acercar_; }
    QAction* accionAlejar() const { return alejar_; }
    QAction* accionTamanoReal() const { return real_; }
    QAction* accionPresentar() const { return presentar_; }
    // The zoom on show, as the caption of the separator over the zoom commands.
    QAction* accionZoomActual() const { return actual_; }
    // The hint shown for a while on entering the presentation; none before the first.
    QLabel* avisoPresentacion() const { return aviso_; }

    // Zooms the client area and sizes the window to it, within its screen's usable area.
    void fijarZoom(double zoom);
    // At start: the remembered zoom, or the largest that fits the screen where the window
    // would not fit at it, with the whole window, frame included, placed on the screen.
    void ajustarAlArrancar();
    // Remembers the zoom when the user changed it since it was read; done as the window
    // closes, so a zoom step or a resize writes nothing.
    void guardar();

    // The periodic table alone on the whole screen, and back to the window as it was.
    void presentar();
    void terminarPresentacion();
    bool presentando() const { return presentando_; }

    // Another of the program's windows, just made at its designed size: it takes the present
    // zoom, and follows later ones, its letters, controls and size with them.
    void seguir(QWidget* otra);

    // The strip the presentation keeps under the table for `pie`, while `hay` says it has
    // something to show.
    void fijarPie(QWidget* pie, std::function<bool()> hay);

    // A widget just made at its designed size takes the present zoom, and follows later ones.
    void adoptar(QWidget* widget) { escalador_.adoptar(widget); }
    // A widget's place at 100 %, whatever the zoom.
    QRect diseno(const QWidget* widget) const { return escalador_.diseno(widget); }

    // The designed size of what the resized window fits: the visible panels from the client
    // area's corner.
    QSize contenidoDisenado() const;
    // The client area at 100 % grew or shrank in width with what it holds (a wider table):
    // zooms and fits from now on size the window to it.
    void ensancharCliente(int ancho) { disenoCliente_.rwidth() += ancho; }

signals:
    void zoomCambiado(double zoom);
    void presentacionCambiada(bool presentando);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void crearAcciones();
    void aplicar(double zoom);
    void escalarMenus(double zoom);
    // The menu bar's height besides its letters (-1 without a bar on show), its height at a
    // zoom with that frame, and the largest zoom at which content designed at `diseno` fits
    // in `disponible` under it.
    int marcoMenu() const;
    int altoMenu(double zoom, int marco) const;
    bool cabeConMenu(const QSize& diseno, const QSize& disponible, int milesimas, int marco) const;
    // Whether the window fits its screen at one zoom (its panels its client area, when
    // maximised): Zoom in is offered only where its next step fits, since a window larger
    // than its screen would be cut off.
    bool cabeEnPantalla(double zoom) const;
    double zoomQueCabeConMenu(const QSize& diseno, const QSize& disponible) const;
    // The window at `deseado`, or the largest zoom at which it fits its screen, frame
    // included, and placed on it.
    void encajar(double deseado);
    bool marcoConocido() const;
    void actualizarAcciones();
    void mostrarAviso();
    double zoomRecordado() const;
    void ajustarAVentana();
    QRect areaUtil() const;
    QSize marco() const;
    bool ruedaConControl(QObject* objeto, QEvent* evento);

    QMainWindow* ventana_;
    QWidget* cliente_;
    std::vector<TPanelTitulo*> paneles_;
    TPanelTitulo* tabla_;
    QWidget* teclado_;
    TEscalador escalador_;
    QSize disenoCliente_;     // the client area at 100 %
    QSize pedido_;            // the window size last asked for here; its resize is no user's
    double zoomPedido_ = 1.0; // the zoom it was asked for
    // The zoom that closing leaves unwritten: the remembered one as read, or the start's fit
    // of it to a smaller screen, or the last written.
    double zoomLeido_ = 1.0;
    int ruedaAcumulada_ = 0;
    bool encajarFrameDesconocido_ = false;
    QAction* acercar_ = nullptr;
    QAction* alejar_ = nullptr;
    QAction* real_ = nullptr;
    QAction* presentar_ = nullptr;
    QAction* actual_ = nullptr;
    QLabel* aviso_ = nullptr;
    QWidget* pie_ = nullptr;
    QFont letraPie_;
    std::function<bool()> hayPie_;
    QTimer* finAviso_ = nullptr;

    // What presenting changed, to be put back.
    bool presentando_ = false;
    struct Antes {
        QRect geometria;
        Qt::WindowStates estado;
        double zoom = 1.0;
        std::vector<std::pair<bool, QRect>> paneles; // visible, designed place
        bool menu = true;
        std::vector<std::pair<QWidget*, bool>> otros;
    } antes_;
};

// Gives the main window its zoom, with the commands at the end of its View menu ("View1").
// The window finds it again with zoomDe().
TZoomVentana* instalarZoom(QMainWindow* ventana, QWidget* cliente,
                           std::vector<TPanelTitulo*> paneles, TPanelTitulo* tabla,
                           QWidget* teclado);
TZoomVentana* zoomDe(const QWidget* ventana);

} // namespace crisolan
