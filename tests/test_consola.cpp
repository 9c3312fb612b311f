// SPDX-License-Identifier: GPL-3.0-or-later
// What the terminal's commands take and tell: the data file's failures in one line that
// names the file, the properties by every name the element's sheet gives them, the
// elements by their other spellings.
#include "Fixtures.h"
#include "HablandoIdioma.h"

#include "aplicacion/ErroresConsola.h"
#include "aplicacion/Ficha.h"
#include "aplicacion/Ordenes.h"
#include "data/Buscador.h"
#include "data/UnitLista.h"
#include "data/Utf8.h"

#include <algorithm>
#include <cerrno>
#include <set>
#include <sstream>

using namespace crisolan;

TEST(EscaparControles, ShowsEveryControlCharacterAndKeepsTheRest) {
    const std::pair<std::string, std::string> casos[] = {
        {"\x1b[31mred\x1b[0m", "\\e[31mred\\e[0m"},
        {"a\tb\r\nc", "a\\tb\\r\\nc"},
        {std::string("nul\0bel\x07 del\x7f", 13), "nul\\x00bel\\x07 del\\x7F"},
        {"C1 \xc2\x9b"
         "31m and NEL \xc2\x85",
         "C1 \\u009B31m and NEL \\u0085"},
        {"caf\xc3\xa9 \xc2\xb0"
         "C \\ \xe2\x80\xa6",
         "caf\xc3\xa9 \xc2\xb0"
         "C \\ \xe2\x80\xa6"},
        // Invalid UTF-8, a file name in Latin-1 among them, byte by byte.
        {"lat\xe9n.dat \x9b"
         "2J",
         "lat\\xE9n.dat \\x9B2J"},
        {"\xc0\x80 \xed\xa0\x80 \xf4\x90\x80\x80 \xe2\x82", "\\xC0\\x80 \\xED\\xA0\\x80 "
                                                            "\\xF4\\x90\\x80\\x80 \\xE2\\x82"},
    };
    for (const auto& [texto, esperado] : casos) {
        EXPECT_EQ(escaparControles(texto), esperado);
        // Escaped once is escaped for good: a text may pass two guards.
        EXPECT_EQ(escaparControles(esperado), esperado);
    }
    EXPECT_EQ(escaparControles("a\n\x1b\tb\n", true), "a\n\\e\\tb\n");
}

TEST(CitaSegura, ALongTextKeepsItsEndsCutAtACharacter) {
    const std::string efes(100000, 'F');
    const std::string cita = citaSegura(efes + "\x1b");
    EXPECT_LT(cita.size(), 500u);
    EXPECT_EQ(cita.rfind(std::string(200, 'F') + " \u2026 ", 0), 0u);
    EXPECT_EQ(cita.substr(cita.size() - 3), "F\\e");
    // A cut in the middle of a character would leave invalid bytes, shown as "\x".
    std::string acentos;
    for (int i = 0; i < 5000; ++i)
        acentos += "\xc3\xa9\xe2\x82\xac";
    const std::string cortada = citaSegura("x" + acentos);
    EXPECT_LT(cortada.size(), 1500u);
    EXPECT_EQ(cortada.find("\\x"), std::string::npos);
    EXPECT_EQ(citaSegura("Fe"), "Fe");
}

TEST(TextoErrorDatos, NamesTheFileAndTheReasonOrThePlace) {
    EXPECT_EQ(textoErrorDatos("nosuch.dat", EInOutError("File not found", ENOENT)),
              "nosuch.dat: No such file or directory");
    EXPECT_EQ(textoErrorDatos("a\x1b]0;x\x07.dat", EInOutError("I/O error 21", EISDIR)),
              "a\\e]0;x\\x07.dat: Is a directory");
    EXPECT_EQ(
        textoErrorDatos("d.dat", ECampoDatos("'\x1b[2Jx' is not a valid integer value", 3, 12)),
        "d.dat: line 3, field 12: '\\e[2Jx' is not a valid integer value");
    // The file's own code page, Windows-1252, comes out as UTF-8.
    EXPECT_EQ(
        textoErrorDatos("d.dat", ECampoDatos("'\x80\xb0' is not a valid integer value", 1, 1)),
        "d.dat: line 1, field 1: '\xe2\x82\xac\xc2\xb0' is not a valid integer value");
    EXPECT_EQ(textoErrorDatos("d.dat", EFormatoDatos("Line 4 of the data file is missing")),
              "d.dat: Line 4 of the data file is missing");
    // A failure that knows its file names that one alone, whatever file the command read.
    EXPECT_EQ(
        textoErrorDatos("d.dat", EInOutError("iso.dat: File not found", ENOENT, "iso.dat", true)),
        "iso.dat: No such file or directory");
    EXPECT_EQ(textoErrorDatos("d.dat", EFormatoDatos("iso.dat, line 2: bad \x1b", "iso.dat", true)),
              "iso.dat, line 2: bad \\e");
    EXPECT_EQ(textoErrorDatos("d.dat", EInOutError("Not a regular file", 0, "p\x1b")),
              "p\\e: Not a regular file");
    // A whole long field quoted keeps its two ends, on one line.
    const std::string largo = textoErrorDatos(
        "d.dat",
        ECampoDatos("'" + std::string(9000, 'x') + "\n' is not a valid integer value", 1, 1));
    EXPECT_LT(largo.size(), 500u);
    EXPECT_EQ(largo.find('\n'), std::string::npos);
    EXPECT_EQ(largo.rfind("\\n' is not a valid integer value"), largo.size() - 32);
}

TEST(LugarErrorDatos, NamesTheFileAndTheLineAndFieldWhereOneFailed) {
    EXPECT_EQ(
        lugarErrorDatos("badfield.dat", ECampoDatos("'x' is not a valid integer value", 3, 12)),
        "badfield.dat: line 3, field 12");
    EXPECT_EQ(lugarErrorDatos("nosuch.dat", EInOutError("File not found", ENOENT)), "nosuch.dat");
    EXPECT_EQ(lugarErrorDatos("d\x1b.dat", EFormatoDatos("Line 4 of the data file is missing")),
              "d\\e.dat");
}

TEST(EjecutarOrden, AFileThatCannotBeReadIsOneLineNamingIt) {
    fixtures::escribir("bad.dat",
                       fixtures::archivoCompleto(2) + fixtures::lineaElemento(3, {{13, "x"}}));
    std::ostringstream salida, errores;
    const OrdenConsola& elemento = kOrdenes[0];
    EXPECT_EQ(ejecutarOrden(elemento, {"bad.dat", "1", salida, errores}), 1);
    EXPECT_EQ(errores.str(),
              "crisolan: bad.dat: line 3, field 13: 'x' is not a valid integer value\n");
    EXPECT_EQ(salida.str(), "");
}

namespace {

// Where `texto` holds what a terminal would obey: a control character other than a line
// break, C1 included, or a byte of invalid UTF-8; npos when nothing.
std::size_t controlCrudo(const std::string& texto) {
    for (std::size_t i = 0; i < texto.size();) {
        const auto [c, bytes] = caracterUtf8(texto, i);
        const bool invalido = bytes == 1 && static_cast<unsigned char>(texto[i]) >= 0x80;
        if (invalido || (c < 0x20 && c != '\n') || (c >= 0x7f && c <= 0x9f))
            return i;
        i += bytes;
    }
    return std::string::npos;
}

} // namespace

// Whatever a command quotes, the user's value or the data file's texts, reaches the
// terminal escaped; a value of any length is quoted in a line.
TEST(EjecutarOrden, NothingFromOutsideReachesTheTerminalRaw) {
    const std::string hostil = "\x1b]0;PWNED\x07\xc2\x9b"
                               "31m\xe9\x08";
    const std::size_t nombre = fixtures::columna(&TElemento::Nombre);
    std::string archivo = fixtures::lineaElemento(1, {{static_cast<int>(nombre), hostil + "\x81"}});
    for (int n = 2; n <= TipoLista::kElementos; ++n)
        archivo += "\r\n" + fixtures::lineaElemento(n);
    fixtures::escribir("hostil.dat", archivo + "\r\n");
    const std::string largo(100000, 'F');
    const struct {
        std::string opcion;
        std::string valor;
        int codigo;
    } casos[] = {
        {"element", "1", 0},    {"rank", "Name", 0},        {"element", hostil, 1},
        {"rank", hostil, 1},    {"mass", hostil, 1},        {"isotopes", hostil, 1},
        {"element", largo, 1},  {"rank", largo, 1},         {"mass", largo, 1},
        {"isotopes", largo, 1}, {"mass", "H2" + hostil, 1},
    };
    for (const auto& caso : casos) {
        const auto orden = std::find_if(kOrdenes.begin(), kOrdenes.end(),
                                        [&](const auto& o) { return o.opcion == caso.opcion; });
        ASSERT_NE(orden, kOrdenes.end()) << caso.opcion;
        const std::string visto = caso.opcion + " " + caso.valor.substr(0, 20);
        std::ostringstream salida, errores;
        EXPECT_EQ(ejecutarOrden(*orden, {"hostil.dat", caso.valor, salida, errores}), caso.codigo)
            << visto;
        const std::string todo = salida.str() + errores.str();
        EXPECT_EQ(controlCrudo(todo), std::string::npos) << visto << ": " << todo.substr(0, 300);
        // Shown, not dropped.
        EXPECT_NE(todo.find(caso.valor == largo ? "crisolan: " : "]0;PWNED\\x07"),
                  std::string::npos)
            << visto << ": " << todo.substr(0, 300);
        if (caso.valor == largo) {
            EXPECT_LT(todo.size(), 1000u) << visto;
        }
    }
}

// Every property the finder ranks is named by one of the labels `--element` prints; no label
// names a property other than its own.
TEST(BuscarItem, TheElementSheetsLabelsNameTheFinderProperties) {
    TipoLista tabla;
    LlenarLista(tabla, CRISOLAN_DAT_PATH);
    std::set<const ItemBuscador*> nombrados;
    for (const Propiedad& p : propiedadesElemento(tabla[26])) {
        const ItemBuscador* item = buscarItem(utf8AAnsi(p.etiqueta));
        if (!item)
            continue;
        EXPECT_TRUE(nombrados.insert(item).second) << p.etiqueta;
        EXPECT_NE(p.valor, "") << p.etiqueta;
    }
    EXPECT_EQ(nombrados.size(), kItems.size());

    const ItemBuscador* primera = buscarItem("1\xb0 Ionization Potential");
    ASSERT_NE(primera, nullptr);
    for (const char* nombre : {"1st Ionization Potential", "  1ST ionization   potential ",
                               "1 ionization potential", "1\xb0 IONIZATION POTENTIAL"})
        EXPECT_EQ(buscarItem(nombre), primera) << nombre;
    EXPECT_EQ(buscarItem(" density\t"), buscarItem("Density"));
    for (const char* nombre : {"", "1", "st Ionization Potential", "Ionization Potential",
                               "1stIonization Potential", "Dens ity", "Ionic radius"})
        EXPECT_EQ(buscarItem(nombre), nullptr) << nombre;
}

TEST(BuscarElemento, TheOtherSpellingsOfNamesFindTheirElements) {
    TipoLista tabla;
    LlenarLista(tabla, CRISOLAN_DAT_PATH);
    const std::pair<const char*, int> casos[] = {
        {"aluminum", 13}, {"Aluminium", 13}, {" CESIUM ", 55}, {"caesium", 55},
        {"Sulphur", 16},  {"sulfur", 16},    {"Al", 13},       {"aluminu", 0},
    };
    for (const auto& [nombre, numero] : casos)
        EXPECT_EQ(buscarElemento(tabla, nombre), numero) << nombre;
}

// The window's selectors look up by symbol alone and by name alone, with the command line's
// rules: neither takes the other's texts, nor a number.
TEST(BuscarElemento, BySymbolAndByNameApart) {
    TipoLista tabla;
    LlenarLista(tabla, CRISOLAN_DAT_PATH);
    EXPECT_EQ(buscarPorNombre(tabla, "hierro"), 0); // no other language's names in English
    const fixtures::HablandoIdioma espanol("es");
    const struct {
        const char* texto;
        int simbolo, nombre;
    } casos[] = {{"fe", 26, 0},    {" CU ", 29, 0},     {"Iron", 0, 26},
                 {"OXYGEN", 0, 8}, {"aluminum", 0, 13}, {"hierro", 0, 26},
                 {"26", 0, 0},     {"", 0, 0},          {"n\xc3\xadquel", 0, 28},
                 {"Fer", 0, 0}};
    for (const auto& c : casos) {
        EXPECT_EQ(buscarPorSimbolo(tabla, c.texto), c.simbolo) << c.texto;
        EXPECT_EQ(buscarPorNombre(tabla, c.texto), c.nombre) << c.texto;
    }
}

// The file writes lanthanum to lutetium as transition metals; the card names them as the
// legend does, and every other type by its code.
TEST(TipoElemento, LanthanidesAreNamedAsTheLegendNamesThem) {
    TipoLista tabla;
    LlenarLista(tabla, CRISOLAN_DAT_PATH);
    const std::pair<int, const char*> casos[] = {
        {57, "Lanthanide"},           {64, "Lanthanide"},       {71, "Lanthanide"},
        {56, "Alkaline Earth Metal"}, {72, "Transition Metal"}, {26, "Transition Metal"},
        {89, "Actinide Metal"}};
    for (const auto& [numero, tipo] : casos) {
        const TElemento& r = tabla[numero];
        EXPECT_STREQ(nombreTipoElemento(r), tipo) << numero;
        std::string enFicha;
        for (const Propiedad& p : propiedadesElemento(r))
            if (p.etiqueta == "Element type")
                enFicha = p.valor;
        EXPECT_EQ(enFicha, tipo) << numero;
    }
}
