#include "Informe.h"

#include "Texto.h"

#include <QApplication>
#include <QMessageBox>

namespace crisolan {

namespace {

Informador& informadorActual() {
    static Informador informador;
    return informador;
}

} // namespace

QString textoDeError(const QString& mensaje) {
    if (!mensaje.isEmpty() && mensaje.back() > QLatin1Char('.'))
        return mensaje + QLatin1Char('.');
    return mensaje;
}

QString textoDeError(const std::exception& e) {
    // The core's texts are single-byte texts in the data file's code page.
    return textoDeError(desdeAnsi(e.what()));
}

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
