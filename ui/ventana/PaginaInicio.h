// SPDX-License-Identifier: GPL-3.0-or-later
// The program's home page: a deployment setting, handed to the desktop's browser.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace crisolan {

// The address set when the program was built (CMake cache variable CRISOLAN_HOME_PAGE).
QString direccionPaginaInicio();

// Asks the desktop to open the address in the user's browser, without waiting for it.
// Only http and https addresses are handed over; anything else is not opened, since an
// address could otherwise name a local program or file. Returns false only when a web
// address was handed over and the desktop could not open it (no browser installed).
bool abrirDireccion(const QString& direccion);

// The same, and when the desktop cannot open the address, a box over `dueno` says so and
// shows the address where the user can select and copy it.
void abrirDireccionOAvisar(QWidget* dueno, const QString& direccion);

// The box's text for an address that could not be opened.
QString textoSinNavegador(const QString& direccion);

// Whether abrirDireccion would hand the address over.
bool esDireccionWeb(const QString& direccion);

// Tests record the requests instead of starting a browser, and answer whether the opening
// worked; an empty function restores the desktop's opener.
using Abridor = std::function<bool(const QString&)>;
void fijarAbridor(Abridor abridor);

} // namespace crisolan
