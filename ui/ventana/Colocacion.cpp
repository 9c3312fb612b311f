// SPDX-License-Identifier: GPL-3.0-or-later
// Where the main window opens and where its panels go back to: a panel shown again while it
// lies wholly outside the client area returns to its place of the layout, and "Reset layout"
// puts all three back and the window to its designed size. A remembered window geometry is
// used only when it gives a window of a usable size on a screen.
#include "ui/ventana/VMadre.h"

#include "aplicacion/Geometria.h"
#include "aplicacion/Zoom.h"
#include "controls/PanelTitulo.h"
#include "ui/propiedades/PanelPropiedades.h"
#include "ui/tabla/PanelTabla.h"
#include "ui/zoom/ZoomVentana.h"

#include <QGuiApplication>
#include <QScreen>

namespace crisolan {

namespace {

// The designed place and size of the window, and what the frame adds around the window's own
// size (817 x 635 with the frame for 809 x 581 without it).
const QPoint kLugarDisenado(277, 119);
const QSize kTamanoDisenado(809, 581);
const QSize kMarcoDisenado(8, 54);

// The screen the rectangle lies on most, or none when it lies on none.
QScreen* pantallaDe(const QRect& rectangulo) {
    QScreen* mejor = nullptr;
    qint64 mayor = 0;
    for (QScreen* pantalla : QGuiApplication::screens()) {
        const QRect comun = pantalla->geometry().intersected(rectangulo);
        const qint64 area = qint64(comun.width()) * comun.height();
        if (area > mayor) {
            mayor = area;
            mejor = pantalla;
        }
    }
    return mejor;
}

} // namespace

QSize TMadre::tamanoDisenado() {
    return kTamanoDisenado;
}

void TMadre::mostrarPanel(TPanelTitulo* panel) {
    // Wholly outside the client area: back to its place of the layout, at the zoom; only its
    // caption out of reach: just far enough back to be grabbed.
    if (!cliente_->rect().intersects(panel->geometry()))
        devolverPanel(panel);
    panel->move(panel->lugarAlcanzable(panel->pos()));
    panel->show();
    panel->raise();
}

void TMadre::devolverPanel(TPanelTitulo* panel) {
    const TZoomVentana* zoom = zoomDe(this);
    const double z = zoom ? zoom->zoom() : 1.0;
    for (const auto& [p, lugar] : disposicion_)
        if (p == panel) {
            const Rectangulo r =
                zoom::escalar(Rectangulo{lugar.x(), lugar.y(), lugar.width(), lugar.height()}, z);
            panel->setGeometry(r.x, r.y, r.ancho, r.alto);
        }
}

void TMadre::ResetLayout1Click() {
    // The window's designed size at 100 %, kept where it is while it fits its screen; the
    // panels' places are then the designed ones.
    if (isMaximized() || isFullScreen())
        showNormal();
    if (TZoomVentana* zoom = zoomDe(this))
        zoom->fijarZoom(1.0);
    else
        resize(kTamanoDisenado);
    for (const auto& [panel, lugar] : disposicion_) {
        panel->setGeometry(lugar);
        panel->show();
    }
    // The stacking of start-up: the table and the properties in front of the finder.
    tabla_->raise();
    propiedades_->raise();
    const QScreen* pantalla = pantallaDe(frameGeometry());
    if (!pantalla || !pantalla->availableGeometry().contains(frameGeometry()))
        colocarEnPantalla();
}

void TMadre::colocarEnPantalla() {
    QScreen* pantalla = QGuiApplication::screenAt(kLugarDisenado);
    if (!pantalla)
        pantalla = QGuiApplication::primaryScreen();
    if (!pantalla) {
        move(kLugarDisenado);
        return;
    }
    const QRect util = pantalla->availableGeometry();
    const QSize marco = size() + kMarcoDisenado;
    const Punto lugar =
        colocarVentana({kLugarDisenado.x(), kLugarDisenado.y()}, marco.width(), marco.height(),
                       {util.x(), util.y(), util.width(), util.height()});
    move(lugar.x, lugar.y);
}

void TMadre::restaurarVentana(const QByteArray& geometria) {
    // Nonsense is refused by restoreGeometry, and a place partly off the screens is brought
    // onto one by it. What it accepts may still be a sliver of a window, or one on no screen:
    // the designed size and place are kept then. On a screen smaller than the design, the
    // window may be as large as the screen leaves room for beside a frame and a desktop panel.
    if (!restoreGeometry(geometria))
        return;
    const QRect normal = normalGeometry().isValid() ? normalGeometry() : geometry();
    const QScreen* pantalla = pantallaDe(normal);
    const QSize minimo =
        pantalla ? kTamanoDisenado.boundedTo(pantalla->availableGeometry().size() - QSize(40, 80))
                 : kTamanoDisenado;
    if (pantalla && normal.width() >= minimo.width() && normal.height() >= minimo.height())
        return;
    setWindowState(Qt::WindowNoState);
    resize(kTamanoDisenado);
    colocarEnPantalla();
}

} // namespace crisolan
