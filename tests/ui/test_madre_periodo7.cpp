// SPDX-License-Identifier: GPL-3.0-or-later
// Nihonium to Oganesson in the window: their tiles, and how the window behaves over a whole
// data file and over a classic one that ends at Copernicium.
#include "FixtureMadre.h"

#include "controls/Panel.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTextEdit>
#include <QToolButton>

using namespace crisolan;
using fixtures::ConMadre;
using fixtures::kUltimo;
using fixtures::nombreFicha;
using fixtures::ultimo;

namespace {

constexpr int kClasicos = TipoLista::kElementosClasicos;

const char* const kNuevos[][2] = {{"Nihonium", "Nh"},    {"Flerovium", "Fl"},  {"Moscovium", "Mc"},
                                  {"Livermorium", "Lv"}, {"Tennessine", "Ts"}, {"Oganesson", "Og"}};

} // namespace

class Periodo7 : public ConMadre {
protected:
    void crearCon(int lineas, const fixtures::Cambios& cambios = {}) {
        fixtures::escribirDatos(cambios, lineas);
        crearSinErrores();
    }
};

TEST_F(Periodo7, TheNewTilesCloseTheSeventhPeriodLikeTheirNeighbours) {
    crearCon(kUltimo);
    ASSERT_EQ(std::size(kNuevos), static_cast<std::size_t>(kUltimo - kClasicos));
    for (int k = 0; k < kUltimo - kClasicos; ++k) {
        const int n = kClasicos + 1 + k;
        SCOPED_TRACE(n);
        auto* t = ficha(n);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->Caption(), kNuevos[k][1]);
        EXPECT_EQ(t->toolTip(), QString::number(n) + " " + kNuevos[k][0] + " " + kNuevos[k][1]);
        // period 7, in the columns of boron to neon (groups 13 to 18)
        EXPECT_EQ(t->y(), ficha(87)->y());
        EXPECT_EQ(t->x(), ficha(5 + k)->x());
        EXPECT_EQ(t->size(), ficha(kClasicos)->size());
        // the look of Copernicium's tile: regular weight, same font, colours and bevel
        EXPECT_FALSE(t->font().bold());
        EXPECT_EQ(t->font(), ficha(kClasicos)->font());
        EXPECT_EQ(t->Color(), ficha(kClasicos)->Color());
        EXPECT_EQ(t->ColorFuente(), ficha(kClasicos)->ColorFuente());
        // drawn whole within the tiles' widget
        const auto* tabla = control<TTablaFichas>("Fichas");
        EXPECT_TRUE(tabla->isVisible());
        EXPECT_TRUE(tabla->rect().contains(tabla->rectFicha(n)));
    }
    // Oganesson's tile is the table's right edge in period 7, over no other control
    EXPECT_EQ(ficha(kUltimo)->x(), ficha(2)->x());
    EXPECT_EQ(madre->findChild<QObject*>(nombreFicha(kUltimo + 1)), nullptr);
}

TEST_F(Periodo7, ClickingANewTileShowsItsElementEverywhere) {
    crearCon(kUltimo);
    pulsar(nombreFicha(kClasicos + 2));
    EXPECT_EQ(caption("PNumero"), ultimo(-4));
    EXPECT_EQ(caption("TituloPropiedades"), ultimo(-4) + " - Flerovium - Fl");
    EXPECT_EQ(control<QComboBox>("PNombrePrincipal")->currentText(), "Flerovium");
    EXPECT_EQ(control<QComboBox>("PSimboloPrincipal")->currentText(), "Fl");
    EXPECT_EQ(control<QWidget>("Sel")->pos(), ficha(kClasicos + 2)->pos());
    EXPECT_EQ(caption("PPeriodo"), "4"); // the made-up file's period column, plus one
    // the selectors find them by name and symbol
    auto* simbolo = control<QComboBox>("PSimboloPrincipal");
    simbolo->setCurrentIndex(simbolo->findText("Og"));
    emit simbolo->activated(simbolo->currentIndex());
    EXPECT_EQ(caption("PNumero"), ultimo());
    EXPECT_FALSE(control<QToolButton>("palante")->isEnabled());
    // the made-up weight of the last element, shown rounded
    EXPECT_EQ(caption("PMasa2"), QString::number(2 * kUltimo + 40));
}

TEST_F(Periodo7, TheConfigurationTableCountsAllShellsOfTheLastElements) {
    crearCon(kUltimo, {{{kUltimo, 25}, "[Rn] 5f14 6d10 7s2 7p6"},
                       {{kClasicos + 1, 25}, "[Rn] 5f14 6d10 7s2 7p1"}});
    const auto totales = [this] {
        int suma = 0;
        QStringList capas;
        for (int capa = 1; capa <= 7; ++capa) {
            const QString t = caption(QStringLiteral("ce%1total").arg(capa).toLatin1().constData());
            capas << t;
            suma += t.toInt();
        }
        return std::pair{suma, capas};
    };
    pulsar(nombreFicha(kUltimo));
    EXPECT_EQ(totales().first, kUltimo);
    EXPECT_EQ(totales().second, (QStringList{"2", "8", "18", "32", "32", "18", "8"}));
    EXPECT_EQ(caption("ce7p"), "6");
    pulsar(nombreFicha(kClasicos + 1));
    EXPECT_EQ(totales().first, kClasicos + 1);
    EXPECT_EQ(caption("ce7p"), "1");
}

TEST_F(Periodo7, TheFinderRanksTheLastElementsByWeightButNotByUnmeasuredValues) {
    crearCon(kUltimo);
    auto* lista = control<QListWidget>("ListaEnOrden");
    elegirEnBuscador("Atomic weight");
    EXPECT_EQ(lista->count(), kUltimo);
    EXPECT_EQ(puntosGrafico().size(), kUltimo);
    elegirEnBuscador("Melting point"); // the made-up file has none above 100
    EXPECT_EQ(lista->count(), 100);
    pulsar(nombreFicha(kUltimo));
    EXPECT_EQ(lista->currentRow(), -1);
    elegirEnBuscador("Symbol");
    EXPECT_EQ(lista->count(), kUltimo);
    EXPECT_EQ(lista->currentItem()->text(), "Og");
    // the chart's x axis reaches the last element
    elegirEnBuscador("Atomic number");
    EXPECT_EQ(puntosGrafico().back(), QPointF(kUltimo, kUltimo));
}

// A file of the classic length loads without a word, and the later elements are there with
// nothing to show but their number, name, symbol and place.
TEST_F(Periodo7, AClassicFileShowsTheLaterElementsWithoutValues) {
    crearCon(kClasicos);
    EXPECT_EQ(control<QComboBox>("PNumeroPrincipal")->count(), kUltimo);
    EXPECT_EQ(control<QComboBox>("PNombrePrincipal")->count(), kUltimo);
    EXPECT_EQ(ficha(kUltimo)->toolTip(), ultimo() + " Oganesson Og");

    pulsar(nombreFicha(kClasicos)); // Copernicium first, so that every box had something
    pulsar("alante");
    EXPECT_TRUE(errores.isEmpty()) << errores.join("\n").toStdString();
    EXPECT_EQ(caption("TituloPropiedades"), ultimo(-5) + " - Nihonium - Nh");
    for (const char* caja :
         {"PMasaPrincipal", "PMasa", "PMasa2", "PEstrElectPrincipal", "PEstrElect", "PShells",
          "PDensidad", "PPtoFusion", "PIP1", "PAgno", "Ptipoelemento"})
        EXPECT_EQ(caption(caja), "--") << caja;
    EXPECT_EQ(caption("PPeriodo"), "7");
    EXPECT_EQ(caption("PGrupo"), "13");
    EXPECT_FALSE(control<QLabel>("Dibujo")->isVisible());
    for (const char* memo : {"PPersonaje", "POrigenNom", "PAplicacion", "PObtencion"})
        EXPECT_EQ(control<QTextEdit>(memo)->toPlainText(), "") << memo;
    EXPECT_EQ(caption("ce7total"), "0");

    pulsar("palante");
    EXPECT_EQ(caption("TituloPropiedades"), ultimo() + " - Oganesson - Og");
    EXPECT_EQ(caption("PGrupo"), "18");

    // nothing measured: left out of every value ranking and chart, the weight's too
    auto* lista = control<QListWidget>("ListaEnOrden");
    elegirEnBuscador("Atomic weight");
    EXPECT_EQ(lista->count(), kClasicos);
    EXPECT_EQ(puntosGrafico().size(), kClasicos);
    EXPECT_EQ(lista->currentRow(), -1);
    elegirEnBuscador("Name");
    EXPECT_EQ(lista->count(), kUltimo);
    EXPECT_EQ(lista->currentItem()->text(), "Oganesson");
    EXPECT_TRUE(errores.isEmpty()) << errores.join("\n").toStdString();
}
