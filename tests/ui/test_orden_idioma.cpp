// SPDX-License-Identifier: GPL-3.0-or-later
// The names in the order the window lists them, each language by its own rules: accents
// and case weigh less than letters, Spanish ñ is a letter after n, German ö sorts with o,
// Russian ё with е, and Chinese by the reading of its characters.
#include "FixtureMadre.h"
#include "HablandoIdioma.h"

#include "ui/base/IdiomaVentana.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace crisolan;

namespace {

struct Caso {
    const char* idioma;
    QStringList orden;
};

} // namespace

TEST(OrdenIdioma, EachLanguageSortsByItsOwnRules) {
    const Caso casos[] = {
        {"es",
         {"a",         "ab",        "Arg\u00f3n", "Ars\u00e9nico", "cana",         "canto",
          "ca\u00f1a", "cao",       "Cinc",       "Circonio",      "F\u00f3sforo", "Francio",
          "hierro",    "Hierro",    "hierros",    "Niobio",        "N\u00edquel",  "Nitr\u00f3geno",
          "papa",      "pap\u00e1", "papas",      "Radio",         "Rad\u00f3n"}},
        {"de",
         {"Quecksilber", "Radon", "Rhodium", "R\u00f6ntgenium", "Rubidium", "Rutherfordium",
          "Sauerstoff"}},
        {"ru",
         {"\u0410\u0437\u043e\u0442", "\u0415\u0434\u0430", "\u0401\u0436",
          "\u0416\u0435\u043b\u0435\u0437\u043e", "\u0419\u043e\u0434", "\u0426\u0438\u043d\u043a",
          "\u042d\u0440\u0431\u0438\u0439"}},
        // Pinyin: h\u00e0i, j\u012bn, q\u012bng, t\u00e0n, ti\u011b, t\u00f3ng, y\u00edn.
        {"zh_CN", {"\u6c26", "\u91d1", "\u6c22", "\u78b3", "\u94c1", "\u94dc", "\u94f6"}},
        {"fr", {"Carbone", "C\u00e9rium", "C\u00e9sium", "Chlore", "\u00c9tain", "Europium"}},
    };
    std::mt19937 azar(43);
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.idioma);
        QStringList mezclados = caso.orden;
        std::shuffle(mezclados.begin(), mezclados.end(), azar);
        EXPECT_EQ(ordenAlfabetico(mezclados, caso.idioma), caso.orden);
    }
}

// The names of each language spoken, from its file, are listed once each in that order.
class OrdenDeCadaIdioma : public testing::TestWithParam<std::string> {};

TEST_P(OrdenDeCadaIdioma, TheFileNamesAreListedOnceEachInAStableOrder) {
    const NombresIdioma nombres = fixtures::nombresDe(GetParam());
    QStringList lista;
    for (const std::string& nombre : nombres.nombre)
        lista << QString::fromStdString(nombre);
    const QStringList ordenados = ordenAlfabetico(lista, GetParam());
    ASSERT_EQ(ordenados.size(), lista.size());
    QStringList otraVez = lista;
    std::reverse(otraVez.begin(), otraVez.end());
    EXPECT_EQ(ordenAlfabetico(otraVez, GetParam()), ordenados);
    EXPECT_EQ(QStringList(ordenados).removeDuplicates(), 0);
}

INSTANTIATE_TEST_SUITE_P(Idiomas, OrdenDeCadaIdioma,
                         testing::ValuesIn(fixtures::idiomasTraducidos()),
                         [](const testing::TestParamInfo<std::string>& p) { return p.param; });
