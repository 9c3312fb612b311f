// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fixtures.h"

#include "aplicacion/NumeroEscrito.h"
#include "aplicacion/Temperatura.h"
#include "data/Conversiones.h"
#include "data/Tipografia.h"
#include "data/Utf8.h"

#include <cmath>
#include <initializer_list>
#include <string_view>
#include <utility>

using namespace crisolan;

TEST(StrToInt, AcceptsDecimalIntegersWithLeadingBlanksAndSign) {
    const std::pair<const char*, int> casos[] = {
        {"7", 7},
        {"  12", 12},
        {"-3", -3},
        {"+4", 4},
        {"0", 0},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
    };
    for (const auto& [texto, valor] : casos)
        EXPECT_EQ(StrToInt(texto), valor) << texto;
}

TEST(StrToInt, RejectsEverythingElseNamingTheText) {
    for (const char* texto : {"", " ", "1x", "12 ", "x", "-", "1.5", "2147483648", "0x10"}) {
        try {
            StrToInt(texto);
            ADD_FAILURE() << "accepted '" << texto << "'";
        } catch (const EConvertError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "'" + std::string(texto) + "' is not a valid integer value");
        }
    }
}

class StrToFloatTest : public fixtures::ConSeparador {};

TEST_P(StrToFloatTest, ReadsNumbersWrittenWithTheProcessSeparator) {
    const std::pair<std::string, double> casos[] = {
        {"2.7", 2.7},         {"-38.8", -38.8}, {" 1.5E-6 ", 1.5e-6}, {"1.", 1.0}, {".5", 0.5},
        {"-999999", -999999}, {"+5", 5},        {"1538", 1538},
    };
    for (const auto& [texto, valor] : casos)
        EXPECT_DOUBLE_EQ(StrToFloat(loc(texto)), valor) << loc(texto);
}

TEST_P(StrToFloatTest, RejectsTextsThatAreNotPlainNumbers) {
    const char otro = GetParam() == '.' ? ',' : '.';
    const std::string malos[] = {"",    "-",     "1-2", "1.2.3",
                                 "abc", "1 234", "1E",  "2" + std::string(1, otro) + "7"};
    for (const std::string& m : malos) {
        const std::string texto = m == malos[7] ? m : loc(m);
        try {
            StrToFloat(texto);
            ADD_FAILURE() << "accepted '" << texto << "'";
        } catch (const EConvertError& e) {
            EXPECT_EQ(std::string(e.what()), "'" + texto + "' is not a valid floating point value");
        }
    }
}

TEST_P(StrToFloatTest, FloatToStrWritesGeneralFormatWithTheSeparator) {
    EXPECT_EQ(FloatToStr(1.008), loc("1.008"));
    EXPECT_EQ(FloatToStr(209), "209");
    EXPECT_EQ(FloatToStr(-0.5), loc("-0.5"));
    EXPECT_EQ(FloatToStr(1e20), "1E20");
    EXPECT_EQ(FloatToStr(0.1 + 0.2), loc("0.3"));
}

INSTANTIATE_TEST_SUITE_P(Separadores, StrToFloatTest, testing::Values('.', ','),
                         fixtures::nombreSeparador);

TEST(Textos, TrimRemovesBlanksAndControlCharactersOnly) {
    EXPECT_EQ(Trim(std::string(" \t\r\n x y \x01")), "x y");
    EXPECT_EQ(Trim(std::string("   ")), "");
    EXPECT_EQ(Trim(std::u16string(u"\u00a0a ")), u"\u00a0a"); // no-break space is kept
}

TEST(Textos, Windows1252RoundTripsThroughUtf16) {
    const std::string ansi = "Ca\xe9\x80\x9c\x81";
    const std::u16string ancho = ansiAUtf16(ansi);
    EXPECT_EQ(ancho, u"Ca\u00e9\u20ac\u0153\u0081");
    EXPECT_EQ(utf16AAnsi(ancho), ansi);
    EXPECT_EQ(utf16AAnsi(u"\u4e2d"), "?");
}

// The bytes 0x80 to 0x9F are looked for eight at a time: one in any place of a word, and the
// bytes just around that range, must all come out right.
TEST(Textos, Windows1252HighBytesAreMappedInAnyPlace) {
    for (const unsigned char alto :
         std::initializer_list<unsigned char>{0x7F, 0x80, 0x8D, 0x9F, 0xA0, 0xE0, 0xFF}) {
        for (std::size_t lugar = 0; lugar < 19; ++lugar) {
            SCOPED_TRACE(testing::Message() << "byte " << int(alto) << " at " << lugar);
            std::string ansi(19, 'a');
            ansi[lugar] = static_cast<char>(alto);
            std::u16string esperado(19, u'a');
            esperado[lugar] = alto == 0x80   ? u'\u20ac'
                              : alto == 0x8D ? u'\u008d'
                              : alto == 0x9F ? u'\u0178'
                                             : static_cast<char16_t>(alto);
            EXPECT_EQ(ansiAUtf16(ansi), esperado);
        }
    }
    EXPECT_EQ(ansiAUtf16(""), u"");
}

// A number typed into a field: either decimal mark, an exponent, the range's nearest end
// for a number outside it, and never a digit dropped.
TEST(NumeroEscrito, ReadsWhatWasTypedWholeOrSaysWhyNot) {
    using E = EstadoNumero;
    const struct {
        const char* texto;
        E estado;
        double valor;
        bool fuera;
    } casos[] = {
        {"298.15", E::Completo, 298.15, false},
        {"298,15", E::Completo, 298.15, false},
        {" 302.5\t", E::Completo, 302.5, false},
        {"10000", E::Completo, 6000, true},
        {"1e9", E::Completo, 6000, true},
        {"1E999", E::Completo, 6000, true},
        {"1.5e3", E::Completo, 1500, false},
        {"1,5E+3", E::Completo, 1500, false},
        {"25e-1", E::Completo, 2.5, false},
        {"1e-999", E::Completo, 0, false},
        {"-5", E::Completo, 0, true},
        {"+7.", E::Completo, 7, false},
        {",5", E::Completo, 0.5, false},
        {"6000", E::Completo, 6000, false},
        {"", E::Incompleto, 0, false},
        {"-", E::Incompleto, 0, false},
        {".", E::Incompleto, 0, false},
        {"2e", E::Incompleto, 0, false},
        {"2e-", E::Incompleto, 0, false},
        {"1.2.3", E::Invalido, 0, false},
        {"1,000.5", E::Invalido, 0, false},
        {"abc", E::Invalido, 0, false},
        {"e5", E::Invalido, 0, false},
        {"12 3", E::Invalido, 0, false},
        {"300 K", E::Invalido, 0, false},
        {"1e5e5", E::Invalido, 0, false},
    };
    for (const auto& c : casos) {
        const NumeroEscrito n = leerNumeroEscrito(c.texto, 0, 6000);
        EXPECT_EQ(n.estado, c.estado) << c.texto;
        if (c.estado != E::Completo)
            continue;
        EXPECT_DOUBLE_EQ(n.valor, c.valor) << c.texto;
        EXPECT_EQ(n.fueraDeRango, c.fuera) << c.texto;
    }
}

TEST(Temperatura, ANumberTypedWithItsUnitIsTakenInKelvin) {
    const struct {
        const char* texto;
        EstadoNumero estado;
        double kelvin;
    } casos[] = {
        {"300", EstadoNumero::Completo, 300},
        {"300 K", EstadoNumero::Completo, 300},
        {"300k", EstadoNumero::Completo, 300},
        {"25 \u00b0C", EstadoNumero::Completo, 298.15},
        {"25\u00baC", EstadoNumero::Completo, 298.15},
        {"25 c", EstadoNumero::Completo, 298.15},
        {"25,5 C", EstadoNumero::Completo, 298.65},
        {"77 \u00b0F", EstadoNumero::Completo, 298.15},
        {"-40 F", EstadoNumero::Completo, 233.15},
        {"1e3 K", EstadoNumero::Completo, 1000},
        // Brought into the range after the conversion.
        {"-300 \u00b0C", EstadoNumero::Completo, 0},
        {"9000 C", EstadoNumero::Completo, 6000},
        // Typing goes on: a sign, a degree sign that waits for its letter, a unit alone.
        {"25 \u00b0", EstadoNumero::Incompleto, 0},
        {"-", EstadoNumero::Incompleto, 0},
        {"\u00b0C", EstadoNumero::Incompleto, 0},
        {"", EstadoNumero::Incompleto, 0},
        // No temperature, however it goes on.
        {"25 X", EstadoNumero::Invalido, 0},
        {"25 CC", EstadoNumero::Invalido, 0},
        {"C 25", EstadoNumero::Invalido, 0},
    };
    for (const auto& c : casos) {
        const NumeroEscrito t = leerTemperatura(c.texto, 0, 6000);
        EXPECT_EQ(t.estado, c.estado) << c.texto;
        if (c.estado == EstadoNumero::Completo) {
            EXPECT_NEAR(t.valor, c.kelvin, 1e-9) << c.texto;
        }
    }
    EXPECT_TRUE(leerTemperatura("-300 C", 0, 6000).fueraDeRango);
    EXPECT_FALSE(leerTemperatura("25 C", 0, 6000).fueraDeRango);
}

TEST(Temperatura, TheSliderScaleIsLogarithmicAndMapsBothWays) {
    constexpr int kPasos = 1000;
    EXPECT_EQ(kelvinDePaso(0, kPasos, 6000), 0);
    EXPECT_NEAR(kelvinDePaso(kPasos, kPasos, 6000), 6000, 1e-9);
    for (int p = 0; p <= kPasos; p += 37)
        EXPECT_EQ(pasoDeKelvin(kelvinDePaso(p, kPasos, 6000), kPasos, 6000), p) << p;
    // Room temperature lies past the middle, and a step there is about a kelvin or two.
    const int ambiente = pasoDeKelvin(298.15, kPasos, 6000);
    EXPECT_GT(ambiente, kPasos / 2);
    EXPECT_LT(ambiente, kPasos * 3 / 4);
    EXPECT_LT(kelvinDePaso(ambiente + 1, kPasos, 6000) - 298.15, 4);
    // Out of range and no number at all stay on the scale.
    EXPECT_EQ(pasoDeKelvin(-5, kPasos, 6000), 0);
    EXPECT_EQ(pasoDeKelvin(1e9, kPasos, 6000), kPasos);
    EXPECT_EQ(pasoDeKelvin(std::nan(""), kPasos, 6000), 0);
}

TEST(Tipografia, AFigureKeepsItsUnitOnItsLine) {
    const std::pair<std::u16string_view, std::u16string_view> casos[] = {
        {u"melts at 1538 \u00b0C.", u"melts at 1538\u00a0\u00b0C."},
        {u"7.87 g/cm3 and 4.5 billion years", u"7.87\u00a0g/cm3 and 4.5\u00a0billion years"},
        {u"hace 1600 a\u00f1os, a 25 %", u"hace 1600\u00a0a\u00f1os, a 25\u00a0%"},
        {u"at 2 K", u"at 2\u00a0K"},
        // A word that only begins like a unit, a figure before an ordinary word, a unit
        // after no figure: the space stays.
        {u"in 1925 by Noddack", u"in 1925 by Noddack"},
        {u"2 molecules", u"2 molecules"},
        {u"some K atoms", u"some K atoms"},
        {u"12 m", u"12\u00a0m"},
        {u"", u""},
        {u"5 ", u"5 "},
    };
    for (const auto& [texto, esperado] : casos)
        EXPECT_TRUE(unirCifrasYUnidades(texto) == esperado) << utf16AUtf8(texto);
}
