// SPDX-License-Identifier: GPL-3.0-or-later
// The table's search: the exact elements each query finds in the shipped data, in English and
// in the words a window's language gives, and the message and place of each query that cannot
// be read.
#include "HablandoIdioma.h"

#include "aplicacion/Busqueda.h"
#include "data/Disposicion.h"
#include "data/Idioma.h"
#include "data/Isotopos.h"
#include "data/NombresIdioma.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string_view>

using namespace crisolan;

namespace {

const TipoLista& tabla() {
    static const TipoLista t = [] {
        TipoLista l;
        LlenarLista(l, CRISOLAN_DAT_PATH);
        return l;
    }();
    return t;
}

// The forms a catalogue might give a few of the search's words, by the entry's first English
// form; the real catalogues' are checked in the window.
const std::map<std::string, std::map<std::string, std::string>> kFormas = {
    {"es",
     {{"halogen", "hal\u00f3geno|hal\u00f3genos"},
      {"noble gas", "gas noble|gases nobles"},
      {"liquid", "l\u00edquido|l\u00edquidos"},
      {"group", "grupo"},
      {"period", "periodo|per\u00edodo"},
      {"p-block", "bloque p"},
      {"radioactive", "radiactivo|radiactivos|radioactivo|radioactivos"}}},
    {"fr",
     {{"halogen", "halog\u00e8ne|halog\u00e8nes"},
      {"liquid", "liquide|liquides"},
      {"group", "groupe"},
      {"period", "p\u00e9riode"},
      {"p-block", "bloc p"},
      {"radioactive", "radioactif|radioactifs|radioactive|radioactives"}}},
    {"de",
     {{"halogen", "Halogen|Halogene"},
      {"liquid", "fl\u00fcssig|Fl\u00fcssigkeit"},
      {"group", "Gruppe"},
      {"period", "Periode"},
      {"p-block", "p-Block|p Block|Block p"},
      {"radioactive", "radioaktiv"}}},
    {"ru",
     {{"halogen", "\u0433\u0430\u043b\u043e\u0433\u0435\u043d"},                   // галоген
      {"solid", "\u0442\u0432\u0451\u0440\u0434\u044b\u0439"},                     // твёрдый
      {"group", "\u0433\u0440\u0443\u043f\u043f\u0430"},                           // группа
      {"p-block", "p-\u0431\u043b\u043e\u043a|\u0440-\u0431\u043b\u043e\u043a"}}}, // p-блок, р-блок
    // A catalogue that keeps a word in English, or has none for it.
    {"xx", {{"halogen", "halogen|halogens"}, {"liquid", ""}}},
};

std::function<std::string(const char*)> formasDe(const std::string& idioma) {
    return [&formas = kFormas.at(idioma)](const char* ingles) {
        const std::string entrada = ingles;
        const auto f = formas.find(entrada.substr(0, entrada.find('|')));
        return f == formas.end() ? std::string() : f->second;
    };
}

ContextoBusqueda contexto(const std::string& idioma = "en") {
    ContextoBusqueda c;
    c.porNumero = &tabla();
    if (idioma != "en")
        c.formasPropias = formasDe(idioma);
    c.radiactivo = [](int z) {
        static const TablaIsotopos isotopos = leerIsotopos(CRISOLAN_ISOTOPOS_PATH);
        return sinNuclidoEstable(isotopos, z);
    };
    if (idioma == "es")
        c.nombreEnIdioma = [](const std::string& ingles) {
            return ingles == "Melting point" ? "Punto de fusi\u00f3n" : "";
        };
    return c;
}

std::string simbolos(const ResultadoBusqueda& r) {
    std::string s;
    for (const int n : r.numeros)
        s += (s.empty() ? "" : " ") + std::string(kSimbolos[n]);
    return s;
}

std::string buscar(const std::string& q, const ContextoBusqueda& c = contexto()) {
    const ResultadoBusqueda r = buscarElementos(q, c);
    if (r.error)
        return "error: " + r.error->texto();
    return simbolos(r);
}

std::string desde(int primero, int ultimo) {
    std::string s;
    for (int z = primero; z <= ultimo; ++z)
        s += (s.empty() ? "" : " ") + std::string(kSimbolos[z]);
    return s;
}

} // namespace

TEST(Busqueda, EachQueryFindsExactlyItsElementsInTheShippedData) {
    const struct {
        const char* consulta;
        std::string simbolos;
    } kCasos[] = {
        {"ne", "F Ne Mg Cl Mn Br Tc I Nd At Np Mt Ts Og"},
        {"NE", "F Ne Mg Cl Mn Br Tc I Nd At Np Mt Ts Og"},
        {"halogen", "F Cl Br I At Ts"},
        {"halogens", "F Cl Br I At Ts"},
        {"liquid", "Br Hg"},
        {"melting point < 30 \u00b0C", "H He N O F Ne Cl Ar Ga Br Kr Xe Cs Hg Rn"},
        // The same limit in the other units, and written without blanks.
        {"melting point<30\u00b0C", "H He N O F Ne Cl Ar Ga Br Kr Xe Cs Hg Rn"},
        {"melting point < 303.15 K", "H He N O F Ne Cl Ar Ga Br Kr Xe Cs Hg Rn"},
        {"melting point < 86 \u00b0F", "H He N O F Ne Cl Ar Ga Br Kr Xe Cs Hg Rn"},
        // Words joined: every condition holds.
        {"p-block halogen", "F Cl Br I At Ts"},
        {"s block period 2", "Li Be"},
        {"noble gas period 4", "Kr"},
        // The data file knows no kind for tennessine and oganesson: their groups give it.
        {"noble gases", "He Ne Ar Kr Xe Rn Og"},
        {"group 2", "Be Mg Ca Sr Ba Ra"},
        {"period 1", "H He"},
        {"alkali metal liquid", ""},
        // Francium has no melting point in the data: its state is unknown.
        {"group 1 solid", "Li Na K Rb Cs"},
        // Technetium, promethium and bismuth onwards have no stable nuclide.
        {"radioactive", "Tc Pm " + desde(83, 118)},
        {"radioactive group 7", "Tc Bh"},
        {"atomic number 5..8", "B C N O"},
        {"atomic number 8..5", "B C N O"},
        {"atomic number <= 2", "H He"},
        {"atomic number = 26", "Fe"},
        {"iron", "Fe"},
        {"  ", ""},
    };
    for (const auto& c : kCasos)
        EXPECT_EQ(buscar(c.consulta), c.simbolos) << c.consulta;
}

TEST(Busqueda, StatesFollowTheTemperatureGiven) {
    ContextoBusqueda c = contexto();
    c.kelvin = 250;
    EXPECT_EQ(buscar("liquid", c), "Hg");
    c.kelvin = 303.15;
    EXPECT_EQ(buscar("liquid", c), "Ga Br Cs Hg");
}

// A window in another language gives the legend's names of the kinds, blocks and states in
// it: each is a word of the search, alone or with others, beside the English ones.
TEST(Busqueda, TheLegendsNamesInTheLanguageSpokenAreWordsOfTheSearch) {
    ContextoBusqueda c = contexto();
    c.nombreEnIdioma = [](const std::string& ingles) -> std::string {
        if (ingles == "Halogen")
            return "\u5364\u7d20";
        if (ingles == "p block")
            return "p \u533a";
        if (ingles == "Liquid")
            return "\u6db2\u6001";
        return "";
    };
    EXPECT_EQ(buscar("\u5364\u7d20", c), "F Cl Br I At Ts");
    EXPECT_EQ(buscar("p \u533a \u6db2\u6001", c), "Br");
    EXPECT_EQ(buscar("halogen", c), "F Cl Br I At Ts");
    // A name the catalogue does not give stays unknown, as in English.
    EXPECT_EQ(buscar("\u78b1\u91d1\u5c5e", c).rfind("error: ", 0), 0u);
}

TEST(Busqueda, SpanishWindowTakesSpanishNamesAndWordsAndEnglishWords) {
    const fixtures::HablandoIdioma espanol("es");
    const ContextoBusqueda es = contexto("es");
    EXPECT_EQ(buscar("hierro", es), "Fe");
    // Accents and case do not count: "fosforo" is fósforo.
    EXPECT_EQ(buscar("FOSFORO", es), "P");
    EXPECT_EQ(buscar("halógenos", es), "F Cl Br I At Ts");
    EXPECT_EQ(buscar("gases nobles periodo 3", es), "Ar");
    EXPECT_EQ(buscar("bloque p halogeno", es), "F Cl Br I At Ts");
    EXPECT_EQ(buscar("halogen", es), "F Cl Br I At Ts");
    EXPECT_EQ(buscar("punto de fusión < 30", es), "H He N O F Ne Cl Ar Ga Br Kr Xe Cs Hg Rn");
    EXPECT_EQ(buscar("radiactivo grupo 7", es), "Tc Bh");
    // A mistake names the property as the window does.
    EXPECT_EQ(buscar("punto de fusión < 30x", es),
              "error: unit '30x' at 19 does not fit Punto de fusión");
    // Names are the window's language's: "iron" is no Spanish name.
    EXPECT_EQ(buscar("iron", es), "error: unknown word 'iron' at 1");
}

// The words of a language find what the English ones do, typed with or without accents, in
// any case, hyphenated or spaced; English is still taken, and a form left empty adds nothing.
TEST(Busqueda, ALanguagesOwnWordsFindWhatTheEnglishOnesDo) {
    const struct {
        const char* idioma;
        const char* consulta;
        const char* ingles;
    } kCasos[] = {
        {"fr", "halog\u00e8ne", "halogen"},
        {"fr", "HALOGENES", "halogen"},
        {"fr", "liquide", "liquid"},
        {"fr", "groupe 2", "group 2"},
        {"fr", "p\u00e9riode 4", "period 4"},
        {"fr", "periode 4 bloc p", "period 4 p-block"},
        {"fr", "radioactif", "radioactive"},
        {"fr", "radioactive", "radioactive"},
        {"de", "Halogene", "halogen"},
        {"de", "flussig", "liquid"},
        {"de", "Gruppe 2", "group 2"},
        {"de", "Periode 4", "period 4"},
        {"de", "p-Block", "p-block"},
        {"de", "Block P", "p-block"},
        {"de", "radioaktiv", "radioactive"},
        {"ru", "\u0413\u0410\u041b\u041e\u0413\u0415\u041d", "halogen"}, // ГАЛОГЕН
        {"ru", "\u0442\u0432\u0435\u0440\u0434\u044b\u0439", "solid"},   // твердый
        {"ru", "\u0433\u0440\u0443\u043f\u043f\u0430 2", "group 2"},     // группа 2
        {"ru", "p-\u0411\u043b\u043e\u043a", "p-block"},                 // p-Блок
        {"ru", "\u0440 \u0431\u043b\u043e\u043a", "p-block"},            // р блок
        {"ru", "liquid period 4", "liquid period 4"},
        {"xx", "halogens", "halogen"},
        {"xx", "liquid", "liquid"},
    };
    for (const auto& c : kCasos) {
        const std::string ingles = buscar(c.ingles);
        ASSERT_FALSE(ingles.empty()) << c.ingles;
        ASSERT_EQ(ingles.find("error"), std::string::npos) << ingles;
        EXPECT_EQ(buscar(c.consulta, contexto(c.idioma)), ingles) << c.idioma << ' ' << c.consulta;
    }
    // The words are the language's only: a French word in a German window is still unknown.
    EXPECT_EQ(buscar("liquide", contexto("de")), "error: unknown word 'liquide' at 1");
    EXPECT_EQ(buscar("Gruppe 2"), "error: unknown word 'Gruppe' at 1");
}

// The translations of the context "Busqueda" in a language's catalogue of the core's texts,
// by source; enough of the format for the lines tools/traducciones.sh writes.
std::map<std::string, std::string> palabrasDelCatalogo(const std::string& idioma) {
    const std::string dat = CRISOLAN_DAT_PATH;
    std::ifstream ts(dat.substr(0, dat.rfind('/')) + "/../traducciones/crisolan_consola_" + idioma +
                     ".ts");
    const auto entre = [](const std::string& linea, const std::string& marca) {
        const std::size_t desde = linea.find('<' + marca + '>');
        const std::size_t hasta = linea.find("</" + marca + '>');
        if (desde == std::string::npos || hasta == std::string::npos)
            return std::optional<std::string>();
        std::string t = linea.substr(desde + marca.size() + 2, hasta - desde - marca.size() - 2);
        for (const auto& [entidad, c] : {std::pair{"&apos;", "'"},
                                         {"&quot;", "\""},
                                         {"&lt;", "<"},
                                         {"&gt;", ">"},
                                         {"&amp;", "&"}})
            for (std::size_t i; (i = t.find(entidad)) != std::string::npos;)
                t.replace(i, std::string(entidad).size(), c);
        return std::optional<std::string>(t);
    };
    std::map<std::string, std::string> r;
    bool dentro = false;
    std::string fuente;
    for (std::string linea; std::getline(ts, linea);) {
        if (const auto nombre = entre(linea, "name"))
            dentro = *nombre == "Busqueda";
        else if (const auto s = entre(linea, "source"); s && dentro)
            fuente = *s;
        else if (const auto t = entre(linea, "translation"); t && dentro)
            r[fuente] = *t;
    }
    return r;
}

// Each form a catalogue gives a word of the search is read in full as that word, not as
// another word's, a name or a mistake: it finds what the word's first English form does,
// with a number after it where the word takes one.
TEST(Busqueda, EveryFormOfEachCatalogueFindsWhatTheEnglishWordDoes) {
    for (const std::string idioma : kIdiomasDisponibles) {
        if (idioma == kIdiomaOriginal)
            continue;
        const std::map<std::string, std::string> catalogo = palabrasDelCatalogo(idioma);
        ASSERT_FALSE(catalogo.empty()) << idioma;
        ContextoBusqueda c = contexto();
        c.formasPropias = [&catalogo](const char* ingles) {
            const auto t = catalogo.find(ingles);
            return t == catalogo.end() ? std::string() : t->second;
        };
        for (const char* entrada : palabrasDeLaBusqueda()) {
            const std::string ingles =
                std::string(entrada).substr(0, std::string(entrada).find('|'));
            const std::string cola = buscar(ingles).rfind("error", 0) == 0 ? " 2" : "";
            const std::string esperado = buscar(ingles + cola);
            ASSERT_FALSE(esperado.empty()) << ingles;
            ASSERT_NE(esperado.rfind("error", 0), 0u) << esperado;
            const auto formas = catalogo.find(entrada);
            ASSERT_NE(formas, catalogo.end()) << idioma << ' ' << entrada;
            EXPECT_NE(formas->second, entrada) << idioma;
            std::string_view resto = formas->second;
            do {
                const std::string forma(resto.substr(0, resto.find('|')));
                resto.remove_prefix(std::min(resto.size(), forma.size() + 1));
                EXPECT_EQ(buscar(forma + cola, c), esperado) << idioma << ' ' << forma;
            } while (!resto.empty());
        }
    }
}

// A window in a language of another script finds the names it shows, in any case, and a
// part of one; a word of no name is still a mistake, named with its place.
TEST(Busqueda, NamesInCyrillicAndChineseAreFoundInAnyCase) {
    NombresIdioma nombres;
    nombres.nombre[25] = "\u0416\u0435\u043b\u0435\u0437\u043e"; // Железо
    nombres.nombre[28] = "\u041c\u0435\u0434\u044c";             // Медь
    nombres.nombre[8] = "\u0424\u0442\u043e\u0440";              // Фтор
    nombres.nombre[78] = "\u91d1";                               // 金
    fijarNombresHablados(nombres);
    EXPECT_EQ(buscar("\u0436\u0435\u043b\u0435\u0437\u043e"), "Fe");
    EXPECT_EQ(buscar("\u0416\u0415\u041b\u0415\u0417"), "Fe");
    EXPECT_EQ(buscar("\u043c\u0435\u0434\u044c \u0444\u0442\u043e\u0440"), "");
    EXPECT_EQ(buscar("\u91d1"), "Au");
    EXPECT_EQ(buscar("\u0451\u0436 \u0436\u0435\u043b\u0435\u0437\u043e"),
              "error: unknown word '\u0451\u0436' at 1");
    fijarNombresHablados({});
}

TEST(Busqueda, UnreadableQueriesSayWhatAndWhere) {
    const struct {
        const char* consulta;
        const char* mensaje;
    } kCasos[] = {
        {"halogen xyz", "unknown word 'xyz' at 9"},
        {"ne  xyz", "unknown word 'xyz' at 5"},
        // Places count characters, not bytes: the degree sign is one.
        {"melting point < 30 \u00b0C xyz", "unknown word 'xyz' at 23"},
        {"melting point <", "a number is expected after '<' at 15"},
        {"melting point < abc", "a number is expected after '<' at 15"},
        {"melting point",
         "a comparison is expected after 'melting point' at 1: '<', '>', '=' or a range such as "
         "2..3"},
        {"density 2..", "a number is expected after '..' at 10"},
        {"density 2 3", "'..' and a second number are expected after '2' at 9"},
        {"density > 10 kg", "unknown word 'kg' at 14"},
        {"melting point < 30\u00b0X", "unit '30\u00b0X' at 17 does not fit Melting point"},
        {"group 19", "a number from 1 to 18 is expected after 'group' at 1"},
        {"period 2.5", "a number from 1 to 7 is expected after 'period' at 1"},
        {"< 3", "'<' at 1 compares nothing: a property's name goes before it"},
        {"halogen > 3", "'>' at 9 compares nothing: a property's name goes before it"},
        // A word being typed at the end is no mistake yet; in the middle it is.
        {"halo xyz", "unknown word 'halo' at 1"},
    };
    for (const auto& c : kCasos) {
        const ResultadoBusqueda r = buscarElementos(c.consulta, contexto());
        ASSERT_TRUE(r.error) << c.consulta;
        EXPECT_EQ(r.error->texto(), c.mensaje) << c.consulta;
        EXPECT_TRUE(r.numeros.empty()) << c.consulta;
    }
}

TEST(Busqueda, AWordBeingTypedMatchesNothingWithoutAnError) {
    for (const char* q : {"halo", "noble g", "melting"}) {
        const ResultadoBusqueda r = buscarElementos(q, contexto());
        EXPECT_FALSE(r.vacia) << q;
        EXPECT_FALSE(r.error) << q;
        EXPECT_TRUE(r.numeros.empty()) << q;
    }
}

TEST(Busqueda, RadioactiveFailsWithTheNuclideFilesOwnMessage) {
    ContextoBusqueda c = contexto();
    c.radiactivo = [](int) -> bool { throw std::runtime_error("nuclides.dat: cannot be read"); };
    EXPECT_EQ(buscar("halogen radioactive", c),
              "error: 'radioactive' at 9 cannot be answered: nuclides.dat: cannot be read");
    c.radiactivo = nullptr;
    EXPECT_EQ(buscar("radioactive", c),
              "error: 'radioactive' at 1 cannot be answered: no nuclides");
}
