// SPDX-License-Identifier: GPL-3.0-or-later
// The translations the program speaks in, shared by the window and the terminal's answers.
// The program's own catalogues are built into it (":/i18n/<catalogue>_<language>.qm"), so
// that no installed file can be missing or stale; Qt's own come from Qt's installation.
#pragma once

#include <QStringList>
#include <string>

namespace crisolan {

// Installs on the running application, for `idioma` ("es"), each catalogue of `catalogos`
// ("crisolan", "crisolan_consola") that is built in and, with `conQt`, Qt's own translation
// of its standard dialogs and buttons. English, the program's own language, installs
// nothing. Needs an application object. Returns the catalogues that could not be loaded.
QStringList instalarTraducciones(const std::string& idioma, const QStringList& catalogos,
                                 bool conQt);

// The core's message template `plantilla` of `contexto` in the installed translations'
// language, as UTF-8; the template itself when none is installed or has it. The lookup the
// core's messages are shown with (BuscarPlantilla).
std::string plantillaTraducida(const char* contexto, const char* plantilla);

} // namespace crisolan
