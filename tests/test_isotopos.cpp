// SPDX-License-Identifier: GPL-3.0-or-later
// The nuclide file: the shipped one against the facts it must hold, the reader on a small
// fixture and on damaged lines, the half-life texts across the whole range, an element's CSV
// and the chart of nuclides' cells and colours.
#include "Fixtures.h"

#include "aplicacion/CartaNuclidos.h"
#include "chemistry/Formula.h"
#include "chemistry/TextoFormula.h"
#include "data/Conversiones.h"
#include "data/Isotopos.h"
#include "data/UnitLista.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <string>

using namespace crisolan;

namespace {

constexpr double kAnio = 365.2422 * 86400.0;

const TablaIsotopos& enviada() {
    static const TablaIsotopos tabla = leerIsotopos(CRISOLAN_ISOTOPOS_PATH);
    return tabla;
}

const Nuclido& nuclido(int z, int a) {
    const Nuclido* n = enviada().buscar(z, a);
    if (!n)
        throw std::runtime_error("no nuclide " + std::to_string(z) + "-" + std::to_string(a));
    return *n;
}

const char* const kFixture =
    "# a comment\n"
    "1\t1\t1.007825\t1e-11\t99.9855\tstable\t\t1/2\t+\n"
    "1\t3\t3.01604928\t8e-11\t\t388781329.3\tB-=100\t1/2\t+\n"
    "6\t21\t21.049#\t0.00064\t\t\tn?\t1/2#\t+\r\n"
    "92\t238\t238.0507869\t1.6e-06\t99.2742\t1.408385611e+17\tA=100;SF;2B-~"
    "2.2;B+<0.1\t0\t\n";

} // namespace

TEST(IsotoposEnviados, EveryNuclideOfEveryElementIsThereOnce) {
    EXPECT_EQ(enviada().todos().size(), 3557u);
    for (int z = 1; z <= 118; ++z)
        EXPECT_FALSE(enviada().de(z).empty()) << z;
    EXPECT_EQ(enviada().nMaximo(), 177);
}

TEST(IsotoposEnviados, AbundancesAddUpAndGiveTheStandardAtomicWeight) {
    auto lista = std::make_unique<TipoLista>();
    LlenarLista(*lista, CRISOLAN_DAT_PATH);
    const TablaMasas masas(*lista);
    int elementosNaturales = 0;
    for (int z = 1; z <= 118; ++z) {
        double total = 0, suma = 0;
        for (const Nuclido* n : enviada().de(z))
            if (n->natural) {
                total += n->abundancia;
                suma += n->abundancia * n->masa;
            }
        if (total == 0)
            continue;
        ++elementosNaturales;
        // The source's rounding; tantalum's 0.012 % of Ta-180m, an isomer, is not listed.
        EXPECT_NEAR(total, 100, 0.02) << z;
        const double media = suma / total;
        const ElementoFormula& e = masas[static_cast<std::size_t>(z - 1)];
        ASSERT_TRUE(e.conPeso && !e.numeroMasico) << z;
        if (z == 3) // an interval in IUPAC's table: [6.938, 6.997]
            EXPECT_TRUE(media >= 6.938 && media <= 6.997) << media;
        else
            EXPECT_NEAR(media / e.peso, 1, 5e-4) << z << ": " << media << " against " << e.peso;
    }
    EXPECT_EQ(elementosNaturales, 84);
}

TEST(IsotoposEnviados, DecayIntensitiesAreSaneAndStableNuclidesDoNotDecay) {
    int estables = 0;
    for (const Nuclido& n : enviada().todos()) {
        for (const ModoDesintegracion& m : n.modos) {
            EXPECT_GE(m.intensidad, 0) << nombreNuclido(n);
            EXPECT_LE(m.intensidad, 100) << nombreNuclido(n);
            if (n.vida == Vida::Estable) {
                EXPECT_FALSE(m.observado) << nombreNuclido(n) << " " << m.modo;
            }
        }
        if (n.vida == Vida::Estable) {
            ++estables;
            EXPECT_TRUE(n.natural) << nombreNuclido(n);
        }
    }
    EXPECT_GT(estables, 240);
    // Small intensities keep their power of ten: U-238's fission, Pu-241's upper limit.
    const Nuclido& u238 = nuclido(92, 238);
    ASSERT_GE(u238.modos.size(), 2u);
    EXPECT_EQ(u238.modos[1].modo, "SF");
    EXPECT_EQ(u238.modos[1].relacion, '=');
    EXPECT_DOUBLE_EQ(u238.modos[1].intensidad, 5.44e-5);
    EXPECT_NE(textoModos(nuclido(94, 241)).find("SF <2.4\u00D710\u207B\u00B9\u2074 %"),
              std::string::npos);
    EXPECT_NE(textoModos(nuclido(92, 238), ',').find("SF 5,44\u00D710\u207B\u2075 %"),
              std::string::npos);
}

TEST(IsotoposEnviados, KnownNuclidesReadRight) {
    struct Caso {
        int z, a;
        double anios;
        const char* modo;
        const char* texto;
    };
    const Caso casos[] = {
        {6, 14, 5700, "B-", "5700 y"},
        {27, 60, 5.2714, "B-", "5.27 y"},
        {92, 238, 4.463e9, "A", "4.46 Gy"}, // NUBASE2020; earlier evaluations 4.468
        {1, 3, 12.32, "B-", "12.3 y"},
    };
    for (const Caso& c : casos) {
        const Nuclido& n = nuclido(c.z, c.a);
        ASSERT_EQ(n.vida, Vida::Medida) << c.texto;
        EXPECT_NEAR(n.segundos / kAnio, c.anios, c.anios * 1e-4) << c.texto;
        EXPECT_EQ(n.modos.front().modo, c.modo) << c.texto;
        EXPECT_EQ(textoVidaMedia(n), c.texto);
    }
    EXPECT_NEAR(nuclido(92, 238).abundancia, 99.27, 0.005);
    EXPECT_EQ(modoPrincipal(nuclido(92, 238)), Desintegracion::Alfa);
    // Delayed emissions are named after the beta decay they follow; direct ones are not.
    EXPECT_NE(textoModos(nuclido(3, 11))
                  .find("\u03B2\u2212"
                        "2n 4.1 %"),
              std::string::npos);
    EXPECT_EQ(textoModos(nuclido(26, 45)),
              "2p 70 %; \u03B2+ 30 %; \u03B2+p 18.9 %; \u03B2+2p 7.8 %");
    EXPECT_EQ(grupoDeModo("24Ne+26Ne"), Desintegracion::Cumulo);
    EXPECT_EQ(textoEspin(nuclido(38, 93)), "5/2+");
    EXPECT_EQ(textoEspin(nuclido(77, 192)), "4+");
    EXPECT_EQ(nuclido(52, 123).vida, Vida::Estable);
    EXPECT_EQ(textoMasaNuclido(nuclido(26, 45)), "45.015467#");
    EXPECT_EQ(textoEspin(nuclido(26, 45)), "3/2+#");
    for (const Nuclido* n : enviada().de(43))
        EXPECT_NE(n->vida, Vida::Estable) << nombreNuclido(*n);
    EXPECT_EQ(nuclido(26, 56).vida, Vida::Estable);
    EXPECT_NEAR(nuclido(1, 2).masa, 2.01410, 1e-5);
}

TEST(LectorIsotopos, ReadsEveryFieldOfAFixture) {
    const TablaIsotopos t = leerIsotoposDeTexto(kFixture, "fixture.dat");
    ASSERT_EQ(t.todos().size(), 4u);
    EXPECT_EQ(t.de(1).size(), 2u);
    EXPECT_TRUE(t.de(2).empty());
    EXPECT_EQ(t.buscar(1, 2), nullptr);

    const Nuclido& h1 = *t.buscar(1, 1);
    EXPECT_TRUE(h1.natural);
    EXPECT_DOUBLE_EQ(h1.abundancia, 99.9855);
    EXPECT_EQ(h1.vida, Vida::Estable);
    EXPECT_EQ(textoEspin(h1), "1/2+");
    EXPECT_FALSE(h1.masaEstimada || h1.espinEstimado);
    EXPECT_EQ(textoMasaNuclido(h1, ','), "1,007825");

    const Nuclido& c21 = *t.buscar(6, 21);
    EXPECT_EQ(c21.vida, Vida::Desconocida);
    EXPECT_EQ(textoVidaMedia(c21), "");
    ASSERT_EQ(c21.modos.size(), 1u);
    EXPECT_FALSE(c21.modos[0].observado);
    EXPECT_EQ(c21.n(), 15);
    // Estimates keep their mark, and the number reads without it.
    EXPECT_TRUE(c21.masaEstimada && c21.espinEstimado);
    EXPECT_DOUBLE_EQ(c21.masa, 21.049);
    EXPECT_EQ(textoMasaNuclido(c21), "21.049#");
    EXPECT_EQ(textoEspin(c21), "1/2+#");
    // Candidate spins: a parity they share follows them; differing ones stay on each.
    const TablaIsotopos candidatos =
        leerIsotoposDeTexto("13\t35\t34.99976\t7.9e-06\t\t0.0383\tB-=100\t5/2,3/2\t+\n"
                            "15\t40\t39.99126\t9e-06\t\t0.15\tB-=100\t2+,3-\t\n",
                            "candidatos.dat");
    EXPECT_EQ(textoEspin(*candidatos.buscar(13, 35)), "5/2,3/2+");
    EXPECT_EQ(textoEspin(*candidatos.buscar(15, 40)), "2+,3\u2212");

    const Nuclido& u = *t.buscar(92, 238);
    EXPECT_FALSE(u.paridad.size());
    EXPECT_EQ(textoModos(u), "\u03B1 100 %; SF; 2\u03B2\u2212 \u22482.2 %; \u03B2+ <0.1 %");
    EXPECT_EQ(textoModos(c21), "n ?");
    EXPECT_EQ(textoPista(u), "U-238 (Z 92, N 146): half-life 4.46 Gy; decays by "
                             "\u03B1 100 %; SF; 2\u03B2\u2212 \u22482.2 %; \u03B2+ <0.1 %");
}

TEST(LectorIsotopos, ADamagedLineIsNamedWithTheFileAndItsNumber) {
    const std::string bien = "1\t1\t1.0078\t1e-11\t99.9855\tstable\t\t1/2\t+\n";
    struct Caso {
        std::string linea;
        const char* mensaje;
    };
    const Caso casos[] = {
        {"1\t2\t2.014\t1e-11\t0.0145\tstable\t\t1\n", "8 fields where 9 are expected"},
        {"1\t2\t2.0x14\t1e-11\t\tstable\t\t1\t+\n", "bad number '2.0x14' for the atomic mass"},
        {"1\t2\t2.014\t1e-11\t\t-5\t\t1\t+\n", "half-life -5 is not positive"},
        {"119\t300\t300\t1\t\t\t\t\t\n", "unknown element: atomic number 119"},
        {"0\t1\t1.008\t1\t\t\t\t\t\n", "unknown element: atomic number 0"},
        {"1\t1\t1.0078\t1e-11\t\t\t\t\t\n", "H-1 is there twice (also on line 2)"},
        {"1\t0\t1\t1\t\t\t\t\t\n", "mass number 0 is impossible for Z = 1"},
        {"1\t2\t2.014\t1e-11\t\t1\tB-=150\t1\t+\n", "decay intensity 150 out of range"},
        {"1\t2\t2.014\t1e-11\t\t1\tB-;;A\t1\t+\n", "bad decay mode ''"},
        {"1\t2\t2.014\t1e-11\t101\t\t\t1\t+\n", "abundance 101 out of range"},
        {"1\t2\t2.014\t1e-11\t\t1e100\t\t1\t+\n",
         "half-life 1e100 s is outside 1e-30 s to 1e+40 s"},
        {"1\t2\t2.014\t1e-11\t\t1e-100\t\t1\t+\n",
         "half-life 1e-100 s is outside 1e-30 s to 1e+40 s"},
        // Text fields reach the page and the CSV: no control character, nothing but UTF-8.
        {"1\t2\t2.014\t1e-11\t\tstable\t\t1\x1b]0;x\t+\n", "a control character (byte 27)"},
        {"1\t2\t2.014\t1e-11\t\tstable\t\t1\xc2\x85\t+\n", "a control character (byte 27)"},
        {"1\t2\t2.014\t1e-11\t\tstable\t\t\xff/2\t+\n",
         "not UTF-8 text (byte 26); the file must be saved as UTF-8, not in another encoding "
         "such as Windows-1252"},
    };
    for (const Caso& c : casos) {
        try {
            leerIsotoposDeTexto("# header\n" + bien + c.linea, "fixture.dat");
            ADD_FAILURE() << "accepted: " << c.linea;
        } catch (const EFormatoDatos& e) {
            EXPECT_EQ(std::string(e.what()), std::string("fixture.dat, line 3: ") + c.mensaje)
                << c.linea;
        }
    }
    EXPECT_THROW(leerIsotoposDeTexto("2\t4\t4.0026\t1e-10\t100\tstable\t\t0\t+\n" + bien, "f"),
                 EFormatoDatos);
    EXPECT_THROW(leerIsotoposDeTexto("# nothing\n", "f"), EFormatoDatos);
}

TEST(LectorIsotopos, AFileIsFoundBesideTheDataFileAndAMissingOneIsAnError) {
    EXPECT_EQ(archivoIsotopos("crisolan.dat"), "crisolan-isotopes.dat");
    EXPECT_EQ(archivoIsotopos("/usr/share/crisolan/crisolan.dat"),
              "/usr/share/crisolan/crisolan-isotopes.dat");
    {
        std::ofstream f("roto.dat", std::ios::binary);
        f << kFixture << "26\t56\n";
    }
    try {
        leerIsotopos("roto.dat");
        ADD_FAILURE() << "a short line was accepted";
    } catch (const EFormatoDatos& e) {
        EXPECT_EQ(std::string(e.what()), "roto.dat, line 6: 2 fields where 9 are expected");
    }
    EXPECT_THROW(leerIsotopos("no-such-file.dat"), EInOutError);
}

TEST(TextoVidaMedia, HumanUnitsFromYoctosecondsToYottayears) {
    const std::map<double, std::string> casos = {
        {1.5e-24, "1.5 ys"},
        {3.5e-21, "3.5 zs"},
        {4e-25, "0.4 ys"},
        {2.2e-18, "2.2 as"},
        {7.5e-12, "7.5 ps"},
        {1.4e-3, "1.4 ms"},
        {9.9996e-4, "1 ms"}, // rounding reaches the next unit
        {19.3011, "19.3 s"},
        {59.999, "1 min"},
        {1220.412, "20.3 min"},
        {3 * 3600.0, "3 h"},
        {2.5 * 86400, "2.5 d"},
        {5.2714 * kAnio, "5.27 y"},
        {5700 * kAnio, "5700 y"},
        {24110 * kAnio, "24100 y"},
        {4.463e9 * kAnio, "4.46 Gy"},
        {2.18e21 * kAnio, "2.18 Zy"},
        {2.25e24 * kAnio, "2.25 Yy"},
        {791e24 * kAnio, "791 Yy"},
    };
    for (const auto& [segundos, texto] : casos)
        EXPECT_EQ(textoSegundos(segundos), texto) << segundos;
    EXPECT_EQ(textoSegundos(5.2714 * kAnio, ','), "5,27 y");
    EXPECT_EQ(textoSegundos(0), "");
}

// Any double at all, however far outside the file's range: the text holds only what was
// formatted (a number and a unit that give the value back), and nothing is undefined on the
// way (the sanitizer build checks that).
TEST(TextoVidaMedia, EveryDoubleGivesItsValueOrNothing) {
    const std::map<std::string, double> unidades = {
        {"ys", 1e-24},        {"zs", 1e-21},        {"as", 1e-18},
        {"fs", 1e-15},        {"ps", 1e-12},        {"ns", 1e-9},
        {"\u00B5s", 1e-6},    {"ms", 1e-3},         {"s", 1},
        {"min", 60},          {"h", 3600},          {"d", 86400},
        {"y", kAnio},         {"My", 1e6 * kAnio},  {"Gy", 1e9 * kAnio},
        {"Ty", 1e12 * kAnio}, {"Py", 1e15 * kAnio}, {"Ey", 1e18 * kAnio},
        {"Zy", 1e21 * kAnio}, {"Yy", 1e24 * kAnio},
    };
    using limites = std::numeric_limits<double>;
    std::vector<double> valores = {limites::denorm_min(), 1e-310,  limites::min(),
                                   limites::max(),        1.5e-24, 9.9996e-4};
    for (int e = -308; e <= 308; ++e)
        for (const double m : {1.0, 3.337, 9.996})
            if (std::isfinite(m * std::pow(10.0, e)))
                valores.push_back(m * std::pow(10.0, e));
    for (const double v : valores) {
        const std::string texto = textoSegundos(v);
        const std::size_t blanco = texto.find(' ');
        ASSERT_NE(blanco, std::string::npos) << v;
        const std::string numero = texto.substr(0, blanco);
        ASSERT_EQ(numero.find_first_not_of("0123456789.e+-"), std::string::npos) << texto;
        const auto unidad = unidades.find(texto.substr(blanco + 1));
        ASSERT_NE(unidad, unidades.end()) << texto;
        char* fin = nullptr;
        const double leido = std::strtod(numero.c_str(), &fin);
        ASSERT_EQ(*fin, '\0') << texto;
        // Three significant digits: half a unit of the third one at most.
        EXPECT_NEAR(leido / (v / unidad->second), 1, 0.006) << texto << " for " << v;
        EXPECT_LE(texto.size(), 16u) << texto;
    }
    for (const double v : {0.0, -0.0, -1.0, -limites::max(), limites::infinity(),
                           -limites::infinity(), limites::quiet_NaN()})
        EXPECT_EQ(textoSegundos(v), "") << v;
    EXPECT_EQ(textoSegundos(1e300), "3.17e+268 Yy");
    EXPECT_EQ(textoSegundos(1e300, ','), "3,17e+268 Yy");
    EXPECT_EQ(textoSegundos(1e-300), "1e-276 ys");
}

TEST(CsvIsotopos, NaturalNuclidesFirstThenByMassNumberWithDecimalPoints) {
    fijarSeparadorDecimal(',');
    const std::string csv = csvIsotopos(enviada(), 26, "\n");
    fijarSeparadorDecimal('.');
    std::vector<std::string> lineas;
    for (std::size_t i = 0, fin; (fin = csv.find('\n', i)) != std::string::npos; i = fin + 1)
        lineas.push_back(csv.substr(i, fin - i));
    ASSERT_EQ(lineas.size(), 1 + enviada().de(26).size());
    EXPECT_EQ(lineas[0], "Nuclide,Z,N,A,Atomic mass (u),Mass uncertainty (u),Mass estimated,"
                         "Natural abundance (%),Half-life (s),Half-life,Decay modes,"
                         "Spin and parity");
    EXPECT_EQ(lineas[1].rfind("Fe-54,26,28,54,53.939", 0), 0u) << lineas[1];
    EXPECT_EQ(lineas[2].rfind("Fe-56,26,30,56,55.934", 0), 0u) << lineas[2];
    EXPECT_NE(lineas[2].find(",,91.754,,stable,,0+"), std::string::npos) << lineas[2];
    // Fe-45's mass is extrapolated and its spin from systematics.
    const auto fe45 = std::find_if(lineas.begin(), lineas.end(),
                                   [](const std::string& l) { return l.rfind("Fe-45,", 0) == 0; });
    ASSERT_NE(fe45, lineas.end());
    EXPECT_NE(fe45->find(",45.015467,0.000304,yes,"), std::string::npos) << *fe45;
    EXPECT_NE(fe45->find(",3/2+#"), std::string::npos) << *fe45;
    EXPECT_EQ(lineas[4].rfind("Fe-58,", 0), 0u);
    EXPECT_EQ(lineas[5].rfind("Fe-45,", 0), 0u);
    const auto fe60 = std::find_if(lineas.begin(), lineas.end(),
                                   [](const std::string& l) { return l.rfind("Fe-60,", 0) == 0; });
    ASSERT_NE(fe60, lineas.end());
    EXPECT_NE(fe60->find(",2.62 My,\u03B2\u2212 100 %,0+"), std::string::npos) << *fe60;
    EXPECT_EQ(csvIsotopos(enviada(), 119), csvIsotopos(enviada(), 0));
}

TEST(CartaNuclidos, CellsPointsAndVisibleRangeAgree) {
    const VistaCarta v{10, 5, 7};
    const RectanguloCarta c = celdaCarta(v, 33, 27); // Co-60
    EXPECT_DOUBLE_EQ(c.x, 5 + 330);
    EXPECT_DOUBLE_EQ(c.y, 7 + (118 - 27) * 10);
    EXPECT_DOUBLE_EQ(c.ancho, 10);
    int n = -1, z = -1;
    ASSERT_TRUE(nuclidoEnPunto(v, c.x + 9.9, c.y + 0.1, n, z));
    EXPECT_EQ(n, 33);
    EXPECT_EQ(z, 27);
    EXPECT_FALSE(nuclidoEnPunto(v, 4, 100, n, z));
    EXPECT_FALSE(nuclidoEnPunto(v, 100, 7 + 119 * 10 + 1, n, z));

    const RangoCarta todo = rangoVisible(vistaCompleta(800, 600), 800, 600);
    EXPECT_EQ(todo.nMin, 0);
    EXPECT_EQ(todo.nMax, 177);
    EXPECT_EQ(todo.zMin, 0);
    EXPECT_EQ(todo.zMax, 118);
    // Zoomed on the light nuclides: the bottom left corner only.
    const VistaCarta cerca{40, 0, 600 - 119 * 40.0};
    const RangoCarta r = rangoVisible(cerca, 410, 600);
    EXPECT_EQ(r.nMin, 0);
    EXPECT_EQ(r.nMax, 10);
    EXPECT_EQ(r.zMin, 0);
    EXPECT_EQ(r.zMax, 14);
    const RangoCarta nada = rangoVisible(VistaCarta{10, 5000, 0}, 400, 600);
    EXPECT_GT(nada.nMin, nada.nMax);

    // Zooming keeps the nuclide under the pointer where it was.
    const VistaCarta w = ampliar(v, 2, c.x + 5, c.y + 5);
    EXPECT_DOUBLE_EQ(w.lado, 20);
    ASSERT_TRUE(nuclidoEnPunto(w, c.x + 5, c.y + 5, n, z));
    EXPECT_EQ(n, 33);
    EXPECT_EQ(z, 27);
    EXPECT_DOUBLE_EQ(ampliar(v, 1000, 0, 0).lado, kLadoMaximo);
    EXPECT_DOUBLE_EQ(ampliar(v, 0.001, 0, 0).lado, kLadoMinimo);
}

TEST(CartaNuclidos, ColoursByHalfLifeAndByMainDecayMode) {
    const Nuclido& co60 = nuclido(27, 60);
    EXPECT_EQ(colorNuclido(co60, ColoreadoCarta::Desintegracion), (ColorRGB{0, 114, 178}));
    EXPECT_EQ(colorNuclido(nuclido(26, 56), ColoreadoCarta::VidaMedia), kColorEstable);
    EXPECT_EQ(colorNuclido(nuclido(26, 56), ColoreadoCarta::Desintegracion), kColorEstable);
    EXPECT_EQ(colorNuclido(nuclido(92, 238), ColoreadoCarta::Desintegracion),
              (ColorRGB{240, 228, 66}));
    // Co-60's 5.27 y on the log scale from 1 ns to 1e17 s.
    const double t = (std::log10(co60.segundos) + 9) / 26;
    EXPECT_EQ(colorNuclido(co60, ColoreadoCarta::VidaMedia), colorSecuencial(1 - t));
    // Shorter lives are lighter, so that the longest stay apart from the stable black.
    EXPECT_GT(luminancia(colorVidaMedia(1e-6)), luminancia(colorVidaMedia(1e6)));
    EXPECT_GT(contraste(colorVidaMedia(1e30), kColorEstable), 1.3);
    EXPECT_EQ(colorVidaMedia(1e-30), colorVidaMedia(kVidaCorta));

    // Every decay group has a colour of its own, and the legend names them all.
    const auto leyenda = leyendaCarta(ColoreadoCarta::Desintegracion);
    ASSERT_EQ(leyenda.size(), std::size_t(kDesintegraciones));
    for (std::size_t i = 0; i < leyenda.size(); ++i)
        for (std::size_t j = i + 1; j < leyenda.size(); ++j)
            EXPECT_NE(leyenda[i].color, leyenda[j].color) << leyenda[i].texto;
    const auto vidas = leyendaCarta(ColoreadoCarta::VidaMedia);
    EXPECT_EQ(vidas.front().texto, "stable");
    EXPECT_EQ(vidas.back().texto, "unknown");
}

TEST(CartaNuclidos, DecayModesFallIntoTheirGroups) {
    const std::map<std::string, Desintegracion> casos = {
        {"B-", Desintegracion::BetaMenos},
        {"B-n", Desintegracion::BetaMenos},
        {"2B-", Desintegracion::BetaMenos},
        {"B+", Desintegracion::BetaMas},
        {"EC", Desintegracion::BetaMas},
        {"e+", Desintegracion::BetaMas},
        {"B+p", Desintegracion::BetaMas},
        {"A", Desintegracion::Alfa},
        {"SF", Desintegracion::FisionEspontanea},
        {"2p", Desintegracion::Proton},
        {"p", Desintegracion::Proton},
        {"3n", Desintegracion::Neutron},
        {"24Ne", Desintegracion::Cumulo},
        {"14C", Desintegracion::Cumulo},
        {"IT", Desintegracion::Desconocida},
    };
    for (const auto& [modo, grupo] : casos)
        EXPECT_EQ(grupoDeModo(modo), grupo) << modo;
    int conocidos = 0;
    for (const Nuclido& n : enviada().todos())
        conocidos += modoPrincipal(n) != Desintegracion::Desconocida;
    EXPECT_GT(conocidos, 3400);
}

TEST(FormulaIsotopos, SingleNuclidesUseTheirOwnAtomicMass) {
    auto lista = std::make_unique<TipoLista>();
    LlenarLista(*lista, CRISOLAN_DAT_PATH);
    TablaMasas masas(*lista);
    masas.fijarMasasNuclidos([](int z, int a) {
        const Nuclido* n = enviada().buscar(z, a);
        return n ? n->masa : std::nan("");
    });
    masas.fijarPesosMononuclidicos([](int z) { return z == 9 ? nuclido(9, 19).masa : NAN; });
    const double o = 15.999, c13 = nuclido(6, 13).masa, d = nuclido(1, 2).masa;
    const struct {
        const char* formula;
        double masa;
        std::vector<std::string> simbolos;
    } casos[] = {
        {"D2O", 2 * 2.01410 + o, {"D", "O"}},
        {"[13C]O2", 13.00335 + 2 * o, {"13C", "O"}},
        {"[2H]2O", 2 * d + o, {"D", "O"}},
        {"HDO", 1.008 + d + o, {"H", "D", "O"}},
        {"T2", 2 * nuclido(1, 3).masa, {"T"}},
        {"[13C]H4", c13 + 4 * 1.008, {"13C", "H"}},
        {"[235U]F6", nuclido(92, 235).masa + 6 * nuclido(9, 19).masa, {"235U", "F"}},
        {"C[13C]H3", 12.011 + c13 + 3 * 1.008, {"C", "13C", "H"}},
        {"K4[Fe(CN)6]", 4 * 39.098 + 55.845 + 6 * (12.011 + 14.007), {"K", "Fe", "C", "N"}},
        {"Ti", 47.867, {"Ti"}},
    };
    for (const auto& caso : casos) {
        const Composicion c = calcularComposicion(caso.formula, masas);
        ASSERT_TRUE(c.valida) << caso.formula << ": " << c.error.mensaje;
        EXPECT_NEAR(c.masaMolar, caso.masa, 1e-4) << caso.formula;
        EXPECT_FALSE(c.sinPesoEstandar) << caso.formula;
        std::vector<std::string> simbolos;
        for (const FilaComposicion& f : c.filas)
            simbolos.push_back(simboloFila(masas, f.elemento, f.masico));
        EXPECT_EQ(simbolos, caso.simbolos) << caso.formula;
    }

    const struct {
        const char* formula;
        std::size_t posicion;
        const char* mensaje;
    } errores[] = {
        {"H2[99C]O", 3, "unknown nuclide '99C' at 3"},
        {"[13C", 5, "expected ']' at 5"},
        {"[13Xx]", 1, "unknown element 'Xx' at 1"},
        {"[13]O", 4, "expected an element symbol at 4"},
        {"[2D]", 1, "unknown element 'D' at 1"},
    };
    for (const auto& e : errores) {
        const Composicion c = calcularComposicion(e.formula, masas);
        ASSERT_FALSE(c.valida) << e.formula;
        EXPECT_EQ(c.error.posicion, e.posicion) << e.formula;
        EXPECT_EQ(c.error.mensaje, e.mensaje) << e.formula;
    }
    // Six fluorines carry the digits of F-19's mass, not those of the abridged 18.998.
    EXPECT_NE(respuestaMasa("[235U]F6", masas).texto.find("Molar mass: 349.034 g/mol"),
              std::string::npos);
    // A mononuclidic weight that cannot be read, or that disagrees with the table's, leaves
    // the table's.
    masas.fijarPesosMononuclidicos([](int z) { return z == 9 ? 19.5 : NAN; });
    EXPECT_NEAR(calcularComposicion("F2", masas).masaMolar, 2 * 18.998, 1e-9);
    masas.fijarPesosMononuclidicos([](int) -> double { throw EFormatoDatos("f, line 2: bad"); });
    EXPECT_NEAR(calcularComposicion("F2", masas).masaMolar, 2 * 18.998, 1e-9);
    // Without nuclide data a nuclide is unknown, and unreadable data is said so.
    const TablaMasas sinDatos(*lista);
    EXPECT_EQ(calcularComposicion("D2O", sinDatos).error.mensaje, "unknown nuclide 'D' at 1");
    masas.fijarMasasNuclidos([](int, int) -> double { throw EFormatoDatos("f, line 2: bad"); });
    EXPECT_EQ(calcularComposicion("O[18O]", masas).error.mensaje,
              "no nuclide data for '18O' at 2: f, line 2: bad");
}
