// SPDX-License-Identifier: GPL-3.0-or-later
// The error report's text, apart from its box (ui/Informe.h): the program's answers on the
// terminal print the same text with Qt Core alone.
#pragma once

#include "generado/Version.h"

#include <QString>
#include <exception>

namespace crisolan {

// The program's licence as --version and the About window name it.
inline constexpr const char* kLicencia =
    "GNU General Public License, version 3 or later (GPL-3.0-or-later)";

// The failure's text as the user sees it: a period is added when the last character
// sorts after "."; a failure's text too long for a box is cut in its middle.
QString textoDeError(const QString& mensaje);
QString textoDeError(const std::exception& e);

} // namespace crisolan
