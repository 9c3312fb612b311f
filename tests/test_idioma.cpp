// SPDX-License-Identifier: GPL-3.0-or-later
// The language chosen from the user's choice and the locale variables.
#include "data/Idioma.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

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
        // The languages of the cases, whatever the build speaks.
        EXPECT_EQ(idiomaElegido(caso.eleccion, leer, {"en", "es"}), caso.esperado);
    }
}

// A locale with a country finds the form of its language that is spoken, and only where the
// same script is read.
TEST(Idioma, LocaleWithCountryFindsTheFormSpoken) {
    const ListaIdiomas hablados = {"en", "es", "de", "pt_BR", "zh_CN"};
    const std::pair<const char*, const char*> casos[] = {{"pt_BR.UTF-8", "pt_BR"},
                                                         {"pt_PT.UTF-8", "pt_BR"},
                                                         {"pt", "pt_BR"},
                                                         {"pt_BR", "pt_BR"},
                                                         {"pt_BR@euro", "pt_BR"},
                                                         {"zh_CN.UTF-8", "zh_CN"},
                                                         {"zh_SG", "zh_CN"},
                                                         {"zh", "zh_CN"},
                                                         {"zh_TW.UTF-8", ""},
                                                         {"zh_HK", ""},
                                                         {"zh_MO.UTF-8", ""},
                                                         {"de_AT.UTF-8", "de"},
                                                         {"de_CH", "de"},
                                                         {"es_MX.UTF-8@euro", "es"},
                                                         {"en_GB", "en"},
                                                         {"fr_FR.UTF-8", ""},
                                                         {"p", ""},
                                                         {"ptx_BR", ""},
                                                         {"C.UTF-8", ""},
                                                         {"POSIX", ""},
                                                         {"", ""}};
    for (const auto& [locale, esperado] : casos)
        EXPECT_EQ(idiomaParaLocale(locale, hablados), esperado) << locale;
    // A language spoken in two forms gives the country's own, then the first.
    EXPECT_EQ(idiomaParaLocale("pt_PT.UTF-8", {"en", "pt_BR", "pt_PT"}), "pt_PT");
    EXPECT_EQ(idiomaParaLocale("pt_AO", {"en", "pt_BR", "pt_PT"}), "pt_BR");

    const auto entorno = [](std::map<std::string, std::string> variables) {
        return [variables = std::move(variables)](const char* nombre) -> const char* {
            const auto it = variables.find(nombre);
            return it == variables.end() ? nullptr : it->second.c_str();
        };
    };
    EXPECT_EQ(idiomaDelSistema(entorno({{"LANG", "pt_PT.UTF-8"}}), hablados), "pt_BR");
    EXPECT_EQ(idiomaDelSistema(entorno({{"LANG", "zh_TW.UTF-8"}}), hablados), "en");
    EXPECT_EQ(
        idiomaDelSistema(entorno({{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "zh_TW:pt"}}), hablados),
        "pt_BR");
    EXPECT_EQ(idiomaElegido("pt_BR", entorno({{"LANG", "de_DE.UTF-8"}}), hablados), "pt_BR");
    EXPECT_EQ(idiomaElegido("pt", entorno({{"LANG", "de_DE.UTF-8"}}), hablados), "de");
}

// The build's list begins with English and names each language once.
TEST(Idioma, TheBuildsLanguages) {
    ASSERT_GE(kIdiomasDisponibles.size(), 1u);
    EXPECT_STREQ(kIdiomasDisponibles[0], kIdiomaOriginal);
    const ListaIdiomas& lista = idiomasDisponibles();
    for (std::size_t i = 0; i < lista.size(); ++i)
        for (std::size_t j = i + 1; j < lista.size(); ++j)
            EXPECT_NE(lista[i], lista[j]);
}
