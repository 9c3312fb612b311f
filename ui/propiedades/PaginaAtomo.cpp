// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/propiedades/PaginaAtomo.h"

#include "chemistry/Capas.h"
#include "data/UnitLista.h"
#include "ui/base/IdiomaVentana.h"
#include "ui/base/Texto.h"
#include "ui/propiedades/DibujoCapas.h"
#include "ui/propiedades/DibujoOrbitales.h"
#include "ui/zoom/ZoomVentana.h"

#include <QCheckBox>

namespace crisolan {

// Keeps the element's name, symbol and configuration as plain data, and makes the two drawings and
// the checkbox over them once, on the first showing or the first call to an accessor. The pointer
// capas_ doubles as the mark that they exist. An element may be set before or after that:
// mostrar() passes it on only if the controls are there, and construir() calls actualizar() itself
// to catch up.
TPaginaAtomo::TPaginaAtomo(QWidget* parent) : QWidget(parent) {}

TDibujoCapas* TPaginaAtomo::capas() {
    construir();
    return capas_;
}

TDibujoOrbitales* TPaginaAtomo::orbitales() {
    construir();
    return orbitales_;
}

void TPaginaAtomo::showEvent(QShowEvent* evento) {
    construir();
    QWidget::showEvent(evento);
}

void TPaginaAtomo::construir() {
    if (capas_)
        return;
    capas_ = new TDibujoCapas(this);
    capas_->setGeometry(4, 4, TDibujoCapas::kAncho, TDibujoCapas::kAlto);
    orbitales_ = new TDibujoOrbitales(this);
    orbitales_->setGeometry(4, 8 + TDibujoCapas::kAlto, TDibujoOrbitales::kAncho,
                            TDibujoOrbitales::kAlto);
    nucleoEntero_ = new QCheckBox(tr("Show the core's orbitals"), this);
    nucleoEntero_->setObjectName("NucleoEntero");
    nucleoEntero_->setGeometry(4, 10 + TDibujoCapas::kAlto + TDibujoOrbitales::kAlto, 302, 18);
    connect(nucleoEntero_, &QCheckBox::toggled, orbitales_, &TDibujoOrbitales::mostrarNucleoEntero);
    actualizar();
    // Made on a page already shown, they are shown now; made in a zoomed window, they take
    // its zoom.
    if (isVisible())
        for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            w->show();
    if (TZoomVentana* zoom = zoomDe(window()))
        zoom->adoptar(this);
}

void TPaginaAtomo::mostrar(const TElemento& r) {
    nombre_ = nombreElemento(r);
    simbolo_ = desdeAnsi(r.Simbolo);
    configuracion_ = r.EstrElect;
    if (capas_)
        actualizar();
}

void TPaginaAtomo::actualizar() {
    const Atomo atomo = atomoDeConfiguracion(configuracion_);
    capas_->mostrar(nombre_, simbolo_, atomo);
    orbitales_->mostrar(nombre_, atomo);
    // Without a core there is nothing to unfold. Only the checkbox is disabled: its tick and the
    // diagram's choice stay for the next element that has one.
    nucleoEntero_->setEnabled(!atomo.nucleo.empty());
}

} // namespace crisolan
