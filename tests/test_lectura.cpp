// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fixtures.h"

#include "data/UnitLista.h"

#include <filesystem>

#include <sys/stat.h>

using namespace crisolan;
using fixtures::lineaElemento;

class Lectura : public fixtures::ConSeparador {};

TEST_P(Lectura, ConvertsEachColumnByItsRule) {
    const TElemento r = obtenerElemento(lineaElemento(7, {{2, "Ni.trogen"},
                                                          {5, "Dani\xe9l"},
                                                          {12, "1"},
                                                          {13, "14"},
                                                          {16, "14.007"},
                                                          {17, "--"},
                                                          {20, "1.25 g/cm3"},
                                                          {22, "2.5"},
                                                          {31, ""},
                                                          {51, "3.5"},
                                                          {53, "\x80"}}));
    EXPECT_EQ(r.Numero, 7);
    EXPECT_EQ(r.Periodo, 2);
    EXPECT_EQ(r.Grupo, 15);
    EXPECT_EQ(r.Nombre, "Ni.trogen"); // not a value column
    EXPECT_EQ(r.Peso, loc("14.007"));
    EXPECT_EQ(r.PtoFusion, "--");
    EXPECT_EQ(r.Densidad, loc("1.25 g/cm3"));
    EXPECT_EQ(r.DatoExtra1, "2.5"); // stored as is
    EXPECT_EQ(r.Rionico, "");
    EXPECT_EQ(r.ValorExtra1, loc("3.5"));
    EXPECT_EQ(r.Personaje, u"Dani\u00e9l");
    EXPECT_EQ(r.TextoExtra3, u"\u20ac");
    EXPECT_EQ(r.TextoExtra4, u"");
    EXPECT_EQ(r.Descripcion, u"x8");
    EXPECT_EQ(r.AcidoBase, "x52");
}

INSTANTIATE_TEST_SUITE_P(Separadores, Lectura, testing::Values('.', ','),
                         fixtures::nombreSeparador);

TEST(ObtenerElemento, IgnoresWhatFollowsThe53rdTab) {
    const TElemento r = obtenerElemento(lineaElemento(9) + "extra\tmore\t");
    EXPECT_EQ(r.TextoExtra3, u"x53");
}

TEST(ObtenerElemento, BadIntegerColumnsFailWithTheirText) {
    const std::pair<int, std::string> casos[] = {{1, "A"}, {1, ""}, {12, "1.0"}, {13, " 2x"}};
    for (const auto& [columna, texto] : casos) {
        try {
            obtenerElemento(lineaElemento(3, {{columna, texto}}));
            ADD_FAILURE() << "column " << columna << " accepted '" << texto << "'";
        } catch (const ECampoDatos& e) {
            EXPECT_EQ(std::string(e.what()), "'" + texto + "' is not a valid integer value");
            EXPECT_EQ(e.campo(), columna);
        }
    }
}

TEST(ObtenerElemento, ShortLineFailsNamingTheLineAndNeverReadsPastIt) {
    std::string linea = lineaElemento(4);
    linea.erase(linea.rfind('\t')); // the 53rd field loses its TAB
    try {
        obtenerElemento(linea, 17);
        FAIL();
    } catch (const EFormatoDatos& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Line 17 of the data file has only 52 of its 53 tab-terminated fields");
    }
    EXPECT_THROW(obtenerElemento(""), EFormatoDatos);
    EXPECT_THROW(obtenerElemento("1\tName\tSym"), EFormatoDatos);
}

// A table whose every record says it was not read, to see what a failed read leaves.
static TipoLista tablaMarcada() {
    TipoLista t;
    for (int i = 1; i <= TipoLista::kElementos; ++i) {
        t[i].Numero = -i;
        t[i].Nombre = "old";
    }
    return t;
}

TEST(LlenarLista, ReadsEveryLineInFileOrderAndIgnoresWhatFollows) {
    const int ultimo = TipoLista::kElementos;
    std::string contenido;
    for (int n = 1; n <= ultimo; ++n) {
        const int numero = n <= 103 ? 104 - n : n; // 1..103 reversed, as the format allows
        contenido += lineaElemento(numero) + (n % 2 ? "\r\n" : "\n");
    }
    contenido += "garbage after the last element\r\n";
    fixtures::escribir("crisolan.dat", contenido);
    TipoLista t = tablaMarcada();
    LlenarLista(t, "crisolan.dat");
    EXPECT_EQ(t[1].Numero, 103);
    EXPECT_EQ(t[103].Numero, 1);
    EXPECT_EQ(t[ultimo].Numero, ultimo);
    EXPECT_EQ(t[ultimo].Nombre, "Name" + std::to_string(ultimo));
    EXPECT_EQ(t[ultimo].Peso, std::to_string(ultimo) + ".5");
    for (int i = 1; i <= ultimo; ++i)
        EXPECT_TRUE(t[i].TextoExtra4.empty());
}

// A file written before elements 113 to 118 were named ends after Copernicium: it loads, and
// the later elements are there with nothing known about them.
TEST(LlenarLista, AClassicFileLoadsAndTheLaterElementsHaveNoValues) {
    const int clasicos = TipoLista::kElementosClasicos;
    for (const char* fin : {"", "\r\n"}) {
        std::string contenido = fixtures::archivoCompleto(clasicos);
        if (*fin == '\0')
            contenido.resize(contenido.size() - 2); // no line end after the last line
        fixtures::escribir("clasico.dat", contenido);
        TipoLista t = tablaMarcada();
        ASSERT_NO_THROW(LlenarLista(t, "clasico.dat"));
        EXPECT_EQ(t[clasicos].Nombre, "Name" + std::to_string(clasicos));
        EXPECT_EQ(t[clasicos].Peso, std::to_string(clasicos) + ".5");

        const struct {
            const char* nombre;
            const char* simbolo;
        } nuevos[] = {{"Nihonium", "Nh"},    {"Flerovium", "Fl"},  {"Moscovium", "Mc"},
                      {"Livermorium", "Lv"}, {"Tennessine", "Ts"}, {"Oganesson", "Og"}};
        ASSERT_EQ(std::size(nuevos), static_cast<std::size_t>(TipoLista::kElementos - clasicos));
        for (int k = 0; k < TipoLista::kElementos - clasicos; ++k) {
            const int n = clasicos + 1 + k;
            const TElemento& e = t[n];
            SCOPED_TRACE(n);
            EXPECT_EQ(e.Numero, n);
            EXPECT_EQ(e.Nombre, nuevos[k].nombre);
            EXPECT_EQ(e.Simbolo, nuevos[k].simbolo);
            EXPECT_EQ(e.Periodo, 7);
            EXPECT_EQ(e.Grupo, 13 + k);
            for (std::string TElemento::*campo :
                 {&TElemento::Peso, &TElemento::EstrElect, &TElemento::Shells, &TElemento::Agno,
                  &TElemento::PtoFusion, &TElemento::EI1, &TElemento::ModElas, &TElemento::Gravedad,
                  &TElemento::AcidoBase, &TElemento::Valencia})
                EXPECT_EQ(e.*campo, "--");
            for (const fixtures::Medida& m : fixtures::kMedidas)
                EXPECT_EQ(e.*m.campo, "--") << m.nombre;
            // the codes shown as "--" and as no crystal picture
            EXPECT_EQ(e.TipoElemento, "16");
            EXPECT_EQ(e.Estado, "16");
            EXPECT_EQ(e.Estructura, "8");
            EXPECT_TRUE(e.Descripcion.empty());
            EXPECT_TRUE(e.Personaje.empty());
            EXPECT_TRUE(e.OrigenNom.empty());
        }
        EXPECT_EQ(BuscarNombre(t, "Oganesson"), TipoLista::kElementos);
        EXPECT_EQ(BuscarSimbolo(t, "Nh"), clasicos + 1);
    }
    EXPECT_THROW(registroSinDatos(clasicos), std::out_of_range);
    EXPECT_THROW(registroSinDatos(TipoLista::kElementos + 1), std::out_of_range);
}

// The file is read in blocks of a few kilobytes: a line end, or the two bytes of a CR LF, may
// fall on either side of a block's edge, and a line may span several blocks.
TEST(LlenarLista, LineEndsAreFoundWhereverTheReadingBlocksBreak) {
    const std::string relleno(16384 * 2, 'd');
    for (const std::string fin : {"\r\n", "\n", "\r"}) {
        for (std::size_t antes = 16370; antes <= 16390; ++antes) {
            SCOPED_TRACE(testing::Message() << "line end "
                                            << (fin == "\r\n" ? "CR LF"
                                                : fin == "\n" ? "LF"
                                                              : "CR")
                                            << " after " << antes << " bytes");
            // Line 1's last field pads the line so that its end starts at byte `antes`.
            std::string primera = lineaElemento(1);
            primera.pop_back();
            primera += relleno.substr(0, antes - primera.size() - 1) + '\t';
            ASSERT_EQ(primera.size(), antes);
            std::string contenido = primera + fin;
            for (int n = 2; n <= TipoLista::kElementos; ++n)
                contenido += lineaElemento(n) + fin;
            fixtures::escribir("bloques.dat", contenido);
            TipoLista t;
            ASSERT_NO_THROW(LlenarLista(t, "bloques.dat"));
            EXPECT_EQ(t[1].Numero, 1);
            EXPECT_EQ(t[1].TextoExtra3.size(), antes - lineaElemento(1).size() + 3);
            EXPECT_EQ(t[2].Numero, 2);
            EXPECT_EQ(t[TipoLista::kElementos].Nombre,
                      "Name" + std::to_string(TipoLista::kElementos));
        }
    }
    // A line of several blocks.
    std::string contenido = lineaElemento(1, {{53, std::string(60000, 'e')}}) + "\r\n";
    for (int n = 2; n <= TipoLista::kElementos; ++n)
        contenido += lineaElemento(n) + "\r\n";
    fixtures::escribir("larga.dat", contenido);
    TipoLista t;
    LlenarLista(t, "larga.dat");
    EXPECT_EQ(t[1].TextoExtra3, std::u16string(60000, u'e'));
    EXPECT_EQ(t[2].Numero, 2);
}

TEST(LlenarLista, AFailureKeepsEarlierRecordsNewAndLaterOnesOld) {
    std::string contenido;
    for (int n = 1; n <= TipoLista::kElementos; ++n)
        contenido += (n == 40 ? lineaElemento(n, {{1, "X"}}) : lineaElemento(n)) + "\r\n";
    fixtures::escribir("bad.dat", contenido);
    TipoLista t = tablaMarcada();
    try {
        LlenarLista(t, "bad.dat");
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'X' is not a valid integer value");
    }
    EXPECT_EQ(t[39].Numero, 39);
    EXPECT_EQ(t[40].Numero, -40);
    EXPECT_EQ(t[TipoLista::kElementos].Nombre, "old");
}

TEST(LlenarLista, ShortFilesAndShortLinesFailNamingTheLine) {
    const int ultimo = TipoLista::kElementos;
    const auto falta = [ultimo](int leidas) {
        return "Line " + std::to_string(leidas + 1) +
               " of the data file is missing: the file ends after " + std::to_string(leidas) +
               " of the " + std::to_string(ultimo) + " element lines";
    };
    std::vector<std::pair<std::string, std::string>> casos = {
        {fixtures::archivoCompleto(56), falta(56)},
        {"", falta(0)},
        {fixtures::archivoCompleto(TipoLista::kElementosClasicos - 1),
         falta(TipoLista::kElementosClasicos - 1)},
        {fixtures::archivoCompleto(9) + "\r\n" + fixtures::archivoCompleto(3),
         "Line 10 of the data file has only 0 of its 53 tab-terminated fields"},
        {fixtures::archivoCompleto(2) + "3\tLi\r\n",
         "Line 3 of the data file has only 1 of its 53 tab-terminated fields"},
        // after the classic lines, whatever follows must be the next element's line
        {fixtures::archivoCompleto(TipoLista::kElementosClasicos) + "\r\n",
         "Line " + std::to_string(TipoLista::kElementosClasicos + 1) +
             " of the data file has only 0 of its 53 tab-terminated fields"},
    };
    // a file that stops between the classic length and the whole table is short
    for (int leidas = TipoLista::kElementosClasicos + 1; leidas < ultimo; ++leidas)
        casos.push_back({fixtures::archivoCompleto(leidas), falta(leidas)});
    for (const auto& [contenido, texto] : casos) {
        fixtures::escribir("short.dat", contenido);
        TipoLista t = tablaMarcada();
        try {
            LlenarLista(t, "short.dat");
            ADD_FAILURE() << texto;
        } catch (const EFormatoDatos& e) {
            EXPECT_EQ(std::string(e.what()), texto);
        }
    }
}

// A line past the limit fails as soon as the reader has passed it (test_lector_archivo.cpp
// has the devices and pipes).
TEST(LlenarLista, AnOverlongLineFailsAtOnce) {
    const auto larga = [](int linea) {
        return "Line " + std::to_string(linea) + " of the data file is longer than " +
               std::to_string(kLineaMaxima) + " bytes";
    };
    const std::pair<std::string, std::string> casos[] = {
        {std::string(kLineaMaxima + 1, '1'), larga(1)},
        {fixtures::archivoCompleto(2) + std::string(kLineaMaxima + 1, '\t'), larga(3)},
    };
    for (const auto& [contenido, texto] : casos) {
        fixtures::escribir("long.dat", contenido);
        TipoLista t;
        try {
            LlenarLista(t, "long.dat");
            ADD_FAILURE() << texto;
        } catch (const EFormatoDatos& e) {
            EXPECT_EQ(std::string(e.what()), texto);
        }
    }
    // A line of exactly the limit is read as any other.
    const std::string linea = fixtures::lineaElemento(1);
    const std::string hastaElLimite =
        fixtures::lineaElemento(1, {{8, std::string(kLineaMaxima - linea.size() + 2, 'd')}});
    ASSERT_EQ(hastaElLimite.size(), kLineaMaxima);
    const std::string resto = fixtures::archivoCompleto();
    fixtures::escribir("long.dat", hastaElLimite + resto.substr(resto.find('\n')));
    TipoLista t;
    LlenarLista(t, "long.dat");
    EXPECT_EQ(t[1].Descripcion.size(), kLineaMaxima - linea.size() + 2);
}

// One element's data under another's number would be shown and summed as that one's.
TEST(LlenarLista, AtomicNumbersOutOfPlaceOrTwiceAreRefusedWithTheLine) {
    const auto conNumero = [](int linea, int numero) {
        std::string contenido;
        for (int n = 1; n <= TipoLista::kElementos; ++n)
            contenido += lineaElemento(n == linea ? numero : n) + "\r\n";
        return contenido;
    };
    std::string todosUno;
    for (int n = 1; n <= TipoLista::kElementos; ++n)
        todosUno += lineaElemento(1) + "\r\n";
    const std::pair<std::string, std::string> casos[] = {
        {todosUno, "Line 2 of the data file holds atomic number 1 again (also line 1)"},
        {conNumero(104, 105), "Line 104 of the data file holds atomic number 105 where element "
                              "104 belongs"},
        {conNumero(5, 110), "Line 5 of the data file holds atomic number 110: the first 103 "
                            "lines hold elements 1 to 103"},
        {conNumero(5, 0), "Line 5 of the data file holds atomic number 0: the first 103 lines "
                          "hold elements 1 to 103"},
        {conNumero(103, 7), "Line 103 of the data file holds atomic number 7 again (also line 7)"},
    };
    for (const auto& [contenido, texto] : casos) {
        fixtures::escribir("numeros.dat", contenido);
        TipoLista t;
        try {
            LlenarLista(t, "numeros.dat");
            ADD_FAILURE() << texto;
        } catch (const EFormatoDatos& e) {
            EXPECT_EQ(std::string(e.what()), texto);
        }
    }
}

TEST(LlenarLista, AWeightThatIsNoFiniteNumberIsRefusedWithLineAndField) {
    const int peso = static_cast<int>(fixtures::columna(&TElemento::Peso));
    for (const std::string texto : {"nan", "NaN", "(inf)", "-Infinity", "1e999", "1e999999"}) {
        std::string contenido;
        for (int n = 1; n <= TipoLista::kElementos; ++n)
            contenido += (n == 3 ? lineaElemento(n, {{peso, texto}}) : lineaElemento(n)) + "\n";
        fixtures::escribir("peso.dat", contenido);
        TipoLista t;
        try {
            LlenarLista(t, "peso.dat");
            ADD_FAILURE() << texto;
        } catch (const ECampoDatos& e) {
            EXPECT_EQ(std::string(e.what()), "'" + texto + "' is not a finite atomic weight");
            EXPECT_EQ(e.linea(), 3);
            EXPECT_EQ(e.campo(), peso);
        }
    }
    // What is no number at all is found where it is shown, as before.
    EXPECT_NO_THROW(obtenerElemento(lineaElemento(3, {{peso, "6x.38"}})));
    EXPECT_NO_THROW(obtenerElemento(lineaElemento(3, {{peso, "--"}})));
}

TEST(LlenarLista, OpeningFailuresUseTheSystemTexts) {
    std::filesystem::create_directories("a_folder");
    const std::pair<std::string, std::string> casos[] = {
        {"does-not-exist.dat", "File not found"},     {"", "Invalid filename"},
        {std::string(5000, 'n'), "Invalid filename"}, {"a_folder", "Is a folder, not a file"},
        {"crisolan.dat/inside", "I/O error 20"},
    };
    fixtures::escribir("crisolan.dat", fixtures::archivoCompleto());
    for (const auto& [nombre, texto] : casos) {
        TipoLista t;
        try {
            LlenarLista(t, nombre);
            ADD_FAILURE() << nombre;
        } catch (const EInOutError& e) {
            EXPECT_EQ(std::string(e.what()), texto) << nombre;
        }
    }
}

TEST(SeparadorNacional, ReplacesEveryPointAndNothingElse) {
    fijarSeparadorDecimal(',');
    std::string a = "1.2.3 ,x";
    separadorNacional(a);
    EXPECT_EQ(a, "1,2,3 ,x");
    std::string vacio;
    separadorNacional(vacio);
    EXPECT_EQ(vacio, "");
    fijarSeparadorDecimal('.');
    std::string b = "1.5,2";
    separadorNacional(b);
    EXPECT_EQ(b, "1.5,2");
}
