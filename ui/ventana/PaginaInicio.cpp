// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ventana/PaginaInicio.h"

#include "ui/base/Informe.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

namespace crisolan {

namespace {

// Web addresses pass one scheme-and-host check, then go to the replacement opener if one is set,
// otherwise to the desktop. The replacement lives in a function-local static, empty at first, so
// setting it affects every later opening in the process. A false result from either route is what
// brings up the message box.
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

bool abrirDireccion(const QString& direccion) {
    // True here means nothing failed, so abrirDireccionOAvisar stays silent about a refused
    // address.
    if (!esDireccionWeb(direccion))
        return true;
    if (abridorActual())
        return abridorActual()(direccion);
    return QDesktopServices::openUrl(QUrl(direccion, QUrl::StrictMode));
}

QString textoSinNavegador(const QString& direccion) {
    return QCoreApplication::translate("PaginaInicio",
                                       "No web browser could be started to open this address. "
                                       "You can copy it and open it in a browser yourself:\n\n%1")
        .arg(direccion);
}

void abrirDireccionOAvisar(QWidget* dueno, const QString& direccion) {
    if (abrirDireccion(direccion))
        return;
    QMessageBox aviso(QMessageBox::Information, QString::fromLatin1(kTituloAplicacion),
                      textoSinNavegador(direccion), QMessageBox::Ok, dueno);
    aviso.setObjectName("AvisoSinNavegador");
    aviso.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Blocks until the box is closed, so the box can live on the stack.
    aviso.exec();
}

void fijarAbridor(Abridor abridor) {
    abridorActual() = std::move(abridor);
}

} // namespace crisolan
