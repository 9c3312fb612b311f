// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the window and the session in it.
#pragma once

#include <string>

namespace crisolan {

// Splash window, main window over `archivoDatos`, event loop; the exit status.
int abrirVentana(int& argc, char** argv, const std::string& archivoDatos);

// The module's entry, found by name when the program loads it.
using FuncionVentana = int (*)(int* argc, char** argv, const char* archivoDatos);

} // namespace crisolan
