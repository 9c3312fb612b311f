#include "Informe.h"

#include "Texto.h"

#include <QApplication>
#include <QMessageBox>
#include <string>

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
    // The core's texts are single-byte texts in the data file's code page. A failure may
    // quote a whole field of a damaged file, megabytes long, which no box can lay out: such
    // a text keeps its two ends, which say what failed and how.
    constexpr std::size_t kCabeza = 200, kCola = 150;
    const std::string texto = e.what();
    if (texto.size() <= kCabeza + kCola + 50)
        return textoDeError(desdeAnsi(texto));
    return textoDeError(desdeAnsi(texto.substr(0, kCabeza)) + QStringLiteral(" \u2026 ") +
                        desdeAnsi(texto.substr(texto.size() - kCola)));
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
