// Where the main window opens and where its panels go back to: a panel shown again while it
// lies wholly outside the client area returns to its place of the layout, and "Reset layout"
// puts all three back.
#include "VMadre.h"

#include "data/Geometria.h"

#include <QGuiApplication>
#include <QScreen>

namespace crisolan {

namespace {

// The designed place of the frame, and what the frame adds around the window's own size
// (817 x 635 with the frame for 809 x 581 without it).
const QPoint kLugarDisenado(277, 119);
const QSize kMarcoDisenado(8, 54);

} // namespace

void TMadre::mostrarPanel(TPanelTitulo* panel) {
    if (!cliente_->rect().intersects(panel->geometry()))
        for (const auto& [p, lugar] : disposicion_)
            if (p == panel)
                panel->setGeometry(lugar);
    panel->show();
    panel->raise();
}

void TMadre::ResetLayout1Click() {
    for (const auto& [panel, lugar] : disposicion_) {
        panel->setGeometry(lugar);
        panel->show();
    }
    // The stacking of start-up: the table and the properties in front of the finder.
    PanelTablaPeriodica->raise();
    PanelPropiedades->raise();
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

} // namespace crisolan
