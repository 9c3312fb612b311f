// SPDX-License-Identifier: GPL-3.0-or-later
// The chart of nuclides beside the main window: one per window, kept while hidden; a click
// on a nuclide shows its element here and its row on the Isotopes page.
#include "ui/ventana/VMadre.h"

#include "ui/base/Informe.h"
#include "ui/herramientas/VCartaNuclidos.h"
#include "ui/propiedades/PanelPropiedades.h"
#include "ui/zoom/ZoomVentana.h"

namespace crisolan {

void TMadre::ChartOfNuclides1Click() {
    auto* carta = findChild<TVentanaCarta*>(QString(), Qt::FindDirectChildrenOnly);
    if (!carta) {
        carta = new TVentanaCarta(this);
        zoomDe(this)->seguir(carta);
        connect(carta, &TVentanaCarta::elementoElegido, this,
                [this](int z) { protegido([this, z] { MostrarElemento(z); }); });
        connect(carta, &TVentanaCarta::nuclidoElegido, this, [this](int z, int a) {
            protegido([this, z, a] {
                if (z != propiedades_->numero())
                    MostrarElemento(z);
                propiedades_->mostrarNuclido(z, a);
                mostrarPanel(propiedades_);
            });
        });
    }
    carta->resaltarElemento(propiedades_->numero());
    carta->show();
    carta->raise();
    carta->activateWindow();
}

void TMadre::marcarEnCarta(int n) {
    if (auto* carta = findChild<TVentanaCarta*>(QString(), Qt::FindDirectChildrenOnly))
        carta->resaltarElemento(n);
}

} // namespace crisolan
