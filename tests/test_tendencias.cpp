// SPDX-License-Identifier: GPL-3.0-or-later
// One property against another: exactly the elements with both values are plotted, at their
// values; the subsets; logarithmic axes leave out what they cannot show; the fitted line.
#include "Fixtures.h"

#include "aplicacion/Tendencias.h"
#include "chemistry/Clasificacion.h"

#include <algorithm>
#include <cmath>

using namespace crisolan;
using fixtures::columna;

namespace {

int indiceDe(const std::string& etiqueta) {
    const int i = indicePropiedad(etiqueta);
    EXPECT_GE(i, 0) << "no plottable property " << etiqueta;
    return i;
}

std::vector<int> numeros(const Tendencia& t) {
    std::vector<int> r;
    for (const PuntoTendencia& p : t.puntos)
        r.push_back(p.numero);
    return r;
}

// A table read from a file where only a few elements have an electronegativity or a first
// ionization potential.
class TablaPequena : public testing::Test {
protected:
    void SetUp() override {
        const auto en = static_cast<int>(columna(&TElemento::Electroneg));
        const auto ei = static_cast<int>(columna(&TElemento::EI1));
        const std::map<int, std::map<int, std::string>> cambios = {
            {1, {{en, "2.2"}, {ei, "13.6"}}},  {2, {{en, "--"}, {ei, "24.6"}}},
            {3, {{en, "0.98"}, {ei, "5.39"}}}, {9, {{en, "3.98"}, {ei, "17.42"}}},
            {10, {{en, "0"}, {ei, "21.56"}}},  {55, {{en, "0.79"}, {ei, "--"}}},
        };
        std::string texto;
        for (int n = 1; n <= TipoLista::kElementos; ++n) {
            const auto c = cambios.find(n);
            texto += fixtures::lineaElemento(
                         n, c == cambios.end() ? std::map<int, std::string>{{en, "--"}, {ei, "--"}}
                                               : c->second) +
                     "\r\n";
        }
        fixtures::escribir("pequena.dat", texto);
        LlenarLista(tabla, "pequena.dat");
        // The finder sorts its table by whatever it lists: the points keep atomic-number order.
        QsortNombre(tabla, 1, TipoLista::kElementos);
        ejes.x = indiceDe("1st Ionization Potential");
        ejes.y = indiceDe("Electronegativity");
    }
    TipoLista tabla;
    TablaPropiedades extra;
    EjesTendencia ejes;
};

} // namespace

TEST(PropiedadesTrazables, EveryNumericPropertyOnceAtomicNumberFirst) {
    const auto& lista = propiedadesTrazables();
    ASSERT_FALSE(lista.empty());
    EXPECT_EQ(lista.front().origen, PropiedadTrazable::Origen::Numero);
    // Name and symbol are texts, not values; every other item and every further column is in.
    EXPECT_EQ(lista.size(), kItems.size() - 2 + kColumnasPropiedades.size());
    for (const char* nombre : {"Name", "Symbol"})
        EXPECT_TRUE(std::none_of(lista.begin(), lista.end(),
                                 [nombre](const auto& p) { return p.etiqueta == nombre; }));
    EXPECT_EQ(lista[static_cast<std::size_t>(indiceDe("Density"))].unidad, "g/cm\u00b3");
    EXPECT_EQ(lista[static_cast<std::size_t>(indiceDe("Van der Waals radius"))].unidad, "pm");
    EXPECT_TRUE(lista[static_cast<std::size_t>(indiceDe("Abundance in the crust"))].logaritmica);
}

TEST_F(TablaPequena, OnlyTheElementsWithBothValuesAtTheirValues) {
    const Tendencia t = calcularTendencia(tabla, extra, ejes, {});
    ASSERT_EQ(numeros(t), (std::vector<int>{1, 3, 9, 10}));
    EXPECT_DOUBLE_EQ(t.puntos[0].x, 13.6);
    EXPECT_DOUBLE_EQ(t.puntos[0].y, 2.2);
    EXPECT_DOUBLE_EQ(t.puntos[2].x, 17.42);
    EXPECT_DOUBLE_EQ(t.puntos[2].y, 3.98);
    EXPECT_EQ(t.fueraPorLogaritmo, 0);
}

TEST_F(TablaPequena, LogarithmicAxesLeaveOutValuesOfZeroAndBelow) {
    ejes.logY = true;
    Tendencia t = calcularTendencia(tabla, extra, ejes, {});
    EXPECT_EQ(numeros(t), (std::vector<int>{1, 3, 9}));
    EXPECT_EQ(t.fueraPorLogaritmo, 1); // neon's 0

    // Negative electron affinities (metastable anions) are values too, but have no logarithm.
    extra.cambiar(1).valores[0] = {true, 0.754, "0.754"};
    extra.cambiar(2).valores[0] = {true, -0.5, "-0.5"};
    extra.cambiar(3).valores[0] = {true, 0.618, "0.618"};
    ejes = {0, indiceDe("Electron affinity"), false, false};
    EXPECT_EQ(numeros(calcularTendencia(tabla, extra, ejes, {})), (std::vector<int>{1, 2, 3}));
    ejes.logY = true;
    t = calcularTendencia(tabla, extra, ejes, {});
    EXPECT_EQ(numeros(t), (std::vector<int>{1, 3}));
    EXPECT_DOUBLE_EQ(t.puntos[1].x, 3);
    EXPECT_DOUBLE_EQ(t.puntos[1].y, 0.618);
    EXPECT_EQ(t.fueraPorLogaritmo, 1);
}

TEST_F(TablaPequena, AnAxisOutsideTheListPlotsNothing) {
    for (int malo : {-1, static_cast<int>(propiedadesTrazables().size())}) {
        EXPECT_TRUE(calcularTendencia(tabla, extra, {malo, 0, false, false}, {}).puntos.empty());
        EXPECT_TRUE(calcularTendencia(tabla, extra, {0, malo, false, false}, {}).puntos.empty());
    }
}

TEST(Subconjuntos, GroupPeriodBlockAndTypeOverTheShippedTable) {
    TipoLista tabla;
    LlenarLista(tabla, CRISOLAN_DAT_PATH);
    const TablaPropiedades extra;
    const EjesTendencia ejes{0, 0, false, false};
    using C = Subconjunto::Clase;
    const std::vector<int> periodo2{3, 4, 5, 6, 7, 8, 9, 10};
    const std::vector<int> grupo17{9, 17, 35, 53, 85, 117};
    const std::vector<int> halogenos{9, 17, 35, 53, 85};
    struct Caso {
        Subconjunto s;
        std::vector<int> esperados;
    };
    const Caso casos[] = {
        {{C::Periodo, 2}, periodo2},
        {{C::Grupo, 17}, grupo17},
        {{C::Tipo, static_cast<int>(TipoColor::Halogeno)}, halogenos},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(numeros(calcularTendencia(tabla, extra, ejes, c.s)), c.esperados)
            << static_cast<int>(c.s.clase);
    const auto todos = numeros(calcularTendencia(tabla, extra, ejes, {}));
    EXPECT_EQ(todos.size(), static_cast<std::size_t>(TipoLista::kElementos));
    // The blocks share the table out: 14 s elements (H, He and groups 1 and 2), 28 f.
    std::size_t suma = 0;
    for (Bloque b : {Bloque::S, Bloque::P, Bloque::D, Bloque::F}) {
        const auto en =
            numeros(calcularTendencia(tabla, extra, ejes, {C::Bloque, static_cast<int>(b)}));
        suma += en.size();
        if (b == Bloque::S) {
            EXPECT_EQ(en.size(), 14u);
        } else if (b == Bloque::F) {
            EXPECT_EQ(en.size(), 28u);
        }
    }
    EXPECT_EQ(suma, todos.size());
}

TEST(Ajuste, SlopeInterceptAndR2OnKnownSets) {
    struct Caso {
        std::vector<PuntoTendencia> puntos;
        bool logX, logY;
        double pendiente, ordenada, r2;
    };
    const Caso casos[] = {
        // On the line y = 2x + 1 exactly.
        {{{1, 0, 1}, {2, 1, 3}, {3, 2, 5}, {4, 3, 7}}, false, false, 2, 1, 1},
        // (1,1) (2,2) (3,2): slope 1/2, intercept 2/3, r² 3/4.
        {{{1, 1, 1}, {2, 2, 2}, {3, 3, 2}}, false, false, 0.5, 2.0 / 3.0, 0.75},
        // y = x² on log-log axes is a line of slope 2 through the origin.
        {{{1, 1, 1}, {2, 10, 100}, {3, 100, 10000}}, true, true, 2, 0, 1},
        // A flat set: the line passes through every point.
        {{{1, 1, 4}, {2, 5, 4}}, false, false, 0, 4, 1},
    };
    for (const Caso& c : casos) {
        const auto a = ajustarRecta(c.puntos, c.logX, c.logY);
        ASSERT_TRUE(a);
        EXPECT_NEAR(a->pendiente, c.pendiente, 1e-12);
        EXPECT_NEAR(a->ordenada, c.ordenada, 1e-12);
        EXPECT_NEAR(a->r2, c.r2, 1e-12);
    }
}

TEST(Ajuste, NoLineWithoutTwoDistinctXs) {
    EXPECT_FALSE(ajustarRecta({}, false, false));
    EXPECT_FALSE(ajustarRecta({{1, 2, 3}}, false, false));
    EXPECT_FALSE(ajustarRecta({{1, 2, 3}, {2, 2, 5}}, false, false));
}
