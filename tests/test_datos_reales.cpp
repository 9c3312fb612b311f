// SPDX-License-Identifier: GPL-3.0-or-later
// Checks on the shipped element data file, read as the program reads it, under both
// decimal separators: it loads, every finder sort and chart conversion goes through,
// configurations add up to the atomic number, each element sits in its place of the table,
// and well-known values are what the handbooks say. Lines past the end of the table the
// program holds are read one by one with the same line reader, so every line of the file is
// checked whatever the table's size.
#include "Fixtures.h"

#include "aplicacion/Coloreado.h"
#include "aplicacion/Descubrimiento.h"
#include "aplicacion/Ficha.h"
#include "chemistry/Clasificacion.h"
#include "chemistry/UUtils.h"
#include "data/Conversiones.h"
#include "data/Disposicion.h"
#include "data/TextosIdioma.h"
#include "data/UnitLista.h"
#include "data/UnitPesos.h"
#include "data/Utf8.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

using namespace crisolan;

namespace {

const std::string kArchivo = CRISOLAN_DAT_PATH;

// The value a chart plots for a value text, as the finder computes it.
double valorGrafico(std::string texto) {
    quitarGrados(texto);
    return StrToFloat(texto);
}

// The file's lines without their CR LF ends.
std::vector<std::string> lineasDelArchivo() {
    std::ifstream f(kArchivo, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    const std::string todo = s.str();
    std::vector<std::string> lineas;
    for (std::size_t i = 0, fin; (fin = todo.find("\r\n", i)) != std::string::npos; i = fin + 2)
        lineas.push_back(todo.substr(i, fin - i));
    return lineas;
}

class DatosReales : public fixtures::ConSeparador {
protected:
    void SetUp() override {
        fixtures::ConSeparador::SetUp();
        LlenarLista(tabla, kArchivo);
        const std::vector<std::string> lineas = lineasDelArchivo();
        ultimo = static_cast<int>(lineas.size());
        registros.resize(lineas.size() + 1);
        for (int n = 1; n <= ultimo; ++n)
            registros[static_cast<std::size_t>(n)] =
                n <= TipoLista::kElementos ? tabla[n] : obtenerElemento(lineas[n - 1], n);
    }
    // Every line of the file as a record, by atomic number (from 1).
    const TElemento& elemento(int n) const { return registros.at(static_cast<std::size_t>(n)); }

    TipoLista tabla;
    int ultimo = 0;
    std::vector<TElemento> registros;
};

// The file runs to the heaviest element named so far, and no further.
TEST_P(DatosReales, TheFileEndsWithOganesson) {
    ASSERT_GE(ultimo, TipoLista::kElementos);
    EXPECT_EQ(elemento(ultimo).Simbolo, "Og");
    EXPECT_EQ(elemento(ultimo).Numero, ultimo);
}

TEST_P(DatosReales, LoadsOneCompleteRecordPerElementInOrder) {
    for (int n = 1; n <= ultimo; ++n) {
        SCOPED_TRACE(n);
        const TElemento& e = elemento(n);
        EXPECT_EQ(e.Numero, n);
        EXPECT_FALSE(e.Nombre.empty());
        EXPECT_FALSE(e.Simbolo.empty());
        EXPECT_FALSE(e.Agno.empty());
        EXPECT_FALSE(e.Personaje.empty());
        for (const std::u16string* texto :
             {&e.Descripcion, &e.Obtencion, &e.Aplicacion, &e.OrigenNom}) {
            // a real sentence, not the placeholder written while texts are missing
            EXPECT_GT(Trim(*texto).size(), 20u);
        }
        // the description box has no scroll bar: a longer text loses its last words
        EXPECT_LE(e.Descripcion.size(), 260u);
        EXPECT_TRUE(e.TextoExtra4.empty());
        // the reader localised every decimal point of the value columns
        if (GetParam() == ',') {
            EXPECT_EQ(e.Peso.find('.'), std::string::npos) << e.Peso;
        }
    }
    // names and symbols are unique, so the selector lookups find each element
    for (int n = 1; n <= TipoLista::kElementos; ++n) {
        EXPECT_EQ(BuscarNombre(tabla, tabla[n].Nombre), n);
        EXPECT_EQ(BuscarSimbolo(tabla, tabla[n].Simbolo), n);
    }
}

// Every English name finds its element (the other languages' names: test_nombres_idioma).
TEST_P(DatosReales, EveryNameFindsItsElementInEitherLanguage) {
    for (int n = 1; n <= TipoLista::kElementos; ++n)
        EXPECT_EQ(buscarElemento(tabla, ansiAUtf8(tabla[n].Nombre)), n);
}

// The shipped Spanish texts: every element has its four texts, none longer than its box
// shows (the description's has no scroll bar and holds 260 characters; each other box was
// laid out for the longest English text of its field), and none is the English text left
// untranslated.
TEST(TextosEspanol, EveryElementHasItsTextsWithinTheirBoxesAndNoneIsTheEnglishOne) {
    TipoLista tabla;
    LlenarLista(tabla, kArchivo);
    const TextosIdioma es = leerTextosIdioma(archivoIdioma(kArchivo, "es"));
    std::array<std::size_t, kCamposTraducidos.size()> largo{};
    for (std::size_t k = 0; k < largo.size(); ++k)
        for (int n = 1; n <= TipoLista::kElementos; ++n)
            largo[k] = std::max(largo[k], (tabla[n].*kCamposTraducidos[k]).size());
    largo[1] = 260; // Descripcion
    for (int n = 1; n <= TipoLista::kElementos; ++n) {
        SCOPED_TRACE(n);
        const auto& textos = es[static_cast<std::size_t>(n - 1)];
        for (std::size_t k = 0; k < textos.size(); ++k) {
            const std::u16string& texto = textos[k];
            if (kCamposTraducidos[k] != &TElemento::Personaje) {
                // the discoverers' names may stay as the English text gives them
                EXPECT_GT(Trim(texto).size(), 20u) << k;
            }
            if (texto.empty())
                continue;
            EXPECT_NE(texto, tabla[n].*kCamposTraducidos[k]) << k;
            EXPECT_LE(texto.size(), largo[k]) << utf16AUtf8(texto);
        }
    }
}

// Facts the Spanish texts once had wrong against the English ones and their sources
// (data/SOURCES.md): each must say what the English says, and the old wording is gone.
TEST(TextosEspanol, SayWhatTheEnglishTextsSayOfTheseFacts) {
    const TextosIdioma es = leerTextosIdioma(archivoIdioma(kArchivo, "es"));
    constexpr std::size_t kObtencion = 2, kOrigen = 4;
    const struct {
        int numero;
        std::size_t campo;
        const char* dice;
        const char* noDice;
    } casos[] = {
        // the name lingered in the United States, not in the whole of America
        {41, kOrigen, "en Estados Unidos", "en Am\u00e9rica"},
        // she was Ida Tacke until her marriage in 1926
        {75, kOrigen, "Ida Tacke", "Ida Noddack"},
        // Chile's iodine is iodate, which is reduced
        {53, kObtencion, "yodato, que se reduce", "Se libera oxidando los yoduros"},
        // Persian zarnikh, gold-coloured, not gold
        {33, kOrigen, "\u00abzarnikh\u00bb, de color dorado", "\u00abzarnikh\u00bb, oro."},
    };
    for (const auto& c : casos) {
        const std::string texto = utf16AUtf8(es[static_cast<std::size_t>(c.numero - 1)][c.campo]);
        EXPECT_NE(texto.find(c.dice), std::string::npos) << c.numero << ": " << texto;
        EXPECT_EQ(texto.find(c.noDice), std::string::npos) << c.numero << ": " << texto;
    }
}

TEST_P(DatosReales, EveryFinderSortOrdersTheWholeTable) {
    constexpr int kUltimo = TipoLista::kElementos;
    for (RutinaOrden r : {QsortNumero, QsortNombre, QsortSimbolo}) {
        TipoLista t = tabla;
        ASSERT_NO_THROW(r(t, 1, kUltimo));
    }
    {
        TipoLista t = tabla;
        ASSERT_NO_THROW(QsortPeso(t, 1, kUltimo));
        for (int i = 2; i <= kUltimo; ++i)
            EXPECT_LE(StrToFloat(t[i - 1].Peso), StrToFloat(t[i].Peso));
    }
    for (const fixtures::Medida& p : fixtures::kMedidas) {
        SCOPED_TRACE(p.nombre);
        int faltan = 0;
        for (int n = 1; n <= kUltimo; ++n)
            faltan += Trim(tabla[n].*p.campo) == "--";
        TipoLista t = tabla;
        ASSERT_NO_THROW(p.rutina(t, 1, kUltimo));
        // elements without a value come first; the rest rise, each by the number the
        // chart plots for it
        for (int i = 1; i <= faltan; ++i)
            EXPECT_EQ(t[i].*p.campo, "-999999");
        for (int i = faltan + 1; i <= kUltimo; ++i) {
            const TElemento& e = t[i];
            EXPECT_EQ(StrToFloat(e.*p.campo), valorGrafico(tabla[e.Numero].*p.campo));
            if (i > faltan + 1) {
                EXPECT_LE(StrToFloat(t[i - 1].*p.campo), StrToFloat(e.*p.campo));
            }
        }
    }
}

TEST_P(DatosReales, EveryChartPointConverts) {
    for (int n = 1; n <= ultimo; ++n) {
        const TElemento& e = elemento(n);
        SCOPED_TRACE(e.Simbolo);
        // weights: no missing-value test, so every one must convert
        EXPECT_GT(StrToFloat(quitarParentesisFuncion(e.Peso)), n);
        EXPECT_NO_THROW(pesoRedondeado(e.Peso));
        for (const fixtures::Medida& p : fixtures::kMedidas) {
            const std::string& texto = e.*p.campo;
            if (Trim(texto) == "--")
                continue;
            EXPECT_TRUE(std::isfinite(valorGrafico(texto))) << p.nombre << " " << texto;
        }
        for (const std::string* texto : {&e.Rionico, &e.Gravedad}) {
            if (Trim(*texto) != "--") {
                EXPECT_NO_THROW(valorGrafico(*texto)) << *texto;
            }
        }
    }
}

TEST_P(DatosReales, ConfigurationsExpandAndCountTheAtomicNumber) {
    const std::string capas = "1234567";
    const std::string subcapas = "spdf";
    for (int n = 1; n <= ultimo; ++n) {
        const TElemento& e = elemento(n);
        SCOPED_TRACE(e.Simbolo + " " + e.EstrElect);
        const std::string completa = obtenerConfiguracionElectronicaCompleta(Trim(e.EstrElect));
        ASSERT_FALSE(completa.empty());
        EXPECT_EQ(completa.find('['), std::string::npos);
        int total = 0;
        std::string porCapa;
        int ultima = 0;
        std::vector<int> sumas;
        for (char c : capas) {
            int suma = 0;
            for (char s : subcapas) {
                const std::string cuenta = obtenerNumeroElectrones(c, s, completa);
                if (!cuenta.empty())
                    suma += StrToInt(cuenta);
            }
            sumas.push_back(suma);
            if (suma > 0)
                ultima = static_cast<int>(sumas.size());
            total += suma;
        }
        EXPECT_EQ(total, n);
        for (int k = 0; k < ultima; ++k)
            porCapa += (k ? ", " : "") + std::to_string(sumas[k]);
        EXPECT_EQ(e.Shells, porCapa);
    }
}

TEST_P(DatosReales, PeriodAndGroupAreThePlaceInTheTable) {
    for (int n = 1; n <= ultimo; ++n) {
        EXPECT_EQ(elemento(n).Periodo, periodoDe(n)) << elemento(n).Simbolo;
        EXPECT_EQ(elemento(n).Grupo, grupoDe(n)) << elemento(n).Simbolo;
        // the tile's caption is the file's symbol
        EXPECT_STREQ(elemento(n).Simbolo.c_str(), n <= TipoLista::kElementos ? kSimbolos[n] : "")
            << n;
    }
}

// From rutherfordium on, elements have been made only a few atoms at a time: nothing
// about them has been measured in bulk, and a predicted figure must not pass for one.
TEST_P(DatosReales, NothingIsMeasuredFromRutherfordiumOn) {
    for (int n = 104; n <= ultimo; ++n) {
        const TElemento& e = elemento(n);
        SCOPED_TRACE(e.Simbolo);
        for (const fixtures::Medida& p : fixtures::kMedidas)
            EXPECT_EQ(e.*p.campo, "--") << p.nombre;
        EXPECT_EQ(e.Rionico, "--");
        EXPECT_EQ(e.Gravedad, "--");
        EXPECT_EQ(e.Estructura, "8");
        EXPECT_EQ(e.Peso.front(), '(') << "a mass number, not a standard weight";
    }
}

// A value's number, or NaN for "--" (under either decimal separator).
double numero(const std::string& texto) {
    return Trim(texto) == "--" ? std::nan("") : valorGrafico(texto);
}

// Plausibility bands per family over the shipped file: the molar heat capacity near
// Dulong-Petit, heats of vaporization over the boiling point (Trouton) and of fusion over
// the melting point (Richards), and the linear expansion, each in the spread that
// handbook figures of the family show. A copied data-set error (a refractory metal's heat
// of fusion a third too low, a liquid's volumetric expansion, another element's figure)
// falls outside. The bands are the data generator's own (tools/data/bands.tsv; the
// environment's CRISOLAN_BANDAS names another file), and so is the rule that a figure
// outside them needs a reason in tools/data/overrides.tsv.
struct Banda {
    bool regla = false; // "-": no rule
    double min = 0, max = 0;
};

struct Familia {
    std::string nombre;
    std::vector<int> miembros;
    std::array<Banda, 4> bandas; // cp, Trouton, Richards, expansion, as the file's columns
};

std::vector<std::string> camposTab(const std::string& linea) {
    std::vector<std::string> campos;
    std::stringstream s(linea);
    for (std::string campo; std::getline(s, campo, '\t');)
        campos.push_back(campo);
    return campos;
}

std::vector<std::string> lineasDeDatos(const std::string& archivo) {
    std::ifstream f(archivo);
    EXPECT_TRUE(f) << archivo;
    std::vector<std::string> lineas;
    for (std::string linea; std::getline(f, linea);)
        if (!linea.empty() && linea[0] != '#')
            lineas.push_back(linea);
    return lineas;
}

std::string archivoBandas() {
    const char* otro = std::getenv("CRISOLAN_BANDAS");
    return otro && *otro ? otro : CRISOLAN_BANDAS_PATH;
}

std::vector<Familia> leerBandas() {
    std::vector<Familia> familias;
    for (const std::string& linea : lineasDeDatos(archivoBandas())) {
        const std::vector<std::string> c = camposTab(linea);
        EXPECT_EQ(c.size(), 6u) << linea;
        if (c.size() != 6)
            continue;
        Familia f{c[0], {}, {}};
        std::stringstream miembros(c[1]);
        for (int z; miembros >> z;)
            f.miembros.push_back(z);
        for (std::size_t k = 0; k < f.bandas.size(); ++k) {
            const std::string& t = c[k + 2];
            if (t == "-")
                continue;
            const std::size_t guion = t.find('-');
            f.bandas[k] = {true, std::stod(t.substr(0, guion)), std::stod(t.substr(guion + 1))};
        }
        familias.push_back(std::move(f));
    }
    return familias;
}

// The (atomic number, column) pairs overrides.tsv gives a reason for.
std::set<std::pair<int, std::string>> conRazon() {
    std::set<std::pair<int, std::string>> pares;
    for (const std::string& linea : lineasDeDatos(CRISOLAN_OVERRIDES_PATH)) {
        const std::vector<std::string> c = camposTab(linea);
        if (c.size() >= 3)
            pares.insert({std::stoi(c[0]), c[2]});
    }
    return pares;
}

TEST_P(DatosReales, ThermalFiguresFitTheirFamily) {
    const std::vector<Familia> familias = leerBandas();
    ASSERT_FALSE(familias.empty());
    const auto razones = conRazon();
    std::set<int> vistos; // an element belongs to the first family that lists it
    for (const Familia& f : familias) {
        SCOPED_TRACE(f.nombre);
        for (int n : f.miembros) {
            if (!vistos.insert(n).second)
                continue;
            const TElemento& e = elemento(n);
            SCOPED_TRACE(e.Simbolo);
            const auto dentro = [&](double v, const Banda& b, const char* columna) {
                if (b.regla && !std::isnan(v) && !razones.count({n, columna})) {
                    EXPECT_GE(v, b.min) << columna;
                    EXPECT_LE(v, b.max) << columna;
                }
            };
            // the diatomic elements' figures are per mole of molecules
            const double por = e.CVaporiza.find("per mol") != std::string::npos ? 2 : 1;
            const double masa = StrToFloat(quitarParentesisFuncion(e.Peso)) * por;
            const double tf = numero(e.PtoFusion) + 273.15, te = numero(e.PtoEbull) + 273.15;
            dentro(numero(e.CEspecific) * masa, f.bandas[0], "CEspecific");
            dentro(numero(e.CVaporiza) * 1000 / te, f.bandas[1], "CVaporiza");
            dentro(numero(e.CFusion) * 1000 / tf, f.bandas[2], "CFusion");
            dentro(numero(e.CExpansion), f.bandas[3], "CExpansion");
        }
    }
}

// The file's records by atomic number (from 1).
using Registros = std::vector<TElemento>;

// The words of a text, split at spaces and punctuation ("Antoine-Jérôme" is one word).
std::vector<std::string> palabras(const std::string& texto) {
    std::vector<std::string> lista;
    std::string palabra;
    for (char c : texto + " ") {
        if (std::string(" ,;:.()\"").find(c) == std::string::npos) {
            palabra += c;
        } else if (!palabra.empty()) {
            lista.push_back(palabra);
            palabra.clear();
        }
    }
    return lista;
}

// Capitalised in Windows-1252: A-Z, or À-Þ as in "Émile" and "Ørsted".
bool mayuscula(const std::string& palabra) {
    const auto c = static_cast<unsigned char>(palabra.empty() ? ' ' : palabra[0]);
    return (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
}

std::string textosDe(const TElemento& e) {
    return utf16AAnsi(e.Descripcion + u" " + e.Obtencion + u" " + e.Aplicacion + u" " +
                      e.OrigenNom);
}

// The capitalised words that come just before position i of a text, within its clause:
// the given names of the surname at i.
std::vector<std::string> nombresAntes(const std::string& texto, std::size_t i) {
    std::vector<std::string> nombres;
    while (i > 1 && texto[i - 1] == ' ') {
        const std::size_t inicio = texto.rfind(' ', i - 2) + 1;
        const std::string antes = texto.substr(inicio, i - 1 - inicio);
        if (!mayuscula(antes) || palabras(antes) != std::vector<std::string>{antes})
            break;
        nombres.push_back(antes);
        i = inicio;
    }
    return nombres;
}

// "Antoine-Jérôme" has the parts "Antoine" and "Jérôme".
std::vector<std::string> partes(const std::vector<std::string>& nombres) {
    std::vector<std::string> lista;
    for (const std::string& nombre : nombres) {
        std::stringstream s(nombre);
        for (std::string parte; std::getline(s, parte, '-');)
            lista.push_back(parte);
    }
    return lista;
}

bool contiene(const std::vector<std::string>& lista, const std::string& palabra) {
    return std::find(lista.begin(), lista.end(), palabra) != lista.end();
}

// Where the texts name a discoverer, they spell the given names as the discoverer column
// does ("Antoine-Jérôme Balard" is not "Antoine Jérôme Balard"). Given names that share
// nothing with the column's belong to someone else of the same surname.
std::string nombreEnLosTextos(const Registros& r, int n) {
    const TElemento& e = r[static_cast<std::size_t>(n)];
    const std::string quien = utf16AAnsi(e.Personaje);
    const std::string textos = textosDe(e);
    const std::vector<std::string> columna = palabras(quien);
    const std::vector<std::string> partesColumna = partes(columna);
    std::stringstream personas(std::regex_replace(quien, std::regex("[;()]| and "), ","));
    for (std::string persona; std::getline(personas, persona, ',');) {
        const std::vector<std::string> p = palabras(persona);
        if (p.empty() || !mayuscula(p.back()))
            continue;
        const std::string& apellido = p.back();
        for (std::size_t i = textos.find(apellido); i != std::string::npos;
             i = textos.find(apellido, i + 1)) {
            // a whole word ("Seaborg's" names Seaborg too)
            const std::size_t fin = i + apellido.size();
            if ((i > 0 && textos[i - 1] != ' ') ||
                (fin < textos.size() && std::isalpha(static_cast<unsigned char>(textos[fin]))))
                continue;
            const std::vector<std::string> nombres = nombresAntes(textos, i);
            const std::vector<std::string> suyas = partes(nombres);
            if (std::none_of(suyas.begin(), suyas.end(),
                             [&](const std::string& x) { return contiene(partesColumna, x); }))
                continue;
            for (const std::string& nombre : nombres)
                if (!contiene(columna, nombre))
                    return nombre + " " + apellido + " is not in \"" + quien + "\"";
        }
    }
    return "";
}

// The texts say the element was never gathered in bulk: then nothing measured on bulk
// matter (melting point, density, heats, conductivities) can be in the file.
const std::regex kSoloAtomos(R"(never been seen in visible|never been prepared as a bulk|)"
                             R"(no weighable amount|only from [^.]*atoms|only a few atoms|)"
                             R"(Only a (few|handful)[^.]* atoms|Only five or six atoms)");

std::string medidaSinMuestra(const Registros& r, int n) {
    const TElemento& e = r[static_cast<std::size_t>(n)];
    if (!std::regex_search(utf16AAnsi(e.Descripcion), kSoloAtomos))
        return "";
    for (const fixtures::Medida& p : fixtures::kMedidas) {
        const std::string campo = p.nombre;
        const bool deUnAtomo = p.campo == &TElemento::EI1 || p.campo == &TElemento::EI2 ||
                               p.campo == &TElemento::EI3 || p.campo == &TElemento::Electroneg ||
                               p.campo == &TElemento::Ratomico || p.campo == &TElemento::RCovalente;
        if (!deUnAtomo && Trim(e.*p.campo) != "--")
            return campo + " " + e.*p.campo;
    }
    return Trim(e.Gravedad) != "--" ? "Gravedad " + e.Gravedad : "";
}

// In a metal the electrons carry both heat and charge, so the thermal conductivity k and
// the electrical one s keep the Wiedemann-Franz ratio: the Lorenz number k / (s T) stays
// near 2.44e-8 W Ohm/K², raised to about 5e-8 by lattice and magnetic heat transport in
// the poor conductors. A liquid's figure or a guess falls outside.
std::string wiedemannFranz(const Registros& r, int n) {
    const TElemento& e = r[static_cast<std::size_t>(n)];
    const double k = numero(e.CTermica) * 100, s = numero(e.CElectrica) * 1e6;
    if (e.Estado != "1" || std::isnan(k) || std::isnan(s))
        return "";
    const double lorenz = k / (s * 298.15);
    return lorenz >= 1.5e-8 && lorenz <= 5e-8
               ? ""
               : "Lorenz number " + std::to_string(lorenz * 1e8) + "e-8";
}

// Boron, silicon, germanium, arsenic, antimony and tellurium conduct, if poorly: a
// semiconductor's conductivity is small, never the insulators' zero.
std::string semiconductorSinCero(const Registros& r, int n) {
    const TElemento& e = r[static_cast<std::size_t>(n)];
    return e.Estado == "15" && e.CElectrica.rfind("0 ", 0) == 0 ? e.CElectrica : "";
}

// One figure over a run of elements is a placeholder (an assumed electronegativity, a
// copied estimate), not a measurement. Slater's radii are rounded to 0.05 Å and repeat by
// nature, and "0 (insulator)" is no figure.
std::string cifraRepetida(const Registros& r, int n) {
    if (n + 3 >= static_cast<int>(r.size()))
        return "";
    for (const fixtures::Medida& p : fixtures::kMedidas) {
        const std::string& v = r[static_cast<std::size_t>(n)].*p.campo;
        if (p.campo == &TElemento::Ratomico || v == "--" || v.rfind("0 ", 0) == 0)
            continue;
        bool igual = true;
        for (int k = 1; k <= 3; ++k)
            igual = igual && r[static_cast<std::size_t>(n + k)].*p.campo == v;
        if (igual)
            return std::string(p.nombre) + " " + v;
    }
    return "";
}

// A figure that only an estimate supports is "--", never shown as a measurement. These are the
// estimates the data sets carry without saying so, each with where it is marked as one.
struct Estimacion {
    int numero;
    std::string TElemento::*campo;
    const char* marca;
};

const Estimacion kEstimaciones[] = {
    // NIST's Atomic Spectra Database: "( )" a calculation, "[ ]" a semi-empirical figure, here
    // with an uncertainty of 0.3 eV or more
    {47, &TElemento::EI3, "NIST [34.8] +-0.3"},
    {72, &TElemento::EI2, "NIST (14.61)"},
    {72, &TElemento::EI3, "NIST (22.55)"},
    {73, &TElemento::EI2, "NIST [16.2] +-0.5"},
    {73, &TElemento::EI3, "NIST (23.1)"},
    {74, &TElemento::EI3, "NIST [26.0] +-0.4"},
    {75, &TElemento::EI2, "NIST [16.6] +-0.5"},
    {75, &TElemento::EI3, "NIST (27.0)"},
    {76, &TElemento::EI2, "NIST [17.0] +-1.0"},
    {76, &TElemento::EI3, "NIST (25.0)"},
    {77, &TElemento::EI2, "NIST [17.0] +-0.3"},
    {77, &TElemento::EI3, "NIST (28.0)"},
    {78, &TElemento::EI3, "NIST (29.0)"},
    {79, &TElemento::EI3, "NIST (30.0)"},
    {84, &TElemento::EI2, "NIST [19.3] +-1.7"},
    {84, &TElemento::EI3, "NIST [27.3] +-0.7"},
    {86, &TElemento::EI2, "NIST (18.99)"},
    {86, &TElemento::EI3, "NIST [29.4] +-1.0"},
    {87, &TElemento::EI2, "NIST [22.4] +-1.9"},
    {87, &TElemento::EI3, "NIST [33.5] +-1.5"},
    {88, &TElemento::EI3, "NIST (31.0)"},
    {91, &TElemento::EI2, "NIST [11.9] +-0.4"},
    {91, &TElemento::EI3, "NIST [18.6] +-0.4"},
    {93, &TElemento::EI2, "NIST [11.5] +-0.4"},
    {93, &TElemento::EI3, "NIST [19.7] +-0.4"},
    {94, &TElemento::EI2, "NIST [11.5] +-0.4"},
    {94, &TElemento::EI3, "NIST [21.1] +-0.4"},
    {95, &TElemento::EI2, "NIST [11.7] +-0.4"},
    {95, &TElemento::EI3, "NIST [21.7] +-0.4"},
    {96, &TElemento::EI2, "NIST [12.4] +-0.4"},
    {96, &TElemento::EI3, "NIST [20.1] +-0.4"},
    // heat capacities resting on one data set alone, no calorimetry on the metal behind them
    {84, &TElemento::CEspecific, "a single data set, no calorimetry on the metal"},
    {88, &TElemento::CEspecific, "a single data set, no calorimetry on the metal"},
    {91, &TElemento::CEspecific, "a single data set, no calorimetry on the metal"},
    // the radius of an ion that no diffraction study has seen
    {102, &TElemento::Rionico, "no nobelium compound has a known structure"},
};

std::string estimacionComoMedida(const Registros& r, int n) {
    for (const Estimacion& x : kEstimaciones) {
        const std::string& v = r[static_cast<std::size_t>(n)].*x.campo;
        if (x.numero == n && Trim(v) != "--")
            return v + " is an estimate (" + x.marca + ")";
    }
    return "";
}

// A molar volume is the weight over the density of the same solid or liquid: without a
// density it has nothing to stand on, and with one the two agree within 4 %. A gas's density
// is that of the gas, its volume the condensed element's, so gases are left out.
std::string volumenSinDensidad(const Registros& r, int n) {
    const TElemento& e = r[static_cast<std::size_t>(n)];
    const double v = numero(e.Volumen), d = numero(e.Densidad);
    const bool gas = Trim(e.Gravedad) == "--" && !std::isnan(d);
    if (std::isnan(v) || gas)
        return "";
    if (std::isnan(d))
        return "volume " + e.Volumen + " without a density";
    const double m = StrToFloat(quitarParentesisFuncion(e.Peso));
    return std::abs(m / d - v) <= 0.04 * v
               ? ""
               : "volume " + e.Volumen + ", weight/density " + std::to_string(m / d);
}

// Charges whose ion Shannon's table of radii lacks: the rule passes on to the next state.
const std::pair<int, int> kSinIonDeShannon[] = {{6, -4},  {14, -4}, {15, -3}, {32, -4},
                                                {33, -3}, {50, 2},  {51, -3}, {84, 2}};

std::vector<int> estadosDe(const std::string& lista) {
    std::vector<int> estados;
    if (Trim(lista) == "--")
        return estados;
    std::stringstream s(lista);
    for (std::string e; std::getline(s, e, ',');)
        estados.push_back(StrToInt(Trim(e)));
    return estados;
}

// Each element's main oxidation states, by atomic number, as the generator reads them.
const std::map<int, std::vector<int>>& estadosPrincipales() {
    static const std::map<int, std::vector<int>> estados = [] {
        std::map<int, std::vector<int>> m;
        for (int z = 1; z <= TipoLista::kElementos; ++z)
            m[z] = {}; // none for an element the table gives no main state
        // mendeleev's table as exported: a column line, then a state a line and its category.
        for (const std::string& linea : lineasDeDatos(CRISOLAN_ESTADOS_PATH)) {
            const std::vector<std::string> c = camposTab(linea);
            if (c.size() == 3 && c[2] == "main")
                m[std::stoi(c[0])].push_back(std::stoi(c[1]));
        }
        for (auto& [z, delElemento] : m)
            std::sort(delElemento.begin(), delElemento.end());
        return m;
    }();
    return estados;
}

// The ionic radius is that of the element's most common ion, one of the states the Valencia
// column shows, its main states first: the most negative for non-metals and metalloids, the
// lowest positive for metals, the next in that order where Shannon has no such ion, then
// the other states in the same order. A coordination other than VI is named after the
// charge: "1.48 (2+, VIII)".
std::string cargaDelRadioIonico(const Registros& r, int n) {
    const TElemento& e = r[static_cast<std::size_t>(n)];
    static const std::regex kRadio(
        R"(^\d+([.,]\d+)? \((\d)([+-])(, (II|III|IV|V|VII|VIII|IX|X|XII))?\)$)");
    std::smatch m;
    if (Trim(e.Rionico) == "--")
        return "";
    if (!std::regex_match(e.Rionico, m, kRadio))
        return "radius " + e.Rionico + " is not written as a figure and its charge";
    const int dada = std::stoi(m[2]) * (m[3] == "-" ? -1 : 1);
    const std::vector<int> estados = estadosDe(e.Valencia);
    const auto principales = estadosPrincipales().find(n);
    if (principales == estadosPrincipales().end())
        return "no main states";
    const bool noMetal = e.Estado == "6" || e.Estado == "15";
    const auto principal = [&](int estado) {
        return std::count(principales->second.begin(), principales->second.end(), estado) > 0;
    };
    // main states first; non-metals: negatives first, most negative first; metals: positives
    // first, lowest first
    const auto clave = [&](int estado) {
        return std::make_tuple(!principal(estado), (estado < 0) != noMetal, estado);
    };
    std::vector<int> orden = estados;
    std::sort(orden.begin(), orden.end(), [&](int a, int b) { return clave(a) < clave(b); });
    for (int estado : orden) {
        if (estado == 0 || std::find(std::begin(kSinIonDeShannon), std::end(kSinIonDeShannon),
                                     std::make_pair(n, estado)) != std::end(kSinIonDeShannon))
            continue;
        return estado == dada ? ""
                              : "radius of the " + std::to_string(dada) +
                                    " ion, the rule's ion is " + std::to_string(estado);
    }
    return "radius " + e.Rionico + " though no state of " + e.Valencia + " has one";
}

// Rules over the shipped file, each applied to every element: a rule answers with what is
// wrong with element n, or with nothing. Each stands for a class of mistake a copied data
// set makes, so a new element or a new figure is held to it too.
struct Regla {
    const char* nombre;
    std::string (*falla)(const Registros& r, int n);
};

const Regla kReglas[] = {
    {"a semiconductor conducts a little: its conductivity is a figure, not zero",
     semiconductorSinCero},
    {"no measured figure repeats over four elements in a row", cifraRepetida},
    {"a discoverer is spelt in the texts as in the discoverer column", nombreEnLosTextos},
    {"an element never gathered in bulk has no bulk figures", medidaSinMuestra},
    {"a metal's conductivities keep the Wiedemann-Franz ratio", wiedemannFranz},
    {"a figure only an estimate supports is not shown", estimacionComoMedida},
    {"a molar volume goes with a density it agrees with", volumenSinDensidad},
    {"the ionic radius is that of the usual ion among the file's states", cargaDelRadioIonico},
};

TEST_P(DatosReales, EveryElementKeepsTheFileRules) {
    for (const Regla& regla : kReglas) {
        SCOPED_TRACE(regla.nombre);
        for (int n = 1; n <= ultimo; ++n) {
            const std::string falla = regla.falla(registros, n);
            EXPECT_TRUE(falla.empty()) << elemento(n).Simbolo << ": " << falla;
        }
    }
    // the texts' rule has elements to bite on (astatine, francium, fermium and the rest)
    int soloAtomos = 0;
    for (int n = 1; n <= ultimo; ++n)
        soloAtomos += std::regex_search(utf16AAnsi(elemento(n).Descripcion), kSoloAtomos);
    EXPECT_GT(soloAtomos, 10);
}

// Elements every handbook gives these figures for: a gap means a data set was copied
// without a look at what it lacked.
TEST_P(DatosReales, WellMeasuredElementsHaveTheirHeats) {
    for (int n : {7, 8, 10, 18, 36, 54, 26, 74, 64, 66, 67, 68}) {
        SCOPED_TRACE(elemento(n).Simbolo);
        EXPECT_NE(Trim(elemento(n).CFusion), "--");
        EXPECT_NE(Trim(elemento(n).CVaporiza), "--");
    }
}

// The acid/base character follows from the oxidation states: acidic oxides need a high
// state (5 or more for a metal, 3 or more otherwise), basic ones a metal with a state of 4
// or less; without states there is no oxide to judge.
TEST_P(DatosReales, OxidationStatesAgreeWithTheAcidBaseColumn) {
    for (int n = 1; n <= ultimo; ++n) {
        const TElemento& e = elemento(n);
        SCOPED_TRACE(e.Simbolo + " " + e.Valencia + " " + e.AcidoBase);
        if (Trim(e.Valencia) == "--") {
            EXPECT_EQ(e.AcidoBase, "--");
            continue;
        }
        std::vector<int> positivos;
        std::stringstream estados(e.Valencia);
        for (std::string s; std::getline(estados, s, ',');)
            if (StrToInt(Trim(s)) > 0)
                positivos.push_back(StrToInt(Trim(s)));
        const bool metal = e.Estado == "1";
        if (e.AcidoBase == "Acidic") {
            ASSERT_FALSE(positivos.empty());
            EXPECT_GE(*std::max_element(positivos.begin(), positivos.end()), metal ? 5 : 3);
        }
        if (e.AcidoBase == "Basic") {
            EXPECT_TRUE(metal);
            ASSERT_FALSE(positivos.empty());
            EXPECT_LE(*std::min_element(positivos.begin(), positivos.end()), 4);
        }
    }
}

// A year the texts give for the element's own discovery or first making is the year
// column's, or the one the discoverer column gives for a later isolation ("isolated by
// X (1808)"), so the two columns never tell two stories.
// The timeline's counts against the history of chemistry: the ten metals and non-metals of
// antiquity, arsenic (1250) and phosphorus (1669) before 1700; the 63 elements Mendeleev
// arranged in 1869; the last of the naturally occurring ones by 1900; californium in 1950.
TEST_P(DatosReales, TheTimelineCountsTheElementsKnownInEachYear) {
    for (int n = 1; n <= TipoLista::kElementos; ++n)
        EXPECT_NE(leerAgnoDescubrimiento(tabla[n].Agno).clase,
                  AgnoDescubrimiento::Clase::Desconocido)
            << n << " " << tabla[n].Agno;
    const struct {
        int agno, conocidos;
    } kCuentas[] = {{kAntiguedad, 10}, {1700, 12}, {1800, 34},  {1869, 63},
                    {1900, 83},        {1950, 98}, {2026, 118}, {kHoy, 118}};
    for (const auto& c : kCuentas)
        EXPECT_EQ(conocidosEn(tabla, c.agno), c.conocidos) << c.agno;
    // Tennessine, the last named, in 2010.
    EXPECT_EQ(conocidosEn(tabla, 2009), 117);
}

TEST_P(DatosReales, YearsInTheTextsAgreeWithTheYearColumn) {
    const std::regex frase(R"((discovered it|discovered the element|isolated|recognised|)"
                           R"(was first made|was first reported)[^.;]*? in (\d{4}))");
    int vistos = 0;
    for (int n = 1; n <= ultimo; ++n) {
        const TElemento& e = elemento(n);
        const std::string textos =
            utf16AAnsi(e.Descripcion + u" " + e.Obtencion + u" " + e.OrigenNom);
        const std::string quien = utf16AAnsi(e.Personaje);
        for (std::sregex_iterator m(textos.begin(), textos.end(), frase), fin; m != fin; ++m) {
            const std::string agno = (*m)[2];
            SCOPED_TRACE(e.Simbolo + ": " + m->str());
            EXPECT_TRUE(agno == e.Agno || quien.find("(" + agno + ")") != std::string::npos)
                << "year column " << e.Agno;
            ++vistos;
        }
    }
    // the rule has something to bite on
    EXPECT_GT(vistos, 10);
}

struct Medida {
    int numero;
    std::string TElemento::*campo;
    double valor;
    double tolerancia;
};

// Handbook values (CRC Handbook of Chemistry and Physics; IUPAC weights; NIST ionization
// energies), in the file's units.
const Medida kReferencias[] = {
    {26, &TElemento::PtoFusion, 1538, 2}, // iron, °C
    {26, &TElemento::PtoEbull, 2861, 3},
    {26, &TElemento::Densidad, 7.874, 0.005},  // g/cm³
    {26, &TElemento::EI1, 7.9025, 0.001},      // V
    {26, &TElemento::ModElas, 211, 5},         // GPa
    {26, &TElemento::CFusion, 13.81, 0.3},     // kJ/mol
    {80, &TElemento::PtoFusion, -38.83, 0.02}, // mercury
    {80, &TElemento::Densidad, 13.546, 0.01},
    {74, &TElemento::PtoFusion, 3422, 3},       // tungsten
    {29, &TElemento::CElectrica, 59.6, 0.5},    // copper, MS/m
    {29, &TElemento::CTermica, 4.01, 0.03},     // W/cmK
    {29, &TElemento::CEspecific, 0.385, 0.005}, // J/gK
    {29, &TElemento::CExpansion, 16.5, 0.5},    // 10^-6/K
    {47, &TElemento::CTermica, 4.29, 0.03},     // silver
    {79, &TElemento::Densidad, 19.3, 0.05},     // gold
    {13, &TElemento::PtoFusion, 660.32, 0.1},   // aluminium
    {13, &TElemento::Volumen, 10.0, 0.1},       // cm³/mol
    {82, &TElemento::Densidad, 11.34, 0.02},    // lead
    {82, &TElemento::CEspecific, 0.129, 0.003},
    {31, &TElemento::PtoFusion, 29.76, 0.05},      // gallium melts in the hand
    {7, &TElemento::PtoEbull, -195.79, 0.05},      // nitrogen
    {8, &TElemento::Electroneg, 3.44, 0.005},      // oxygen
    {9, &TElemento::Electroneg, 3.98, 0.005},      // fluorine
    {2, &TElemento::EI1, 24.587, 0.002},           // helium
    {1, &TElemento::EI1, 13.598, 0.002},           // hydrogen
    {11, &TElemento::EI1, 5.139, 0.002},           // sodium
    {14, &TElemento::RCovalente, 1.11, 0.01},      // silicon, Å
    {55, &TElemento::PtoFusion, 28.44, 0.2},       // caesium
    {92, &TElemento::Densidad, 19.05, 0.1},        // uranium
    {18, &TElemento::Densidad, 0.001784, 0.00001}, // argon, a gas at 0 °C
    {95, &TElemento::PtoEbull, 2011, 1},           // americium
    {93, &TElemento::PtoEbull, 3902, 1},           // neptunium
    {89, &TElemento::CEspecific, 0.120, 0.002},    // actinium
};

TEST_P(DatosReales, WellKnownValuesMatchTheHandbooks) {
    for (const Medida& m : kReferencias) {
        const TElemento& e = tabla[m.numero];
        const std::string texto = e.*m.campo;
        SCOPED_TRACE(e.Nombre + " " + texto);
        EXPECT_NEAR(valorGrafico(texto), m.valor, m.tolerancia);
    }
    const std::pair<int, double> pesos[] = {
        {1, 1.008}, {6, 12.011}, {26, 55.845}, {80, 200.59}, {92, 238.03}};
    for (const auto& [n, peso] : pesos)
        EXPECT_NEAR(StrToFloat(tabla[n].Peso), peso, 0.0005) << tabla[n].Nombre;
}

TEST_P(DatosReales, NamesSymbolsCodesAndTextsOfWellKnownElements) {
    struct Fila {
        int n;
        const char* nombre;
        const char* simbolo;
        const char* tipo;
        const char* estado;
        const char* estructura;
    };
    // type: 0 noble gas, 1 metal, 2 transition metal, 3 alkali, 4 halogen, 5 actinide,
    // 6 non-metal, 7 alkaline earth; character: 1 metal, 6 non-metal, 15 metalloid;
    // structure: 1 fcc, 2 bcc, 3 orthorhombic, 4 rhombohedral, 6 tetragonal,
    // 7 hexagonal, 8 none known
    const Fila filas[] = {
        {1, "Hydrogen", "H", "6", "6", "7"},
        {10, "Neon", "Ne", "0", "6", "1"},
        {11, "Sodium", "Na", "3", "1", "2"},
        {13, "Aluminium", "Al", "1", "1", "1"},
        {14, "Silicon", "Si", "6", "15", "1"},
        {17, "Chlorine", "Cl", "4", "6", "3"},
        {20, "Calcium", "Ca", "7", "1", "1"},
        {26, "Iron", "Fe", "2", "1", "2"},
        {29, "Copper", "Cu", "2", "1", "1"},
        {50, "Tin", "Sn", "1", "1", "6"},
        {55, "Caesium", "Cs", "3", "1", "2"},
        {80, "Mercury", "Hg", "2", "1", "4"},
        {83, "Bismuth", "Bi", "1", "1", "4"},
        {92, "Uranium", "U", "5", "1", "3"},
        {103, "Lawrencium", "Lr", "5", "1", "8"},
        {110, "Darmstadtium", "Ds", "2", "1", "8"},
        {111, "Roentgenium", "Rg", "2", "1", "8"},
        {112, "Copernicium", "Cn", "2", "1", "8"},
        // made one atom at a time: neither type nor character is known ("16")
        {113, "Nihonium", "Nh", "16", "16", "8"},
        {114, "Flerovium", "Fl", "16", "16", "8"},
        {115, "Moscovium", "Mc", "16", "16", "8"},
        {116, "Livermorium", "Lv", "16", "16", "8"},
        {117, "Tennessine", "Ts", "16", "16", "8"},
        {118, "Oganesson", "Og", "16", "16", "8"},
    };
    for (const Fila& f : filas) {
        const TElemento& e = elemento(f.n);
        SCOPED_TRACE(f.nombre);
        EXPECT_EQ(e.Nombre, f.nombre);
        EXPECT_EQ(e.Simbolo, f.simbolo);
        EXPECT_EQ(e.TipoElemento, f.tipo);
        EXPECT_EQ(e.Estado, f.estado);
        EXPECT_EQ(e.Estructura, f.estructura);
    }
    EXPECT_EQ(tabla[26].EstrElect, "[Ar] 3d6 4s2");
    EXPECT_EQ(tabla[26].Shells, "2, 8, 14, 2");
    EXPECT_EQ(tabla[29].EstrElect, "[Ar] 3d10 4s1");
    EXPECT_EQ(tabla[24].EstrElect, "[Ar] 3d5 4s1");
    EXPECT_EQ(tabla[46].EstrElect, "[Kr] 4d10");
    EXPECT_EQ(tabla[103].EstrElect, "[Rn] 5f14 7s2 7p1");
    EXPECT_EQ(elemento(113).EstrElect, "[Rn] 5f14 6d10 7s2 7p1");
    EXPECT_EQ(elemento(118).EstrElect, "[Rn] 5f14 6d10 7s2 7p6");
    // no standard atomic weight: the mass number of the longest-lived isotope
    EXPECT_EQ(tabla[84].Peso, "(209)");
    EXPECT_EQ(tabla[88].Peso, "(226)");
    EXPECT_EQ(pesoRedondeado(tabla[84].Peso), "209");
    const std::pair<int, const char*> numerosMasicos[] = {{113, "(286)"}, {114, "(289)"},
                                                          {115, "(290)"}, {116, "(293)"},
                                                          {117, "(294)"}, {118, "(294)"}};
    for (const auto& [n, peso] : numerosMasicos)
        EXPECT_EQ(elemento(n).Peso, peso) << n;
    EXPECT_EQ(tabla[26].Agno, "Ancient");
    EXPECT_EQ(tabla[79].AcidoBase, "Amphoteric");
    EXPECT_EQ(tabla[11].AcidoBase, "Basic");
    EXPECT_EQ(tabla[16].AcidoBase, "Acidic");
    // gases have no specific gravity; solids and liquids have their density's
    EXPECT_EQ(tabla[7].Gravedad, "--");
    EXPECT_EQ(tabla[80].Gravedad, tabla[80].Densidad);
}

TEST_P(DatosReales, EachBlockIsTheElementsPlaceInTheTable) {
    for (int n = 1; n <= TipoLista::kElementos; ++n) {
        const Lugar lugar = lugarDe(n);
        const Bloque esperado = lugar.fila >= kFilaLantanidos  ? Bloque::F
                                : lugar.columna <= 2 || n == 2 ? Bloque::S
                                : lugar.columna <= 12          ? Bloque::D
                                                               : Bloque::P;
        EXPECT_EQ(bloqueDeConfiguracion(tabla[n].EstrElect), esperado) << n;
    }
}

TEST_P(DatosReales, LiquidsAtRoomTemperatureAndJustAbove) {
    const auto liquidos = [this](double kelvin) {
        std::vector<std::string> simbolos;
        for (int n = 1; n <= TipoLista::kElementos; ++n)
            if (estadoA(puntosDeCambio(tabla[n]), kelvin) == EstadoFisico::Liquido)
                simbolos.push_back(Trim(tabla[n].Simbolo));
        return simbolos;
    };
    EXPECT_EQ(liquidos(298.15), (std::vector<std::string>{"Br", "Hg"}));
    EXPECT_EQ(liquidos(303.15), (std::vector<std::string>{"Ga", "Br", "Cs", "Hg"}));
    // Carbon and arsenic sublime: no temperature makes them liquid.
    for (double kelvin = 0; kelvin <= 6000; kelvin += 1)
        for (int n : {6, 33})
            ASSERT_NE(estadoA(puntosDeCambio(tabla[n]), kelvin), EstadoFisico::Liquido) << n;
}

TEST_P(DatosReales, EveryTileCaptionIsReadableInEveryModeAndProperty) {
    for (ModoColor modo :
         {ModoColor::Tipo, ModoColor::Bloque, ModoColor::Estado, ModoColor::Propiedad})
        for (const ItemBuscador& item : kItems) {
            const Coloreado c = colorear(modo, tabla, item, 298.15);
            for (int n = 1; n <= TipoLista::kElementos; ++n) {
                const ColorFicha& f = c.fichas[static_cast<std::size_t>(n)];
                ASSERT_GE(contraste(f.fondo, f.texto), 4.5) << item.texto << " " << n;
            }
        }
    // Every element of the shipped file has a block; only those of type code 16 no type.
    int sinTipo = 0;
    for (int n = 1; n <= TipoLista::kElementos; ++n)
        sinTipo += Trim(tabla[n].TipoElemento) == "16";
    EXPECT_EQ(colorear(ModoColor::Tipo, tabla, kItems[0], 0).leyenda.entradas.back().cuenta,
              sinTipo);
    EXPECT_EQ(colorear(ModoColor::Bloque, tabla, kItems[0], 0).leyenda.entradas.back().cuenta, 0);
}

INSTANTIATE_TEST_SUITE_P(Separadores, DatosReales, testing::Values('.', ','),
                         fixtures::nombreSeparador);

} // namespace
