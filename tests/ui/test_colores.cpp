// SPDX-License-Identifier: GPL-3.0-or-later
// The tile colours in the window: the menu's choices, recolouring on a finder or
// temperature change, the marker and element box following the tile, the legend, the
// caption contrast and the remembered choice.
#include "FixtureMadre.h"

#include "aplicacion/Paletas.h"
#include "aplicacion/Temperatura.h"
#include "controls/Panel.h"
#include "ui/base/Texto.h"
#include "ui/tabla/ColoresTabla.h"
#include "ui/tabla/LeyendaColores.h"

#include <QAction>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLocale>
#include <QSlider>
#include <QStyle>
#include <QTest>
#include <algorithm>
#include <cmath>

using namespace crisolan;
using fixtures::ConMadreAbierta;

namespace {

const char* const kAcciones[] = {"ColoresPlata",     "ColoresTipo",   "ColoresBloque",
                                 "ColoresPropiedad", "ColoresEstado", "ColoresDescubrimiento"};

const char* const kColores[] = {"ColoresTipo", "ColoresBloque", "ColoresPropiedad", "ColoresEstado",
                                "ColoresDescubrimiento"};

ColorRGB rgb(const QColor& c) {
    return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
            static_cast<std::uint8_t>(c.blue())};
}

// Points that make a few elements liquid near room temperature and carbon sublime.
const fixtures::Cambios kPuntosReales = {
    {{80, 17}, "-38.83"},        {{80, 18}, "356.73"}, {{35, 17}, "-7.2"},
    {{35, 18}, "58.8"},          {{31, 17}, "29.76"},  {{31, 18}, "2204"},
    {{55, 17}, "28.44"},         {{55, 18}, "671"},    {{6, 17}, "3642 (sublimes)"},
    {{6, 18}, "3642 (sublimes)"}};

} // namespace

class Colores : public ConMadreAbierta {
protected:
    void antesDeCrear() override { fixtures::escribirDatos(kPuntosReales); }
    void elegir(const char* accion) const { control<QAction>(accion)->trigger(); }
    QString leyenda(const char* parte) const { return control<TLeyendaColores>(parte)->texto(); }
    // The tiles whose hint ends with `texto`.
    std::vector<int> conPista(const QString& texto) const {
        std::vector<int> n;
        for (int i = 1; i <= TipoLista::kElementos; ++i)
            if (ficha(i)->toolTip().endsWith(texto))
                n.push_back(i);
        return n;
    }
};

TEST_F(Colores, SilverUntilAChoiceAndExactlyBackAfterIt) {
    std::vector<std::tuple<QColor, QColor, QString>> antes;
    for (int n = 1; n <= TipoLista::kElementos; ++n) {
        EXPECT_EQ(ficha(n)->Color(), QColor(192, 192, 192)) << n;
        antes.emplace_back(ficha(n)->Color(), ficha(n)->ColorFuente(), ficha(n)->toolTip());
    }
    EXPECT_TRUE(control<QAction>("ColoresPlata")->isChecked());
    EXPECT_FALSE(control<QWidget>("LeyendaColores")->isVisible());
    EXPECT_EQ(madre->findChild<QWidget*>("PanelTemperatura"), nullptr); // built when first needed

    QStringList atajos;
    for (const char* a : kAcciones) {
        elegir(a);
        EXPECT_TRUE(control<QAction>(a)->isChecked()) << a;
        atajos << control<QAction>(a)->shortcut().toString();
    }
    atajos.removeDuplicates();
    EXPECT_EQ(atajos.size(), 6);
    EXPECT_FALSE(atajos.contains(QString()));
    EXPECT_FALSE(control<QAction>("ColoresPlata")->isChecked());

    elegir("ColoresPlata");
    for (int n = 1; n <= TipoLista::kElementos; ++n) {
        EXPECT_EQ(std::make_tuple(ficha(n)->Color(), ficha(n)->ColorFuente(), ficha(n)->toolTip()),
                  antes[static_cast<std::size_t>(n - 1)])
            << n;
        EXPECT_FALSE(ficha(n)->Trama()) << n;
    }
    EXPECT_FALSE(control<QWidget>("LeyendaColores")->isVisible());
    EXPECT_TRUE(errores.isEmpty());
}

TEST_F(Colores, ShortcutChoosesTheColouring) {
    QTest::keyClick(madre.get(), Qt::Key_3, Qt::ControlModifier);
    EXPECT_TRUE(control<QAction>("ColoresBloque")->isChecked());
    EXPECT_NE(ficha(1)->Color(), QColor(192, 192, 192));
}

TEST_F(Colores, FinderPropertyColoursAlongTheScaleAndFollowsTheFinder) {
    elegir("ColoresPropiedad");
    // The file's melting points fall with the number; none above 100.
    elegirEnBuscador("Melting point");
    for (int n = 101; n <= TipoLista::kElementos; ++n) {
        EXPECT_TRUE(ficha(n)->Trama()) << n;
        EXPECT_EQ(rgb(ficha(n)->Color()), kSinValor) << n;
        EXPECT_TRUE(ficha(n)->toolTip().endsWith("Melting point: no value")) << n;
    }
    // Element 6 is carbon at 3642 and 80 mercury below zero; the rest 2000 - 10 n.
    EXPECT_EQ(rgb(ficha(6)->Color()), colorSecuencial(1));
    EXPECT_EQ(rgb(ficha(80)->Color()), colorSecuencial(0));
    for (int n = 1; n <= 100; ++n) {
        if (n == 6 || n == 31 || n == 35 || n == 55 || n == 80)
            continue;
        const double t = (2000 - 10 * n + 38.83) / (3642 + 38.83);
        EXPECT_EQ(rgb(ficha(n)->Color()), colorSecuencial(t)) << n;
    }
    EXPECT_TRUE(ficha(26)->toolTip().endsWith(QString::fromUtf8("Melting point: 1740 °C")))
        << ficha(26)->toolTip().toStdString();
    EXPECT_EQ(leyenda("LeyendaColoresArriba"), "-38.83 to 3642, linear scale");
    EXPECT_TRUE(leyenda("LeyendaColores")
                    .contains(QStringLiteral("No value: %1").arg(TipoLista::kElementos - 100)));

    elegirEnBuscador("Atomic number"); // recolours at once: now the lightest tile is the last
    EXPECT_EQ(rgb(ficha(TipoLista::kElementos)->Color()), colorSecuencial(1));
    EXPECT_EQ(rgb(ficha(1)->Color()), colorSecuencial(0));
    EXPECT_FALSE(ficha(105)->Trama());
    EXPECT_TRUE(errores.isEmpty());
}

TEST_F(Colores, ConductivityGoesLogarithmicWithItsZerosInACategoryOfTheirOwn) {
    // The file's figures for a few elements, five insulators at zero among them.
    fixtures::Cambios cambios = {{{1, 20}, "0.00008988"}};
    for (int n = 1; n <= TipoLista::kElementos; ++n)
        cambios[{n, 36}] = "--";
    const std::pair<int, const char*> conductividades[] = {{5, "~0.0000000001 (intrinsic)"},
                                                           {6, "~0.1"},
                                                           {14, "~0.001"},
                                                           {26, "10"},
                                                           {29, "59.6"},
                                                           {47, "63"},
                                                           {80, "1.04"},
                                                           {15, "0"},
                                                           {16, "0"},
                                                           {17, "0"},
                                                           {35, "0"},
                                                           {53, "0"}};
    for (const auto& [n, texto] : conductividades)
        cambios[{n, 36}] = texto;
    madre.reset();
    fixtures::escribirDatos(cambios);
    crear();
    elegir("ColoresPropiedad");
    elegirEnBuscador("Electrical conductivity");
    const QString unidad = QStringLiteral(": 0 MS/m");
    const std::vector<int> ceros = conPista("Electrical conductivity" + unidad);
    ASSERT_EQ(ceros, (std::vector<int>{15, 16, 17, 35, 53}));
    for (int n : ceros) {
        EXPECT_FALSE(ficha(n)->Trama()) << n;
        EXPECT_EQ(ficha(n)->Color(), Qt::white) << n;
    }
    const QStringList arriba = leyenda("LeyendaColoresArriba").split(", ");
    ASSERT_EQ(arriba.size(), 2);
    EXPECT_EQ(arriba[1], "logarithmic scale");
    EXPECT_EQ(arriba[0], "0.0000000001 to 63"); // plain figures, as the file writes them
    EXPECT_TRUE(leyenda("LeyendaColores").contains(QStringLiteral("Zero: %1").arg(ceros.size())));
    // The metals spread over the scale's colours rather than the few best ones alone: copper
    // at 59.6 and iron at 10 are told apart, and so are iron and mercury (1).
    const auto luz = [this](int n) { return luminancia(rgb(ficha(n)->Color())); };
    EXPECT_GT(luz(29) - luz(26), 0.02);
    EXPECT_GT(luz(26) - luz(80), 0.02);

    elegirEnBuscador("Density"); // no zeros: no such category
    EXPECT_FALSE(leyenda("LeyendaColores").contains("Zero"));
    EXPECT_TRUE(leyenda("LeyendaColoresArriba").startsWith("0.00008988 to "))
        << leyenda("LeyendaColoresArriba").toStdString();
    EXPECT_TRUE(errores.isEmpty());
}

TEST_F(Colores, TheLegendKeepsEveryUnitWholeOnOneLine) {
    auto* abajo = control<TLeyendaColores>("LeyendaColores");
    const QFontMetrics fm(abajo->font());
    for (const ItemBuscador& item : kItems) {
        if (!item.unidad)
            continue;
        const QString nombre = desdeAnsi(item.texto);
        const QString unidad = QStringLiteral("(%1)").arg(desdeAnsi(item.unidad));
        const QStringList lineas =
            lineasNombre(nombre, desdeAnsi(item.unidad), abajo->font(), abajo->width());
        EXPECT_EQ(lineas.join(' ').toStdString(), (nombre + ' ' + unidad).toStdString());
        EXPECT_EQ(lineas.filter(unidad).size(), 1) << lineas.join('|').toStdString();
        for (const QString& l : lineas)
            EXPECT_TRUE(fm.horizontalAdvance(l) <= abajo->width() || !l.contains(' '))
                << l.toStdString();
    }
}

TEST_F(Colores, AValueTheFinderCannotTakeLeavesOnlyThatTileUncoloured) {
    // The finder's own report for the bad text, with the tiles silver...
    madre.reset();
    fixtures::escribirDatos({{{7, 17}, "abc"}});
    crear();
    errores.clear();
    elegirEnBuscador("Melting point");
    const QStringList enPlata = errores;
    ASSERT_FALSE(enPlata.isEmpty());
    elegirEnBuscador("Name");
    // ...is the same with the tiles coloured by that property.
    elegir("ColoresPropiedad");
    errores.clear();
    elegirEnBuscador("Melting point");
    EXPECT_EQ(errores, enPlata);
    EXPECT_TRUE(ficha(7)->Trama());
    EXPECT_FALSE(ficha(8)->Trama());
    EXPECT_EQ(rgb(ficha(1)->Color()), colorSecuencial(1));
}

TEST_F(Colores, MarkerAndElementBoxTakeTheTileColoursInEveryMode) {
    pulsar("e26");
    auto* sel = control<TPanel>("Sel");
    auto* caja = control<TPanel>("Panel");
    auto* nombre = control<TPanel>("PNombre");
    for (const char* a : kAcciones) {
        elegir(a); // the marker follows without a new click
        EXPECT_EQ(sel->Color(), ficha(26)->Color()) << a;
        EXPECT_EQ(sel->ColorFuente(), ficha(26)->ColorFuente()) << a;
        EXPECT_EQ(sel->toolTip(), ficha(26)->toolTip()) << a;
        EXPECT_EQ(caja->Color(), ficha(26)->Color()) << a;
        EXPECT_EQ(nombre->ColorFuente(), ficha(26)->ColorFuente()) << a;
    }
    elegir("ColoresPropiedad");
    elegirEnBuscador("Density");
    elegirEnBuscador("Melting point"); // the finder's change reaches the marker too
    EXPECT_EQ(sel->Color(), ficha(26)->Color());
    pulsar("e105");
    EXPECT_TRUE(sel->Trama());
    EXPECT_TRUE(caja->Trama());
    pulsar("e26");
    EXPECT_FALSE(sel->Trama());
}

TEST_F(Colores, StateAtTemperatureFollowsTheFieldAndCountsInTheLegend) {
    elegir("ColoresEstado");
    auto* campo = control<QDoubleSpinBox>("Temperatura");
    ASSERT_NE(campo, nullptr);
    EXPECT_TRUE(control<QWidget>("PanelTemperatura")->isVisible());
    EXPECT_DOUBLE_EQ(campo->value(), 298.15);
    EXPECT_EQ(control<QLabel>("TemperaturaCelsius")->text(), QString::fromUtf8("(25 °C)"));
    EXPECT_EQ(conPista("Liquid at 298.15 K"), (std::vector<int>{35, 80}));

    campo->setValue(303.15);
    EXPECT_EQ(conPista("Liquid at 303.15 K"), (std::vector<int>{31, 35, 55, 80}));
    EXPECT_EQ(control<QLabel>("TemperaturaCelsius")->text(), QString::fromUtf8("(30 °C)"));
    // Above 100 the fixture has no melting point: below the boiling point that is unknown.
    const int desconocidos = TipoLista::kElementos - 100;
    EXPECT_TRUE(leyenda("LeyendaColores").contains(QStringLiteral("Liquid: 4")));
    EXPECT_TRUE(
        leyenda("LeyendaColores").contains(QStringLiteral("State unknown: %1").arg(desconocidos)));
    EXPECT_TRUE(ficha(105)->Trama());

    // Arrow keys step the field; the slider sweeps it.
    campo->setFocus();
    QTest::keyClick(campo, Qt::Key_Up);
    EXPECT_DOUBLE_EQ(campo->value(), 304.15);
    auto* deslizador = control<QSlider>("DeslizadorTemperatura");
    deslizador->setValue(deslizador->maximum());
    EXPECT_DOUBLE_EQ(campo->value(), TColoresTabla::kKelvinMaximo);
    campo->setValue(3916);
    EXPECT_TRUE(ficha(6)->toolTip().endsWith("Gas at 3916 K")); // sublimed, never liquid
    campo->setValue(3915);
    EXPECT_TRUE(ficha(6)->toolTip().endsWith("Solid at 3915 K"));

    elegir("ColoresTipo");
    EXPECT_FALSE(control<QWidget>("PanelTemperatura")->isVisible());
    EXPECT_TRUE(errores.isEmpty());
}

TEST_F(Colores, CaptionsKeepContrastOnEveryTileInEveryMode) {
    for (const char* a : kColores)
        for (const char* propiedad : {"Density", "Electrical conductivity", "Name"}) {
            elegir(a);
            elegirEnBuscador(propiedad);
            for (int n = 1; n <= TipoLista::kElementos; ++n)
                ASSERT_GE(contraste(rgb(ficha(n)->Color()), rgb(ficha(n)->ColorFuente())), 4.5)
                    << a << " " << propiedad << " " << n;
        }
}

TEST_F(Colores, TheLegendCoversNoOtherControlOfTheTable) {
    auto* tabla = control<QWidget>("PanelTablaPeriodica");
    for (const char* a : kColores) {
        elegir(a);
        for (const char* parte : {"LeyendaColores", "LeyendaColoresArriba"}) {
            auto* l = control<QWidget>(parte);
            ASSERT_TRUE(l->isVisible()) << a;
            EXPECT_TRUE(tabla->rect().contains(l->geometry())) << parte;
            for (QWidget* otro : tabla->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                // The tiles' widget spans the gaps between them, where the legend goes.
                if (otro != l && otro->isVisible() && otro->objectName() != "Sel" &&
                    !qobject_cast<TLeyendaColores*>(otro) && !qobject_cast<TTablaFichas*>(otro)) {
                    EXPECT_FALSE(otro->geometry().intersects(l->geometry()))
                        << parte << " covers " << otro->objectName().toStdString();
                }
            }
            for (int n = 1; n <= fixtures::kUltimo; ++n)
                EXPECT_FALSE(ficha(n)->geometry().intersects(l->geometry()))
                    << parte << " covers e" << n;
        }
    }
}

TEST_F(Colores, ChoiceAndTemperatureAreRemembered) {
    elegir("ColoresEstado");
    control<QDoubleSpinBox>("Temperatura")->setValue(350);
    madre.reset();
    crear();
    EXPECT_TRUE(control<QAction>("ColoresEstado")->isChecked());
    EXPECT_DOUBLE_EQ(control<QDoubleSpinBox>("Temperatura")->value(), 350);
    EXPECT_TRUE(control<QWidget>("PanelTemperatura")->isVisible());
    EXPECT_TRUE(ficha(80)->toolTip().endsWith("Liquid at 350 K"));
    EXPECT_TRUE(ficha(35)->toolTip().endsWith("Gas at 350 K"));
    EXPECT_EQ(control<TPanel>("Sel")->Color(), ficha(1)->Color());
}

// What is typed into the temperature field is what it takes: either decimal mark under
// either locale, an exponent, a value above the range brought down to its end; text that is
// no number gives the value back.
TEST_F(Colores, TheTemperatureFieldTakesTheNumberAsTyped) {
    elegir("ColoresEstado");
    auto* campo = control<QDoubleSpinBox>("Temperatura");
    ASSERT_NE(campo, nullptr);
    const struct {
        QLocale::Language idioma;
        const char* texto;
        double kelvin;
    } casos[] = {
        {QLocale::English, "298,15", 298.15},     {QLocale::English, "10000", 6000},
        {QLocale::English, "1e9", 6000},          {QLocale::English, "1.5e3", 1500},
        {QLocale::English, "300.5 K", 300.5},     {QLocale::English, "25 \u00b0C", 298.15},
        {QLocale::Spanish, "77 \u00baF", 298.15}, {QLocale::English, "-40 F", 233.15},
        {QLocale::English, "0c", 273.15},         {QLocale::English, "-300 \u00b0C", 0},
        {QLocale::English, "300 k", 300},         {QLocale::Spanish, "302.5", 302.5},
        {QLocale::Spanish, "302,25", 302.25},     {QLocale::English, "1.2.3", 302.25},
        {QLocale::English, "abc", 302.25},
    };
    for (const auto& c : casos) {
        campo->setLocale(QLocale(c.idioma));
        campo->setFocus();
        campo->selectAll();
        QTest::keyClicks(campo, c.texto);
        QTest::keyClick(campo, Qt::Key_Return);
        EXPECT_DOUBLE_EQ(campo->value(), c.kelvin) << c.texto;
        EXPECT_EQ(
            control<QSlider>("DeslizadorTemperatura")->value(),
            pasoDeKelvin(c.kelvin, TDeslizadorTemperatura::kPasos, TColoresTabla::kKelvinMaximo))
            << c.texto;
        const QString esperado = QString::number(c.kelvin, 'f', 2) + " K";
        EXPECT_EQ(campo->text(), QString(esperado).replace('.', campo->locale().decimalPoint()))
            << c.texto;
    }
    EXPECT_TRUE(errores.isEmpty());
}

TEST_F(Colores, TheTemperatureSliderIsLongLogarithmicAndMarked) {
    elegir("ColoresEstado");
    madre->show();
    QApplication::processEvents();
    auto* deslizador = control<TDeslizadorTemperatura>("DeslizadorTemperatura");
    auto* campo = control<QDoubleSpinBox>("Temperatura");
    ASSERT_TRUE(deslizador && campo);
    EXPECT_GE(deslizador->width(), 100);
    // Near room temperature a few pixels of drag are a few kelvin, not a thousand.
    const double porPixel = [&] {
        const int x = deslizador->xDeKelvin(298.15);
        const double otro = kelvinDePaso(
            QStyle::sliderValueFromPosition(deslizador->minimum(), deslizador->maximum(), x + 5,
                                            deslizador->width()),
            TDeslizadorTemperatura::kPasos, TColoresTabla::kKelvinMaximo);
        return (otro - 298.15) / 5;
    }();
    EXPECT_LT(porPixel, 25);
    // A drag lands on three figures, and the slider's keys step it.
    deslizador->setValue(deslizador->value() + deslizador->singleStep());
    EXPECT_GT(campo->value(), 298.15);
    EXPECT_LT(campo->value(), 320);
    EXPECT_DOUBLE_EQ(campo->value(), std::round(campo->value()));
    // Ticks at water's points and at the table's own iron (1740 °C in the test file), named in
    // the hint.
    std::vector<double> marcas;
    for (const auto& m : deslizador->marcas())
        marcas.push_back(m.kelvin);
    for (double k : {273.15, 373.15, 1740 + 273.15})
        EXPECT_NE(std::find_if(marcas.begin(), marcas.end(),
                               [k](double m) { return std::abs(m - k) < 1e-9; }),
                  marcas.end())
            << k;
    EXPECT_TRUE(deslizador->toolTip().contains("373.15 K: water boils"));
    EXPECT_TRUE(deslizador->toolTip().contains("2013.15 K: Iron melts"));
    const QImage imagen = deslizador->grab().toImage();
    const int x = deslizador->xDeKelvin(373.15);
    EXPECT_LT(qGray(imagen.pixel(x, 0)), 128);
    EXPECT_TRUE(errores.isEmpty());
}
