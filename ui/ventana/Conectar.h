// SPDX-License-Identifier: GPL-3.0-or-later
// Connects a signal to a handler of a window or panel through the one error report, so that
// no handler lets an exception reach the event loop.
#pragma once

#include "ui/base/Informe.h"

#include <QObject>

namespace crisolan {

template <class Receptor, class Emisor, class Senal>
void conectarProtegido(Receptor* receptor, Emisor* emisor, Senal senal,
                       void (Receptor::*manejador)()) {
    QObject::connect(emisor, senal, receptor, [receptor, manejador] {
        protegido([receptor, manejador] { (receptor->*manejador)(); });
    });
}

} // namespace crisolan
