// SPDX-License-Identifier: GPL-3.0-or-later
#include "FixtureMadre.h"

#include "controls/ALabel.h"
#include "controls/Panel.h"
#include "data/Conversiones.h"

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QLineSeries>
#include <QListWidget>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QValueAxis>

using namespace crisolan;
using fixtures::ConMadreAbierta;
using fixtures::kUltimo;

class Buscador : public ConMadreAbierta {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ConMadreAbierta::SetUp());
        lista = control<QListWidget>("ListaEnOrden");
        combo = control<QComboBox>("Combolistar");
    }
    QStringList entradas() const {
        QStringList r;
        for (int i = 0; i < lista->count(); ++i)
            r << lista->item(i)->text();
        return r;
    }
    QLineSeries* serie() const {
        return madre->findChild<QChartView*>("Chart2")->chart()->findChild<QLineSeries*>();
    }
    QString titulo() const { return madre->findChild<QChartView*>("Chart2")->chart()->title(); }
    bool unidadVisible() const { return control<QWidget>("PUnidades")->isVisible(); }
    QString unidad() const { return control<TALabel>("LUnidades")->Caption(); }
    bool sinGrafico() const { return control<QWidget>("nografico")->isVisible(); }

    QListWidget* lista = nullptr;
    QComboBox* combo = nullptr;
};

TEST_F(Buscador, HasTheTwentyOneItemsInOrder) {
    // The further properties follow them.
    ASSERT_GE(combo->count(), 21);
    EXPECT_EQ(combo->itemText(0), "Atomic number");
    EXPECT_EQ(combo->itemText(8), "1\u00b0 Ionization Potential");
    EXPECT_EQ(combo->itemText(13), "Atomic volume");
    EXPECT_EQ(combo->itemText(20), "Modulus of elasticity");
    EXPECT_EQ(combo->currentIndex(), 13);
}

TEST_F(Buscador, NameListsEveryNameWithoutUnitOrChart) {
    elegirEnBuscador("Name");
    ASSERT_EQ(lista->count(), kUltimo);
    EXPECT_EQ(lista->item(0)->text(), "Actinium");
    EXPECT_EQ(lista->item(kUltimo - 1)->text(), "Zirconium");
    EXPECT_FALSE(unidadVisible());
    EXPECT_TRUE(sinGrafico());
    EXPECT_TRUE(titulo().isEmpty());
    EXPECT_TRUE(puntosGrafico().isEmpty());
    EXPECT_EQ(caption("PListar"), "Name");
    elegirEnBuscador("Symbol");
    EXPECT_EQ(lista->item(0)->text(), "Ac");
    EXPECT_TRUE(sinGrafico());
}

TEST_F(Buscador, AtomicNumberDrawsTheDiagonal) {
    elegirEnBuscador("Atomic number");
    ASSERT_EQ(lista->count(), kUltimo);
    for (int i = 0; i < kUltimo; ++i)
        ASSERT_EQ(lista->item(i)->text(), QString::number(i + 1));
    EXPECT_FALSE(sinGrafico());
    EXPECT_FALSE(unidadVisible());
    EXPECT_EQ(titulo(), "Atomic number / Atomic number");
    const auto p = puntosGrafico();
    ASSERT_EQ(p.size(), kUltimo);
    for (int i = 0; i < kUltimo; ++i)
        EXPECT_EQ(p[i], QPointF(i + 1, i + 1));
}

TEST_F(Buscador, WeightsAreListedAndPlottedWithoutParentheses) {
    elegirEnBuscador("Atomic weight");
    EXPECT_TRUE(unidadVisible());
    EXPECT_EQ(unidad(), "g/mol");
    ASSERT_EQ(lista->count(), kUltimo);
    EXPECT_EQ(lista->item(0)->text(), "2.0123");
    // (2n + 40) for the heavy elements, the last one included
    EXPECT_EQ(lista->item(kUltimo - 1)->text(), QString::number(2 * kUltimo + 40));
    const auto p = puntosGrafico();
    ASSERT_EQ(p.size(), kUltimo);
    EXPECT_DOUBLE_EQ(p[83].y(), 208); // (208) for element 84
    EXPECT_EQ(titulo(), "Atomic weight / Atomic number");
}

TEST_F(Buscador, MissingValuesAreLeftOutOfListAndChart) {
    elegirEnBuscador("Melting point");
    EXPECT_EQ(unidad(), "\u00b0C");
    ASSERT_EQ(lista->count(), 100);
    // Falling with the number: the smallest is element 100's, listed as the number only.
    EXPECT_EQ(lista->item(0)->text(), "1000");
    EXPECT_EQ(lista->item(99)->text(), "1990");
    // after the elements without one, ranked first and not listed
    EXPECT_EQ(madre->ListaOrden[kUltimo - 100 + 1].Numero, 100);
    const auto p = puntosGrafico();
    ASSERT_EQ(p.size(), 100);
    EXPECT_EQ(p.back(), QPointF(100, 1000));
    // Picking the first entry shows the element with the smallest value.
    lista->setCurrentRow(0);
    EXPECT_EQ(caption("PNumero"), "100");
    EXPECT_EQ(lista->currentRow(), 0);
}

TEST_F(Buscador, UnitsAreThoseOfTheShippedData) {
    const std::pair<const char*, const char*> casos[] = {
        {"Heat of fusion", "kJ/mol"},        {"Heat of vaporization", "kJ/mol"},
        {"Electrical conductivity", "MS/m"}, {"Modulus of elasticity", "10\u00b3 MPa"},
        {"Atomic radius", "\u00c5"},         {"Coefficient of expansion", "10E-6/K"}};
    for (const auto& [item, texto] : casos) {
        elegirEnBuscador(item);
        EXPECT_EQ(unidad(), QString(texto)) << item;
        EXPECT_TRUE(unidadVisible());
    }
}

TEST_F(Buscador, PickingAnEntryShowsItsElementAndTheListFollowsTheSelection) {
    elegirEnBuscador("Atomic volume");
    ASSERT_EQ(lista->count(), 109);
    // Entry e stands for position kUltimo + 1 - count + e of ListaOrden.
    lista->setCurrentRow(108);
    EXPECT_EQ(caption("PNumero"), "109");
    lista->setCurrentRow(0);
    EXPECT_EQ(caption("PNumero"), "1");
    pulsar("e50");
    EXPECT_EQ(lista->currentRow(), 49);
    pulsar("e111"); // no atomic volume: not ranked
    EXPECT_EQ(lista->currentRow(), -1);
    EXPECT_TRUE(lista->selectedItems().isEmpty());
    EXPECT_EQ(caption("PNumero"), "111");
    // A finder choice selects the shown element's entry when it has one.
    elegirEnBuscador("Atomic number");
    EXPECT_EQ(lista->currentRow(), 110);
}

TEST_F(Buscador, SelectionFromTheProgramIsNotReportedAsAPick) {
    QSignalSpy cambios(lista, &QListWidget::currentRowChanged);
    pulsar("e20");
    elegirEnBuscador("Density");
    pulsar("e7");
    EXPECT_EQ(cambios.count(), 0);
}

TEST_F(Buscador, SortedTextsAccumulateInTheWorkingTableOnly) {
    elegirEnBuscador("Melting point");
    elegirEnBuscador("Density");
    for (int i = 1; i <= kUltimo; ++i) {
        const TElemento& r = madre->ListaOrden[i];
        EXPECT_EQ(r.PtoFusion.find("\xb0"), std::string::npos) << r.Numero;
        EXPECT_EQ(r.Densidad.find('~'), std::string::npos) << r.Numero;
        if (r.Numero > 100) {
            EXPECT_EQ(r.PtoFusion, "-999999");
        }
    }
    EXPECT_EQ(madre->ListaNumero[101].PtoFusion, "--");
    EXPECT_EQ(madre->ListaNumero[26].PtoFusion, "1740 \xb0"
                                                "C");
    EXPECT_EQ(madre->ListaNumero[26].Densidad, "~0.26");
}

TEST_F(Buscador, AValueThatDoesNotConvertKeepsWhatWasDone) {
    madre.reset();
    fixtures::escribirDatos({{{40, 37}, "1-2"}});
    crear();
    lista = control<QListWidget>("ListaEnOrden");
    combo = control<QComboBox>("Combolistar");
    elegirEnBuscador("Name");
    ASSERT_EQ(lista->count(), kUltimo);
    pulsar("e3");
    elegirEnBuscador("Thermal conductivity");
    EXPECT_EQ(errores, QStringList{"'1-2' is not a valid floating point value."});
    EXPECT_EQ(caption("PListar"), "Thermal conductivity");
    EXPECT_TRUE(puntosGrafico().isEmpty()); // the chart was emptied before the sort failed
    EXPECT_TRUE(unidadVisible());
    EXPECT_FALSE(sinGrafico());
    EXPECT_EQ(lista->count(), kUltimo); // the sort failed before the list was rebuilt
}

TEST_F(Buscador, ThePickWaitsBeforeShowing) {
    madre->fijarEsperaBuscador(200);
    elegirEnBuscador("Atomic number");
    QElapsedTimer reloj;
    reloj.start();
    lista->setCurrentRow(40);
    EXPECT_GE(reloj.elapsed(), 190);
    EXPECT_EQ(caption("PNumero"), "41");
}

TEST_F(Buscador, AxesFitThePlottedPoints) {
    elegirEnBuscador("Melting point");
    auto* grafico = madre->findChild<QChartView*>("Chart2")->chart();
    auto* ejeY = qobject_cast<QValueAxis*>(grafico->axes(Qt::Vertical).front());
    auto* ejeX = qobject_cast<QValueAxis*>(grafico->axes(Qt::Horizontal).front());
    EXPECT_LE(ejeY->min(), 1000);
    EXPECT_GE(ejeY->max(), 1990);
    EXPECT_LT(ejeY->max() - ejeY->min(), 2 * 990);
    EXPECT_LE(ejeX->min(), 1);
    EXPECT_GE(ejeX->max(), 100);
}

TEST_F(Buscador, EachEntryNamesItsElementBesideItsTextForTheEyeAndForScreenReaders) {
    struct Caso {
        const char* item;
        int fila;
        const char *texto, *simbolo, *hablado, *pista;
    };
    // Electronegativity of the test file: n % 7 "." n, missing for every tenth element.
    const Caso casos[] = {{"Atomic number", 0, "1", "H", "1, hydrogen", "Hydrogen"},
                          {"Atomic weight", 25, "52.0123", "Fe", "52.0123, iron", "Iron"},
                          {"Symbol", 0, "Ac", "", "Ac, actinium", "Actinium"},
                          {"Name", 0, "Actinium", "", "Actinium", "Actinium"}};
    for (const Caso& c : casos) {
        elegirEnBuscador(c.item);
        const QListWidgetItem* e = lista->item(c.fila);
        ASSERT_NE(e, nullptr) << c.item;
        EXPECT_EQ(e->text(), c.texto) << c.item;
        EXPECT_EQ(e->data(Qt::UserRole).toString(), c.simbolo) << c.item;
        EXPECT_EQ(e->data(Qt::AccessibleTextRole).toString(), c.hablado) << c.item;
        EXPECT_EQ(e->toolTip(), c.pista) << c.item;
    }
    // Equal values stay apart: every entry of a value list carries its own element.
    elegirEnBuscador("Electronegativity");
    QSet<QString> simbolos;
    for (int i = 0; i < lista->count(); ++i)
        simbolos.insert(lista->item(i)->data(Qt::UserRole).toString());
    EXPECT_EQ(simbolos.size(), lista->count());
}

TEST_F(Buscador, TheSymbolIsDrawnRightOfTheValueAndTheRowsEndBeforeTheUnitCaption) {
    elegirEnBuscador("Atomic weight");
    lista->setCurrentRow(0);
    madre->show();
    QApplication::processEvents();
    // The list's own pixels, without the unit caption that lies over them.
    const QImage imagen = lista->viewport()->grab().toImage();
    auto* unidades = control<QWidget>("PUnidades");
    ASSERT_TRUE(unidades->isVisible());
    const int rotulo = unidades->mapTo(madre.get(), QPoint()).x() -
                       lista->viewport()->mapTo(madre.get(), QPoint()).x();
    ASSERT_GT(rotulo, 60);
    ASSERT_LT(rotulo, imagen.width());
    // Row 1 (helium, not selected): dark pixels of "He" just left of the caption.
    const QRect fila = lista->visualItemRect(lista->item(1));
    int oscuros = 0;
    for (int x = rotulo - 20; x < rotulo; ++x)
        for (int y = fila.top(); y <= fila.bottom(); ++y)
            oscuros += qGray(imagen.pixel(x, y)) < 160;
    EXPECT_GT(oscuros, 5);
    // The selected row's shade stops where the caption begins: none of it is hidden beneath.
    const QRect elegida = lista->visualItemRect(lista->item(0));
    const int y = elegida.bottom() - 1;
    EXPECT_NE(imagen.pixel(1, y), QColor(Qt::white).rgb());
    for (int x = rotulo; x < std::min(rotulo + unidades->width(), imagen.width()); ++x)
        ASSERT_EQ(imagen.pixel(x, y), QColor(Qt::white).rgb()) << x;
}

TEST_F(Buscador, SaveChartAsWaitsForAChart) {
    auto* guardar = control<QAction>("SaveChartAs1");
    EXPECT_TRUE(guardar->isEnabled());
    for (const char* item : {"Name", "Symbol"}) {
        elegirEnBuscador(item);
        EXPECT_FALSE(guardar->isEnabled()) << item;
    }
    elegirEnBuscador("Density");
    EXPECT_TRUE(guardar->isEnabled());
}
