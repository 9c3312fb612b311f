// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of the trends window: opening it, with the further properties read
// then and not before, and showing the element picked in it.
#include "VMadre.h"

#include "Informe.h"
#include "PanelPropiedades.h"
#include "VTendencias.h"
#include "ZoomVentana.h"
#include "data/PropiedadesExtra.h"

#include <QFileInfo>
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
        connect(ventana, &TTendencias::elementoElegido, this,
                [this](int n) { protegido([this, n] { MostrarElemento(n); }); });
    }
    ventana->marcar(propiedades_->numero());
    ventana->show();
    ventana->raise();
    ventana->activateWindow();
}

void TMadre::marcarEnTendencias(int n) {
    if (auto* ventana = findChild<TTendencias*>(QString(), Qt::FindDirectChildrenOnly))
        ventana->marcar(n);
}

} // namespace crisolan
