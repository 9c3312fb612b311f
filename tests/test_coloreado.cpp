// SPDX-License-Identifier: GPL-3.0-or-later
// Tile colours: the scale and its rule, contrast, blocks, states at a temperature and the
// colouring of a small table.
#include "aplicacion/Coloreado.h"
#include "chemistry/Clasificacion.h"
#include "data/Conversiones.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace crisolan;

namespace {

const ItemBuscador& item(const char* texto) {
    const ItemBuscador* i = buscarItem(texto);
    EXPECT_NE(i, nullptr) << texto;
    return *i;
}

TElemento puntos(const char* fusion, const char* ebullicion) {
    TElemento r;
    r.PtoFusion = fusion;
    r.PtoEbull = ebullicion;
    return r;
}

// Every element numbered and given a density of 1 + n / 10, so that the scale is linear.
TipoLista tablaPequena() {
    TipoLista t;
    for (int n = 1; n <= TipoLista::kElementos; ++n) {
        t[n].Numero = n;
        t[n].Densidad = textoCifra(1 + n / 10.0);
        t[n].TipoElemento = "2";
        t[n].Estado = "1";
        t[n].EstrElect = "1s1";
        t[n].PtoFusion = "--";
        t[n].PtoEbull = "--";
    }
    return t;
}

} // namespace

TEST(Paleta, TheScaleGetsLighterAlongItsWholeLengthAndClampsOutside) {
    double anterior = -1;
    for (int k = 0; k <= 40; ++k) {
        const double l = luminancia(colorSecuencial(k / 40.0));
        EXPECT_GT(l, anterior) << "at " << k / 40.0;
        anterior = l;
    }
    EXPECT_EQ(colorSecuencial(-3), colorSecuencial(0));
    EXPECT_EQ(colorSecuencial(7), colorSecuencial(1));
    EXPECT_EQ(colorSecuencial(std::nan("")), colorSecuencial(0));
    EXPECT_NE(colorSecuencial(0), kSinValor);
    EXPECT_NE(colorSecuencial(1), kSinValor);
}

TEST(Paleta, LogarithmicOnlyForPositiveValuesSpanningMoreThanTwoDecades) {
    const struct {
        double minimo, maximo;
        Escala escala;
    } casos[] = {
        {1, 100, Escala::Lineal},
        {1, 100.5, Escala::Logaritmica},
        {0.0001, 22, Escala::Logaritmica},
        {0, 1000, Escala::Lineal},
        {-5, 1000, Escala::Lineal},
        {-300, -1, Escala::Lineal},
        {3, 3, Escala::Lineal},
    };
    for (const auto& c : casos)
        EXPECT_EQ(elegirEscala(c.minimo, c.maximo), c.escala) << c.minimo << ".." << c.maximo;
    EXPECT_DOUBLE_EQ(posicionEnEscala(10, 1, 100, Escala::Logaritmica), 0.5);
    EXPECT_DOUBLE_EQ(posicionEnEscala(50.5, 1, 100, Escala::Lineal), 0.5);
    EXPECT_DOUBLE_EQ(posicionEnEscala(4, 4, 4, Escala::Lineal), 0.5);
}

TEST(Paleta, ZerosStandApartFromALogarithmicScaleOverThePositiveValues) {
    const struct {
        const char* caso;
        std::vector<double> valores;
        RangoEscala rango;
    } casos[] = {
        {"conductivity", {0, 0.5, 0, 63, 2e-6}, {2e-6, 63, Escala::Logaritmica, true}},
        {"no zeros", {0.00009, 22.59, 3}, {0.00009, 22.59, Escala::Logaritmica, false}},
        {"narrow above zero", {0, 1, 50}, {0, 50, Escala::Lineal, false}},
        {"a negative value", {-5, 0, 1, 1000}, {-5, 1000, Escala::Lineal, false}},
        {"negative zero", {-0.0, 1, 1000}, {1, 1000, Escala::Logaritmica, true}},
        {"zeros only", {0, 0}, {0, 0, Escala::Lineal, false}},
        {"one positive", {0, 7}, {0, 7, Escala::Lineal, false}},
        {"nothing", {}, {0, 0, Escala::Lineal, false}},
    };
    for (const auto& c : casos) {
        const RangoEscala r = rangoDeEscala(c.valores);
        EXPECT_EQ(r.minimo, c.rango.minimo) << c.caso;
        EXPECT_EQ(r.maximo, c.rango.maximo) << c.caso;
        EXPECT_EQ(r.escala, c.rango.escala) << c.caso;
        EXPECT_EQ(r.cerosAparte, c.rango.cerosAparte) << c.caso;
    }
}

TEST(Paleta, CaptionColourKeepsWcagContrast) {
    EXPECT_NEAR(contraste({0, 0, 0}, {255, 255, 255}), 21.0, 1e-9);
    EXPECT_NEAR(contraste({118, 118, 118}, {255, 255, 255}), 4.54, 0.01); // WCAG's own example
    // The hardest backgrounds lie around a luminance of 0.18, where black and white come
    // closest; every grey must still give one of them 4.5:1.
    for (int v = 0; v <= 255; ++v) {
        const ColorRGB gris{static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v),
                            static_cast<std::uint8_t>(v)};
        EXPECT_GE(contraste(gris, colorTexto(gris)), 4.5) << v;
    }
}

TEST(Bloques, FromTheElectronCountInFillingOrder) {
    const struct {
        const char* configuracion;
        Bloque bloque;
    } casos[] = {
        {"1s1", Bloque::S},
        {"1s2", Bloque::S},                // helium
        {"[He] 2s2 2p1", Bloque::P},       // boron
        {"[Ar] 3d10 4s1", Bloque::D},      // copper, irregular
        {"[Ar] 3d10 4s2 4p6", Bloque::P},  // krypton
        {"[Xe] 6s2", Bloque::S},           // barium
        {"[Xe] 5d1 6s2", Bloque::D},       // lanthanum, in group 3
        {"[Xe] 4f1 5d1 6s2", Bloque::F},   // cerium starts the f row
        {"[Xe] 4f14 5d1 6s2", Bloque::F},  // lutetium ends it
        {"[Xe] 4f14 5d2 6s2", Bloque::D},  // hafnium
        {"[Rn] 6d1 7s2", Bloque::D},       // actinium
        {" [Rn] 6d2 7s2 ", Bloque::F},     // thorium
        {"[Rn] 5f14 7s2 7p1", Bloque::F},  // lawrencium
        {"[Rn] 5f14 6d10 7s2", Bloque::D}, // copernicium
        {"[Zz] 1s2", Bloque::Desconocido},
        {"1s2 2x3", Bloque::Desconocido},
        {"1s2 2s", Bloque::Desconocido},
        {"--", Bloque::Desconocido},
        {"", Bloque::Desconocido},
    };
    for (const auto& c : casos)
        EXPECT_EQ(bloqueDeConfiguracion(c.configuracion), c.bloque) << c.configuracion;
}

TEST(Estados, MeltingAndBoilingPointsDecide) {
    const double k = kCeroCelsius;
    const struct {
        const char* nombre;
        TElemento r;
        double kelvin;
        EstadoFisico estado;
    } casos[] = {
        {"mercury", puntos("-38.83", "356.73"), 298.15, EstadoFisico::Liquido},
        {"gallium", puntos("29.76", "2204"), 298.15, EstadoFisico::Solido},
        {"gallium", puntos("29.76", "2204"), 303.15, EstadoFisico::Liquido},
        {"at melting", puntos("29.76", "2204"), 29.76 + k, EstadoFisico::Liquido},
        {"just below", puntos("29.76", "2204"), 29.75 + k, EstadoFisico::Solido},
        {"at boiling", puntos("29.76", "2204"), 2204 + k, EstadoFisico::Gas},
        {"degree sign",
         puntos("10 \xb0"
                "C",
                "20 \xb0"
                "C"),
         15 + k, EstadoFisico::Liquido},
        // Carbon sublimes: never liquid.
        {"carbon", puntos("3642 (sublimes)", "3642 (sublimes)"), 3641 + k, EstadoFisico::Solido},
        {"carbon", puntos("3642 (sublimes)", "3642 (sublimes)"), 3642 + k, EstadoFisico::Gas},
        // Arsenic melts only under pressure, above the point where it sublimes.
        {"arsenic", puntos("817 (at 28 atm)", "614 (sublimes)"), 700 + k, EstadoFisico::Gas},
        {"arsenic", puntos("817 (at 28 atm)", "614 (sublimes)"), 600 + k, EstadoFisico::Solido},
        // Helium stays liquid down to absolute zero at normal pressure.
        {"helium", puntos("-272.2 (at 2.5 MPa)", "-268.93"), 0, EstadoFisico::Liquido},
        {"helium", puntos("-272.2 (at 2.5 MPa)", "-268.93"), 5, EstadoFisico::Gas},
        // A missing boiling point decides nothing above the melting point.
        {"francium", puntos("~27", "--"), 298.15, EstadoFisico::Solido},
        {"francium", puntos("~27", "--"), 303.15, EstadoFisico::Desconocido},
        {"no melting", puntos("--", "100"), 50 + k, EstadoFisico::Desconocido},
        {"no melting", puntos("--", "100"), 150 + k, EstadoFisico::Gas},
        {"unreadable", puntos("abc", "x"), 298.15, EstadoFisico::Desconocido},
        {"sublimes, no point", puntos("--", "-- (sublimes)"), 298.15, EstadoFisico::Desconocido},
    };
    for (const auto& c : casos)
        EXPECT_EQ(estadoA(puntosDeCambio(c.r), c.kelvin), c.estado) << c.nombre << " " << c.kelvin;
}

TEST(Estados, PointsReadWithTheDecimalComma) {
    fijarSeparadorDecimal(',');
    const PuntosCambio p = puntosDeCambio(puntos("29,76", "2204"));
    fijarSeparadorDecimal('.');
    ASSERT_TRUE(p.hayFusion);
    EXPECT_NEAR(p.fusionK, 302.91, 1e-9);
}

TEST(Tipos, LanthanidesAndMetalloidsApart) {
    TElemento r;
    const struct {
        int numero;
        const char* tipo;
        const char* estado;
        TipoColor color;
    } casos[] = {
        {26, "2", "1", TipoColor::Transicion}, {57, "2", "1", TipoColor::Lantanido},
        {71, "2", "1", TipoColor::Lantanido},  {72, "2", "1", TipoColor::Transicion},
        {14, "6", "15", TipoColor::Metaloide}, {8, "6", "6", TipoColor::NoMetal},
        {92, "5", "1", TipoColor::Actinido},   {2, "0", "6", TipoColor::GasNoble},
        {9, " 4 ", "6", TipoColor::Halogeno},  {3, "16", "1", TipoColor::Desconocido},
    };
    for (const auto& c : casos) {
        r.Numero = c.numero;
        r.TipoElemento = c.tipo;
        r.Estado = c.estado;
        EXPECT_EQ(tipoColorDe(r), c.color) << c.numero;
    }
}

TEST(Coloreado, PropertyColoursRunAlongTheScaleAndMissingValuesStandApart) {
    TipoLista t = tablaPequena();
    t[5].Densidad = "--";
    t[6].Densidad = "abc"; // the finder's conversion fails: only this tile goes without
    const Coloreado c = colorear(ModoColor::Propiedad, t, item("Density"), 0);
    for (int n : {5, 6}) {
        EXPECT_TRUE(c.fichas[static_cast<std::size_t>(n)].sinValor) << n;
        EXPECT_EQ(c.fichas[static_cast<std::size_t>(n)].fondo, kSinValor) << n;
    }
    EXPECT_EQ(c.fichas[5].significado, "Density: no value");
    double anterior = -1;
    for (int n = 1; n <= TipoLista::kElementos; ++n) {
        const ColorFicha& f = c.fichas[static_cast<std::size_t>(n)];
        if (n == 5 || n == 6)
            continue;
        EXPECT_FALSE(f.sinValor) << n;
        EXPECT_GT(luminancia(f.fondo), anterior) << n;
        anterior = luminancia(f.fondo);
    }
    EXPECT_EQ(c.fichas[1].fondo, colorSecuencial(0));
    EXPECT_EQ(c.fichas[TipoLista::kElementos].fondo, colorSecuencial(1));
    EXPECT_EQ(c.fichas[26].significado, "Density: 3.6 g/cm\xb3");

    t[7].PtoFusion = "3642 (sublimes)";
    t[8].PtoFusion = "~27";
    t[9].PtoFusion = "10 \xb0"
                     "C";
    const Coloreado fusion = colorear(ModoColor::Propiedad, t, item("Melting point"), 0);
    EXPECT_EQ(fusion.fichas[7].significado, "Melting point: 3642 \xb0"
                                            "C (sublimes)");
    EXPECT_EQ(fusion.fichas[8].significado, "Melting point: ~27 \xb0"
                                            "C");
    EXPECT_EQ(fusion.fichas[9].significado, "Melting point: 10 \xb0"
                                            "C");

    const Leyenda& l = c.leyenda;
    EXPECT_TRUE(l.escala);
    EXPECT_FALSE(l.logaritmica);
    EXPECT_EQ(l.minimo, "1.1");
    EXPECT_EQ(l.maximo, textoCifra(1 + TipoLista::kElementos / 10.0));
    EXPECT_EQ(l.unidad, "g/cm\xb3");
    ASSERT_EQ(l.entradas.size(), 1u);
    EXPECT_EQ(l.entradas[0].cuenta, 2);
}

TEST(Coloreado, WideSpanGoesLogarithmicWithItsFiguresInTheLegend) {
    TipoLista t = tablaPequena();
    for (int n = 1; n <= TipoLista::kElementos; ++n)
        t[n].Densidad = "--";
    t[1].Densidad = "0.00009";
    t[2].Densidad = "0.0009";
    t[3].Densidad = "22.59";
    const Coloreado c = colorear(ModoColor::Propiedad, t, item("Density"), 0);
    EXPECT_TRUE(c.leyenda.logaritmica);
    EXPECT_EQ(c.leyenda.minimo, "0.00009");
    EXPECT_EQ(c.leyenda.maximo, "22.59");
    EXPECT_EQ(c.leyenda.entradas[0].cuenta, TipoLista::kElementos - 3);
    // One decade of the scale's 5.4 is about a fifth of it; a linear scale would give 0.
    const double t2 = std::log(0.0009 / 0.00009) / std::log(22.59 / 0.00009);
    EXPECT_EQ(c.fichas[2].fondo, colorSecuencial(t2));
}

TEST(Coloreado, ZeroConductivityIsACategoryOfItsOwnBelowALogarithmicScale) {
    TipoLista t = tablaPequena();
    for (int n = 1; n <= TipoLista::kElementos; ++n)
        t[n].CElectrica = "--";
    const char* conductividades[] = {"0", "0.0001", "0", "0.01", "1", "63", "0"};
    for (int n = 1; n <= 7; ++n)
        t[n].CElectrica = conductividades[n - 1];
    const Coloreado c = colorear(ModoColor::Propiedad, t, item("Electrical conductivity"), 0);
    const Leyenda& l = c.leyenda;
    EXPECT_TRUE(l.logaritmica);
    EXPECT_EQ(l.minimo, "0.0001");
    EXPECT_EQ(l.maximo, "63");
    ASSERT_EQ(l.entradas.size(), 2u);
    EXPECT_EQ(l.entradas[0].cuenta, TipoLista::kElementos - 7);
    EXPECT_EQ(l.entradas[1].texto, "Zero");
    EXPECT_EQ(l.entradas[1].cuenta, 3);
    EXPECT_FALSE(l.entradas[1].sinValor);
    for (int n : {1, 3, 7}) {
        const ColorFicha& f = c.fichas[static_cast<std::size_t>(n)];
        EXPECT_EQ(f.fondo, l.entradas[1].color) << n;
        EXPECT_FALSE(f.sinValor) << n;
        EXPECT_EQ(f.significado, "Electrical conductivity: 0 MS/m") << n;
    }
    // 0.01 lies two decades up a scale of 5.8.
    EXPECT_EQ(c.fichas[2].fondo, colorSecuencial(0));
    EXPECT_EQ(c.fichas[4].fondo, colorSecuencial(std::log(0.01 / 0.0001) / std::log(63 / 0.0001)));
    EXPECT_EQ(c.fichas[6].fondo, colorSecuencial(1));
    for (int n = 1; n <= 7; ++n)
        EXPECT_NE(c.fichas[static_cast<std::size_t>(n)].fondo, kSinValor) << n;
    EXPECT_NE(l.entradas[1].color, kSinValor);
    for (int k = 0; k <= 100; ++k)
        EXPECT_NE(colorSecuencial(k / 100.0), l.entradas[1].color) << k;
}

TEST(Coloreado, LegendFiguresAreWrittenPlainAsTheDataFileWritesThem) {
    const struct {
        double valor;
        const char* texto;
    } casos[] = {
        {8.988e-05, "0.00008988"},
        {0.00009, "0.00009"},
        {1.1, "1.1"},
        {22.59, "22.59"},
        {3422, "3422"},
        {12345.6, "12346"},
        {1e6, "1000000"},
        {-38.83, "-38.83"},
        {0, "0"},
        {-0.0, "0"},
        {9.99996, "10"},
        {0.000123456, "0.0001235"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(textoCifra(c.valor), c.texto) << c.valor;
    fijarSeparadorDecimal(',');
    EXPECT_EQ(textoCifra(8.988e-05), "0,00008988");
    fijarSeparadorDecimal('.');
}

TEST(Coloreado, TilesPrintTheFindersValueOrADashOnlyForMeasuredProperties) {
    TipoLista t = tablaPequena();
    t[5].Densidad = "--";
    t[6].Densidad = "abc";
    t[7].PtoFusion = " 3642 (sublimes) ";
    const Coloreado densidad = colorear(ModoColor::Propiedad, t, item("Density"), 0);
    EXPECT_EQ(densidad.fichas[26].valor, "3.6");
    EXPECT_EQ(densidad.fichas[5].valor, "\x96");
    EXPECT_EQ(densidad.fichas[6].valor, "\x96");
    const Coloreado fusion = colorear(ModoColor::Propiedad, t, item("Melting point"), 0);
    EXPECT_EQ(fusion.fichas[7].valor, "3642 (sublimes)");
    EXPECT_EQ(fusion.fichas[1].valor, "\x96");
    // Coloured by number, name or symbol, or in any other mode, the tile prints nothing more.
    for (const char* texto : {"Atomic number", "Name", "Symbol"})
        EXPECT_EQ(colorear(ModoColor::Propiedad, t, item(texto), 0).fichas[26].valor, "") << texto;
    for (ModoColor modo : {ModoColor::Tipo, ModoColor::Bloque, ModoColor::Estado})
        EXPECT_EQ(colorear(modo, t, item("Density"), 300).fichas[26].valor, "");
}

TEST(Coloreado, AtomicNumberNameAndSymbolColourByNumberOnALinearScale) {
    const TipoLista t = tablaPequena();
    for (const char* texto : {"Atomic number", "Name", "Symbol"}) {
        const Coloreado c = colorear(ModoColor::Propiedad, t, item(texto), 0);
        EXPECT_FALSE(c.leyenda.logaritmica) << texto;
        EXPECT_EQ(c.leyenda.minimo, "1") << texto;
        EXPECT_EQ(c.leyenda.entradas[0].cuenta, 0) << texto;
        EXPECT_EQ(c.fichas[1].fondo, colorSecuencial(0)) << texto;
        EXPECT_EQ(c.fichas[30].fondo, colorSecuencial(29.0 / (TipoLista::kElementos - 1))) << texto;
        EXPECT_EQ(c.fichas[30].significado, "Atomic number: 30") << texto;
    }
}

TEST(Coloreado, StatesAreCountedInTheLegendAndNamedInTheHints) {
    TipoLista t = tablaPequena();
    for (int n = 1; n <= TipoLista::kElementos; ++n) {
        t[n].PtoFusion = "0";
        t[n].PtoEbull = "100";
    }
    t[1].PtoFusion = "50";
    t[2].PtoEbull = "10";
    t[3].PtoFusion = "--";
    const Coloreado c = colorear(ModoColor::Estado, t, item("Name"), 298.15);
    const auto& e = c.leyenda.entradas;
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[0].cuenta, 1);
    EXPECT_EQ(e[1].cuenta, TipoLista::kElementos - 3);
    EXPECT_EQ(e[2].cuenta, 1);
    EXPECT_EQ(e[3].cuenta, 1);
    EXPECT_TRUE(c.leyenda.conCuentas);
    EXPECT_EQ(c.leyenda.titulo, "At 298.15 K");
    EXPECT_EQ(c.fichas[1].significado, "Solid at 298.15 K");
    EXPECT_EQ(c.fichas[3].significado, "State unknown at 298.15 K");
    EXPECT_TRUE(c.fichas[3].sinValor);
    EXPECT_EQ(c.fichas[1].fondo, e[0].color);
    EXPECT_EQ(c.fichas[2].fondo, e[2].color);
}

TEST(Coloreado, CategoryColoursAreDistinctAndCaptionsReadableInEveryMode) {
    TipoLista t = tablaPequena();
    const char* configuraciones[] = {"1s1", "[He] 2s2 2p1", "[Ar] 3d2 4s2", "[Xe] 4f3 6s2", "x"};
    for (int n = 1; n <= TipoLista::kElementos; ++n) {
        t[n].TipoElemento = std::to_string(n % 9);
        t[n].Estado = n % 5 == 0 ? "15" : "1";
        t[n].EstrElect = configuraciones[n % 5];
        t[n].PtoFusion = std::to_string(n * 10);
        t[n].PtoEbull = n % 7 == 0 ? "--" : std::to_string(n * 20);
    }
    for (ModoColor modo : {ModoColor::Tipo, ModoColor::Bloque, ModoColor::Estado}) {
        const Coloreado c = colorear(modo, t, item("Name"), 800);
        const auto& e = c.leyenda.entradas;
        int total = 0;
        for (std::size_t i = 0; i < e.size(); ++i) {
            total += e[i].cuenta;
            for (std::size_t j = i + 1; j < e.size(); ++j)
                EXPECT_NE(e[i].color, e[j].color) << e[i].texto << " / " << e[j].texto;
        }
        EXPECT_EQ(total, TipoLista::kElementos);
        for (int n = 1; n <= TipoLista::kElementos; ++n) {
            const ColorFicha& f = c.fichas[static_cast<std::size_t>(n)];
            EXPECT_GE(contraste(f.fondo, f.texto), 4.5) << n;
            EXPECT_FALSE(f.significado.empty()) << n;
        }
    }
}

TEST(Coloreado, FurtherPropertiesSpanningDecadesAreColouredOnALogarithmicScale) {
    const TablaPropiedades p = leerPropiedades(CRISOLAN_PROPIEDADES_PATH);
    const std::size_t corteza = 2, afinidad = 0; // kColumnasPropiedades' order
    ASSERT_STREQ(kColumnasPropiedades[corteza].clave, "abundance_crust_mg_kg");
    const Coloreado c = colorearPropiedadExtra(p, corteza);
    EXPECT_TRUE(c.leyenda.escala);
    EXPECT_TRUE(c.leyenda.logaritmica);
    EXPECT_EQ(c.leyenda.titulo, "Abundance in the crust");
    EXPECT_EQ(c.leyenda.unidad, "mg/kg");
    EXPECT_EQ(c.fichas[8].significado, "Abundance in the crust: 461000 mg/kg");
    // Oxygen, the most abundant, at the scale's end; an element the source has no value for
    // hatched and counted as such, never coloured as zero.
    EXPECT_EQ(c.leyenda.maximo, textoCifra(461000));
    int sinValor = 0;
    for (int z = 1; z <= TipoLista::kElementos; ++z) {
        const bool dado = p.de(z).valores[corteza].dado;
        EXPECT_EQ(c.fichas[static_cast<std::size_t>(z)].sinValor, !dado) << z;
        sinValor += !dado;
    }
    EXPECT_GT(sinValor, 0);
    EXPECT_EQ(c.leyenda.entradas[0].cuenta, sinValor);
    // Negative affinities: no logarithm.
    EXPECT_FALSE(colorearPropiedadExtra(p, afinidad).leyenda.logaritmica);
    // Without the file, every tile without a value.
    const Coloreado vacio = colorearPropiedadExtra(TablaPropiedades(), corteza);
    EXPECT_EQ(vacio.leyenda.entradas[0].cuenta, TipoLista::kElementos);
}
