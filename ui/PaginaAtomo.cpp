// SPDX-License-Identifier: GPL-3.0-or-later
#include "PaginaAtomo.h"

#include "DibujoCapas.h"
#include "DibujoOrbitales.h"
#include "IdiomaVentana.h"
#include "Texto.h"
#include "chemistry/Capas.h"
#include "data/UnitLista.h"

#include <QCheckBox>

namespace crisolan {

TPaginaAtomo::TPaginaAtomo(QWidget* parent) : QWidget(parent) {
    capas_ = new TDibujoCapas(this);
    capas_->setGeometry(4, 4, TDibujoCapas::kAncho, TDibujoCapas::kAlto);
    orbitales_ = new TDibujoOrbitales(this);
    orbitales_->setGeometry(4, 8 + TDibujoCapas::kAlto, TDibujoOrbitales::kAncho,
                            TDibujoOrbitales::kAlto);
    nucleoEntero_ = new QCheckBox(tr("Show the core's orbitals"), this);
    nucleoEntero_->setObjectName("NucleoEntero");
    nucleoEntero_->setGeometry(4, 10 + TDibujoCapas::kAlto + TDibujoOrbitales::kAlto, 302, 18);
    connect(nucleoEntero_, &QCheckBox::toggled, orbitales_, &TDibujoOrbitales::mostrarNucleoEntero);
}

void TPaginaAtomo::mostrar(const TElemento& r) {
    const Atomo atomo = atomoDeConfiguracion(r.EstrElect);
    const QString nombre = nombreElemento(r);
    capas_->mostrar(nombre, desdeAnsi(r.Simbolo), atomo);
    orbitales_->mostrar(nombre, atomo);
    nucleoEntero_->setEnabled(!atomo.nucleo.empty());
}

} // namespace crisolan
