#include "PaginaInicio.h"

#include <QDesktopServices>
#include <QUrl>

#ifndef CRISOLAN_HOME_PAGE
#define CRISOLAN_HOME_PAGE "https://blends.debian.org/debichem/"
#endif

namespace crisolan {

namespace {

Abridor& abridorActual() {
    static Abridor abridor;
    return abridor;
}

} // namespace

QString direccionPaginaInicio() {
    return QStringLiteral(CRISOLAN_HOME_PAGE);
}

bool esDireccionWeb(const QString& direccion) {
    const QUrl url(direccion, QUrl::StrictMode);
    const QString esquema = url.scheme().toLower();
    return url.isValid() && (esquema == "http" || esquema == "https") && !url.host().isEmpty();
}

void abrirDireccion(const QString& direccion) {
    if (!esDireccionWeb(direccion))
        return;
    if (abridorActual()) {
        abridorActual()(direccion);
        return;
    }
    QDesktopServices::openUrl(QUrl(direccion, QUrl::StrictMode));
}

void fijarAbridor(Abridor abridor) {
    abridorActual() = std::move(abridor);
}

} // namespace crisolan
