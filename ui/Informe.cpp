#include "Informe.h"

#include <QApplication>
#include <QMessageBox>

namespace crisolan {

namespace {

Informador& informadorActual() {
    static Informador informador;
    return informador;
}

} // namespace

void informarError(const QString& texto) {
    if (informadorActual()) {
        informadorActual()(texto);
        return;
    }
    QMessageBox caja(QMessageBox::Critical, QString::fromLatin1(kTituloAplicacion), texto,
                     QMessageBox::Ok, QApplication::activeWindow());
    caja.exec();
}

void fijarInformador(Informador informador) {
    informadorActual() = std::move(informador);
}

} // namespace crisolan
