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

// The user's settings, in the desktop's standard place for them (on Linux,
// ~/.config/Crisolan/crisolan.conf). A missing or unreadable file reads as empty.
std::unique_ptr<QSettings> abrirAjustes();

} // namespace crisolan
