// SPDX-License-Identifier: GPL-3.0-or-later
// The units a user chooses: the exact conversions both ways, the rounding of a value text to
// the digits it carries, the choice as text, and the answers that follow a choice (the card,
// the ranking, the legend, the search).
#include "Fixtures.h"

#include "aplicacion/Busqueda.h"
#include "aplicacion/Coloreado.h"
#include "aplicacion/Ficha.h"
#include "aplicacion/Ranking.h"
#include "aplicacion/Tendencias.h"
#include "data/PropiedadesExtra.h"
#include "data/Unidades.h"

#include <gtest/gtest.h>

using namespace crisolan;
using fixtures::ConSeparador;
using T = UnidadTemperatura;
using E = UnidadEnergia;
using L = UnidadLongitud;

namespace {

// Builds a choice from the units a test cares about; the rest stay at Datos, the unit the value is
// stored in. Each constant below thus changes one quantity, and a wrong conversion of another one
// would show.
EleccionUnidades con(T t, E e = E::Datos, L l = L::Datos, UnidadesRaras r = UnidadesRaras::Datos) {
    return {t, e, l, r};
}

const EleccionUnidades kKelvin = con(T::Kelvin);
const EleccionUnidades kCelsius = con(T::Celsius);
const EleccionUnidades kFahrenheit = con(T::Fahrenheit);
const EleccionUnidades kElectronvoltio = con(T::Datos, E::Electronvoltio);
const EleccionUnidades kKilojulio = con(T::Datos, E::KilojulioMol);
const EleccionUnidades kPicometro = con(T::Datos, E::Datos, L::Picometro);
const EleccionUnidades kAngstrom = con(T::Datos, E::Datos, L::Angstrom);
const EleccionUnidades kNanometro = con(T::Datos, E::Datos, L::Nanometro);
const EleccionUnidades kSI = con(T::Datos, E::Datos, L::Datos, UnidadesRaras::SI);

// Sets the process-wide choice for one test and puts it back.
class ConEleccion {
public:
    // The choice is global to the process, so two of these alive at once would disturb each other:
    // the inner one's end would also cancel the outer one's choice.
    explicit ConEleccion(const EleccionUnidades& e) { fijarEleccionUnidades(e); }
    // Goes back to the stored units, not to a remembered earlier choice. Being in the destructor,
    // it also happens when an ASSERT leaves the test early.
    ~ConEleccion() { fijarEleccionUnidades({}); }
    // A copy would reset the choice at its own end, while the original was still meant to hold it.
    ConEleccion(const ConEleccion&) = delete;
    ConEleccion& operator=(const ConEleccion&) = delete;
};

// The shipped table, read once at the first call and shared by the tests. It stays in
// atomic-number order, so tabla()[26] is iron; code that sorts works on a copy.
const TipoLista& tabla() {
    static const TipoLista t = [] {
        TipoLista l;
        LlenarLista(l, CRISOLAN_DAT_PATH);
        return l;
    }();
    return t;
}

} // namespace

// Checks the plain arithmetic, before any rounding to digits: stored to shown, shown back to
// stored, and the unit's name.
TEST(Unidades, EachQuantityConvertsExactlyBothWays) {
    // guardado is in the unit datos and mostrado in unidad. 1538 °C + 273.15 gives 1811.15 K, 100
    // °C × 1.8 + 32 gives 212 °F, and 204 pm / 100 gives 2.04 Å. A potential in V counts as the
    // same number of eV, and 1 eV is 96.48533212 kJ/mol. For expansion and modulus the SI unit has
    // the same size as the stored one, so only its name changes.
    const struct {
        Magnitud magnitud;
        const char* datos;
        EleccionUnidades eleccion;
        double guardado;
        double mostrado;
        const char* unidad;
    } kCasos[] = {
        {Magnitud::Temperatura, "\u00b0C", kKelvin, 1538, 1811.15, "K"},
        {Magnitud::Temperatura, "\u00b0C", kCelsius, -38.83, -38.83, "\u00b0C"},
        {Magnitud::Temperatura, "\u00b0C", kFahrenheit, 100, 212, "\u00b0F"},
        {Magnitud::Temperatura, "\u00b0C", kFahrenheit, -40, -40, "\u00b0F"},
        {Magnitud::Temperatura, "K", kCelsius, 0, -273.15, "\u00b0C"},
        {Magnitud::Temperatura, "K", kFahrenheit, 0, -459.67, "\u00b0F"},
        {Magnitud::Temperatura, "K", kFahrenheit, 373.15, 212, "\u00b0F"},
        {Magnitud::Temperatura, "K", kKelvin, 9340.15, 9340.15, "K"},
        {Magnitud::Energia, "V", kKilojulio, 1, 96.48533212, "kJ/mol"},
        {Magnitud::Energia, "eV", kKilojulio, 7.902, 7.902 * 96.48533212, "kJ/mol"},
        {Magnitud::Energia, "V", kElectronvoltio, 13.598, 13.598, "eV"},
        {Magnitud::Longitud, "\u00c5", kPicometro, 1.4, 140, "pm"},
        {Magnitud::Longitud, "\u00c5", kNanometro, 1.4, 0.14, "nm"},
        {Magnitud::Longitud, "pm", kAngstrom, 204, 2.04, "\u00c5"},
        {Magnitud::Longitud, "pm", kNanometro, 204, 0.204, "nm"},
        {Magnitud::Expansion, "10E-6/K", kSI, 11.8, 11.8, "\u00b5m/(m\u00b7K)"},
        {Magnitud::Modulo, "10\u00b3 MPa", kSI, 211, 211, "GPa"},
        // As stored: nothing changes, not even the unit's writing.
        {Magnitud::Temperatura, "\u00b0C", {}, 1538, 1538, "\u00b0C"},
        {Magnitud::Energia, "V", {}, 7.902, 7.902, "V"},
        {Magnitud::Modulo, "10\u00b3 MPa", {}, 211, 211, "10\u00b3 MPa"},
        // A choice of another quantity leaves the value alone.
        {Magnitud::Longitud, "\u00c5", kKilojulio, 1.4, 1.4, "\u00c5"},
        {Magnitud::Ninguna, "g/cm\u00b3", con(T::Kelvin, E::KilojulioMol, L::Nanometro), 7.874,
         7.874, "g/cm\u00b3"},
    };
    for (const auto& c : kCasos) {
        const std::string caso = std::string(c.datos) + " -> " + c.unidad;
        // The margin of 1e-9 allows for the last bits of double arithmetic and is far below any
        // digit the data carry.
        EXPECT_NEAR(aUnidadMostrada(c.guardado, c.magnitud, c.datos, c.eleccion), c.mostrado, 1e-9)
            << caso;
        // The way back matters to the search, where a number typed in the chosen unit has to be
        // compared with stored values.
        EXPECT_NEAR(aUnidadDatos(c.mostrado, c.magnitud, c.datos, c.eleccion), c.guardado, 1e-9)
            << caso;
        EXPECT_EQ(unidadMostrada(c.magnitud, c.datos, c.eleccion), c.unidad) << caso;
    }
}

// Adds nothing to its base; it gives these tests a suite of their own, to be run once for each
// decimal separator.
class TextosEnUnidad : public ConSeparador {};

// Where the test above checks numbers, this one checks the text a user reads: how many digits
// survive, and what becomes of "~", remarks and a written unit.
TEST_P(TextosEnUnidad, KeepTheDigitsTheSourceCarriesAndWhatStandsAroundTheNumber) {
    // Multiplying keeps the count of significant digits: 7.902 V × 96.485 is 762.43 and shows as
    // 762.4, four digits as before. Moving the zero point keeps the decimal places: 0.95 K is
    // -272.20 °C. In 273.1 K the exact result is -0.05, halfway, and goes to -0.1; -17.78 °C is
    // -0.004 °F and shows as 0.00, without a minus sign.
    const struct {
        const char* texto;
        Magnitud magnitud;
        const char* datos;
        // A unit written in the text changes only when it stands whole: "1.4 p" is not pm, and the
        // Å that begins "Ångström" is part of a longer word, so both stay while the number is
        // converted.
        EleccionUnidades eleccion;
        // Output stops at 15 significant digits, as many as a double surely holds: 1E-400 K reads
        // as 0 and gives -273.150000000000. A very large or small result keeps an exponent, as
        // 1.5E-7 Å gives 1.5E-8 nm, while 1.5E-2 Å becomes a plain 1.5 pm.
        const char* mostrado;
    } kCasos[] = {
        // A factor keeps the significant digits.
        {"7.902", Magnitud::Energia, "V", kKilojulio, "762.4"},
        {"13.598", Magnitud::Energia, "V", kKilojulio, "1312.0"},
        {"24.587", Magnitud::Energia, "V", kKilojulio, "2372.3"},
        {"0.25", Magnitud::Longitud, "\u00c5", kPicometro, "25"},
        {"1.32", Magnitud::Longitud, "\u00c5", kNanometro, "0.132"},
        {"120", Magnitud::Longitud, "pm", kAngstrom, "1.20"},
        {"0.0756", Magnitud::Energia, "eV", kKilojulio, "7.29"},
        // More whole digits than the source's: zeros, not invented digits.
        {"98.7", Magnitud::Longitud, "\u00c5", kPicometro, "9870"},
        // A change of zero point keeps the decimal places.
        {"1538", Magnitud::Temperatura, "\u00b0C", kKelvin, "1811"},
        {"-38.83", Magnitud::Temperatura, "\u00b0C", kKelvin, "234.32"},
        {"-38.83", Magnitud::Temperatura, "\u00b0C", kFahrenheit, "-37.89"},
        {"0.95", Magnitud::Temperatura, "K", kCelsius, "-272.20"},
        {"273.15", Magnitud::Temperatura, "K", kCelsius, "0.00"},
        {"273.1", Magnitud::Temperatura, "K", kCelsius, "-0.1"},
        {"-17.78", Magnitud::Temperatura, "\u00b0C", kFahrenheit, "0.00"},
        // Halfway goes away from zero as written, whatever the arithmetic's last bits.
        {"-272.2", Magnitud::Temperatura, "\u00b0C", kKelvin, "1.0"},
        {"9.9955", Magnitud::Longitud, "\u00c5", kNanometro, "0.99955"},
        {"0.10365", Magnitud::Energia, "eV", kKilojulio, "10.001"},
        // "~" and a remark stay where they were.
        {"~340", Magnitud::Energia, "eV", kKilojulio, "~32800"},
        {"~1.5", Magnitud::Longitud, "\u00c5", kPicometro, "~150"},
        {"3642 (sublimes)", Magnitud::Temperatura, "\u00b0C", kFahrenheit, "6588 (sublimes)"},
        {"-259.14 (at 2.5 MPa)", Magnitud::Temperatura, "\u00b0C", kKelvin, "14.01 (at 2.5 MPa)"},
        // A text that writes its unit has it changed too, in its own encoding.
        {"1538 \u00b0C", Magnitud::Temperatura, "\u00b0C", kKelvin, "1811 K"},
        {"1538 \xb0"
         "C (sublimes)",
         Magnitud::Temperatura, "\u00b0C", kFahrenheit,
         "2800 \xb0"
         "F (sublimes)"},
        {"1.4 \u00c5", Magnitud::Longitud, "\u00c5", kPicometro, "140 pm"},
        {"1.4 p", Magnitud::Longitud, "pm", kNanometro, "0.0014 p"},
        {"1.4 \u00c5ngstr\u00f6m", Magnitud::Longitud, "\u00c5", kPicometro,
         "140 \u00c5ngstr\u00f6m"},
        // An exponent counts in the digits carried; hundreds of digits are a double's.
        {"1.5E-2", Magnitud::Longitud, "\u00c5", kPicometro, "1.5"},
        {"2.5E2", Magnitud::Temperatura, "K", kCelsius, "-23"},
        {"1E-400", Magnitud::Temperatura, "K", kCelsius, "-273.150000000000"},
        {"1.5E-7", Magnitud::Longitud, "\u00c5", kNanometro, "1.5E-8"},
        {"51.5E-312", Magnitud::Longitud, "\u00c5", kPicometro, "5.15E-309"},
        {"9.96E20", Magnitud::Longitud, "\u00c5", kPicometro, "9.96E22"},
        {"1.00000000000000000000001", Magnitud::Longitud, "\u00c5", kPicometro, "100.000000000000"},
        // No number, or nothing to convert: the text as it is.
        {"--", Magnitud::Temperatura, "\u00b0C", kKelvin, "--"},
        {"", Magnitud::Energia, "V", kKilojulio, ""},
        {"1.5", Magnitud::Energia, "V", kElectronvoltio, "1.5"},
        {"1538.", Magnitud::Temperatura, "\u00b0C", {}, "1538."},
    };
    // Input and expected text both go through loc, so one table of cases serves for the point and
    // for the comma.
    for (const auto& c : kCasos)
        EXPECT_EQ(textoEnUnidad(loc(c.texto), c.magnitud, c.datos, c.eleccion), loc(c.mostrado))
            << c.texto << " -> " << unidadMostrada(c.magnitud, c.datos, c.eleccion);
}

// Covers texts that always have a point, such as the further properties' values, and the functions
// that give a number instead of a text.
TEST_P(TextosEnUnidad, ATextWithAPointKeepsItWhateverTheSeparator) {
    // These texts do not go through loc: with the comma set, they must still be read and written
    // with a point.
    EXPECT_EQ(textoEnUnidadConPunto("9340.15", Magnitud::Temperatura, "K", kCelsius), "9067.00");
    EXPECT_EQ(textoEnUnidadConPunto("0.151", Magnitud::Energia, "eV", kKilojulio), "14.6");
    // The "~" before the number and the remark after it are passed over.
    const std::optional<double> n = numeroDelTexto(loc("~762.4 (remark)"));
    ASSERT_TRUE(n.has_value());
    EXPECT_DOUBLE_EQ(*n, 762.4);
    EXPECT_FALSE(numeroDelTexto("--").has_value());
    // The figure is the converted number's, whatever follows it in the text.
    EXPECT_EQ(numeroEnUnidad(loc("1.5E5E-7"), Magnitud::Temperatura, "\u00b0C", false, kKelvin),
              150273.0);
    // The number is the rounded one that the text shows, 762.4, not the full product 762.43.
    EXPECT_EQ(numeroEnUnidad(loc("7.902 (remark)"), Magnitud::Energia, "V", false, kKilojulio),
              762.4);
    // The true says that this text has a point whatever the separator; the calls with false read
    // the separator in use.
    EXPECT_EQ(numeroEnUnidad("0.151", Magnitud::Energia, "eV", true, kKilojulio), 14.6);
    EXPECT_EQ(numeroEnUnidad(loc("~1.5"), Magnitud::Energia, "V", false, {}), 1.5);
}

// Each TEST_P above runs twice, once with the point and once with the comma.
INSTANTIATE_TEST_SUITE_P(Separadores, TextosEnUnidad, testing::Values('.', ','),
                         fixtures::nombreSeparador);

// A choice is kept as a line of text, so whatever textoEleccion writes, leerEleccion must read
// back to an equal choice.
TEST(Unidades, TheChoiceReadsBackFromItsTextAndRefusesUnknownNames) {
    const EleccionUnidades kTodas[] = {
        {},
        kKelvin,
        con(T::Fahrenheit, E::KilojulioMol, L::Picometro, UnidadesRaras::SI),
        con(T::Celsius, E::Electronvoltio, L::Angstrom),
        con(T::Datos, E::Datos, L::Nanometro),
    };
    for (const EleccionUnidades& e : kTodas) {
        const auto leida = leerEleccion(textoEleccion(e));
        // An ASSERT, because the next line dereferences the optional.
        ASSERT_TRUE(leida.has_value()) << textoEleccion(e);
        EXPECT_EQ(*leida, e) << textoEleccion(e);
    }
    // Only the chosen units are written; a quantity left as stored adds no name, here the rare
    // units.
    EXPECT_EQ(textoEleccion(con(T::Kelvin, E::KilojulioMol, L::Picometro)), "K,kJ/mol,pm");
    // Case, blanks and the degree sign do not count; a later name overrides an earlier one.
    EXPECT_EQ(leerEleccion(" f , KJ/MOL,A"), con(T::Fahrenheit, E::KilojulioMol, L::Angstrom));
    // Both names are temperatures, so the later one wins and nothing of the first is left.
    EXPECT_EQ(leerEleccion("K,\u00b0C"), kCelsius);
    // "stored" clears what stands before it, which gives the same choice as an empty text.
    EXPECT_EQ(leerEleccion("K,stored"), EleccionUnidades{});
    EXPECT_EQ(leerEleccion(""), EleccionUnidades{});
    // One bad name refuses the whole text instead of keeping the good part: "K," fails for the
    // empty name after the comma. An entirely empty text is accepted as no choice.
    for (const char* malo : {"K,", "kelvin", "K;pm", ",", "J/mol"})
        EXPECT_FALSE(leerEleccion(malo).has_value()) << malo;
}

// No choice is passed to the card's functions here: they take it from the process-wide setting,
// which ConEleccion holds until the test ends.
TEST(Unidades, TheCardAndTheFurtherPropertiesFollowTheChoice) {
    const ConEleccion eleccion(con(T::Fahrenheit, E::KilojulioMol, L::Picometro));
    // Gives a line's value and unit joined by a blank. If the label is not on the card it returns
    // "missing", so the comparison fails and shows why.
    const auto linea = [](const std::vector<Propiedad>& ficha, const std::string& etiqueta) {
        for (const Propiedad& p : ficha)
            if (p.etiqueta == etiqueta)
                return p.valor + " " + p.unidad;
        return std::string("missing");
    };
    const std::vector<Propiedad> hierro = propiedadesElemento(tabla()[26]);
    // 1538 °C is 2800.4 °F, cut to no decimals because the stored text has none.
    EXPECT_EQ(linea(hierro, "Melting point"), "2800 \u00b0F");
    EXPECT_EQ(linea(hierro, "1st Ionization Potential"), "762.4 kJ/mol");
    EXPECT_EQ(linea(hierro, "Atomic radius"), "140 pm");
    EXPECT_EQ(linea(hierro, "Heat of vaporization"), "~340 kJ/mol");
    EXPECT_EQ(linea(hierro, "Density"), "7.874 g/cm\u00b3");
    // The ionic radius is measured as the atomic one is; its remark stays.
    EXPECT_EQ(linea(propiedadesElemento(tabla()[11]), "Ionic radius"), "102 (1+) pm");
    const TablaPropiedades extra = leerPropiedades(CRISOLAN_PROPIEDADES_PATH);
    const std::vector<Propiedad> mas = lineasPropiedadesExtra(extra.de(26));
    // The stored 9340.15 K is 9067 °C and so 16352.6 °F; the second decimal is kept because the
    // source has two.
    EXPECT_EQ(linea(mas, "Critical temperature"), "16352.60 \u00b0F");
    EXPECT_EQ(linea(mas, "Electron affinity"), "14.6 kJ/mol");
    // Already stored in pm, so the figure and the unit stay as they are.
    EXPECT_EQ(linea(mas, "Van der Waals radius"), "204 pm");
}

// The ranking, the chart's text, the trends and the legend must give the same converted figure for
// one element, or two windows would contradict each other.
TEST(Unidades, TheRankingAndTheLegendNameTheChosenUnit) {
    const ConEleccion eleccion(kKilojulio);
    // A copy, because ordenarYListar reorders the table it is given; the shared one must stay in
    // atomic-number order for the lookups by number below.
    TipoLista t = tabla();
    const ItemBuscador& item = *itemDeCampo(&TElemento::EI1);
    const std::vector<FilaRanking> filas = filasRanking(item, t, ordenarYListar(item, t));
    const auto hierro = std::find_if(filas.begin(), filas.end(),
                                     [](const FilaRanking& f) { return f.numero == 26; });
    // An ASSERT, since dereferencing end() in the lines below would be undefined behaviour.
    ASSERT_NE(hierro, filas.end());
    EXPECT_EQ(hierro->unidad, "kJ/mol");
    EXPECT_EQ(hierro->texto, "762.4");
    // The row's number is the rounded one of its text, so a list of values and a list of texts
    // cannot disagree.
    EXPECT_DOUBLE_EQ(hierro->valor, 762.4);
    // Converting keeps the order.
    fijarEleccionUnidades({});
    // A fresh copy, so that this sort starts from the same order as the first one and does not
    // profit from its result.
    TipoLista u = tabla();
    const std::vector<FilaRanking> guardadas = filasRanking(item, u, ordenarYListar(item, u));
    // Equal sizes are required before the loop, which uses one index for both lists.
    ASSERT_EQ(filas.size(), guardadas.size());
    for (std::size_t i = 0; i < filas.size(); ++i)
        EXPECT_EQ(filas[i].numero, guardadas[i].numero) << i;
    // The comparison above needed the stored units; the checks from here on expect kJ/mol again.
    fijarEleccionUnidades(kKilojulio);
    EXPECT_EQ(textoPunto(item, tabla()[26]), "26 Fe Iron: 762.4 kJ/mol");
    // The trends window plots the same rounded figures, and names the unit.
    const TablaPropiedades extra = leerPropiedades(CRISOLAN_PROPIEDADES_PATH);
    const auto& trazables = propiedadesTrazables();
    // at() makes a label that is not found, whose index is negative, end in an exception instead
    // of a read outside the list.
    const PropiedadTrazable& ei1 =
        trazables.at(static_cast<std::size_t>(indicePropiedad("1st Ionization Potential")));
    EXPECT_EQ(unidadTrazable(ei1), "kJ/mol");
    EXPECT_EQ(valorTrazable(ei1, tabla()[26], extra), 762.4);
    const PropiedadTrazable& afinidad =
        trazables.at(static_cast<std::size_t>(indicePropiedad("Electron affinity")));
    // The stored affinity is in eV in the further file: 0.151 × 96.485 is 14.57 and is plotted as
    // 14.6, with the three digits of its source.
    EXPECT_EQ(valorTrazable(afinidad, tabla()[26], extra), 14.6);

    const Coloreado c = colorear(ModoColor::Propiedad, tabla(), item, 298.15);
    EXPECT_EQ(c.leyenda.unidad, "kJ/mol");
    fijarEleccionUnidades({});
    // The same colouring in stored units, to compare with. Colours rest on where a value lies
    // between the ends, which a change of unit must not move.
    const Coloreado guardado = colorear(ModoColor::Propiedad, tabla(), item, 298.15);
    EXPECT_EQ(guardado.leyenda.unidad, "V");
    // The colours stay; the legend's ends are told in kJ/mol.
    EXPECT_EQ(c.fichas[26].fondo, guardado.fichas[26].fondo);
    // The legend's ends are read back from text that may be rounded, hence the wide margin of 5
    // kJ/mol on a value above two thousand.
    EXPECT_NEAR(std::stod(c.leyenda.maximo), std::stod(guardado.leyenda.maximo) * 96.485, 5);
}

TEST(Unidades, TheStateLegendTellsTheTemperatureInTheChosenUnit) {
    const ItemBuscador& item = *itemDeCampo(&TElemento::PtoFusion);
    // Checked before a choice is made: by default the title gives the temperature in kelvin, as it
    // is passed in.
    EXPECT_EQ(colorear(ModoColor::Estado, tabla(), item, 298.15).leyenda.titulo, "At 298.15 K");
    const ConEleccion eleccion(kFahrenheit);
    const Coloreado c = colorear(ModoColor::Estado, tabla(), item, 298.15);
    // 298.15 K is 25 °C, and 25 × 1.8 + 32 is 77 °F. The literal is split because a hexadecimal
    // escape takes every hex digit after it, and F is one.
    EXPECT_EQ(c.leyenda.titulo, "At 77 \xb0"
                                "F");
    EXPECT_NE(c.fichas[80].significado.find(" at 77 \xb0"
                                            "F"),
              std::string::npos);
}

// The same question is put in several units and must find the same elements: a bare number is read
// in the chosen unit, a number with a unit in the unit written.
TEST(Unidades, TheSearchReadsNumbersInTheChosenUnitAndTakesAnyUnitWritten) {
    ContextoBusqueda c;
    c.porNumero = &tabla();
    // Sets the units in the shared context before each search, so no query depends on the one
    // before. A query that cannot be read is reported with its text and the search's own message.
    const auto buscar = [&c](const std::string& q, const EleccionUnidades& e) {
        c.unidades = e;
        const ResultadoBusqueda r = buscarElementos(q, c);
        EXPECT_FALSE(r.error) << q << ": " << (r.error ? r.error->texto() : "");
        return r.numeros;
    };
    const auto fundidos = buscar("melting point < 30 \u00b0C", {});
    // Two empty answers would be equal as well, so the comparisons below mean something only if
    // this one has elements.
    ASSERT_FALSE(fundidos.empty());
    EXPECT_EQ(buscar("melting point < 30", {}), fundidos);
    // 30 °C is 303.15 K here, and 30 × 1.8 + 32 = 86 °F in the next check.
    EXPECT_EQ(buscar("melting point < 303.15", kKelvin), fundidos);
    EXPECT_EQ(buscar("melting point < 86", kFahrenheit), fundidos);
    // A unit typed holds whatever the choice.
    EXPECT_EQ(buscar("melting point < 30 \u00b0C", kFahrenheit), fundidos);
    EXPECT_EQ(buscar("melting point < 303.15 K", kFahrenheit), fundidos);

    // 10.364 V is 999.97 kJ/mol, not exactly 1000, so the searches agree only while no element's
    // potential falls in the narrow gap between the two limits.
    const auto altas = buscar("1st ionization potential > 10.364", {});
    ASSERT_FALSE(altas.empty());
    EXPECT_EQ(buscar("1st ionization potential > 1000", kKilojulio), altas);
    EXPECT_EQ(buscar("1st ionization potential > 1000 kJ/mol", {}), altas);
    EXPECT_EQ(buscar("1st ionization potential > 10.364 V", kKilojulio), altas);
    // With no unit chosen, the written pm is still converted: 200 pm is the 2 Å that the bare
    // number means.
    EXPECT_EQ(buscar("atomic radius > 200 pm", {}), buscar("atomic radius > 2", {}));
    c.unidades = kKilojulio;
    // K is a known unit but measures temperature, not length, so the query is refused instead of
    // being read as a bare 2.
    EXPECT_TRUE(buscarElementos("atomic radius > 2K", c).error.has_value());
}
