// SPDX-License-Identifier: GPL-3.0-or-later
// The trends window over the test file: opened from the menu, it plots the elements that
// have both values; a click on a point shows its element; a logarithmic axis says what it
// left out; the values go out as CSV in the table's order.
#include "FixtureMadre.h"

#include "Fixtures.h"
#include "ui/base/Exportar.h"
#include "ui/herramientas/VTendencias.h"

#include <QAction>
#include <QApplication>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScatterSeries>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

using namespace crisolan;
using fixtures::ConMadreAbierta;

namespace {

// In the test file the electronegativity is missing for every tenth element and the first
// ionization potential above 104: both are there for 94 elements. Iron's are 5.26 and 286.25.
constexpr int kConAmbos = 94;

// Each test starts with the trends window already open. The window is found as a child of madre,
// so destroying madre destroys it too, and a test that rebuilds the main window has to look
// ventana up again before using any helper here.
class Tendencias : public ConMadreAbierta {
protected:
    void SetUp() override {
        // An ASSERT inside the base SetUp leaves only that function, so the wrapper is needed to
        // stop here as well when it fails.
        ASSERT_NO_FATAL_FAILURE(ConMadreAbierta::SetUp());
        control<QAction>("PlotProperties1")->trigger();
        ventana = madre->findChild<TTendencias*>();
        ASSERT_NE(ventana, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ventana));
    }
    void TearDown() override {
        // The chosen selector outlives a test body, and the tests' lambdas capture locals by
        // reference, so it is emptied before another test can call it.
        fijarSelectorArchivo({});
        ConMadreAbierta::TearDown();
    }
    // Points exist only for elements with both values, so a point's index is not the atomic number
    // less one and has to be searched for. ADD_FAILURE is used because gtest's ASSERT macros
    // cannot be used in a function that returns a value.
    int indiceDe(int numero) const {
        const auto& puntos = ventana->tendencia().puntos;
        for (std::size_t i = 0; i < puntos.size(); ++i)
            if (puntos[i].numero == numero)
                return static_cast<int>(i);
        ADD_FAILURE() << "no point for element " << numero;
        return 0;
    }
    QPoint lugarDe(int numero) const {
        return ventana->posicionDePunto(indiceDe(numero)).toPoint();
    }
    // The marker is told from the plotted series by its object name. An empty list is a valid
    // answer, meaning that the element on show has no point; a missing series also returns one but
    // fails the test.
    QList<QPointF> marca() const {
        for (QAbstractSeries* serie : ventana->vista()->chart()->series())
            if (serie->objectName() == "Marcador")
                return static_cast<QXYSeries*>(serie)->points();
        ADD_FAILURE() << "no marker";
        return {};
    }
    // Sends the move straight to the chart's viewport with no button held, so the handler has run
    // by the time this returns and the real pointer is not involved.
    void mover(const QPoint& donde) const {
        QWidget* vista = ventana->vista()->viewport();
        QMouseEvent e(QEvent::MouseMove, donde, vista->mapToGlobal(donde), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(vista, &e);
    }
    QString nota() const { return ventana->findChild<QLabel*>("Nota")->text(); }

    TTendencias* ventana = nullptr;
};

} // namespace

TEST_F(Tendencias, OpensFromTheMenuKeyAndButtonOnElectronegativityAgainstIonization) {
    const auto* orden = control<QAction>("PlotProperties1");
    EXPECT_EQ(orden->shortcut(), QKeySequence("Ctrl+Shift+P"));
    // The button carries the menu's own action, so the menu, the shortcut and the button all run
    // the same command.
    EXPECT_EQ(control<QToolButton>("btendencias")->defaultAction(), orden);
    EXPECT_EQ(ventana->findChild<QComboBox*>("EjeY")->currentText(), "Electronegativity");
    EXPECT_EQ(ventana->findChild<QComboBox*>("EjeX")->currentText(), "1st Ionization Potential");
    const auto& puntos = ventana->tendencia().puntos;
    // Ionization is there for 1 to 104, and ten of those (10, 20, up to 100) lack
    // electronegativity: 104 - 10 = 94.
    ASSERT_EQ(puntos.size(), static_cast<std::size_t>(kConAmbos));
    const PuntoTendencia& hierro = puntos[static_cast<std::size_t>(indiceDe(26))];
    EXPECT_DOUBLE_EQ(hierro.x, 286.25);
    EXPECT_DOUBLE_EQ(hierro.y, 5.26);
    EXPECT_TRUE(nota().contains("94")) << nota().toStdString();
    const auto* tabla = ventana->findChild<QTableWidget*>("Valores");
    ASSERT_EQ(tabla->rowCount(), kConAmbos);
    EXPECT_EQ(tabla->item(0, 1)->text(), "H") << "in atomic-number order at first";
    // A second command brings the same window back.
    control<QAction>("PlotProperties1")->trigger();
    EXPECT_EQ(madre->findChildren<TTendencias*>().size(), 1);
    EXPECT_TRUE(errores.isEmpty()) << errores.join('\n').toStdString();
}

TEST_F(Tendencias, AClickOnAPointShowsItsElementWhichTheMarkFollows) {
    // The parentheses keep the preprocessor from splitting the braced list at its commas. The x
    // values expected here are 260.25 plus the atomic number: 261.25 for hydrogen, 286.25 for
    // iron.
    EXPECT_EQ(marca(), (QList<QPointF>{{261.25, 1.1}})) << "hydrogen, on show at start-up";
    QTest::mouseClick(ventana->vista()->viewport(), Qt::LeftButton, {}, lugarDe(26));
    EXPECT_EQ(caption("PNumero"), "26");
    EXPECT_EQ(marca(), (QList<QPointF>{{286.25, 5.26}}));
    QTest::mouseClick(ventana->vista()->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(caption("PNumero"), "26") << "a click off the points changes nothing";
    pulsar("e10"); // neon has no electronegativity in the file: no point to mark
    EXPECT_TRUE(marca().isEmpty());
    // Oxygen has both values, so the mark must come back after having been empty.
    pulsar("e8");
    EXPECT_EQ(marca(), (QList<QPointF>{{268.25, 1.8}}));
    EXPECT_TRUE(errores.isEmpty()) << errores.join('\n').toStdString();
}

TEST_F(Tendencias, ALogarithmicAxisLeavesOutValuesOfZeroAndBelowAndSaysSo) {
    // The electronegativity axis, made logarithmic, over a table with two such values.
    madre.reset();
    // Both replaced values are in the electronegativity column, which is on the Y axis when the
    // window opens. The file is written before the main window is created again, so that the new
    // one reads it.
    fixtures::escribirDatos({{{3, 19}, "0"}, {{4, 19}, "-0.5"}});
    ASSERT_NO_FATAL_FAILURE(crearSinErrores());
    control<QAction>("PlotProperties1")->trigger();
    ventana = madre->findChild<TTendencias*>();
    ASSERT_NE(ventana, nullptr);
    // Zero and negative values can be drawn on a linear axis, so all 94 points stay until LogY is
    // checked, which leaves 92.
    EXPECT_EQ(ventana->tendencia().puntos.size(), static_cast<std::size_t>(kConAmbos));
    EXPECT_FALSE(nota().contains("Left out"));
    ventana->findChild<QCheckBox*>("LogY")->setChecked(true);
    EXPECT_EQ(ventana->tendencia().puntos.size(), static_cast<std::size_t>(kConAmbos - 2));
    EXPECT_TRUE(nota().contains("Left out: 2")) << nota().toStdString();
    // Unchecking must bring the two points back into account: the omission belongs to the axis,
    // not to the data.
    ventana->findChild<QCheckBox*>("LogY")->setChecked(false);
    EXPECT_FALSE(nota().contains("Left out"));
}

TEST_F(Tendencias, TheValuesGoOutAsCsvInTheTablesOrder) {
    const QString archivo = QDir::current().filePath("valores.csv");
    fijarSelectorArchivo([&archivo](QWidget*, const QString&, const QString&, const QString&,
                                    QString*) { return archivo; });
    auto* tabla = ventana->findChild<QTableWidget*>("Valores");
    // Column 4 is the electronegativity, counting from 0 at Z. Sorting by it moves the rows out of
    // atomic-number order, so the file can match only by following the table.
    tabla->sortByColumn(4, Qt::DescendingOrder);
    ventana->findChild<QPushButton*>("ExportarCsv")->click();
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lineas = f.readAll().split('\n');
    // The header and 94 rows make 95 line ends, and splitting at them gives 96 pieces, the last
    // one empty. The file is opened without text mode, so each line keeps its carriage return.
    ASSERT_EQ(lineas.size(), kConAmbos + 2); // the header, the rows, and nothing after the last
    EXPECT_EQ(lineas[0], "Z,Symbol,Element,1st Ionization Potential (V),Electronegativity "
                         "(Pauling)\r");
    // Berkelium's 6.97 is the file's greatest electronegativity.
    EXPECT_EQ(lineas[1], "97,Bk,Berkelium,357.25,6.97\r");
    EXPECT_TRUE(lineas.contains("26,Fe,Iron,286.25,5.26\r"));
    EXPECT_TRUE(errores.isEmpty()) << errores.join('\n').toStdString();
}

TEST_F(Tendencias, TheFurtherPropertiesAreReadWhenTheWindowOpens) {
    // The window was opened over a data file alone: the further properties are all missing.
    auto* ejeY = ventana->findChild<QComboBox*>("EjeY");
    auto* ejeX = ventana->findChild<QComboBox*>("EjeX");
    ejeY->setCurrentIndex(ejeY->findText("Electron affinity"));
    ejeX->setCurrentIndex(0);
    EXPECT_TRUE(ventana->tendencia().puntos.empty());
    EXPECT_TRUE(errores.isEmpty());

    madre.reset();
    std::string texto = "atomic_number";
    // The header takes its columns from the program's own table, but the tabs in the two rows
    // below are written by hand: a change in the number of columns must be made in both rows too,
    // or their last field shifts.
    for (const ColumnaPropiedad& c : kColumnasPropiedades)
        texto += std::string("\t") + c.clave;
    texto +=
        "\toxidation_states\n1\t0.754\t\t\t\t\t\t\t\t\t\t-1* +1*\n17\t3.61\t\t\t\t\t\t\t\t\t\t\n";
    fixtures::escribir(kNombreArchivoPropiedades, texto);
    ASSERT_NO_FATAL_FAILURE(crearSinErrores());
    control<QAction>("PlotProperties1")->trigger();
    ventana = madre->findChild<TTendencias*>();
    ASSERT_NE(ventana, nullptr);
    // The first argument is the X axis and the second the Y axis, as the check of 3.61 on y shows.
    ventana->elegirEjes(0, indicePropiedad("Electron affinity"));
    const auto& puntos = ventana->tendencia().puntos;
    ASSERT_EQ(puntos.size(), 2u);
    EXPECT_EQ(puntos[1].numero, 17);
    EXPECT_DOUBLE_EQ(puntos[1].y, 3.61);
    EXPECT_TRUE(errores.isEmpty()) << errores.join('\n').toStdString();
}

TEST_F(Tendencias, TheLeastSquaresLineShowsItsEquationOnRequest) {
    auto* ecuacion = ventana->findChild<QLabel*>("Ecuacion");
    // A property plotted against itself puts every point on y = x, so slope 1, intercept 0 and r²
    // = 1 are known whatever the file holds.
    ventana->elegirEjes(0, 0);
    EXPECT_TRUE(ecuacion->text().isEmpty());
    ventana->findChild<QCheckBox*>("Recta")->setChecked(true);
    EXPECT_EQ(ecuacion->text(), QString::fromUtf8("y = 1 x + 0    r\u00b2 = 1"));
    // The same line on log-log axes: log y = 1 log x + 0.
    ventana->findChild<QCheckBox*>("LogX")->setChecked(true);
    ventana->findChild<QCheckBox*>("LogY")->setChecked(true);
    EXPECT_EQ(ecuacion->text(), QString::fromUtf8("log y = 1 log x + 0    r\u00b2 = 1"));
    ventana->findChild<QCheckBox*>("Recta")->setChecked(false);
    EXPECT_TRUE(ecuacion->text().isEmpty());
}

TEST_F(Tendencias, PointingAtAPointNamesTheElementAndBothValuesWithUnits) {
    mover(lugarDe(26));
    // The Y property comes before the X one in the hint.
    EXPECT_EQ(QToolTip::text(), "Iron (Fe, 26)\nElectronegativity: 5.26 Pauling\n"
                                "1st Ionization Potential: 286.25 V");
}

TEST_F(Tendencias, ThePlotIsSavedAsPngOrSvgByTheNameOrTheFilterChosen) {
    struct Caso {
        const char* respuesta;
        const char* filtro;
        const char* archivo;
        QByteArray comienzo;
    };
    // The first case shows that an extension in the name wins over the filter; the second, that a
    // name without one takes its extension and format from the filter.
    const Caso casos[] = {
        {"grafico.svg", "PNG image (*.png)", "grafico.svg", "<?xml"},
        {"grafico", "PNG image (*.png)", "grafico.png", "\x89PNG"},
    };
    for (const Caso& c : casos) {
        // Stands in for the save dialog, handing back the chosen filter through the pointer and
        // the path as the result.
        fijarSelectorArchivo(
            [&c](QWidget*, const QString&, const QString&, const QString&, QString* filtro) {
                *filtro = QString::fromLatin1(c.filtro);
                return QDir::current().filePath(QString::fromLatin1(c.respuesta));
            });
        ventana->findChild<QPushButton*>("GuardarImagen")->click();
        QFile f(c.archivo);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << c.archivo;
        // The first bytes tell the format actually written, which the file's name alone would not
        // prove.
        EXPECT_TRUE(f.readAll().startsWith(c.comienzo)) << c.archivo;
    }
    EXPECT_TRUE(errores.isEmpty()) << errores.join('\n').toStdString();
}
