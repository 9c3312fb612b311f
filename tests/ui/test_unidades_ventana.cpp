// SPDX-License-Identifier: GPL-3.0-or-later
// The units in the window: a choice in View > Units changes the card, the finder's list,
// unit and chart, the legend and the temperature field together, and the next start opens
// in it.
#include "FixtureMadre.h"

#include "ui/propiedades/PanelPropiedades.h"

#include "controls/ALabel.h"
#include "data/Unidades.h"
#include "ui/herramientas/VTendencias.h"
#include "ui/tabla/LeyendaColores.h"

#include <QAbstractAxis>
#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QLocale>
#include <QRegularExpression>
#include <QTest>

using namespace crisolan;
using fixtures::ConMadreAbierta;

namespace {

constexpr int kHierro = 26;

} // namespace

class UnidadesVentana : public ConMadreAbierta {
protected:
    void TearDown() override {
        ConMadreAbierta::TearDown();
        fijarEleccionUnidades({});
    }
    void elegir(const char* accion) const { control<QAction>(accion)->trigger(); }
    QStringList lista() const {
        QStringList r;
        auto* l = control<QListWidget>("ListaEnOrden");
        for (int i = 0; i < l->count(); ++i)
            r << l->item(i)->text();
        return r;
    }
    QString ejeY() const {
        for (QAbstractAxis* eje : control<QChartView>("Chart2")->chart()->axes(Qt::Vertical))
            if (eje->isVisible())
                return eje->titleText();
        return {};
    }
    // Whether a caption reads `texto`, on whichever page (the pages not yet shown are made).
    bool hayRotulo(const QString& texto) const {
        madre->findChild<TPanelPropiedades*>()->construirPaginas();
        for (const QLabel* l : madre->findChildren<QLabel*>())
            if (l->text() == texto)
                return true;
        return false;
    }
    // The window as a user leaves it: iron on show, the finder on the melting point, the
    // tiles coloured by it.
    void preparar() const {
        pulsar(fixtures::nombreFicha(kHierro));
        elegirEnBuscador("Melting point");
        elegir("ColoresPropiedad");
    }
};

TEST_F(UnidadesVentana, AChoiceChangesEveryViewOfAValueTogether) {
    preparar();
    // As stored, the default: the data's °C and V.
    EXPECT_TRUE(control<QAction>("UnitsTemperatureStored1")->isChecked());
    EXPECT_EQ(caption("PPtoFusion"), "1740 \u00b0C");
    EXPECT_EQ(control<TALabel>("LUnidades")->Caption(), "\u00b0C");
    EXPECT_EQ(ejeY(), "\u00b0C");
    EXPECT_TRUE(hayRotulo("Melting point (\u00b0C)"));
    const QStringList antes = lista();
    const QString densidad = caption("PDensidad");
    const QList<QPointF> puntosAntes = puntosGrafico();
    ASSERT_FALSE(puntosAntes.isEmpty());
    EXPECT_TRUE(control<TLeyendaColores>("LeyendaColores")->texto().contains("\u00b0C"));

    elegir("UnitsFahrenheit1");
    EXPECT_TRUE(control<QAction>("UnitsFahrenheit1")->isChecked());
    EXPECT_FALSE(control<QAction>("UnitsTemperatureStored1")->isChecked());
    // 1740 °C is 3164 °F, on the card, in the finder's list and on the chart.
    EXPECT_EQ(caption("PPtoFusion"), "3164 \u00b0F");
    EXPECT_EQ(control<TALabel>("LUnidades")->Caption(), "\u00b0F");
    EXPECT_EQ(ejeY(), "\u00b0F");
    EXPECT_TRUE(hayRotulo("Melting point (\u00b0F)"));
    EXPECT_FALSE(hayRotulo("Melting point (\u00b0C)"));
    // Iron's entry stands where it stood, in °F.
    const qsizetype hierro = antes.indexOf(QRegularExpression("^1740\\b"));
    ASSERT_GE(hierro, 0) << antes.join('|').toStdString();
    EXPECT_TRUE(lista().value(hierro).startsWith("3164")) << lista().value(hierro).toStdString();
    EXPECT_EQ(lista().size(), antes.size());
    const QList<QPointF> puntos = puntosGrafico();
    ASSERT_EQ(puntos.size(), puntosAntes.size());
    for (qsizetype i = 0; i < puntos.size(); ++i)
        EXPECT_NEAR(puntos[i].y(), puntosAntes[i].y() * 1.8 + 32, 1e-9) << i;
    const QString leyenda = control<TLeyendaColores>("LeyendaColores")->texto();
    EXPECT_TRUE(leyenda.contains("\u00b0F")) << leyenda.toStdString();
    EXPECT_FALSE(leyenda.contains("\u00b0C")) << leyenda.toStdString();
    // The Copy command gives the card as shown.
    elegir("Copy1");
    const QString copiado = QApplication::clipboard()->text();
    EXPECT_TRUE(copiado.contains("Melting point\t3164 \u00b0F\n")) << copiado.toStdString();
    // The value that no choice concerns stays as it was.
    elegir("UnitsKilojoulePerMole1");
    EXPECT_EQ(caption("PPtoFusion"), "3164 \u00b0F");
    EXPECT_EQ(caption("PDensidad"), densidad);
    EXPECT_TRUE(hayRotulo("Ionization Potentials (kJ/mol)"));
    // Screen readers hear the unit the box shows.
    const QString nombre = control<QWidget>("PIP1")->accessibleName();
    EXPECT_TRUE(nombre.contains("(kJ/mol)")) << nombre.toStdString();
    EXPECT_TRUE(control<QWidget>("PIP1")->accessibleDescription().startsWith(nombre));
}

TEST_F(UnidadesVentana, TheTemperatureFieldIsInTheChosenUnitWithKelvinBeside) {
    elegir("ColoresEstado");
    auto* campo = control<QDoubleSpinBox>("Temperatura");
    EXPECT_EQ(campo->suffix(), " K");
    EXPECT_DOUBLE_EQ(campo->value(), 298.15);
    EXPECT_EQ(control<QLabel>("TemperaturaCelsius")->text(), "(25 \u00b0C)");

    elegir("UnitsFahrenheit1");
    EXPECT_EQ(campo->suffix(), " \u00b0F");
    EXPECT_NEAR(campo->value(), 77, 1e-9);
    EXPECT_EQ(control<QLabel>("TemperaturaCelsius")->text(), "(298.15 K)");
    // A number typed is in °F; another unit may still be typed after it.
    const auto escribir = [campo](const char* texto) {
        campo->setLocale(QLocale(QLocale::English));
        campo->setFocus();
        campo->selectAll();
        QTest::keyClicks(campo, texto);
        QTest::keyClick(campo, Qt::Key_Return);
    };
    escribir("212");
    EXPECT_NEAR(campo->value(), 212, 1e-9);
    EXPECT_EQ(control<QLabel>("TemperaturaCelsius")->text(), "(373.15 K)");
    escribir("300 K");
    EXPECT_NEAR(campo->value(), 80.33, 1e-9);
    EXPECT_EQ(campo->text(), "80.33 \u00b0F");
}

TEST_F(UnidadesVentana, TheNextStartOpensInTheUnitsChosen) {
    elegir("UnitsFahrenheit1");
    elegir("UnitsPicometre1");
    madre.reset();
    fijarEleccionUnidades({});
    crearSinErrores();
    EXPECT_TRUE(control<QAction>("UnitsFahrenheit1")->isChecked());
    EXPECT_TRUE(control<QAction>("UnitsPicometre1")->isChecked());
    EXPECT_TRUE(control<QAction>("UnitsEnergyStored1")->isChecked());
    preparar();
    EXPECT_EQ(caption("PPtoFusion"), "3164 \u00b0F");
    EXPECT_EQ(control<TALabel>("LUnidades")->Caption(), "\u00b0F");
    EXPECT_TRUE(hayRotulo("Melting point (\u00b0F)"));
    EXPECT_TRUE(hayRotulo("Atomic radius (pm)"));

    // Back to as stored: the look of a first start again.
    elegir("UnitsTemperatureStored1");
    elegir("UnitsLengthStored1");
    EXPECT_EQ(caption("PPtoFusion"), "1740 \u00b0C");
    EXPECT_TRUE(hayRotulo("Atomic radius (\u00c5)"));
    madre.reset();
    crearSinErrores();
    EXPECT_EQ(eleccionUnidades(), EleccionUnidades{});
}

TEST_F(UnidadesVentana, AnOpenTrendsWindowFollowsAndItsCsvNamesTheUnit) {
    control<QAction>("PlotProperties1")->trigger();
    auto* tendencias = madre->findChild<TTendencias*>();
    ASSERT_NE(tendencias, nullptr);
    // Electronegativity against the first ionization potential, iron's 286.25 V.
    const auto lineaHierro = [tendencias] {
        for (const QString& l : QString::fromUtf8(tendencias->csv()).split("\r\n"))
            if (l.startsWith("26,"))
                return l;
        return QString();
    };
    EXPECT_TRUE(lineaHierro().contains(",286.25,")) << lineaHierro().toStdString();
    elegir("UnitsKilojoulePerMole1");
    const QString cabecera = QString::fromUtf8(tendencias->csv()).section("\r\n", 0, 0);
    EXPECT_TRUE(cabecera.contains("(kJ/mol)")) << cabecera.toStdString();
    EXPECT_TRUE(lineaHierro().contains(",27619,")) << lineaHierro().toStdString();
}
