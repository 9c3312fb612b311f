// SPDX-License-Identifier: GPL-3.0-or-later
// The element names of every language spoken, from its texts file: one for every element,
// found with or without accents and case, with the other spellings its readers type, in
// either language.
#include "HablandoIdioma.h"

#include "aplicacion/Ficha.h"
#include "data/Idioma.h"
#include "data/NombresIdioma.h"
#include "data/TextosIdioma.h"
#include "data/UnitLista.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace crisolan;

namespace {

using fixtures::nombresDe;
using Hablando = fixtures::HablandoIdioma;

} // namespace

class NombresDeCadaIdioma : public testing::TestWithParam<std::string> {};

TEST_P(NombresDeCadaIdioma, EveryElementHasOneNameThatFindsIt) {
    const NombresIdioma nombres = nombresDe(GetParam());
    std::set<std::string> vistos;
    for (int z = 1; z <= TipoLista::kElementos; ++z) {
        const std::string& nombre = nombres.nombre[static_cast<std::size_t>(z - 1)];
        SCOPED_TRACE(std::to_string(z) + " " + nombre);
        EXPECT_FALSE(nombre.empty());
        EXPECT_TRUE(vistos.insert(plegarNombre(nombre)).second);
        EXPECT_EQ(buscarEnNombres(nombres, nombre), z);
        for (const std::string& otro : nombres.otros[static_cast<std::size_t>(z - 1)]) {
            EXPECT_FALSE(otro.empty());
            EXPECT_EQ(buscarEnNombres(nombres, otro), z) << otro;
        }
    }
}

// A name of the language spoken finds its element wherever the program takes one, and no
// name of it is another element's English name.
TEST_P(NombresDeCadaIdioma, TheElementLookupFindsItsNamesAndTheEnglishOnes) {
    TipoLista tabla;
    LlenarLista(tabla, CRISOLAN_DAT_PATH);
    const Hablando hablando(GetParam());
    for (int z = 1; z <= TipoLista::kElementos; ++z) {
        EXPECT_EQ(buscarElemento(tabla, nombreHablado(z)), z) << nombreHablado(z);
        EXPECT_EQ(buscarElemento(tabla, tabla[z].Nombre), z) << tabla[z].Nombre;
    }
}

INSTANTIATE_TEST_SUITE_P(Idiomas, NombresDeCadaIdioma,
                         testing::ValuesIn(fixtures::idiomasTraducidos()),
                         [](const testing::TestParamInfo<std::string>& p) { return p.param; });

TEST(NombresIdioma, SpanishSpellingsOfTheCurriculum) {
    const NombresIdioma es = nombresDe("es");
    const std::pair<int, const char*> casos[] = {{1, "Hidrógeno"},  {26, "Hierro"}, {28, "Níquel"},
                                                 {30, "Cinc"},      {50, "Estaño"}, {53, "Yodo"},
                                                 {74, "Wolframio"}, {79, "Oro"},    {85, "Astato"},
                                                 {118, "Oganesón"}, {117, "Teneso"}};
    for (const auto& [z, nombre] : casos)
        EXPECT_EQ(es.nombre[static_cast<std::size_t>(z - 1)], nombre);
}

TEST(NombresIdioma, LookupIgnoresCaseAccentsTildeAndBlanksAndTakesOtherSpellings) {
    const NombresIdioma es = nombresDe("es");
    const std::pair<const char*, int> casos[] = {
        {"hierro", 26},   {"HIERRO", 26},  {" Hierro\t", 26}, {"niquel", 28},    {"NÍQUEL", 28},
        {"estano", 50},   {"ESTAÑO", 50},  {"zinc", 30},      {"tungsteno", 74}, {"volframio", 74},
        {"ástato", 85},   {"kripton", 36}, {"oganeson", 118}, {"", 0},           {"   ", 0},
        {"hierr", 0},     {"hierros", 0},  {"iron", 0},       {"zinc,", 0},      {";", 0},
        {"tungsteno;", 0}};
    for (const auto& [texto, z] : casos)
        EXPECT_EQ(buscarEnNombres(es, texto), z) << texto;
}

// Folding beyond Latin-1: readers type German ß as "ss", Russian ё as е, and any case; a
// script without case, or with letters the table does not fold, compares as written.
TEST(NombresIdioma, FoldingCoversTheScriptsOfTheLanguages) {
    const std::pair<const char*, const char*> casos[] = {{"Röntgenium", "rontgenium"},
                                                         {"Straße", "strasse"},
                                                         {"ЖЕЛЕЗО", "железо"},
                                                         {"Ёлка", "елка"},
                                                         {"ЁЛКА", "елка"},
                                                         {"Ѕ", "ѕ"},
                                                         {" 铁 ", "铁"},
                                                         {"Ωμέγα", "ωμέγα"},
                                                         {"ÀÉÎÕÜÇÑ", "aeiouc"
                                                                     "n"},
                                                         {"\xC2\xA0"
                                                          "Fe ",
                                                          "fe"},
                                                         {"×÷", "×÷"}};
    for (const auto& [texto, plegado] : casos)
        EXPECT_EQ(plegarNombre(texto), plegado) << texto;

    NombresIdioma nombres;
    nombres.nombre[25] = "Железо";
    nombres.nombre[110] = "Röntgenium";
    nombres.otros[110] = {"Roentgenium"};
    nombres.nombre[112] = "鉨";
    for (const auto& [texto, z] : std::vector<std::pair<const char*, int>>{{"железо", 26},
                                                                           {"ЖЕЛЕЗО", 26},
                                                                           {"rontgenium", 111},
                                                                           {"ROENTGENIUM", 111},
                                                                           {"鉨", 113},
                                                                           {"Железа", 0}})
        EXPECT_EQ(buscarEnNombres(nombres, texto), z) << texto;
}

// The English names live in the data file; a table of a few of them shows that a lookup
// tries them first and the names of the language spoken after, that numbers and symbols
// still win, and that in English no other language's name is taken.
TEST(NombresIdioma, TheElementLookupFindsANameInEitherLanguage) {
    TipoLista tabla;
    for (int z = 1; z <= TipoLista::kElementos; ++z) {
        tabla[z].Numero = z;
        tabla[z].Simbolo = "S" + std::to_string(z);
        tabla[z].Nombre = "Name" + std::to_string(z);
    }
    tabla[26].Nombre = "Iron";
    tabla[26].Simbolo = "Fe";
    tabla[88].Nombre = "Radium";
    EXPECT_EQ(buscarElemento(tabla, "hierro"), 0);
    const Hablando hablando("es");
    const std::pair<const char*, int> casos[] = {{"iron", 26},   {"hierro", 26}, {"Fe", 26},
                                                 {"26", 26},     {"radio", 88},  {"Radium", 88},
                                                 {"niquel", 28}, {"plomo", 82},  {"lead", 0}};
    for (const auto& [texto, z] : casos)
        EXPECT_EQ(buscarElemento(tabla, texto), z) << texto;
    EXPECT_EQ(nombreHablado(26), "Hierro");
    EXPECT_EQ(nombreHablado(0), "");
    EXPECT_EQ(nombreHablado(TipoLista::kElementos + 1), "");
}
