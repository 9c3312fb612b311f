// SPDX-License-Identifier: GPL-3.0-or-later
// The ranking as CSV, one element's sheet, the chart's point text and the terminal commands.
#include "Fixtures.h"
#include "aplicacion/EjeGrafico.h"
#include "aplicacion/Ficha.h"
#include "aplicacion/Ordenes.h"
#include "aplicacion/Ranking.h"
#include "data/Buscador.h"
#include "data/PropiedadesExtra.h"
#include "data/Utf8.h"

#include <memory>
#include <sstream>

using namespace crisolan;
using fixtures::ConSeparador;

namespace {

constexpr int kDensidad = 20, kNombre = 2, kPeso = 16;

// Densities n + 0.25, except element 1 (missing: left out) and element 3 (the densest),
// and a name that needs quoting.
void escribirFixture() {
    std::string s;
    for (int n = 1; n <= TipoLista::kElementos; ++n) {
        std::map<int, std::string> c{{kDensidad, std::to_string(n) + ".25"}};
        if (n == 1)
            c[kDensidad] = "--";
        if (n == 3)
            c[kDensidad] = "1000.5";
        if (n == 5)
            c[kNombre] = "Foo, \"Bar\"";
        if (n == 7)
            c[kPeso] = "(14)";
        s += fixtures::lineaElemento(n, c) + "\r\n";
    }
    fixtures::escribir(kArchivoDatos, s);
}

// The fixture written and read back.
std::unique_ptr<TipoLista> leerFixture() {
    escribirFixture();
    auto tabla = std::make_unique<TipoLista>();
    LlenarLista(*tabla, kArchivoDatos);
    return tabla;
}

// The ranking's rows for the finder's item `item`, sorted and listed as the finder does.
std::vector<FilaRanking> filasDe(const char* item, TipoLista& tabla) {
    const ItemBuscador& i = *buscarItem(item);
    return filasRanking(i, tabla, ordenarYListar(i, tabla));
}

std::vector<std::string> lineas(const std::string& texto, const std::string& fin) {
    std::vector<std::string> r;
    std::size_t i = 0, j;
    while ((j = texto.find(fin, i)) != std::string::npos) {
        r.push_back(texto.substr(i, j - i));
        i = j + fin.size();
    }
    EXPECT_EQ(i, texto.size()) << "the text does not end with a line end";
    return r;
}

struct Salida {
    std::ostringstream salida, errores;
    int codigo = -1;
    void correr(int (*orden)(const ContextoOrden&), const std::string& valor,
                const std::string& archivo = kArchivoDatos) {
        codigo = orden({archivo, valor, salida, errores});
    }
};

} // namespace

class RankingCsv : public ConSeparador {};

TEST_P(RankingCsv, QuotesNamesLeavesOutMissingValuesAndWritesNumbersWithAPoint) {
    const auto tabla = leerFixture();
    const auto filas = filasDe("Density", *tabla);
    const auto l = lineas(csvRanking(filas), "\r\n");

    ASSERT_EQ(l.size(), static_cast<std::size_t>(TipoLista::kElementos)); // header, no H
    EXPECT_EQ(l[0], "Rank,Atomic number,Symbol,Name,Value,Unit,Value as shown");
    // The shown text has the window's separator, so a comma gets it quoted.
    const auto mostrado = [](const std::string& s) {
        return GetParam() == ',' ? '"' + loc(s) + '"' : s;
    };
    EXPECT_EQ(l[1], "1,2,S2,Name2,2.25,g/cm\u00b3," + mostrado("2.25"));
    EXPECT_EQ(l[3], "3,5,S5,\"Foo, \"\"Bar\"\"\",5.25,g/cm\u00b3," + mostrado("5.25"));
    EXPECT_EQ(l.back().rfind(std::to_string(TipoLista::kElementos - 1) + ",3,S3,Name3,", 0), 0u)
        << l.back();
    EXPECT_NE(l.back().find(",1000.5,"), std::string::npos) << l.back();
    for (const std::string& linea : l)
        EXPECT_EQ(linea.find(",1,S1,"), std::string::npos) << "H has no density";
}

TEST_P(RankingCsv, ChartTextUsesTheWindowsSeparatorAndTheUnit) {
    const auto fixture = leerFixture();
    const TipoLista& tabla = *fixture;
    EXPECT_EQ(textoPunto(*buscarItem("Density"), tabla[2]), loc("2 S2 Name2: 2.25 g/cm\u00b3"));
    EXPECT_EQ(textoPunto(*buscarItem("Density"), tabla[1]), "") << "missing value, no point";
    EXPECT_EQ(textoPunto(*buscarItem("Atomic weight"), tabla[7]), "7 S7 Name7: 14 g/mol");
    EXPECT_EQ(textoPunto(*buscarItem("Atomic number"), tabla[9]), "9 S9 Name9: 9");
    EXPECT_EQ(textoPunto(*buscarItem("Name"), tabla[9]), "") << "names are not plotted";
}

INSTANTIATE_TEST_SUITE_P(Separadores, RankingCsv, testing::Values('.', ','),
                         fixtures::nombreSeparador);

TEST(RankingCsvTexto, NamesHaveNoValueAndFieldsAreQuotedOnlyWhenNeeded) {
    const auto tabla = leerFixture();
    const auto filas = filasDe("name", *tabla);
    ASSERT_EQ(filas.size(), static_cast<std::size_t>(TipoLista::kElementos));
    EXPECT_EQ(filas[0].nombre, "Foo, \"Bar\"");
    EXPECT_FALSE(filas[0].conValor);
    EXPECT_EQ(csvRanking({filas[0]}, "\n"), "Rank,Atomic number,Symbol,Name,Value,Unit,Value as "
                                            "shown\n1,5,S5,\"Foo, \"\"Bar\"\"\",,,\"Foo, "
                                            "\"\"Bar\"\"\"\n");

    const std::pair<const char*, const char*> casos[] = {{"plain", "plain"},
                                                         {"a\nb", "\"a\nb\""},
                                                         {"a\rb", "\"a\rb\""},
                                                         {"", ""},
                                                         {"\"", "\"\"\"\""}};
    for (const auto& [dentro, fuera] : casos)
        EXPECT_EQ(campoCsv(dentro), fuera);
    EXPECT_EQ(numeroConPunto(0.1), "0.1");
    EXPECT_EQ(numeroConPunto(-1538), "-1538");
    EXPECT_EQ(numeroConPunto(8.988e-05), "0.00008988");
}

// The sorts keep no order among equal values, so the list on screen depends on what was
// chosen before; the export and the terminal's ranking put ties in order of atomic number.
TEST(RankingCsvTexto, TiesComeInOrderOfAtomicNumberWhateverWasChosenBefore) {
    TipoLista usada;
    LlenarLista(usada, CRISOLAN_DAT_PATH);
    Salida terminal;
    terminal.correr(ordenRanking, "Density", CRISOLAN_DAT_PATH);
    ASSERT_EQ(terminal.codigo, 0);
    std::size_t empates = 0;
    for (const char* antes : {"Atomic radius", "Boiling point", "Name", "Density"}) {
        SCOPED_TRACE(antes);
        filasDe(antes, usada);
        const auto filas = filasDe("Density", usada);
        EXPECT_EQ(csvRanking(filas, "\n"), terminal.salida.str());
        for (std::size_t i = 1; i < filas.size(); ++i) {
            EXPECT_EQ(filas[i].rango, static_cast<int>(i + 1));
            if (filas[i].valor != filas[i - 1].valor)
                continue;
            ++empates;
            EXPECT_LT(filas[i - 1].numero, filas[i].numero) << filas[i].simbolo;
        }
    }
    EXPECT_GT(empates, 0u) << "the data have equal densities (In and Sn, W and Au)";
}

TEST(Ficha, FindsAnElementByNumberSymbolOrNameInAnyCase) {
    const auto fixture = leerFixture();
    const TipoLista& tabla = *fixture;
    const std::pair<const char*, int> casos[] = {
        {"26", 26}, {" s26 ", 26}, {"NAME26", 26}, {"foo, \"bar\"", 5}, {"0", 0},
        {"999", 0}, {"", 0},       {"S", 0},       {"Name", 0},         {"-1", 0}};
    for (const auto& [texto, n] : casos)
        EXPECT_EQ(buscarElemento(tabla, texto), n) << texto;
    EXPECT_EQ(buscarElemento(tabla, std::to_string(TipoLista::kElementos)), TipoLista::kElementos);
}

TEST(Ficha, LinesCarryUnitsOnlyForPresentValuesAndHtmlIsEscaped) {
    TElemento r;
    r.Numero = 26;
    r.Nombre = "Iron";
    r.Simbolo = "Fe";
    r.Densidad = "7.874";
    r.PtoFusion = "--";
    r.Rionico = "0.27 (3+)";
    r.TipoElemento = "2";
    r.Estructura = "2";
    r.Personaje = u"Known <since> antiquity & more";
    const auto p = propiedadesElemento(r);
    const std::string tab = fichaTabulada(p);
    EXPECT_NE(tab.find("Atomic number\t26\n"), std::string::npos);
    EXPECT_NE(tab.find("Density\t7.874 g/cm\u00b3\n"), std::string::npos);
    EXPECT_NE(tab.find("Melting point\t--\n"), std::string::npos);
    // The unit follows the number, before a remark, as the tiles' hints have it.
    EXPECT_NE(tab.find("Ionic radius\t0.27 \u00c5 (3+)\n"), std::string::npos) << tab;
    EXPECT_NE(tab.find("Element type\tTransition Metal\n"), std::string::npos);
    EXPECT_NE(tab.find("Crystal structure\tCubic: Body centered\n"), std::string::npos);
    const std::string html = fichaHtml("26 - Iron - Fe", p);
    EXPECT_NE(html.find("<caption>26 - Iron - Fe</caption>"), std::string::npos);
    EXPECT_NE(html.find("<td>Known &lt;since&gt; antiquity &amp; more</td>"), std::string::npos);
    EXPECT_EQ(html.find("<since>"), std::string::npos);
    const std::string alineada = fichaAlineada(p);
    EXPECT_NE(alineada.find("\nDensity:                   7.874 g/cm\u00b3\n"), std::string::npos)
        << alineada;
}

// Nihonium and oganesson have no crystal structure in the data: the line says "--" as every
// other line without a value does, and no line of the terminal's sheet ends in blanks.
TEST(Ficha, AStructureNotGivenReadsAsMissingAndNoLineEndsInBlanks) {
    TipoLista tabla;
    LlenarLista(tabla, CRISOLAN_DAT_PATH);
    for (const int n : {26, 113, 118}) {
        SCOPED_TRACE(n);
        const std::string ficha = fichaAlineada(propiedadesElemento(tabla[n]));
        EXPECT_EQ(ficha.find(" \n"), std::string::npos) << ficha;
        if (n != 26) {
            EXPECT_NE(ficha.find("\nCrystal structure:         --\n"), std::string::npos) << ficha;
        }
    }
    TElemento r;
    r.Estructura = "99"; // no structure has this code
    EXPECT_NE(fichaTabulada(propiedadesElemento(r)).find("Crystal structure\t--\n"),
              std::string::npos);
    EXPECT_EQ(fichaAlineada({{"Discovered by", "", ""}}), "Discovered by:\n");
}

// A terminal gives a Chinese character two columns and an accented letter one: the values
// start in one column whatever script the labels are written in.
TEST(Ficha, ValuesLineUpUnderLabelsOfWideAndNarrowCharacters) {
    const std::string ficha = fichaAlineada({{"\u539f\u5b50\u5e8f\u6570", "26", ""},
                                             {"\u65cf", "8", ""},
                                             {"N\u00famero", "1", ""},
                                             {"\U0002CB3B", "104", ""}});
    EXPECT_EQ(ficha, "\u539f\u5b50\u5e8f\u6570:  26\n"
                     "\u65cf:        8\n"
                     "N\u00famero:    1\n"
                     "\U0002CB3B:        104\n");
}

// The columns a terminal gives a text, which the sheet and the molar mass table align by.
TEST(Utf8, CountsTheColumnsATerminalGivesWideAndNarrowCharacters) {
    const std::pair<const char*, std::size_t> casos[] = {
        {"", 0},
        {"Fe", 2},
        {"N\u00famero", 6},                          // an accent is one column
        {"\u0416\u0435\u043b\u0435\u0437\u043e", 6}, // Cyrillic: one each
        {"\u94c1", 2},                               // a CJK ideograph: two
        {"\u8d28\u91cf (g/mol)", 12},                // mixed
        {"\u9fed\U0002CB3B", 4},   // the newest element characters, one outside the BMP
        {"\uff08\uff1a\uff09", 6}, // full-width punctuation
        {"\u00b7\u2192", 2},       // the middle dot and an arrow stay narrow
        {"a\xff", 2},              // a stray byte is one column, as its U+FFFD shows
    };
    for (const auto& [texto, columnas] : casos)
        EXPECT_EQ(columnasTerminal(texto), columnas) << texto;
}

TEST(Utf8, ConvertsBothWaysAndMarksMalformedInput) {
    EXPECT_EQ(ansiAUtf8("\xb0"
                        "C \xc5 \x80"),
              "\u00b0C \u00c5 \u20ac");
    EXPECT_EQ(utf8AAnsi("\u00b0C \u00c5 \u20ac \u4e2d"), "\xb0"
                                                         "C \xc5 \x80 ?");
    EXPECT_EQ(utf8AUtf16("a\xff"
                         "b\xc0\xaf"
                         "c\xe2\x82"),
              u"a\ufffdb\ufffd\ufffdc\ufffd\ufffd");
    EXPECT_EQ(utf16AUtf8(u"\U0001F600"), "\U0001F600");
    // Four bytes give a pair of units; ASCII around other characters stays as it is.
    EXPECT_EQ(utf8AUtf16("\U0001F600x\u00e9\u94c1z"), u"\U0001F600x\u00e9\u94c1z");
    EXPECT_EQ(utf8AUtf16(""), u"");
}

TEST(Ordenes, RankPrintsTheCsvAndRejectsAnUnknownPropertyListingTheValidOnes) {
    escribirFixture();
    Salida ok;
    ok.correr(ordenRanking, "DENSITY");
    EXPECT_EQ(ok.codigo, 0);
    EXPECT_TRUE(ok.errores.str().empty());
    const auto l = lineas(ok.salida.str(), "\n");
    ASSERT_EQ(l.size(), static_cast<std::size_t>(TipoLista::kElementos));
    EXPECT_EQ(l[1].substr(0, 11), "1,2,S2,Name");

    Salida mal;
    mal.correr(ordenRanking, "Colour");
    EXPECT_EQ(mal.codigo, 1);
    EXPECT_TRUE(mal.salida.str().empty());
    EXPECT_NE(mal.errores.str().find("'Colour'"), std::string::npos);
    EXPECT_NE(mal.errores.str().find("\n3\u00b0 Ionization Potential\n"), std::string::npos);
    EXPECT_NE(mal.errores.str().find("\nModulus of elasticity\n"), std::string::npos);
}

TEST(Ordenes, ElementAndListAnswerAndAnUnreadableFileThrows) {
    escribirFixture();
    Salida ok;
    ok.correr(ordenElemento, "s3");
    EXPECT_EQ(ok.codigo, 0);
    EXPECT_NE(ok.salida.str().find("Density:"), std::string::npos);
    EXPECT_NE(ok.salida.str().find("1000.5 g/cm\u00b3"), std::string::npos);

    Salida mal;
    mal.correr(ordenElemento, "Kryptonite");
    EXPECT_EQ(mal.codigo, 1);
    EXPECT_NE(mal.errores.str().find("'Kryptonite'"), std::string::npos);

    Salida lista;
    lista.correr(ordenListarPropiedades, "");
    EXPECT_EQ(lineas(lista.salida.str(), "\n").size(), kNumeroItems + kColumnasPropiedades.size());

    fixtures::escribir("corto.dat", fixtures::archivoCompleto(40));
    Salida corto;
    EXPECT_ANY_THROW(corto.correr(ordenRanking, "Density", "corto.dat"));
    EXPECT_ANY_THROW(corto.correr(ordenElemento, "1", "no-such-file.dat"));
}

TEST(EscalaEje, RoundEndsThatHoldTheValuesWithLittleRoomToSpare) {
    struct Caso {
        double minimo, maximo, bajo, alto;
    };
    const Caso casos[] = {
        {1.75, 109.75, 0, 120},
        {-259.14, 3550, -1000, 4000},
        {0.00008988, 22.6, 0, 25},
        {5, 5, 4.5, 5.5},
        {0, 0, -1, 1},
        {1, 112, 0, 120},
        {-5.5, -0.25, -6, 0},
    };
    for (const Caso& c : casos) {
        const RangoEje e = escalaEje(c.minimo, c.maximo);
        EXPECT_DOUBLE_EQ(e.minimo, c.bajo) << c.minimo << ".." << c.maximo;
        EXPECT_DOUBLE_EQ(e.maximo, c.alto) << c.minimo << ".." << c.maximo;
        EXPECT_GE(e.marcas, 4);
        EXPECT_LE(e.marcas, 7);
    }
    const RangoEje vacia = escalaEje(1, 0);
    EXPECT_EQ(vacia.minimo, 0);
    EXPECT_EQ(vacia.maximo, 1);
}
