// SPDX-License-Identifier: GPL-3.0-or-later
// The tiles coloured by discovery in the window: the year strip that comes with the choice,
// the tiles dimmed for the elements not yet known in the year, the count, Play and Pause,
// the legend and the remembered year.
#include "FixtureMadre.h"

#include "aplicacion/Coloreado.h"
#include "controls/Panel.h"
#include "ui/tabla/LeyendaColores.h"
#include "ui/tabla/TiraDescubrimiento.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

using namespace crisolan;
using fixtures::ConMadreAbierta;

namespace {

// Years easy to reason about: the first ten elements ancient, element n (from 11) found in
// 1700 + n, so 1711 to 1818; element 50's year unreadable.
int agnoDe(int n) {
    return 1700 + n;
}

fixtures::Cambios agnos() {
    fixtures::Cambios c;
    for (int n = 1; n <= fixtures::kUltimo; ++n)
        c[{n, 4}] = n <= 10 ? "Ancient" : std::to_string(agnoDe(n));
    c[{50, 4}] = "--";
    return c;
}

} // namespace

class Descubrimiento : public ConMadreAbierta {
protected:
    void antesDeCrear() override { fixtures::escribirDatos(agnos()); }
    void elegir() const { control<QAction>("ColoresDescubrimiento")->trigger(); }
    QSpinBox* campo() const { return control<QSpinBox>("AgnoDescubrimiento"); }
    QString cuenta() const {
        return control<TTiraDescubrimiento>("PanelDescubrimiento")->textoCuenta();
    }
    // Each tile's colour with the whole table known.
    std::vector<QColor> coloresHoy() const {
        campo()->setValue(campo()->maximum());
        std::vector<QColor> c(fixtures::kUltimo + 1);
        for (int n = 1; n <= fixtures::kUltimo; ++n)
            c[static_cast<std::size_t>(n)] = ficha(n)->Color();
        return c;
    }
};

TEST_F(Descubrimiento, TheChoiceBringsTheYearStripAndTheLegendListsThePeriods) {
    EXPECT_EQ(madre->findChild<QWidget*>("PanelDescubrimiento"), nullptr); // built when needed
    QTest::keyClick(madre.get(), Qt::Key_6, Qt::ControlModifier);
    EXPECT_TRUE(control<QAction>("ColoresDescubrimiento")->isChecked());
    auto* tira = control<QWidget>("PanelDescubrimiento");
    ASSERT_NE(tira, nullptr);
    EXPECT_TRUE(tira->isVisible());
    EXPECT_EQ(campo()->value(), QDate::currentDate().year()); // a first start shows today
    EXPECT_TRUE(control<QWidget>("LabelVisitaCorta")->isVisible());

    const QString leyenda = control<TLeyendaColores>("LeyendaColores")->texto();
    for (const char* periodo : {"Ancient: 10", "1700 to 1799: 88", "1800 to 1899: 19"})
        EXPECT_TRUE(leyenda.contains(QLatin1String(periodo))) << leyenda.toStdString();
    EXPECT_EQ(control<TLeyendaColores>("LeyendaColoresArriba")->texto(), "Known today: 118");
    EXPECT_TRUE(ficha(50)->Trama()); // the year that does not read
    EXPECT_FALSE(ficha(51)->Trama());

    // From the state's strip to the year's and away: one strip at a time, the link short
    // while either shows.
    control<QAction>("ColoresEstado")->trigger();
    EXPECT_FALSE(tira->isVisible());
    elegir();
    EXPECT_TRUE(tira->isVisible());
    EXPECT_FALSE(control<QWidget>("PanelTemperatura")->isVisible());
    control<QAction>("ColoresTipo")->trigger();
    EXPECT_FALSE(tira->isVisible());
    EXPECT_TRUE(control<QWidget>("LabelVisita")->isVisible());
    EXPECT_TRUE(errores.isEmpty());
}

TEST_F(Descubrimiento, AYearDimsExactlyTheElementsDiscoveredLaterAndSaysHowManyAreKnown) {
    elegir();
    const std::vector<QColor> hoy = coloresHoy();
    const struct {
        int agno;
        int conocidos;
        const char* texto;
    } kCasos[] = {{1711, 11, "11 elements known in 1711"},
                  {1800, 99, "99 elements known in 1800"}, // 50 has no year
                  {1817, 116, "116 elements known in 1817"}};
    for (const auto& c : kCasos) {
        control<QSlider>("DeslizadorAgno")->setValue(c.agno);
        EXPECT_EQ(campo()->value(), c.agno);
        int claros = 0;
        for (int n = 1; n <= fixtures::kUltimo; ++n) {
            const bool tarde = n == 50 || (n > 10 && agnoDe(n) > c.agno);
            const QColor color = ficha(n)->Color();
            EXPECT_EQ(color != hoy[static_cast<std::size_t>(n)], tarde) << c.agno << " e" << n;
            if (tarde) {
                EXPECT_GT(color.lightness(), hoy[static_cast<std::size_t>(n)].lightness()) << n;
                ++claros;
            }
        }
        EXPECT_EQ(fixtures::kUltimo - claros, c.conocidos);
        EXPECT_EQ(cuenta(), c.texto);
        EXPECT_EQ(control<QLabel>("CuentaConocidos")->text(),
                  QStringLiteral("%1 known").arg(c.conocidos));
        // Element 50's hatching is explained in every year.
        EXPECT_TRUE(
            control<TLeyendaColores>("LeyendaColores")->texto().contains("Year unknown: 1"));
        // Over the table too, where Present table shows it.
        EXPECT_EQ(control<TLeyendaColores>("LeyendaColoresArriba")->texto(),
                  QStringLiteral("Known in %1: %2").arg(c.agno).arg(c.conocidos));
        // Read out where the focus is, and on the label itself.
        EXPECT_EQ(control<QSlider>("DeslizadorAgno")->accessibleDescription(), c.texto);
        QAccessibleInterface* ai =
            QAccessible::queryAccessibleInterface(control<QLabel>("CuentaConocidos"));
        ASSERT_NE(ai, nullptr);
        EXPECT_EQ(ai->text(QAccessible::Name), c.texto);
    }
    campo()->setValue(campo()->minimum());
    EXPECT_EQ(campo()->text(), "Antiquity");
    EXPECT_EQ(cuenta(), "10 elements known in antiquity");
    // The marker on iron (1726 here) follows the year.
    pulsar("e26");
    auto* marcador = control<TPanel>("Sel");
    campo()->setValue(1726);
    EXPECT_EQ(marcador->Color(), ficha(26)->Color());
    campo()->setValue(1725);
    EXPECT_EQ(marcador->Color(), ficha(26)->Color());
    EXPECT_NE(marcador->Color(), hoy[26]);
    EXPECT_TRUE(errores.isEmpty());
}

TEST_F(Descubrimiento, PlaySweepsTheYearsToTodayAndPauseStopsIt) {
    elegir();
    auto* boton = control<QAbstractButton>("ReproducirAgno");
    auto* tira = control<TTiraDescubrimiento>("PanelDescubrimiento");
    const int hoy = QDate::currentDate().year();
    EXPECT_EQ(boton->text(), "Play");
    // At today Play starts again from antiquity.
    boton->click();
    EXPECT_EQ(boton->text(), "Pause");
    EXPECT_LT(campo()->value(), 1700);
    ASSERT_TRUE(QTest::qWaitFor([&] { return campo()->value() > 1640; }, 10000));
    boton->click();
    EXPECT_EQ(boton->text(), "Play");
    const int parado = campo()->value();
    EXPECT_FALSE(tira->reproduciendo());
    QApplication::processEvents();
    EXPECT_EQ(campo()->value(), parado);
    EXPECT_TRUE(cuenta().endsWith(QString::number(parado)));

    // Each step by hand, up to today, where it stops.
    campo()->setValue(hoy - 3);
    tira->reproducir();
    tira->avanzar();
    EXPECT_EQ(campo()->value(), hoy - 1);
    tira->avanzar();
    EXPECT_EQ(campo()->value(), hoy);
    EXPECT_FALSE(tira->reproduciendo());
    EXPECT_EQ(cuenta(), QStringLiteral("118 elements known in %1").arg(hoy));

    // Leaving the colouring stops the sweep.
    boton->click();
    ASSERT_TRUE(tira->reproduciendo());
    control<QAction>("ColoresBloque")->trigger();
    EXPECT_FALSE(tira->reproduciendo());
    EXPECT_TRUE(errores.isEmpty());
}

TEST_F(Descubrimiento, TheYearIsRemembered) {
    elegir();
    campo()->setValue(1769);
    madre.reset();
    crear();
    EXPECT_TRUE(control<QAction>("ColoresDescubrimiento")->isChecked());
    EXPECT_EQ(campo()->value(), 1769);
    EXPECT_EQ(control<QSlider>("DeslizadorAgno")->value(), 1769);
    EXPECT_EQ(cuenta(), "68 elements known in 1769");
}
