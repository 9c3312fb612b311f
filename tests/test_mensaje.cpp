// SPDX-License-Identifier: GPL-3.0-or-later
// The core's messages: English what() as ever, with the template and its arguments kept for
// showing the message in another language, the terminal's texts through the lookup the
// program sets.
#include "Fixtures.h"

#include "aplicacion/ErroresConsola.h"
#include "aplicacion/Ordenes.h"
#include "chemistry/TextoFormula.h"
#include "data/Isotopos.h"
#include "data/Mensaje.h"

#include <cstring>
#include <map>
#include <sstream>

using namespace crisolan;

namespace {

// A stand-in catalogue: a few templates in another wording, with their places reordered;
// the rest as they are.
std::string buscarPrueba(const char* contexto, const char* plantilla) {
    static const std::map<std::pair<std::string, std::string>, std::string> catalogo = {
        {{"LectorArchivo", "%1, line %2: %3"}, "l\xc3\xadnea %2 de %1: %3"},
        {{"Isotopos", "%1 is there twice (also on line %2)"}, "%1 dos veces (y en %2)"},
        {{"Conversiones", "%1 is not a valid integer value"}, "%1 no es entero"},
        {{"ErroresConsola", "line %1, field %2"}, "campo %2 de la l\xc3\xadnea %1"},
        {{"Ordenes", "there is no property '%1'. The properties are:"},
         "no hay \xc2\xab%1\xc2\xbb:"},
        {{"Formula", "unknown element '%1' at %2"}, "desconocido %1 en %2"},
        {{"Formula", "symbols begin with a capital letter: did you mean %1?"}, "\xc2\xbf%1?"},
    };
    const auto i = catalogo.find({contexto, plantilla});
    return i == catalogo.end() ? plantilla : i->second;
}

// Sets the program's lookup for one test.
class ConBusqueda : public ::testing::Test {
protected:
    void SetUp() override { fijarBuscarPlantilla(buscarPrueba); }
    void TearDown() override { fijarBuscarPlantilla(nullptr); }
};

template <typename Excepcion, typename Funcion> Excepcion capturada(Funcion f) {
    try {
        f();
    } catch (const Excepcion& e) {
        return e;
    }
    ADD_FAILURE() << "nothing thrown";
    throw std::logic_error("nothing thrown");
}

} // namespace

TEST(Rellenar, PutsEachArgumentInItsPlaceOnce) {
    const std::vector<std::string> dos = {"a%2", "b"};
    const std::pair<const char*, const char*> casos[] = {
        {"%1 and %2", "a%2 and b"}, // an argument's own "%2" is not a place
        {"%2 before %1", "b before a%2"},
        {"%3 stays, 100% too, %0 and %", "%3 stays, 100% too, %0 and %"},
        {"%1%1", "a%2a%2"},
    };
    for (const auto& [plantilla, esperado] : casos)
        EXPECT_EQ(rellenar(plantilla, dos), esperado) << plantilla;
}

TEST(Mensaje, WhatIsTheEnglishTextAndTheTemplateIsKept) {
    const EConvertError e = capturada<EConvertError>([] { StrToInt("1,5"); });
    EXPECT_STREQ(e.what(), "'1,5' is not a valid integer value");
    EXPECT_STREQ(e.mensaje().plantilla().contexto, "Conversiones");
    EXPECT_STREQ(e.mensaje().plantilla().texto, "%1 is not a valid integer value");
    ASSERT_EQ(e.mensaje().argumentos().size(), 1u);
    EXPECT_EQ(e.mensaje().argumentos()[0].texto(), "'1,5'");

    // A message within a message: the line's place around the line's own failure.
    const EFormatoDatos doble = capturada<EFormatoDatos>([] {
        leerIsotoposDeTexto("1\t1\t1.0078\t1e-11\t\t\t\t\t\n1\t1\t1.0078\t1e-11\t\t\t\t\t\n",
                            "iso.dat");
    });
    EXPECT_STREQ(doble.what(), "iso.dat, line 2: H-1 is there twice (also on line 1)");
    EXPECT_STREQ(doble.mensaje().plantilla().texto, "%1, line %2: %3");
    EXPECT_EQ(traducido(doble.mensaje(), buscarPrueba),
              "l\xc3\xadnea 2 de iso.dat: H-1 dos veces (y en 1)");
    // Without a lookup, the English text.
    EXPECT_EQ(traducido(doble.mensaje(), nullptr), doble.what());
}

TEST(Mensaje, ArgumentsComeOutAsUtf8FromEitherCodePage) {
    // The data file's code page (a quoted field) and what the user typed (UTF-8).
    const Mensaje m(CRISOLAN_PLANTILLA("Pruebas", "%1 / %2"),
                    {std::string("'\xb0\x80'"), Mensaje::utf8("\xc2\xb0\xe2\x82\xac")});
    EXPECT_EQ(m.texto(), "'\xb0\x80' / \xc2\xb0\xe2\x82\xac");
    EXPECT_EQ(traducido(m, buscarPrueba), "'\xc2\xb0\xe2\x82\xac' / \xc2\xb0\xe2\x82\xac");
}

TEST_F(ConBusqueda, TheTerminalsTextsUseTheProgramsLookup) {
    fixtures::escribir("bad.dat",
                       fixtures::archivoCompleto(2) + fixtures::lineaElemento(3, {{13, "x"}}));
    std::ostringstream salida, errores;
    EXPECT_EQ(ejecutarOrden(kOrdenes[0], {"bad.dat", "1", salida, errores}), 1);
    EXPECT_EQ(errores.str(),
              "crisolan: bad.dat: campo 13 de la l\xc3\xadnea 3: 'x' no es entero\n");

    std::ostringstream sinPropiedad;
    EXPECT_EQ(ejecutarOrden(kOrdenes[1], {"bad.dat", "Colour", salida, sinPropiedad}), 1);
    EXPECT_EQ(sinPropiedad.str().substr(0, sinPropiedad.str().find('\n')),
              "crisolan: no hay \xc2\xab"
              "Colour\xc2\xbb:");

    TipoLista tabla;
    LlenarLista(tabla, CRISOLAN_DAT_PATH);
    const TablaMasas masas(tabla);
    const RespuestaMasa r = respuestaMasa("Xx2", masas);
    EXPECT_EQ(r.texto.substr(0, r.texto.find('\n')), "crisolan: desconocido Xx en 1");
    const RespuestaMasa pista = respuestaMasa("nacl", masas);
    EXPECT_NE(pista.texto.find("\n\xc2\xbfNaCl?\n"), std::string::npos) << pista.texto;
}

TEST(ErrorFormula, KeepsTheEnglishTextsBesideTheirMessages) {
    TipoLista tabla;
    LlenarLista(tabla, CRISOLAN_DAT_PATH);
    const TablaMasas masas(tabla);
    const ErrorFormula e = leerFormula("nacl", masas).error;
    EXPECT_EQ(e.mensaje, e.mensajeTraducible.texto());
    EXPECT_EQ(e.pista, "symbols begin with a capital letter: did you mean NaCl?");
    EXPECT_EQ(e.pista, e.pistaTraducible.texto());
}
