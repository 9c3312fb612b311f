// SPDX-License-Identifier: GPL-3.0-or-later
// The language chosen from the user's choice and the locale variables.
#include "data/Idioma.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace crisolan;

namespace {

struct Caso {
    std::map<std::string, std::string> entorno;
    const char* eleccion;
    const char* esperado;
};

} // namespace

TEST(Idioma, LocaleNames) {
    EXPECT_EQ(idiomaDeLocale("es_ES.UTF-8"), "es");
    EXPECT_EQ(idiomaDeLocale("es_MX@euro"), "es");
    EXPECT_EQ(idiomaDeLocale("de"), "de");
    EXPECT_EQ(idiomaDeLocale("C.UTF-8"), "");
    EXPECT_EQ(idiomaDeLocale("POSIX"), "");
    EXPECT_EQ(idiomaDeLocale(""), "");
}

TEST(Idioma, ChoiceThenVariablesInGettextOrder) {
    const Caso casos[] = {
        {{}, "", "en"},
        {{{"LANG", "es_ES.UTF-8"}}, "", "es"},
        {{{"LANG", "es_ES.UTF-8"}}, "en", "en"},
        {{{"LANG", "en_GB.UTF-8"}}, "es", "es"},
        {{{"LANG", "es_AR.UTF-8"}}, "fr", "es"}, // an unknown choice: as the system
        {{{"LANG", "es_ES.UTF-8"}, {"LC_MESSAGES", "en_US.UTF-8"}}, "", "en"},
        {{{"LC_MESSAGES", "es_ES.UTF-8"}, {"LC_ALL", "en_US.UTF-8"}}, "", "en"},
        {{{"LC_ALL", ""}, {"LANG", "es_ES.UTF-8"}}, "", "es"}, // empty is unset
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "fr:es:en"}}, "", "es"},
        {{{"LANG", "es_ES.UTF-8"}, {"LANGUAGE", "en_GB:es"}}, "", "en"},
        {{{"LANG", "es_ES.UTF-8"}, {"LANGUAGE", "de:fr"}}, "", "es"}, // none spoken: locale
        {{{"LANG", "C"}, {"LANGUAGE", "es"}}, "", "en"},              // LANGUAGE unread under "C"
        {{{"LANG", "de_DE.UTF-8"}}, "", "en"},
    };
    for (const Caso& caso : casos) {
        const LectorEntorno leer = [&](const char* nombre) -> const char* {
            const auto it = caso.entorno.find(nombre);
            return it == caso.entorno.end() ? nullptr : it->second.c_str();
        };
        std::string contexto = std::string("choice '") + caso.eleccion + "'";
        for (const auto& [nombre, valor] : caso.entorno)
            contexto += " " + nombre + "=" + valor;
        SCOPED_TRACE(contexto);
        EXPECT_EQ(idiomaElegido(caso.eleccion, leer), caso.esperado);
    }
}
