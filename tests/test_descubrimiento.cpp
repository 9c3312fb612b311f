// SPDX-License-Identifier: GPL-3.0-or-later
// The discovery timeline: reading the data file's year texts, which elements are known in a
// year, and the tiles' colours and legend for the timeline.
#include "aplicacion/Coloreado.h"
#include "aplicacion/Descubrimiento.h"

#include <gtest/gtest.h>

#include <string>

using namespace crisolan;

namespace {

using Clase = AgnoDescubrimiento::Clase;

// One row of the reading table: a year text and what it should parse to. The year counts only for
// `Clase::Agno`, so the 0 in the other rows is a filler that is never compared.
struct CasoLectura {
    const char* texto;
    Clase clase;
    int agno;
};

// A span gives its first year, so "1735/50" reads as 1735, and marks of doubt around a year are
// dropped. The dash rows split their literals because a hex escape takes in all the hex digits
// after it: "\x961750" would be one escape. From the empty text on, the rows expect the whole text
// to be refused, even where it starts with a plausible year, as "1735-" does.
const CasoLectura kLecturas[] = {
    {"1766", Clase::Agno, 1766},
    {" 1766 ", Clase::Agno, 1766},
    {"Ancient", Clase::Antiguo, 0},
    {"ancient", Clase::Antiguo, 0},
    {"Antiquity", Clase::Antiguo, 0},
    {"Prehistoric", Clase::Antiguo, 0},
    {"3000 BC", Clase::Antiguo, 0},
    {"800 BCE", Clase::Antiguo, 0},
    {"c. 1250", Clase::Agno, 1250},
    {"ca. 1250", Clase::Agno, 1250},
    {"circa 1250", Clase::Agno, 1250},
    {"~1250", Clase::Agno, 1250},
    {"1250?", Clase::Agno, 1250},
    {"1735-1750", Clase::Agno, 1735},
    {"1735 - 1750", Clase::Agno, 1735},
    {"1735\x96"
     "1750",
     Clase::Agno, 1735}, // en dash, Windows-1252
    {"1735\xE2\x80\x93"
     "1750",
     Clase::Agno, 1735}, // en dash, UTF-8
    {"1735/50", Clase::Agno, 1735},
    {"c. 1735-1750?", Clase::Agno, 1735},
    {"", Clase::Desconocido, 0},
    {"--", Clase::Desconocido, 0},
    {"Unknown", Clase::Desconocido, 0},
    {"0", Clase::Desconocido, 0},
    {"17660", Clase::Desconocido, 0},
    {"1766 (isolated 1808)", Clase::Desconocido, 0},
    {"1735-", Clase::Desconocido, 0},
    {"1250 BCX", Clase::Desconocido, 0},
    {"c.", Clase::Desconocido, 0},
};

// Each element's year from `agnos`, in atomic-number order, the rest "Ancient".
TipoLista tablaCon(std::initializer_list<const char*> agnos) {
    // Elements are indexed from 1, and the list must hold no more than `kElementos` texts, as
    // nothing here stops `n` from running past the end.
    TipoLista t;
    for (int n = 1; n <= TipoLista::kElementos; ++n)
        t[n].Agno = "Ancient";
    int n = 1;
    for (const char* a : agnos)
        t[n++].Agno = a;
    return t;
}

} // namespace

TEST(Descubrimiento, ReadsTheYearTextsOfTheDataFile) {
    for (const CasoLectura& c : kLecturas) {
        const AgnoDescubrimiento a = leerAgnoDescubrimiento(c.texto);
        EXPECT_EQ(a.clase, c.clase) << '"' << c.texto << '"';
        if (c.clase == Clase::Agno) {
            EXPECT_EQ(a.agno, c.agno) << '"' << c.texto << '"';
        }
    }
}

TEST(Descubrimiento, KnownFromItsYearOnAncientAlwaysUnknownOnlyToday) {
    const AgnoDescubrimiento antiguo{Clase::Antiguo, 0};
    const AgnoDescubrimiento oxigeno{Clase::Agno, 1774};
    const AgnoDescubrimiento desconocido{};
    EXPECT_TRUE(conocidoEn(antiguo, kAntiguedad));
    EXPECT_TRUE(conocidoEn(antiguo, 1000));
    EXPECT_FALSE(conocidoEn(oxigeno, kAntiguedad));
    EXPECT_FALSE(conocidoEn(oxigeno, 1773));
    EXPECT_TRUE(conocidoEn(oxigeno, 1774));
    EXPECT_TRUE(conocidoEn(oxigeno, kHoy));
    // An unknown year is not a very late one: even 2500 leaves the element out, and only `kHoy`
    // lets it in.
    EXPECT_FALSE(conocidoEn(desconocido, 2500));
    EXPECT_TRUE(conocidoEn(desconocido, kHoy));
}

TEST(Descubrimiento, PeriodsChangeAtTheTurnOfEachCentury) {
    // Both sides of each boundary, so an off-by-one shows: 1799 is still `Siglo18` and 1800 is
    // already `Siglo19`.
    const struct {
        int agno;
        Epoca epoca;
    } kCasos[] = {{1250, Epoca::Antes1700}, {1699, Epoca::Antes1700}, {1700, Epoca::Siglo18},
                  {1799, Epoca::Siglo18},   {1800, Epoca::Siglo19},   {1899, Epoca::Siglo19},
                  {1900, Epoca::Siglo20},   {1999, Epoca::Siglo20},   {2000, Epoca::Siglo21}};
    for (const auto& c : kCasos)
        EXPECT_EQ(epocaDe({Clase::Agno, c.agno}), c.epoca) << c.agno;
    EXPECT_EQ(epocaDe({Clase::Antiguo, 0}), Epoca::Antigua);
    EXPECT_EQ(epocaDe({}), Epoca::Desconocida);
}

TEST(Descubrimiento, CountsTheElementsKnownInAYear) {
    const TipoLista t = tablaCon({"1766", "1868", "c. 1817", "1798-1828", "--"});
    // Five elements have texts of their own; all the others are ancient and count in every year.
    const int antiguos = TipoLista::kElementos - 5;
    EXPECT_EQ(conocidosEn(t, kAntiguedad), antiguos);
    EXPECT_EQ(conocidosEn(t, 1765), antiguos);
    // 1766 and the span from 1798 to 1828, which counts from its first year, give the 2. By 1868
    // it is 4, and it stays 4 in 3000 because "--" counts only for `kHoy`.
    EXPECT_EQ(conocidosEn(t, 1798), antiguos + 2);
    EXPECT_EQ(conocidosEn(t, 1868), antiguos + 4);
    EXPECT_EQ(conocidosEn(t, 3000), antiguos + 4);
    EXPECT_EQ(conocidosEn(t, kHoy), TipoLista::kElementos);
}

TEST(Descubrimiento, TilesLaterThanTheYearArePaleAndTheLegendCountsTheKnown) {
    const TipoLista t = tablaCon({"1766", "1868", "1669", "2010", "?", "1950"});
    const Coloreado c = colorear(ModoColor::Descubrimiento, t, kItems[0], 0, 1868);
    // The same table with nothing later than the year shown serves as the reference for the tiles'
    // full colours.
    const Coloreado hoy = colorear(ModoColor::Descubrimiento, t, kItems[0], 0, kHoy);
    // Known in 1868: 1, 2, 3 and the ancient ones; 4 (2010), 5 (no year) and 6 (1950) not.
    for (int n = 1; n <= TipoLista::kElementos; ++n) {
        const auto i = static_cast<std::size_t>(n);
        const bool tarde = n == 4 || n == 5 || n == 6;
        EXPECT_EQ(c.fichas[i].fondo == hoy.fichas[i].fondo, !tarde) << n;
        // Paling must not cost legibility, so the text contrast is checked on pale and full tiles
        // alike.
        EXPECT_GE(contraste(c.fichas[i].fondo, c.fichas[i].texto), 4.5) << n;
        if (tarde) {
            EXPECT_EQ(c.fichas[i].fondo, atenuada(hoy.fichas[i]).fondo) << n;
            EXPECT_GT(luminancia(c.fichas[i].fondo), luminancia(hoy.fichas[i].fondo)) << n;
        }
    }
    // The 1700s are step 2 of the dated periods, numbered 0 to 5 from ancient to the 2000s: 2 / 5
    // = 0.4.
    EXPECT_EQ(hoy.fichas[1].fondo, colorSecuencial(0.4)); // the 1700s
    EXPECT_EQ(hoy.fichas[7].fondo, colorSecuencial(0));   // ancient
    EXPECT_NE(hoy.fichas[3].fondo, hoy.fichas[7].fondo);  // 1669 is not ancient
    EXPECT_TRUE(hoy.fichas[5].sinValor);
    EXPECT_FALSE(hoy.fichas[1].sinValor);
    EXPECT_EQ(hoy.fichas[1].significado, "Year of discovery: 1766");
    EXPECT_EQ(hoy.fichas[7].significado, "Year of discovery: Ancient");

    const Leyenda& l = c.leyenda;
    // An assert, since the checks below index the entries up to 6.
    ASSERT_EQ(l.entradas.size(), static_cast<std::size_t>(kEpocas));
    EXPECT_FALSE(l.escala);
    EXPECT_EQ(l.titulo, "Known in 1868: " + std::to_string(TipoLista::kElementos - 3));
    EXPECT_EQ(hoy.leyenda.titulo, "Known today: " + std::to_string(TipoLista::kElementos));
    EXPECT_EQ(colorear(ModoColor::Descubrimiento, t, kItems[0], 0, kAntiguedad).leyenda.titulo,
              "Known in antiquity: " + std::to_string(TipoLista::kElementos - 6));
    // In legend order: ancient, 1669, 1766, 1868, then 0 for 1950 and 2010, which come after 1868.
    // The last 1 is the element without a year, counted here though the title's total leaves it
    // out.
    const int cuentas[kEpocas] = {TipoLista::kElementos - 6, 1, 1, 1, 0, 0, 1};
    for (int k = 0; k < kEpocas; ++k)
        EXPECT_EQ(l.entradas[static_cast<std::size_t>(k)].cuenta, cuentas[k]) << k;
    EXPECT_EQ(l.entradas[0].texto, "Ancient");
    EXPECT_EQ(l.entradas[3].texto, "1800 to 1899");
    EXPECT_TRUE(l.entradas[6].sinValor);
    // Along the scale from dark to light, in order of time.
    for (int k = 1; k < kEpocas - 1; ++k)
        EXPECT_GT(luminancia(l.entradas[static_cast<std::size_t>(k)].color),
                  luminancia(l.entradas[static_cast<std::size_t>(k - 1)].color));
}
