// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of the molar mass calculator: opening it, and showing the element
// picked in it.
#include "aplicacion/Geometria.h"
#include "ui/herramientas/VMasaMolar.h"
#include "ui/ventana/VMadre.h"
#include "ui/zoom/ZoomVentana.h"

#include <QScreen>

namespace crisolan {

void TMadre::MolarMass1Click() {
    // One calculator per main window: it keeps its recent formulas while hidden.
    auto* ventana = findChild<TMasaMolar*>(QString(), Qt::FindDirectChildrenOnly);
    if (!ventana) {
        ventana = new TMasaMolar(ListaNumero, this);
        zoomDe(this)->seguir(ventana);
        connect(ventana, &TMasaMolar::elementoElegido, this,
                [this](int n) { protegido([this, n] { MostrarElemento(n); }); });
        // Beside the main window, where it hides none of the table, when the screen has room.
        // Its frame is not known before it shows: the main window's is taken for it.
        if (const QScreen* pantalla = screen()) {
            const QRect libre = pantalla->availableGeometry();
            const QRect marco = frameGeometry();
            const int ancho = ventana->width() + marco.width() - width();
            ventana->move(izquierdaAlLado(marco.right(), 8, ancho,
                                          {libre.x(), libre.y(), libre.width(), libre.height()}),
                          marco.top());
        }
    }
    ventana->show();
    ventana->raise();
    ventana->activateWindow();
}

} // namespace crisolan
