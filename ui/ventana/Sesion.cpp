// SPDX-License-Identifier: GPL-3.0-or-later
// The main window opens as the user left it: which panels are shown and where, the element
// on show, the finder's choice, the window's place and state. What cannot be used (missing,
// unreadable or nonsense) is left at its start-up state without a word, and nothing is
// written until the user has changed something.
#include "ui/ventana/VMadre.h"

#include "controls/PanelTitulo.h"
#include "data/Buscador.h"
#include "data/PropiedadesExtra.h"
#include "ui/base/Ajustes.h"
#include "ui/base/AjustesUsuario.h"
#include "ui/base/Texto.h"
#include "ui/buscador/PanelBuscador.h"
#include "ui/propiedades/PanelPropiedades.h"
#include "ui/tabla/ColoresTabla.h"
#include "ui/zoom/ZoomVentana.h"

#include <QCloseEvent>
#include <QComboBox>

namespace crisolan {

TMadre::Sesion TMadre::sesionActual() const {
    Sesion s;
    s.elemento = propiedades_->numero();
    s.itemBuscador = buscador_->textoItem();
    // Places at 100 %, so that they hold at any zoom.
    const TZoomVentana* zoom = zoomDe(this);
    for (const auto& [panel, lugar] : disposicion_)
        s.paneles.emplace_back(!panel->isHidden(),
                               zoom ? zoom->diseno(panel).topLeft() : panel->pos());
    s.ventana = saveGeometry();
    return s;
}

void TMadre::restaurarSesion() {
    const TAjustesUsuario ajustes;
    if (const auto ventana = ajustes.ventana())
        restaurarVentana(*ventana);
    for (const auto& [panel, lugar] : disposicion_) {
        if (const auto visible = ajustes.panelVisible(panel->objectName()))
            panel->setHidden(!*visible);
        // A place outside the client area is put back when the window first shows.
        if (const auto donde = ajustes.lugarPanel(panel->objectName()))
            panel->move(*donde);
    }
    const QString elegido = ajustes.itemBuscador();
    const ItemBuscador* item = buscarItem(aAnsi(elegido));
    const int columna = item ? -1 : buscarColumnaPropiedad(elegido.toStdString());
    if (item || columna >= 0) {
        const int indice = item ? static_cast<int>(item - kItems.data()) : kNumeroItems + columna;
        if (indice != buscador_->selector()->currentIndex()) {
            buscador_->fijarItem(indice);
            CombolistarChange();
        }
    }
    if (const auto n = ajustes.elemento())
        MostrarDatos(*n);
    CambiarSeleccionado();
}

void TMadre::showEvent(QShowEvent* evento) {
    QMainWindow::showEvent(evento);
    if (sesionInicial_ || !creada_)
        return;
    protegido([this] {
        // A remembered place that leaves the caption out of reach is not used.
        for (const auto& [panel, lugar] : disposicion_)
            if (!panel->alcanzable())
                devolverPanel(panel);
        sesionInicial_ = sesionActual();
    });
}

void TMadre::closeEvent(QCloseEvent* evento) {
    protegido([this] {
        // The zoom, the session and the temperature are one save for the user: a failure is
        // told once, while the window is still there.
        const TTandaAjustes tanda;
        if (TZoomVentana* zoom = zoomDe(this))
            zoom->guardar();
        guardarSesion();
        colores_->guardarAjustes();
    });
    QMainWindow::closeEvent(evento);
}

void TMadre::guardarSesion() {
    if (!sesionInicial_)
        return;
    const Sesion s = sesionActual();
    if (s == *sesionInicial_)
        return;
    TAjustesUsuario ajustes;
    ajustes.fijarVentana(s.ventana);
    for (std::size_t i = 0; i < disposicion_.size(); ++i)
        ajustes.fijarPanel(disposicion_[i].first->objectName(), s.paneles[i].first,
                           s.paneles[i].second);
    ajustes.fijarItemBuscador(s.itemBuscador);
    ajustes.fijarElemento(s.elemento);
    // What was remembered is now the state to compare with.
    sesionInicial_ = s;
}

} // namespace crisolan
