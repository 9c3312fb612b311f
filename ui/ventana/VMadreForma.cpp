// SPDX-License-Identifier: GPL-3.0-or-later
// The table's shape, chosen in View > Table layout and remembered: the classic 18 columns or
// the long 32. The long table is wider by the f-block's columns; the window grows with it and
// the panels beside the table move out of its way.
#include "ui/ventana/VMadre.h"

#include "controls/PanelTitulo.h"
#include "ui/base/AjustesUsuario.h"
#include "ui/buscador/PanelBuscador.h"
#include "ui/propiedades/PanelPropiedades.h"
#include "ui/tabla/PanelTabla.h"
#include "ui/ventana/Conectar.h"
#include "ui/zoom/ZoomVentana.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace crisolan {

namespace {

struct OpcionForma {
    FormaTabla forma;
    const char* nombre; // the action's object name
    const char* texto;
};
const OpcionForma kOpcionesForma[] = {
    {FormaTabla::Clasica, "TableClassic1",
     QT_TRANSLATE_NOOP("crisolan::TMadre", "&Classic (18 columns)")},
    {FormaTabla::Larga, "TableLong1", QT_TRANSLATE_NOOP("crisolan::TMadre", "&Long (32 columns)")},
};

QRect desplazado(const QRect& r, int dx) {
    return r.translated(dx, 0);
}

// Whether two panels overlap by more than the edge line neighbours of the layout share.
bool cubre(const QRect& a, const QRect& b) {
    const QRect comun = a.intersected(b);
    return comun.width() > 1 && comun.height() > 1;
}

} // namespace

FormaTabla TMadre::formaRecordada() {
    return formaDeNombre(TAjustesUsuario().formaTabla().toStdString())
        .value_or(FormaTabla::Clasica);
}

QSize TMadre::tamanoEnForma(FormaTabla forma) {
    return tamanoDisenado() + QSize(desplazamientoGrupos(forma), 0);
}

void TMadre::crearMenuForma(QMenu* menuVer) {
    menuVer->addSeparator();
    QMenu* menu = menuVer->addMenu(tr("Table la&yout"));
    menu->setObjectName(QStringLiteral("TableLayout1"));
    auto* grupo = new QActionGroup(menu);
    grupo->setExclusive(true);
    for (const OpcionForma& o : kOpcionesForma) {
        QAction* a = menu->addAction(tr(o.texto));
        a->setObjectName(QString::fromLatin1(o.nombre));
        a->setCheckable(true);
        a->setChecked(tabla_->forma() == o.forma);
        grupo->addAction(a);
        const FormaTabla forma = o.forma;
        connect(a, &QAction::triggered, this, [this, forma] {
            protegido([this, forma] {
                fijarFormaTabla(forma);
                TAjustesUsuario().fijarFormaTabla(QString::fromStdString(nombreForma(forma)));
            });
        });
    }
}

void TMadre::fijarFormaTabla(FormaTabla forma) {
    if (tabla_->forma() == forma)
        return;
    const int antes = desplazamientoGrupos(tabla_->forma());
    tabla_->fijarForma(forma);
    // The layout's places for this shape: the table wider, the properties beside it. A panel
    // at its place of the old layout goes to its place of the new one, and so does one the
    // wider table would cover; one the user put out of the way stays there.
    TZoomVentana* zoom = zoomDe(this);
    const auto diseno = [zoom](const QWidget* w) { return zoom ? zoom->diseno(w) : w->geometry(); };
    const int dx = desplazamientoGrupos(forma);
    std::vector<TPanelTitulo*> devueltos;
    for (auto& [panel, lugar] : disposicion_) {
        const bool enSuLugar = diseno(panel) == lugar;
        if (panel == tabla_)
            lugar = QRect(TPanelTabla::kLugar.topLeft(), TPanelTabla::kLugar.size() + QSize(dx, 0));
        else if (panel == propiedades_)
            lugar = desplazado(TPanelPropiedades::kLugar, dx);
        if (panel != tabla_ && (enSuLugar || cubre(diseno(tabla_), diseno(panel))))
            devueltos.push_back(panel);
    }
    for (TPanelTitulo* panel : devueltos)
        devolverPanel(panel);
    if (!zoom) {
        resize(tamanoEnForma(forma));
        return;
    }
    zoom->ensancharCliente(dx - antes);
    if (!isMaximized() && !isFullScreen())
        zoom->fijarZoom(zoom->zoom());
}

} // namespace crisolan
