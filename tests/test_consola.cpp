// SPDX-License-Identifier: GPL-3.0-or-later
// What the terminal's commands take and tell: the data file's failures in one line that
// names the file, the properties by every name the element's sheet gives them, the
// elements by their other spellings.
#include "Fixtures.h"

#include "aplicacion/Ordenes.h"
#include "data/Buscador.h"
#include "data/ErroresConsola.h"
#include "data/Ficha.h"
#include "data/UnitLista.h"
#include "data/Utf8.h"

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
    };
    for (const auto& [texto, esperado] : casos)
        EXPECT_EQ(escaparControles(texto), esperado);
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
