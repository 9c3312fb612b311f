// SPDX-License-Identifier: GPL-3.0-or-later
// The one error report of the program. Every event handler runs its body through
// `protegido`, so no exception ever crosses the toolkit's event loop: the failure's text is
// shown in an error box and the program goes on with whatever was already done.
#pragma once

#include "ui/comun/TextoError.h"

#include <QCoreApplication>
#include <QString>
#include <exception>
#include <functional>

class QWidget;

namespace crisolan {

// Shows the text in a modal error box (error icon, one OK button, the application title),
// with `detalle`, where given, as its informative text under it.
void informarError(const QString& texto, const QString& detalle = QString());

// Tests replace the box by a recorder of its text; an empty function restores the box.
using Informador = std::function<void(const QString&)>;
void fijarInformador(Informador informador);

template <class F> void protegido(F&& cuerpo) noexcept {
    try {
        cuerpo();
    } catch (const std::exception& e) {
        informarError(textoDeError(e));
    } catch (...) {
        informarError(textoDeError(QCoreApplication::translate("Informe", "Unknown error")));
    }
}

} // namespace crisolan
