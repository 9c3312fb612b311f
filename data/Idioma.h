// SPDX-License-Identifier: GPL-3.0-or-later
// Which of the program's languages to speak: the user's choice when there is one, otherwise
// the one the system's locale variables ask for, read in the order gettext reads them.
#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace crisolan {

// The languages the program speaks, by their ISO 639-1 codes. English is the program's own:
// it needs no translation file and is the answer when no other fits.
inline constexpr const char* kIdiomaOriginal = "en";
inline constexpr const char* kIdiomasDisponibles[] = {"en", "es"};

// Reads one environment variable; nullptr when it is not set.
using LectorEntorno = std::function<const char*(const char*)>;

// The process's own environment.
const char* variableDelProceso(const char* nombre);

// The language code of a locale name: "es_ES.UTF-8@euro" gives "es"; "C", "POSIX" and an
// empty name give "".
std::string idiomaDeLocale(std::string_view locale);

// The language the locale variables ask for: LANGUAGE (a list by priority, separated by
// colons) unless the locale is "C" or "POSIX", then the first set of LC_ALL, LC_MESSAGES
// and LANG. The first language the program speaks wins; English when none does.
std::string idiomaDelSistema(const LectorEntorno& leer = variableDelProceso);

// The language to speak: `eleccion` when it names one the program speaks ("en", "es"),
// otherwise ("" for "as the system", or an unknown code from an old settings file) the
// system's.
std::string idiomaElegido(std::string_view eleccion,
                          const LectorEntorno& leer = variableDelProceso);

} // namespace crisolan
