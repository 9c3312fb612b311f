// SPDX-License-Identifier: GPL-3.0-or-later
// The properties' rows: each has the facts its rules need, names nothing twice, and is what
// the finder, the card and the command line all say of it.
#include "aplicacion/Ficha.h"
#include "data/Buscador.h"
#include "data/Propiedades.h"
#include "data/Utf8.h"

#include <set>
#include <string>

#include <gtest/gtest.h>

using namespace crisolan;

namespace {

bool tieneUnidadPorPoner(const char* texto) {
    return texto && std::string(texto).find("%1") != std::string::npos;
}

} // namespace

TEST(FilasPropiedades, EveryRowHasTheFactsItsRulesNeed) {
    for (const ItemBuscador& p : kItems) {
        SCOPED_TRACE(p.texto);
        ASSERT_TRUE(p.texto && *p.texto);
        ASSERT_TRUE(p.etiqueta && *p.etiqueta);
        EXPECT_NE(p.rutina, nullptr);
        // Only the atomic number has no field of its own, and it lists as a number.
        EXPECT_EQ(p.campo == nullptr, p.lista == ReglaLista::Numero);
        // A value has a unit, a chart has a title.
        EXPECT_EQ(p.unidad != nullptr, p.lista == ReglaLista::Valor);
        EXPECT_EQ(p.titulo != nullptr, p.puntos != ReglaPuntos::Ninguno);
        // A value shows in a box of the properties panel, and a screen reader can name it.
        if (p.lista == ReglaLista::Valor) {
            EXPECT_TRUE(p.rotulo || p.lector);
        }
        // A unit put in a text that has none would read "()".
        if (tieneUnidadPorPoner(p.rotulo) || tieneUnidadPorPoner(p.lector)) {
            EXPECT_NE(p.unidad, nullptr);
        }
    }
}

TEST(FilasPropiedades, NoNameFieldOrTitleIsGivenTwice) {
    std::set<std::string> textos, etiquetas, titulos;
    for (const ItemBuscador& p : kItems) {
        EXPECT_TRUE(textos.insert(p.texto).second) << p.texto;
        EXPECT_TRUE(etiquetas.insert(p.etiqueta).second) << p.etiqueta;
        if (p.titulo) {
            EXPECT_TRUE(titulos.insert(p.titulo).second) << p.titulo;
        }
        EXPECT_EQ(itemDeCampo(p.campo), &p) << "another row shows its field";
    }
    // The command line lists the data file's properties first, as the finder does, then the
    // further ones in the file's order, every name once.
    const std::vector<std::string> nombres = nombresPropiedades();
    ASSERT_EQ(nombres.size(), kItems.size() + kColumnasPropiedades.size());
    for (std::size_t k = 0; k < kItems.size(); ++k)
        EXPECT_EQ(nombres[k], ansiAUtf8(kItems[k].texto));
    for (std::size_t k = 0; k < kColumnasPropiedades.size(); ++k)
        EXPECT_EQ(nombres[kItems.size() + k], kColumnasPropiedades[k].etiqueta);
    EXPECT_EQ(std::set<std::string>(nombres.begin(), nombres.end()).size(), nombres.size());
}

// Every row is a line of the card, under its label and with its unit, and that label finds
// the row in the finder again: the card, the clipboard and the finder speak of one property.
TEST(FilasPropiedades, TheCardAndTheFinderAgreeThroughTheRows) {
    TElemento r;
    r.Numero = 26;
    for (const ItemBuscador& p : kItems)
        if (p.campo)
            r.*p.campo = "1.5";
    const std::vector<Propiedad> lineas = propiedadesElemento(r);
    for (const ItemBuscador& p : kItems) {
        SCOPED_TRACE(p.texto);
        int veces = 0;
        for (const Propiedad& linea : lineas) {
            if (linea.etiqueta != p.etiqueta)
                continue;
            ++veces;
            EXPECT_EQ(linea.valor, p.campo ? "1.5" : "26");
            EXPECT_EQ(linea.unidad, p.unidad ? ansiAUtf8(p.unidad) : "");
        }
        EXPECT_EQ(veces, 1);
        EXPECT_EQ(buscarItem(utf8AAnsi(p.etiqueta)), &p);
    }
}
