// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/FormaTabla.h"

#include <gtest/gtest.h>

#include <vector>

using namespace crisolan;

namespace {

// Checks the two forms of the periodic table, the classic one and the long one of 32 columns.
// lugarEnForma gives an element's row and column, and fichaEnForma the rectangle of its tile; the
// tests compare both with fixed places, with each other and with the periods. The arrow test runs
// on the corners this helper gathers, because fichaVecina works from tile positions alone. Atomic
// numbers index the vector directly, so slot 0 belongs to no element and keeps a corner far from
// the tiles.
std::vector<Punto> esquinas(FormaTabla forma) {
    std::vector<Punto> p(TipoLista::kElementos + 1, Punto{-1000, -1000});
    for (int z = 1; z <= TipoLista::kElementos; ++z) {
        const Rectangulo r = fichaEnForma(forma, z);
        p[static_cast<std::size_t>(z)] = {r.x, r.y};
    }
    return p;
}

} // namespace

TEST(FormaTabla, ClassicIsTheTableAsLaidOut) {
    for (int z = 1; z <= TipoLista::kElementos; ++z) {
        const Lugar a = lugarEnForma(FormaTabla::Clasica, z), b = lugarDe(z);
        EXPECT_EQ(a.fila, b.fila) << z;
        EXPECT_EQ(a.columna, b.columna) << z;
    }
    // Hydrogen's corner and the rare-earth rows set apart from the seventh period.
    const Rectangulo h = fichaEnForma(FormaTabla::Clasica, 1);
    EXPECT_EQ(h.x, 8);
    EXPECT_EQ(h.y, 38);
    EXPECT_EQ(fichaEnForma(FormaTabla::Clasica, 58).y, 222);
    EXPECT_EQ(fichaEnForma(FormaTabla::Clasica, 90).y, 246);
}

TEST(FormaTabla, LongTableHasEachElementOnceInSevenRowsOf32) {
    // Rows and columns count from 1, so each dimension is one larger than the 7 rows and 32
    // columns it holds, and index 0 stays unused.
    bool ocupado[8][33] = {};
    for (int z = 1; z <= TipoLista::kElementos; ++z) {
        const Lugar l = lugarEnForma(FormaTabla::Larga, z);
        // These four checks are ASSERTs because the values index ocupado below: a place outside
        // the grid must end the test before it reads or writes past the array.
        ASSERT_GE(l.fila, 1) << z;
        ASSERT_LE(l.fila, 7) << z;
        ASSERT_GE(l.columna, 1) << z;
        ASSERT_LE(l.columna, 32) << z;
        EXPECT_FALSE(ocupado[l.fila][l.columna]) << "two elements at the place of " << z;
        ocupado[l.fila][l.columna] = true;
        EXPECT_EQ(l.fila, periodoDe(z)) << z;
    }
    // The rows are the periods, each filled from its first column without a gap after
    // the f-block: 2, 8, 8, 18, 18, 32, 32 elements.
    const int cuantos[8] = {0, 2, 8, 8, 18, 18, 32, 32};
    // Each cell adds 0 or 1, so this gives how many elements a row holds but not where they stand.
    // The columns around the f-block are checked in the next test.
    for (int f = 1; f <= 7; ++f) {
        int n = 0;
        for (int c = 1; c <= 32; ++c)
            n += ocupado[f][c];
        EXPECT_EQ(n, cuantos[f]) << "period " << f;
    }
}

TEST(FormaTabla, RareEarthsInlineBetweenGroupsTwoAndThree) {
    const struct {
        int antes, primero, ultimo, despues;
    } filas[] = {{56, 57, 71, 72}, {88, 89, 103, 104}}; // Ba La..Lu Hf; Ra Ac..Lr Rf
    for (const auto& f : filas) {
        const int fila = lugarEnForma(FormaTabla::Larga, f.antes).fila;
        EXPECT_EQ(lugarEnForma(FormaTabla::Larga, f.antes).columna, 2);
        for (int z = f.primero; z <= f.ultimo; ++z) {
            EXPECT_EQ(lugarEnForma(FormaTabla::Larga, z).fila, fila) << z;
            // The f-block starts at column 3: La gives 3 + 57 - 57 = 3 and Lu 3 + 71 - 57 = 17,
            // which leaves column 18 for Hf.
            EXPECT_EQ(lugarEnForma(FormaTabla::Larga, z).columna, 3 + z - f.primero) << z;
        }
        EXPECT_EQ(lugarEnForma(FormaTabla::Larga, f.despues).fila, fila);
        EXPECT_EQ(lugarEnForma(FormaTabla::Larga, f.despues).columna, 18);
    }
    // Groups 3 to 18 move past the f-block, together: scandium over yttrium over lutetium,
    // helium over neon at the far end.
    EXPECT_EQ(lugarEnForma(FormaTabla::Larga, 21).columna, 17);
    EXPECT_EQ(lugarEnForma(FormaTabla::Larga, 39).columna, 17);
    EXPECT_EQ(lugarEnForma(FormaTabla::Larga, 71).columna, 17);
    EXPECT_EQ(lugarEnForma(FormaTabla::Larga, 2).columna, 32);
    // Helium keeps its row, and its tile moves sideways by exactly the shift that
    // desplazamientoGrupos reports for the form; the classic form reports 0.
    EXPECT_EQ(fichaEnForma(FormaTabla::Larga, 2).x - fichaEnForma(FormaTabla::Clasica, 2).x,
              desplazamientoGrupos(FormaTabla::Larga));
    EXPECT_EQ(desplazamientoGrupos(FormaTabla::Clasica), 0);
}

TEST(FormaTabla, TilesOnlyShareEdges) {
    for (FormaTabla forma : {FormaTabla::Clasica, FormaTabla::Larga})
        for (int a = 1; a <= TipoLista::kElementos; ++a)
            for (int b = a + 1; b <= TipoLista::kElementos; ++b) {
                const Rectangulo p = fichaEnForma(forma, a), q = fichaEnForma(forma, b);
                // Neighbours overlap by their one shared edge line, never more.
                const int ancho = std::min(p.x + p.ancho, q.x + q.ancho) - std::max(p.x, q.x);
                const int alto = std::min(p.y + p.alto, q.y + q.alto) - std::max(p.y, q.y);
                // A gap along an axis gives a zero or negative extent. Two neighbours in a row may
                // share the full height as long as their common width is at most 1, so only both
                // extents above 1 make a real overlap.
                EXPECT_FALSE(ancho > 1 && alto > 1) << nombreForma(forma) << " " << a << " " << b;
            }
}

TEST(FormaTabla, ArrowWalkThroughTheLongTable) {
    const std::vector<Punto> l = esquinas(FormaTabla::Larga);
    // A hasta of 0 means there is no tile that way. From Ca in column 2 the walk to the right
    // jumps the empty columns to Sc in column 17.
    const struct {
        int desde;
        Flecha flecha;
        int hasta;
    } casos[] = {
        {56, Flecha::Derecha, 57},   // Ba -> La
        {57, Flecha::Derecha, 58},   // La -> Ce
        {71, Flecha::Derecha, 72},   // Lu -> Hf
        {72, Flecha::Izquierda, 71}, // Hf -> Lu
        {57, Flecha::Abajo, 89},     // La -> Ac
        {39, Flecha::Abajo, 71},     // Y -> Lu
        {60, Flecha::Arriba, 0},     // nothing over Nd
        {20, Flecha::Derecha, 21},   // Ca -> Sc over the gap
        {103, Flecha::Derecha, 104}, // Lr -> Rf
        {118, Flecha::Derecha, 0},
    };
    for (const auto& c : casos)
        EXPECT_EQ(fichaVecina(l, c.desde, c.flecha), c.hasta) << c.desde;
}

TEST(FormaTabla, NamesRoundTripAndUnknownNamesAreRefused) {
    for (FormaTabla forma : {FormaTabla::Clasica, FormaTabla::Larga})
        EXPECT_EQ(formaDeNombre(nombreForma(forma)), forma);
    // The match is exact: small letters or a trailing blank are enough for a name to be refused.
    for (const char* malo : {"", "long", "Wide", "Classic "})
        EXPECT_FALSE(formaDeNombre(malo).has_value()) << malo;
}
