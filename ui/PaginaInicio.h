// The program's home page: a deployment setting, handed to the desktop's browser.
#pragma once

#include <QString>
#include <functional>

namespace crisolan {

// The address set when the program was built (CMake cache variable CRISOLAN_HOME_PAGE).
QString direccionPaginaInicio();

// Asks the desktop to open the address in the user's browser and does not look at the
// result. Only http and https addresses are handed over; anything else is not opened,
// since an address could otherwise name a local program or file.
void abrirDireccion(const QString& direccion);

// Whether abrirDireccion would hand the address over.
bool esDireccionWeb(const QString& direccion);

// Tests record the requests instead of starting a browser; an empty function restores
// the desktop's opener.
using Abridor = std::function<void(const QString&)>;
void fijarAbridor(Abridor abridor);

} // namespace crisolan
