// SPDX-License-Identifier: GPL-3.0-or-later
// Each record's values read once with it: what a value text says as a number, and how an
// element without a value stays out of the ranking and the colouring.
#include "Fixtures.h"

#include "aplicacion/Coloreado.h"
#include "aplicacion/Ordenes.h"
#include "aplicacion/Ranking.h"
#include "data/Buscador.h"
#include "data/UnitPesos.h"

#include <memory>
#include <set>

using namespace crisolan;
using fixtures::ConSeparador;
using Clase = ValorMedido::Clase;

namespace {

// A record read from a line whose density and weight columns hold the texts given.
TElemento leido(const std::string& densidad, const std::string& peso) {
    return obtenerElemento(
        fixtures::lineaElemento(7, {{fixtures::columna(&TElemento::Densidad), densidad},
                                    {fixtures::columna(&TElemento::Peso), peso}}));
}

void esperar(const ValorMedido& v, Clase clase, double numero, const std::string& caso) {
    EXPECT_EQ(v.clase(), clase) << caso;
    if (clase == Clase::Numero) {
        ASSERT_TRUE(v.numero().has_value()) << caso;
        EXPECT_EQ(*v.numero(), numero) << caso;
    } else {
        EXPECT_FALSE(v.numero().has_value()) << caso;
    }
}

} // namespace

class Valores : public ConSeparador {};

// One table for both rules: a value in general, and the atomic weight, which only loses its
// parentheses and takes "--" exactly. A record built field by field reads the same.
TEST_P(Valores, EachTextIsReadOnceAsANumberNoValueOrNoNumber) {
    struct Caso {
        const char* texto; // as the file writes it, with the point
        Clase general;
        double numeroGeneral;
        Clase peso;
        double numeroPeso;
    };
    const Caso casos[] = {
        {"2.7 g/cm3", Clase::Numero, 2.7, Clase::Ilegible, 0},
        {"(209)", Clase::Numero, 209, Clase::Numero, 209},
        {"~ -38.8", Clase::Numero, -38.8, Clase::Ilegible, 0},
        {"1e5", Clase::Numero, 1, Clase::Numero, 1e5},
        {"-999999", Clase::Numero, -999999, Clase::Numero, -999999}, // measured, not missing
        {"--", Clase::SinValor, 0, Clase::SinValor, 0},
        {" -- ", Clase::SinValor, 0, Clase::Ilegible, 0},
        {"", Clase::Ilegible, 0, Clase::Ilegible, 0},
        {"   ", Clase::Ilegible, 0, Clase::Ilegible, 0},
        {"1-2", Clase::Ilegible, 0, Clase::Ilegible, 0},
        {"5-", Clase::Ilegible, 0, Clase::Ilegible, 0},
        {"-", Clase::Ilegible, 0, Clase::Ilegible, 0},
        {"1.2.3", Clase::Ilegible, 0, Clase::Ilegible, 0},
        {".5", Clase::Numero, 0.5, Clase::Numero, 0.5},
        {"-5.", Clase::Numero, -5, Clase::Numero, -5},
        {"abc", Clase::Ilegible, 0, Clase::Ilegible, 0},
        {"a--b", Clase::Guiones, 0, Clase::Ilegible, 0},
        {"(--)", Clase::Guiones, 0, Clase::Guiones, 0},
    };
    const int densidad = indiceValor(&TElemento::Densidad);
    const int peso = indiceValor(&TElemento::Peso);
    ASSERT_GE(densidad, 0);
    ASSERT_GE(peso, 0);
    for (const Caso& c : casos) {
        const TElemento r = leido(c.texto, c.texto);
        esperar(r.valores[static_cast<std::size_t>(densidad)], c.general, c.numeroGeneral, c.texto);
        esperar(r.valores[static_cast<std::size_t>(peso)], c.peso, c.numeroPeso, c.texto);

        TElemento aMano;
        aMano.Densidad = r.Densidad;
        aMano.Peso = r.Peso;
        EXPECT_FALSE(aMano.valores[static_cast<std::size_t>(densidad)].leido());
        esperar(valorDe(aMano, densidad), c.general, c.numeroGeneral, c.texto);
        esperar(valorDe(aMano, peso), c.peso, c.numeroPeso, c.texto);
    }
    EXPECT_EQ(indiceValor(&TElemento::Nombre), -1);
}

INSTANTIATE_TEST_SUITE_P(Separadores, Valores, testing::Values('.', ','),
                         fixtures::nombreSeparador);

// Every value column, those no item ranks included, has a place of its own among the values.
TEST(Valores, EveryValueColumnHasAPlaceOfItsOwnAndMissingElementsHaveNoValues) {
    std::set<int> indices;
    for (const ItemBuscador& item : kItems)
        if (item.lista == ReglaLista::Valor)
            indices.insert(indiceValor(item.campo));
    for (auto campo : {&TElemento::Rionico, &TElemento::Gravedad, &TElemento::ValorExtra1})
        indices.insert(indiceValor(campo));
    EXPECT_EQ(indices.size(), static_cast<std::size_t>(kColumnasValor));
    EXPECT_EQ(*indices.begin(), 0);
    EXPECT_EQ(*indices.rbegin(), kColumnasValor - 1);
    for (const ValorMedido& v : registroSinDatos(TipoLista::kElementos).valores)
        EXPECT_TRUE(v.sinValor());
}

namespace {

// Densities n + 0.5, but none for elements 1 ("--") and 2 ("--" between blanks).
std::unique_ptr<TipoLista> tablaSinDensidades() {
    std::string s;
    for (int n = 1; n <= TipoLista::kElementos; ++n) {
        std::string densidad = std::to_string(n) + ".5";
        if (n <= 2)
            densidad = n == 1 ? "--" : " -- ";
        s += fixtures::lineaElemento(n, {{fixtures::columna(&TElemento::Densidad), densidad}}) +
             "\r\n";
    }
    fixtures::escribir(kArchivoDatos, s);
    auto t = std::make_unique<TipoLista>();
    LlenarLista(*t, kArchivoDatos);
    return t;
}

} // namespace

TEST(Valores, ElementsWithoutAValueStayOutOfTheRankingAndTheColours) {
    const auto porNumero = tablaSinDensidades();
    auto orden = std::make_unique<TipoLista>(*porNumero);
    const ItemBuscador& densidad = *buscarItem("Density");

    const auto entradas = ordenarYListar(densidad, *orden);
    ASSERT_EQ(entradas.size(), static_cast<std::size_t>(TipoLista::kElementos - 2));
    EXPECT_EQ(entradas.front().posicion, 3);
    EXPECT_EQ(entradas.front().texto, "3.5");
    // The sort still stores the cleaned key back: the two without a value come first.
    for (int i = 1; i <= 2; ++i) {
        EXPECT_LE((*orden)[i].Numero, 2);
        EXPECT_EQ((*orden)[i].Densidad, kClaveSinValor);
    }
    const auto filas = filasRanking(densidad, *orden, entradas);
    ASSERT_EQ(filas.size(), entradas.size());
    for (const FilaRanking& f : filas) {
        EXPECT_GT(f.numero, 2);
        EXPECT_TRUE(f.conValor);
        EXPECT_EQ(f.valor, f.numero + 0.5);
    }
    // Listing again without sorting, as the export does, leaves out the same two.
    EXPECT_EQ(listar(densidad, *orden).size(), entradas.size());

    const Coloreado c = colorear(ModoColor::Propiedad, *porNumero, densidad, 0);
    EXPECT_EQ(c.leyenda.entradas[0].cuenta, 2);
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(c.fichas[static_cast<std::size_t>(n)].sinValor, n <= 2) << n;
    EXPECT_EQ(c.leyenda.minimo, "3.5");
}

// A text that cleans to a bare "--" is no number the first time the sort cleans it and no
// value the second time: the record's value moves on with its text, across sorts too.
TEST(Valores, AValueChangesWithItsTextAsTheSortsCleanIt) {
    const auto porNumero = tablaSinDensidades();
    TipoLista t = *porNumero;
    t[60] = obtenerElemento(
        fixtures::lineaElemento(60, {{fixtures::columna(&TElemento::Densidad), "a--b"}}));
    // A range of one: the record is cleaned three times at the start of the pass, the pivot's
    // copy of its key once, and comparing the copy fails.
    try {
        QsortDensidad(t, 60, 60);
        ADD_FAILURE() << "the pivot's key does not convert";
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'--' is not a valid floating point value");
    }
    EXPECT_EQ(t[60].Densidad, kClaveSinValor);
    EXPECT_TRUE(valorDe(t[60], indiceValor(&TElemento::Densidad)).sinValor());

    QsortDensidad(t, 60, 60); // the text is clean now: nothing fails
    const auto entradas = ordenarYListar(*buscarItem("Density"), t);
    EXPECT_EQ(entradas.size(), static_cast<std::size_t>(TipoLista::kElementos - 3));
    for (const EntradaRanking& e : entradas)
        EXPECT_NE(t[e.posicion].Numero, 60);
}
