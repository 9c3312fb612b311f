// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/base/Informe.h"

#include <QApplication>
#include <QMessageBox>

namespace crisolan {

namespace {

Informador& informadorActual() {
    static Informador informador;
    return informador;
}

} // namespace

void informarError(const QString& texto, const QString& detalle) {
    if (informadorActual()) {
        informadorActual()(texto);
        return;
    }
    // A splash stays above every other window, so the box would open hidden behind it and
    // the program look frozen. A failure ends the wait the splash stood for: it goes first.
    for (QWidget* ventana : QApplication::topLevelWidgets())
        if (ventana->windowType() == Qt::SplashScreen && ventana->isVisible())
            ventana->hide();
    QMessageBox caja(QMessageBox::Critical, QString::fromLatin1(kTituloAplicacion), texto,
                     QMessageBox::Ok, QApplication::activeWindow());
    caja.setInformativeText(detalle);
    caja.exec();
}

void fijarInformador(Informador informador) {
    informadorActual() = std::move(informador);
}

} // namespace crisolan
