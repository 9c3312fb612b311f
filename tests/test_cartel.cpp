// SPDX-License-Identifier: GPL-3.0-or-later
// The printed table's page plan on the page sizes offered and on awkward ones: everything on
// the page, nothing over anything else, and the tiles in the table's own order.
#include "aplicacion/Cartel.h"
#include "data/Disposicion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace crisolan;

namespace {

constexpr double kHolgura = 1e-9;

bool dentro(const CajaCartel& c, double ancho, double alto) {
    return c.x >= -kHolgura && c.y >= -kHolgura && c.derecha() <= ancho + kHolgura &&
           c.abajo() <= alto + kHolgura;
}

// Whether two boxes share more than an edge.
bool solapan(const CajaCartel& a, const CajaCartel& b) {
    return a.x < b.derecha() - kHolgura && b.x < a.derecha() - kHolgura &&
           a.y < b.abajo() - kHolgura && b.y < a.abajo() - kHolgura;
}

const CajaCartel& ficha(const PlanoCartel& p, int n) {
    return p.fichas[static_cast<std::size_t>(n)];
}

} // namespace

TEST(PlanoCartel, EveryPartFitsThePageAndNoneCoversAnother) {
    // Landscape A4, A3 and Letter in points, less a printer's margins; a square and a tall
    // page, where the width is what limits the tiles.
    const std::pair<double, double> paginas[] = {
        {841.9 - 40, 595.3 - 40}, {1190.6, 841.9}, {792 - 36, 612 - 36}, {500, 500}, {595, 842}};
    for (FormaTabla forma : {FormaTabla::Clasica, FormaTabla::Larga})
        for (const auto& [ancho, alto] : paginas) {
            SCOPED_TRACE(nombreForma(forma) + " " + std::to_string(ancho) + " x " +
                         std::to_string(alto));
            const PlanoCartel p = planoCartel(ancho, alto, forma);
            ASSERT_GT(p.paso, 0);
            for (const CajaCartel* c : {&p.titulo, &p.detalle, &p.leyenda, &p.pie}) {
                EXPECT_TRUE(dentro(*c, ancho, alto));
                EXPECT_GT(c->ancho, 0);
                EXPECT_GT(c->alto, 0);
            }
            EXPECT_FALSE(solapan(p.titulo, p.detalle));
            for (int n = 1; n <= TipoLista::kElementos; ++n) {
                const CajaCartel& f = ficha(p, n);
                EXPECT_TRUE(dentro(f, ancho, alto)) << n;
                EXPECT_DOUBLE_EQ(f.ancho, p.paso) << n;
                for (const CajaCartel* c : {&p.titulo, &p.detalle, &p.leyenda, &p.pie})
                    EXPECT_FALSE(solapan(f, *c)) << n;
                for (int m = n + 1; m <= TipoLista::kElementos; ++m)
                    EXPECT_FALSE(solapan(f, ficha(p, m))) << n << " and " << m;
            }
            // As large as the page lets them be: the table meets the page's sides or the room
            // left between the second title line and the foot.
            const double anchoTabla = ficha(p, 2).derecha() - ficha(p, 1).x;
            const double altoTabla = ficha(p, 103).abajo() - ficha(p, 1).y;
            EXPECT_TRUE(std::abs(anchoTabla - ancho) < 1e-6 ||
                        altoTabla > 0.75 * (p.pie.y - p.detalle.abajo()));
        }
}

TEST(PlanoCartel, TilesStandInTheTablesOwnOrder) {
    const PlanoCartel p = planoCartel(800, 550);
    // Lanthanum between barium and hafnium, actinium under it; cerium's row below the
    // seventh period with a gap, thorium's under it.
    EXPECT_DOUBLE_EQ(ficha(p, 57).x, ficha(p, 56).derecha());
    EXPECT_DOUBLE_EQ(ficha(p, 72).x, ficha(p, 57).derecha());
    EXPECT_DOUBLE_EQ(ficha(p, 89).y, ficha(p, 57).abajo());
    EXPECT_GT(ficha(p, 58).y, ficha(p, 87).abajo() + p.paso / 4);
    EXPECT_DOUBLE_EQ(ficha(p, 90).y, ficha(p, 58).abajo());
    EXPECT_DOUBLE_EQ(ficha(p, 58).x, ficha(p, 72).x);
    // Helium over neon at the right edge, hydrogen over lithium at the left.
    EXPECT_DOUBLE_EQ(ficha(p, 2).x, ficha(p, 10).x);
    EXPECT_DOUBLE_EQ(ficha(p, 3).y, ficha(p, 1).abajo());
    // The legend in the gap over scandium to zinc.
    EXPECT_GE(p.leyenda.x, ficha(p, 21).x);
    EXPECT_LE(p.leyenda.derecha(), ficha(p, 30).derecha());
    EXPECT_LE(p.leyenda.abajo(), ficha(p, 21).y);
}

TEST(PlanoCartel, LongTableHasTheRareEarthsInline) {
    const PlanoCartel p = planoCartel(800, 550, FormaTabla::Larga);
    // Ba La Ce .. Lu Hf along the sixth period; the actinides under them; the legend in the
    // wider gap over the f-block and the transition metals, clear of every tile.
    EXPECT_DOUBLE_EQ(ficha(p, 57).x, ficha(p, 56).derecha());
    for (int n = 58; n <= 72; ++n) {
        EXPECT_DOUBLE_EQ(ficha(p, n).x, ficha(p, n - 1).derecha()) << n;
        EXPECT_DOUBLE_EQ(ficha(p, n).y, ficha(p, 56).y) << n;
        EXPECT_DOUBLE_EQ(ficha(p, n + 32).x, ficha(p, n).x) << n;
        EXPECT_DOUBLE_EQ(ficha(p, n + 32).y, ficha(p, n).abajo()) << n;
    }
    EXPECT_DOUBLE_EQ(ficha(p, 118).abajo(), ficha(p, 103).abajo());
    EXPECT_GT(p.leyenda.ancho, planoCartel(800, 550).leyenda.ancho);
    for (int n = 1; n <= TipoLista::kElementos; ++n)
        EXPECT_FALSE(solapan(p.leyenda, ficha(p, n))) << n;
}

TEST(PlanoCartel, APageWithNoRoomGivesAnEmptyPlan) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const std::pair<double, double> paginas[] = {
        {0, 500}, {500, 0}, {-10, 300}, {nan, 300}, {300, inf}};
    for (const auto& [ancho, alto] : paginas) {
        const PlanoCartel p = planoCartel(ancho, alto);
        EXPECT_EQ(p.paso, 0) << ancho << " x " << alto;
        EXPECT_EQ(ficha(p, 26).ancho, 0);
        EXPECT_EQ(p.leyenda.ancho, 0);
    }
}
