// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fixtures.h"

#include "chemistry/Formula.h"
#include "chemistry/TextoFormula.h"

#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

using namespace crisolan;

namespace {

TipoLista tablaReal() {
    TipoLista t;
    LlenarLista(t, CRISOLAN_DAT_PATH);
    return t;
}

// The counts of a valid formula as (symbol, count) in the order the reader gives them.
std::vector<std::pair<std::string, std::uint64_t>> cuentas(const std::string& formula,
                                                           const TablaMasas& tabla) {
    const FormulaLeida leida = leerFormula(formula, tabla);
    EXPECT_TRUE(leida.valida) << formula << ": " << leida.error.mensaje;
    std::vector<std::pair<std::string, std::uint64_t>> r;
    for (const CuentaFormula& c : leida.cuentas)
        r.emplace_back(tabla[c.elemento].simbolo, c.cuenta);
    return r;
}

} // namespace

class Formula : public fixtures::ConSeparador {};

// Expected masses are sums written out by hand from the weights in data/crisolan.dat:
// H 1.008, C 12.011, N 14.007, O 15.999, S 32.06, K 39.098, Ca 40.078, Fe 55.845,
// Cu 63.546, Tc (98).
TEST_P(Formula, MolarMassesFromTheShippedWeights) {
    const TablaMasas tabla(tablaReal());
    const struct {
        const char* formula;
        double masa;
        bool sinPesoEstandar;
    } casos[] = {
        {"H2O", 2 * 1.008 + 15.999, false},
        {"H2SO4", 2 * 1.008 + 32.06 + 4 * 15.999, false},
        {"Ca(OH)2", 40.078 + 2 * (15.999 + 1.008), false},
        {"K4[Fe(CN)6]", 4 * 39.098 + 55.845 + 6 * (12.011 + 14.007), false},
        {"CuSO4\u00b75H2O", 63.546 + 32.06 + 9 * 15.999 + 10 * 1.008, false},
        {"CuSO4.5H2O", 63.546 + 32.06 + 9 * 15.999 + 10 * 1.008, false},
        {"CuSO4*5H2O", 63.546 + 32.06 + 9 * 15.999 + 10 * 1.008, false},
        {" Cu SO4 \u00b7 5 H2 O ", 63.546 + 32.06 + 9 * 15.999 + 10 * 1.008, false},
        {"C6H12O6", 6 * 12.011 + 12 * 1.008 + 6 * 15.999, false},
        {"TcO2", 98 + 2 * 15.999, true},
        {"2H2O", 2 * (2 * 1.008 + 15.999), false},
    };
    for (const auto& caso : casos) {
        const Composicion c = calcularComposicion(caso.formula, tabla);
        ASSERT_TRUE(c.valida) << caso.formula << ": " << c.error.mensaje;
        EXPECT_NEAR(c.masaMolar, caso.masa, 0.01) << caso.formula;
        EXPECT_EQ(c.sinPesoEstandar, caso.sinPesoEstandar) << caso.formula;
        double suma = 0;
        for (const FilaComposicion& f : c.filas)
            suma += f.porcentaje;
        EXPECT_NEAR(suma, 100, 1e-9) << caso.formula;
    }
    EXPECT_EQ(textoMasa(calcularComposicion("H2O", tabla).masaMolar), loc("18.015"));
}

INSTANTIATE_TEST_SUITE_P(Separadores, Formula, testing::Values('.', ','),
                         fixtures::nombreSeparador);

TEST(Formula, CountsGroupsMultipliersAndCase) {
    const TablaMasas tabla(tablaReal());
    using C = std::vector<std::pair<std::string, std::uint64_t>>;
    const std::pair<const char*, C> casos[] = {
        {"K4[Fe(CN)6]", {{"K", 4}, {"Fe", 1}, {"C", 6}, {"N", 6}}},
        {"CuSO4\u00b75H2O", {{"Cu", 1}, {"S", 1}, {"O", 9}, {"H", 10}}},
        {"Co", {{"Co", 1}}},
        {"CO", {{"C", 1}, {"O", 1}}},
        {"((H2)3)4", {{"H", 24}}},
        {"CH3CH2OH", {{"C", 2}, {"H", 6}, {"O", 1}}},
        {"Na2CO3.10H2O", {{"Na", 2}, {"C", 1}, {"O", 13}, {"H", 20}}},
        {"CaCl2.6NH3", {{"Ca", 1}, {"Cl", 2}, {"N", 6}, {"H", 18}}},
        {"H10O", {{"H", 10}, {"O", 1}}},
        {"2Na2CO3\u00b73H2O2", {{"Na", 4}, {"C", 2}, {"O", 12}, {"H", 6}}},
        {"H999999999H", {{"H", kCuentaMaxima}}},
    };
    for (const auto& [formula, esperadas] : casos)
        EXPECT_EQ(cuentas(formula, tabla), esperadas) << formula;
}

TEST(Formula, BadFormulasNameThePositionInCharacters) {
    const TablaMasas tabla(tablaReal());
    const struct {
        std::string formula;
        std::size_t posicion;
        const char* mensaje;
    } casos[] = {
        {"", 0, "empty formula"},
        {" \t ", 0, "empty formula"},
        {"H2OXx", 4, "unknown element 'Xx' at 4"},
        {"Cu\u00b7Xx", 4, "unknown element 'Xx' at 4"}, // the dot is one character
        {"H2 Xx", 4, "unknown element 'Xx' at 4"},      // blanks keep their place
        {"Hello", 1, "unknown element 'Hello' at 1"},
        {"Ca(OH)2)", 8, "unmatched ')' at 8"},
        {"K4[Fe(CN)6)", 11, "unmatched ')' at 11"},
        {"Ca(OH2", 3, "unmatched '(' at 3"},
        {"[Fe(CN)6\u00b7H2O", 1, "unmatched '[' at 1"},
        {"h2o", 1, "expected an element symbol at 1"},
        {"H2O$", 4, "expected an element symbol at 4"},
        {"Ca()2", 4, "expected an element symbol at 4"},
        {"CuSO4\u00b7", 7, "expected an element symbol at 7"},
        {"CuSO4..H2O", 7, "expected an element symbol at 7"},
        {"5", 2, "expected an element symbol at 2"},
        {"H2(3O)", 4, "expected an element symbol at 4"},
        {"\xff"
         "H",
         1, "expected an element symbol at 1"},
        {"H0", 2, "count of zero at 2"},
        {"H00", 2, "count of zero at 2"},
        {"007B", 1, "count with a leading zero at 1"},
        {"H02", 2, "count with a leading zero at 2"},
        {"Ca(OH)02", 7, "count with a leading zero at 7"},
        {"CuSO4·05H2O", 7, "count with a leading zero at 7"},
        // A decimal count is never read as a hydrate's multiplier ("Cu1.8S" as CuS8).
        {"Cu1.8S", 3, "decimal count at 3"},
        {"H2.5O", 2, "decimal count at 2"},
        {"Cu1.85S2", 3, "decimal count at 3"},
        {"YBa2Cu3O6.5", 9, "decimal count at 9"},
        {"Fe0.95O", 3, "decimal count at 3"},
        {"Cu1,8S", 3, "decimal count at 3"},
        {"CuSO4,5H2O", 5, "decimal count at 5"},
        {"CaSO4\u00b70.5H2O", 7, "decimal count at 7"},
        {"2.5H2O", 1, "decimal count at 1"},
        {"Cu(OH)1.5·H2O", 7, "decimal count at 7"},
        {"0H2O", 1, "count of zero at 1"},
        {"H1000000001", 2, "count too large"},
        {"H99999999999999999999999", 2, "count too large"},
        {"(H1000)1000001", 7, "count too large"},
        {"1000001(H1000)", 1, "count too large"},
        {"H999999999H2", 11, "count too large"},
        {std::string(257, 'H'), 0, "formula too long: more than 256 characters"},
        {std::string(1000, ' '), 0, "formula too long: more than 256 characters"},
    };
    for (const auto& caso : casos) {
        const FormulaLeida leida = leerFormula(caso.formula, tabla);
        EXPECT_FALSE(leida.valida) << caso.formula;
        EXPECT_TRUE(leida.cuentas.empty()) << caso.formula;
        EXPECT_EQ(leida.error.mensaje, caso.mensaje) << caso.formula;
        EXPECT_EQ(leida.error.posicion, caso.posicion) << caso.formula;
    }
    EXPECT_TRUE(leerFormula(std::string(256, 'H'), tabla).valida);
    // The limit counts characters, not bytes: these 256 characters are 383 bytes.
    std::string puntos;
    for (int i = 0; i < 127; ++i)
        puntos += "H\u00b7";
    EXPECT_TRUE(leerFormula(puntos + "HH", tabla).valida);
}

// A blank never joins two tokens: between a complete formula and a count followed by a
// formula it separates two parts as the dot does; inside a symbol or a number, or before a
// count, it is an error at its place; around the formula and between tokens it is nothing.
TEST(Formula, BlanksSeparateTokensAndNeverJoinThem) {
    const TablaMasas tabla(tablaReal());
    using C = std::vector<std::pair<std::string, std::uint64_t>>;
    const C pentahidrato{{"Cu", 1}, {"S", 1}, {"O", 9}, {"H", 10}};
    const std::pair<const char*, C> validas[] = {
        {"CuSO4 5H2O", pentahidrato},
        {"CuSO4  \t5 H2O", pentahidrato},
        {"CuSO4 \u00b7 5H2O", pentahidrato},
        {" \tCuSO4\u00b75H2O \t", pentahidrato},
        {"Ne1 2Cl6", {{"Ne", 1}, {"Cl", 12}}},
        {"Al2(SO4)3 18H2O", {{"Al", 2}, {"S", 3}, {"O", 30}, {"H", 36}}},
        {"Fe(OH) 2Cl", {{"Fe", 1}, {"O", 1}, {"H", 1}, {"Cl", 2}}},
        {"Na Cl", {{"Na", 1}, {"Cl", 1}}},
        {"Ca( OH )2", {{"Ca", 1}, {"O", 2}, {"H", 2}}},
    };
    for (const auto& [formula, esperadas] : validas)
        EXPECT_EQ(cuentas(formula, tabla), esperadas) << formula;
    EXPECT_EQ(textoMasa(calcularComposicion("CuSO4 5H2O", tabla).masaMolar),
              textoMasa(calcularComposicion("CuSO4\u00b75H2O", tabla).masaMolar));

    const struct {
        const char* formula;
        std::size_t posicion;
        const char* mensaje;
    } errores[] = {
        {"C r", 2, "space inside a symbol at 2"},
        {"N a Cl", 2, "space inside a symbol at 2"},
        {"H1 2", 3, "space inside a number at 3"},
        {"2 3H2O", 2, "space inside a number at 2"},
        {"CuSO4 5", 6, "space inside a number at 6"},
        {"H 2", 2, "space before a count at 2"},
        {"Al2(SO4) 3", 9, "space before a count at 9"},
        {"K4[Fe(CN) 6]", 10, "space before a count at 10"},
        {"K4[Fe(CN)6 2H2O]", 11, "space inside a number at 11"},
    };
    for (const auto& e : errores) {
        const FormulaLeida leida = leerFormula(e.formula, tabla);
        EXPECT_FALSE(leida.valida) << e.formula;
        EXPECT_EQ(leida.error.mensaje, e.mensaje) << e.formula;
        EXPECT_EQ(leida.error.posicion, e.posicion) << e.formula;
    }
}

// Symbols begin with a capital letter; a formula that reads once its letters change case
// says so, with what it then reads as.
TEST(Formula, AFormulaInTheWrongCaseHintsAtTheRightOne) {
    const TablaMasas tabla(tablaReal());
    const std::pair<const char*, const char*> casos[] = {
        {"nacl", "symbols begin with a capital letter: did you mean NaCl?"},
        {"Nacl", "symbols begin with a capital letter: did you mean NaCl?"},
        {"h2so4", "symbols begin with a capital letter: did you mean H2SO4?"},
        {"co2", "symbols begin with a capital letter: did you mean Co2 or CO2?"},
        {"H2OXx", ""},  // no change of case reads it
        {"H2O$", ""},   // nothing in small letters
        {"Ca(OH2", ""}, // the fault is elsewhere
    };
    for (const auto& [formula, pista] : casos) {
        const FormulaLeida leida = leerFormula(formula, tabla);
        EXPECT_FALSE(leida.valida) << formula;
        EXPECT_EQ(leida.error.pista, pista) << formula;
    }
    EXPECT_EQ(respuestaMasa("nacl", tabla).texto,
              "crisolan: expected an element symbol at 1\nnacl\n^\n"
              "symbols begin with a capital letter: did you mean NaCl?\n");
}

TEST(Formula, AnElementWithoutAReadableWeightIsAnError) {
    TipoLista t = tablaReal();
    t[8].Peso = "--";
    const TablaMasas tabla(t);
    const Composicion c = calcularComposicion("H2O", tabla);
    EXPECT_FALSE(c.valida);
    EXPECT_EQ(c.error.mensaje, "no atomic weight for 'O' at 3");
    EXPECT_TRUE(calcularComposicion("H2", tabla).valida);
}

TEST(RespuestaMasa, PrintsTheTableOrTheErrorUnderACaret) {
    const TablaMasas tabla(tablaReal());
    const RespuestaMasa agua = respuestaMasa("H2O", tabla);
    EXPECT_EQ(agua.codigo, 0);
    EXPECT_EQ(agua.texto, "Formula: H2O\n"
                          "Molar mass: 18.015 g/mol\n"
                          "\n"
                          "Element       Count      Mass (g/mol)   Percent\n"
                          "H                 2             2.016     11.19\n"
                          "O                 1            15.999     88.81\n");
    const RespuestaMasa tc = respuestaMasa("TcO2", tabla);
    EXPECT_EQ(tc.codigo, 0);
    EXPECT_NE(tc.texto.find("Note: contains elements without a standard atomic weight; mass "
                            "numbers are used for Tc.\n"),
              std::string::npos)
        << tc.texto;

    const std::pair<const char*, const char*> errores[] = {
        {"Ca(OH2", "crisolan: unmatched '(' at 3\nCa(OH2\n  ^\n"},
        {"Cu\u00b7\tXx", "crisolan: unknown element 'Xx' at 5\nCu\u00b7 Xx\n    ^\n"},
        {"", "crisolan: empty formula\n"},
        // The terminal shows a control character, not obeys it.
        {"H2\x1b]0;x\x07O\x9b", "crisolan: expected an element symbol at 3\n"
                                "H2\\e]0;x\\x07O\\x9B\n  ^\n"},
        {"Cu1.8S", "crisolan: decimal count at 3\nCu1.8S\n  ^\n"},
    };
    for (const auto& [formula, texto] : errores) {
        const RespuestaMasa r = respuestaMasa(formula, tabla);
        EXPECT_EQ(r.codigo, 1) << formula;
        EXPECT_EQ(r.texto, texto) << formula;
    }
}

TEST(TextoPortapapeles, TabSeparatedRowsWithTheNote) {
    const TablaMasas tabla(tablaReal());
    const Composicion c = calcularComposicion("TcO2", tabla);
    ASSERT_TRUE(c.valida);
    EXPECT_EQ(textoPortapapeles("TcO2", c, tabla), "Formula\tTcO2\n"
                                                   "Molar mass (g/mol)\t129.998\n"
                                                   "Element\tCount\tMass (g/mol)\tPercent\n"
                                                   "Tc\t1\t98.000\t75.39\n"
                                                   "O\t2\t31.998\t24.61\n"
                                                   "Note\tcontains elements without a "
                                                   "standard atomic weight\n");
}

TEST(NuclidoQuizas, ALeadingMassNumberAgainstItsSymbolSuggestsTheNuclide) {
    TablaMasas tabla(tablaReal());
    // A few nuclides the stand-in data knows; every other one is unknown.
    tabla.fijarMasasNuclidos([](int z, int a) {
        const std::pair<int, int> conocidos[] = {{1, 2}, {2, 4}, {6, 12}, {6, 13}, {92, 235}};
        for (const auto& c : conocidos)
            if (c == std::pair(z, a))
                return double(a);
        return std::nan("");
    });
    const std::pair<const char*, const char*> casos[] = {
        {"13CO2", "[13C]O2"},
        {" 235UF6", " [235U]F6"},
        {"4He", "[4He]"},
        {"12C6H12O6", "[12C]6H12O6"},
        // Plain multipliers stay unremarked: no such nuclide, hydrogen, or not at the start.
        {"2H2O", ""},
        {"3O2", ""},
        {"14CO2", ""},
        {"CuSO4\u00b713CO2", ""},
        {"13 CO2", ""},
        {"013CO2", ""},
        {"13", ""},
        {"13Xx", ""},
        {"", ""},
    };
    for (const auto& [formula, pista] : casos)
        EXPECT_EQ(nuclidoQuizas(formula, tabla), pista) << formula;
    // Nuclide data that cannot be read leaves no suggestion, and no error either.
    tabla.fijarMasasNuclidos([](int, int) -> double { throw std::runtime_error("unreadable"); });
    EXPECT_EQ(nuclidoQuizas("13CO2", tabla), "");
}

TEST(MarcaError, TheCaretStandsUnderTheCharacterCountedInCharacters) {
    EXPECT_EQ(marcaError("Ca(OH2", 3), "Ca(OH2\n  ^\n");
    EXPECT_EQ(marcaError("Cu\u00b7\tXx", 5), "Cu\u00b7 Xx\n    ^\n");
    EXPECT_EQ(marcaError("H2O", 0), "");
}
