// SPDX-License-Identifier: GPL-3.0-or-later
// The finder's chart: pointing, clicking, the marker of the element on show, its axes, and
// a whole repaint on every choice.
#include "FixtureMadre.h"

#include "ui/buscador/GraficoBuscador.h"

#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QLineSeries>
#include <QMouseEvent>
#include <QScatterSeries>
#include <QScreen>
#include <QTest>
#include <QToolTip>
#include <QValueAxis>
#include <utility>

using namespace crisolan;
using fixtures::ConMadreAbierta;

class Grafico : public ConMadreAbierta {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ConMadreAbierta::SetUp());
        grafico = control<TGraficoBuscador>("Chart2");
    }
    // Where element n is drawn, in the chart's viewport.
    QPoint lugarDe(int n) const {
        const auto puntos = serie()->points();
        for (int i = 0; i < puntos.size(); ++i)
            if (grafico->numeroDePunto(i) == n)
                return grafico->posicionDePunto(i).toPoint();
        ADD_FAILURE() << "element " << n << " is not plotted";
        return {};
    }
    void mover(const QPoint& donde) const {
        QMouseEvent e(QEvent::MouseMove, donde, grafico->viewport()->mapToGlobal(donde),
                      Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(grafico->viewport(), &e);
    }
    QLineSeries* serie() const { return qobject_cast<QLineSeries*>(grafico->chart()->series()[0]); }
    QList<QPointF> marca() const { return grafico->marcador()->points(); }
    // The chart's pixels as the window last painted them, leftovers included, once the
    // pending paints are done: two grabs in a row that agree.
    QImage enPantalla() const {
        const QPoint o = grafico->mapTo(madre.get(), QPoint(0, 0));
        const auto captura = [&] {
            return madre->screen()
                ->grabWindow(madre->winId(), o.x(), o.y(), grafico->width(), grafico->height())
                .toImage();
        };
        QImage antes, ahora; // no grab agrees with a null one: events run at least once
        EXPECT_TRUE(QTest::qWaitFor([&] {
            ahora = captura();
            return std::exchange(antes, ahora) == ahora;
        }));
        return ahora;
    }

    TGraficoBuscador* grafico = nullptr;
};

TEST_F(Grafico, PointingAtAPointTellsItsElementAndValueAndLeavingItHidesIt) {
    elegirEnBuscador("Melting point");
    mover(lugarDe(26) + QPoint(2, -2));
    EXPECT_EQ(grafico->pista(), QString::fromUtf8("26 Fe Iron: 1740 \u00b0C"));
    // The tooltip comes after the usual pause, with the tooltip event.
    const QPoint donde = lugarDe(26) + QPoint(2, -2);
    QHelpEvent ayuda(QEvent::ToolTip, donde, grafico->viewport()->mapToGlobal(donde));
    QApplication::sendEvent(grafico->viewport(), &ayuda);
    EXPECT_EQ(QToolTip::text(), grafico->pista());
    mover(lugarDe(26) + QPoint(0, 30)); // under the line, away from every point
    EXPECT_TRUE(grafico->pista().isEmpty());
    mover(lugarDe(1));
    EXPECT_EQ(grafico->pista(), QString::fromUtf8("1 H Hydrogen: 1990 \u00b0C"));
    elegirEnBuscador("Atomic number");
    EXPECT_TRUE(grafico->pista().isEmpty()) << "a new chart drops the old text";
    mover(lugarDe(50));
    EXPECT_EQ(grafico->pista(), "50 Sn Tin: 50");
}

TEST_F(Grafico, ClickingAPointShowsItsElementAndMovesTheMarker) {
    elegirEnBuscador("Melting point");
    // The finder's pause would tell if the click went through the ranked list.
    madre->fijarEsperaBuscador(60000);
    QTest::mouseClick(grafico->viewport(), Qt::LeftButton, {}, lugarDe(26));
    EXPECT_EQ(caption("PNumero"), "26");
    EXPECT_EQ(control<QComboBox>("PNombrePrincipal")->currentText(), "Iron");
    EXPECT_EQ(marca(), (QList<QPointF>{{26, 1740}}));
    QTest::mouseClick(grafico->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(caption("PNumero"), "26") << "a click off the points changes nothing";
    EXPECT_TRUE(errores.isEmpty());
}

TEST_F(Grafico, TheMarkerFollowsEveryChoiceAndIsAbsentWithoutAValue) {
    elegirEnBuscador("Melting point");
    EXPECT_EQ(marca(), (QList<QPointF>{{1, 1990}})) << "the element on show at start-up";
    pulsar("e8");
    EXPECT_EQ(marca(), (QList<QPointF>{{8, 1920}}));
    pulsar("alante");
    EXPECT_EQ(marca(), (QList<QPointF>{{9, 1910}}));
    pulsar("e105"); // no melting point above 100
    EXPECT_TRUE(marca().isEmpty());
    elegirEnBuscador("Atomic number");
    EXPECT_EQ(marca(), (QList<QPointF>{{105, 105}})) << "a new property marks the same element";
    elegirEnBuscador("Name");
    EXPECT_TRUE(marca().isEmpty()) << "no chart, no marker";
}

TEST_F(Grafico, TheXAxisSpansTheTableAndTheYAxisFitsTheValues) {
    auto* x = qobject_cast<QValueAxis*>(grafico->chart()->axes(Qt::Horizontal).front());
    auto* y = qobject_cast<QValueAxis*>(grafico->chart()->axes(Qt::Vertical).front());
    for (const char* item : {"Atomic number", "Melting point", "Atomic volume", "Density",
                             "Atomic weight", "Modulus of elasticity"}) {
        elegirEnBuscador(item);
        EXPECT_EQ(x->min(), 1) << item;
        EXPECT_EQ(x->max(), TipoLista::kElementos) << item;
        double menor = 1e300, mayor = -1e300;
        for (const QPointF& p : serie()->points()) {
            menor = std::min(menor, p.y());
            mayor = std::max(mayor, p.y());
        }
        EXPECT_LE(y->min(), menor) << item;
        EXPECT_GE(y->max(), mayor) << item;
        EXPECT_LE(y->max() - y->min(), 1.6 * (mayor - menor)) << item << ": half-empty chart";
    }
}

TEST_F(Grafico, EachChoiceRepaintsTheWholeChart) {
    for (const char* item :
         {"2\u00b0 Ionization Potential", "3\u00b0 Ionization Potential", "Atomic radius"}) {
        elegirEnBuscador(item);
        enPantalla();
    }
    const QImage tras = enPantalla();
    madre.reset();
    crear();
    grafico = control<TGraficoBuscador>("Chart2");
    elegirEnBuscador("Atomic radius");
    const QImage fresca = enPantalla();
    ASSERT_FALSE(fresca.isNull());
    EXPECT_EQ(tras, fresca);
}

TEST_F(Grafico, NoLineIsDrawnAcrossAMissingValue) {
    // Electronegativity of the test file is missing for every tenth element (neon, argon...).
    elegirEnBuscador("Electronegativity");
    QList<QPointF> dibujados;
    for (QAbstractSeries* s : grafico->chart()->series()) {
        auto* linea = qobject_cast<QLineSeries*>(s);
        if (!linea || linea->pen().style() == Qt::NoPen || !linea->isVisible())
            continue;
        const auto p = linea->points();
        for (int i = 1; i < p.size(); ++i)
            EXPECT_EQ(p[i].x() - p[i - 1].x(), 1)
                << "a line from " << p[i - 1].x() << " to " << p[i].x();
        dibujados += p;
    }
    // Every value is still drawn, and the hints still reach every point.
    EXPECT_EQ(dibujados, puntosGrafico());
    EXPECT_EQ(puntosGrafico().size(), fixtures::kUltimo - fixtures::kUltimo / 10);
    EXPECT_GE(lugarDe(11).x(), 0);
}
