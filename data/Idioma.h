// SPDX-License-Identifier: GPL-3.0-or-later
// Which of the program's languages to speak: the user's choice when there is one, otherwise
// the one the system's locale variables ask for, read in the order gettext reads them.
#pragma once
#include "generado/Idiomas.h"

#include <array>
#include <cstddef>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace crisolan {

// The languages the program speaks, by their codes as a locale names them: a language ("es")
// or a language and its country ("pt_BR") where the program speaks only that country's form.
// English is the program's own: it needs no translation file and is the answer when no other
// fits. The list is the build's (traducciones/idiomas.tsv, the languages whose files are there).
inline constexpr const char* kIdiomaOriginal = "en";
inline constexpr auto kIdiomasDisponibles = [] {
    std::array<const char*, std::size(kIdiomasDelPrograma)> codigos{};
    for (std::size_t i = 0; i < codigos.size(); ++i)
        codigos[i] = kIdiomasDelPrograma[i].codigo;
    return codigos;
}();

// A list of languages spoken, for the lookups below; by default kIdiomasDisponibles.
using ListaIdiomas = std::vector<std::string_view>;
const ListaIdiomas& idiomasDisponibles();

// Reads one environment variable; nullptr when it is not set.
using LectorEntorno = std::function<const char*(const char*)>;

// The process's own environment.
const char* variableDelProceso(const char* nombre);

// The language code of a locale name: "es_ES.UTF-8@euro" gives "es"; "C", "POSIX" and an
// empty name give "".
std::string idiomaDeLocale(std::string_view locale);

// The language spoken of `hablados` that the locale name `locale` asks for: the one of its
// language and country ("pt_BR.UTF-8" gives "pt_BR"), else the one of its language alone
// ("es_MX" gives "es"), else the only form spoken of that language ("pt_PT" and "pt" give
// "pt_BR", "zh_SG" gives "zh_CN") unless the locale asks for another script (Chinese of
// Taiwan, Hong Kong and Macao is written in traditional characters); "" when none fits.
std::string idiomaParaLocale(std::string_view locale,
                             const ListaIdiomas& hablados = idiomasDisponibles());

// The language the locale variables ask for: LANGUAGE (a list by priority, separated by
// colons) unless the locale is "C" or "POSIX", then the first set of LC_ALL, LC_MESSAGES
// and LANG. The first language the program speaks wins; English when none does.
std::string idiomaDelSistema(const LectorEntorno& leer = variableDelProceso,
                             const ListaIdiomas& hablados = idiomasDisponibles());

// The language to speak: `eleccion` when it names one the program speaks ("en", "pt_BR"),
// otherwise ("" for "as the system", or an unknown code from an old settings file) the
// system's.
std::string idiomaElegido(std::string_view eleccion, const LectorEntorno& leer = variableDelProceso,
                          const ListaIdiomas& hablados = idiomasDisponibles());

} // namespace crisolan
