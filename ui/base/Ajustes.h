// SPDX-License-Identifier: GPL-3.0-or-later
// The one place where the program's settings live: the organisation and application names
// they are filed under and how the settings object is opened. Each part of the program
// keeps its keys in a group of its own; the main window's remembered session is under
// kGrupoSesion.
#pragma once

#include <QSettings>
#include <memory>

namespace crisolan {

inline constexpr const char* kOrganizacionAjustes = "Crisolan";
inline constexpr const char* kAplicacionAjustes = "crisolan";
inline constexpr const char* kGrupoSesion = "Session";

// The user's settings file, in the desktop's standard place for them (on Linux,
// ~/.config/Crisolan/crisolan.ini).
QString archivoAjustes();

// The user's settings. A missing or unreadable file reads as empty. They are written when
// the object goes (or on guardarAjustes) in the toolkit's INI form, whole or not at all: on
// failure the old file is left as it was and an error box says why. A settings file that is
// no regular file (a FIFO, a device, a folder, or a link to one) is neither read nor
// written: the settings start empty, and keeping any fails with the reason.
std::unique_ptr<QSettings> abrirAjustes();

// Writes what changed in `ajustes` to its file. On failure returns false, with the system's
// reason in `error` ("No space left on device"), and the old file is left as it was.
bool guardarAjustes(QSettings& ajustes, QString& error);

// While one lives, the settings saved are a single save for the user: of the boxes their
// failures would show, only the first is shown, as the last of them goes. The window's
// closing is one, since its parts each keep their own settings.
class TTandaAjustes {
public:
    TTandaAjustes();
    ~TTandaAjustes();
    TTandaAjustes(const TTandaAjustes&) = delete;
    TTandaAjustes& operator=(const TTandaAjustes&) = delete;
};

} // namespace crisolan
