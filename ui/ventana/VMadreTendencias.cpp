// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of the trends window: opening it, with the further properties read
// then and not before, and showing the element picked in it.
#include "ui/ventana/VMadre.h"

#include "aplicacion/Geometria.h"
#include "data/PropiedadesExtra.h"
#include "ui/base/Informe.h"
#include "ui/herramientas/VTendencias.h"
#include "ui/propiedades/PanelPropiedades.h"
#include "ui/zoom/ZoomVentana.h"

#include <QFileInfo>
#include <QScreen>

#include <algorithm>
#include <utility>

namespace crisolan {

void TMadre::PlotProperties1Click() {
    auto* ventana = findChild<TTendencias*>(QString(), Qt::FindDirectChildrenOnly);
    if (!ventana) {
        // A data file may come alone: its further properties are then missing, and nothing is
        // told. A damaged file is told once, and the window plots what it has without it.
        TablaPropiedades extra;
        const std::string archivo = archivoPropiedades(archivoDatosFijado());
        if (QFileInfo::exists(QString::fromStdString(archivo)))
            protegido([&extra, &archivo] { extra = leerPropiedades(archivo); });
        ventana = new TTendencias(ListaNumero, std::move(extra), this);
        zoomDe(this)->seguir(ventana);
        colocarAlLado(ventana);
        connect(ventana, &TTendencias::elementoElegido, this,
                [this](int n) { protegido([this, n] { MostrarElemento(n); }); });
    }
    ventana->marcar(propiedades_->numero());
    ventana->show();
    ventana->raise();
    ventana->activateWindow();
}

void TMadre::colocarAlLado(QWidget* ventana) {
    // Beside the main window where the screen has room, and within the screen's usable area
    // in any case: its frame is not known before it shows, the main window's is taken for it.
    const QScreen* pantalla = screen();
    if (!pantalla)
        return;
    const QRect libre = pantalla->availableGeometry();
    const QRect marco = frameGeometry();
    const int bordeAncho = marco.width() - width(), bordeAlto = marco.height() - height();
    ventana->resize(std::min(ventana->width(), libre.width() - bordeAncho),
                    std::min(ventana->height(), libre.height() - bordeAlto));
    const int ancho = ventana->width() + bordeAncho;
    const int arriba =
        std::clamp(marco.top(), libre.top(),
                   std::max(libre.top(), libre.bottom() + 1 - ventana->height() - bordeAlto));
    ventana->move(izquierdaAlLado(marco.right(), 8, ancho,
                                  {libre.x(), libre.y(), libre.width(), libre.height()}),
                  arriba);
}

void TMadre::marcarEnTendencias(int n) {
    if (auto* ventana = findChild<TTendencias*>(QString(), Qt::FindDirectChildrenOnly))
        ventana->marcar(n);
}

} // namespace crisolan
