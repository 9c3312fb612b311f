// SPDX-License-Identifier: GPL-3.0-or-later
// The nuclides in the main window: the Isotopes page after the five pages, following the
// element on show, and the chart of nuclides opened from the Main menu, whose clicks show an
// element and a nuclide's row.
#include "FixtureMadre.h"

#include "data/Isotopos.h"
#include "ui/herramientas/VCartaNuclidos.h"
#include "ui/propiedades/PaginaIsotopos.h"
#include "ui/zoom/ZoomVentana.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLayout>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

using namespace crisolan;
using fixtures::ConPaneles;

// Fixture for the tests of the isotopes page and the chart of nuclides. It names the isotope data
// file first and then lets the base fixture set up, and the tests drive the result through tiles,
// menu entries and signals, reading back what the page, the captions and the chart then show. The
// last test needs no main window and makes a chart window of its own.
class CartaVentana : public ConPaneles {
protected:
    void SetUp() override {
        fijarArchivoIsotopos(CRISOLAN_ISOTOPOS_PATH);
        ConPaneles::SetUp();
    }
};

TEST_F(CartaVentana, TheIsotopesPageFollowsTheElementOnShow) {
    auto* paginas = control<QTabWidget>("glPageControl1");
    ASSERT_EQ(paginas->count(), 8); // the Atom page and the further properties after it
    EXPECT_EQ(paginas->tabText(5), "Isotopes");
    auto* pagina = control<TPaginaIsotopos>("TabIsotopos");
    pulsar("e26");
    EXPECT_EQ(pagina->elemento(), 0); // not read before it is looked at
    paginas->setCurrentIndex(5);
    EXPECT_EQ(pagina->elemento(), 26);
    pulsar("e79");
    EXPECT_EQ(pagina->elemento(), 79);
    EXPECT_GT(pagina->vista()->model()->rowCount(), 0);
}

TEST_F(CartaVentana, TheIsotopesPagesControlsAreMadeWhenFirstShownAtTheWindowsZoom) {
    auto* pagina = control<TPaginaIsotopos>("TabIsotopos");
    EXPECT_EQ(pagina->findChild<QTableView*>(), nullptr); // the window starts on another page
    // The zoom is set while the page has no controls yet, so the later checks show that controls
    // made afterwards take the zoom already in force.
    zoomDe(madre.get())->fijarZoom(2.0);
    control<QTabWidget>("glPageControl1")->setCurrentWidget(pagina);
    QApplication::processEvents();
    auto* vista = pagina->findChild<QTableView*>();
    ASSERT_NE(vista, nullptr);
    EXPECT_TRUE(vista->isVisible());
    EXPECT_GT(vista->model()->rowCount(), 0);
    for (auto* boton : pagina->findChildren<QPushButton*>())
        EXPECT_TRUE(boton->isVisible()) << boton->text().toStdString();
    // Laid out at the zoom: the page's margins, 4 pixels as designed, are twice that.
    EXPECT_EQ(pagina->layout()->contentsMargins().left(), 8);
    // Back to 1.0 without events being run in between: the margin has to drop from 8 to 4 within
    // the call itself.
    zoomDe(madre.get())->fijarZoom(1.0);
    EXPECT_EQ(pagina->layout()->contentsMargins().left(), 4);
}

TEST_F(CartaVentana, TheChartOpensFromTheMenuAndItsClicksShowElementAndNuclide) {
    pulsar("e6");
    menu("ChartOfNuclides1");
    auto* carta = madre->findChild<TVentanaCarta*>();
    ASSERT_NE(carta, nullptr);
    EXPECT_TRUE(carta->isVisible());
    menu("ChartOfNuclides1"); // a second time: the same window
    EXPECT_EQ(madre->findChildren<TVentanaCarta*>().size(), 1);

    // Qt signals are public functions, so the test raises them itself instead of aiming a mouse at
    // a cell. It proves the connections to the main window, not the chart's own hit testing.
    emit carta->elementoElegido(92);
    EXPECT_EQ(caption("PNumero"), "92");
    emit carta->nuclidoElegido(27, 60);
    EXPECT_EQ(caption("PNumero"), "27");
    auto* paginas = control<QTabWidget>("glPageControl1");
    EXPECT_EQ(paginas->currentIndex(), 5);
    auto* vista = control<TPaginaIsotopos>("TabIsotopos")->vista();
    ASSERT_TRUE(vista->currentIndex().isValid());
    EXPECT_TRUE(
        vista->model()->index(vista->currentIndex().row(), 0).data().toString().contains("60"));
    carta->close();
}

TEST_F(CartaVentana, TheZoomKeysWorkWhereverTheFocusIsInTheChartsWindow) {
    control<QAction>("ChartOfNuclides1")->trigger();
    auto* ventana = madre->findChild<TVentanaCarta*>();
    ASSERT_NE(ventana, nullptr);
    ventana->show();
    QApplication::setActiveWindow(ventana);
    QApplication::processEvents();
    // QApplication::focusWidget is null while no window of the program is active, and the keys
    // below are sent to whatever it returns.
    ASSERT_EQ(QApplication::activeWindow(), ventana);
    TCartaNuclidos* carta = ventana->carta();
    // The focus on the colouring choice, away from the chart itself.
    auto* coloreado = ventana->findChild<QComboBox*>();
    ASSERT_NE(coloreado, nullptr);
    coloreado->setFocus();
    const double lado = carta->vista().lado;
    // Each factor is measured from the starting cell side, not from the row before, so the order
    // of the rows matters. Two steps up give 1.25 * 1.25 = 1.5625, and the last row, Ctrl+0, must
    // return from there to 1 in one press.
    const struct {
        Qt::Key tecla;
        Qt::KeyboardModifiers modificadores;
        double factor;
    } casos[] = {{Qt::Key_Plus, Qt::NoModifier, 1.25},
                 {Qt::Key_Minus, Qt::NoModifier, 1},
                 {Qt::Key_Plus, Qt::ControlModifier, 1.25},
                 {Qt::Key_Equal, Qt::ControlModifier, 1.25 * 1.25},
                 {Qt::Key_Minus, Qt::ControlModifier, 1.25},
                 {Qt::Key_Plus, Qt::KeypadModifier, 1.25 * 1.25},
                 {Qt::Key_0, Qt::ControlModifier, 1}};
    for (const auto& c : casos) {
        QTest::keyClick(QApplication::focusWidget(), c.tecla, c.modificadores);
        EXPECT_NEAR(carta->vista().lado, lado * c.factor, 1e-9)
            << QKeySequence(c.tecla | c.modificadores).toString().toStdString();
    }
    // A combo box picks entries by the keys typed into it; its index still at 0 shows that it did
    // not act on these.
    EXPECT_EQ(coloreado->currentIndex(), 0);
}

TEST_F(CartaVentana, TheScalesNameRowsAndColumnsBesideTheCellsAndNoTextCoversAnother) {
    TVentanaCarta ventana;
    ventana.resize(1300, 800);
    ventana.show();
    QApplication::processEvents();
    TCartaNuclidos* carta = ventana.carta();
    const auto comprobar = [carta](const char* vista) {
        SCOPED_TRACE(vista);
        const auto rotulos = carta->rotulosEjes();
        const QRect zona = carta->zonaCeldas();
        for (std::size_t i = 0; i < rotulos.size(); ++i) {
            const QRect& a = rotulos[i].caja;
            EXPECT_FALSE(a.intersects(zona)) << rotulos[i].texto.toStdString();
            EXPECT_TRUE(carta->rect().contains(a)) << rotulos[i].texto.toStdString();
            for (std::size_t j = i + 1; j < rotulos.size(); ++j)
                EXPECT_FALSE(a.intersects(rotulos[j].caja))
                    << rotulos[i].texto.toStdString() << " and " << rotulos[j].texto.toStdString();
        }
        // No cell is drawn where the scales are.
        EXPECT_EQ(carta->nuclidoEn(QPoint(2, zona.center().y())), nullptr);
        EXPECT_EQ(carta->nuclidoEn(QPoint(zona.center().x(), carta->height() - 2)), nullptr);
        QStringList textos;
        for (const auto& r : rotulos)
            textos << r.texto;
        return textos;
    };
    const QStringList todo = comprobar("whole chart");
    for (const char* magico : {"Z=2", "Z=8", "Z=28", "Z=50", "Z=82", "N=2", "N=8", "N=50", "N=126"})
        EXPECT_TRUE(todo.contains(magico)) << magico << ": " << todo.join(' ').toStdString();
    // Closer, every row is named by its element.
    for (int i = 0; i < 6; ++i)
        carta->ampliarCentro(1.25);
    const QStringList cerca = comprobar("zoomed in");
    // The pattern takes an element's symbol and number and nothing else: Fe 26 matches, Z=28 does
    // not. Six steps of 1.25 have enlarged the cells about 3.8 times by now.
    EXPECT_GE(cerca.filter(QRegularExpression("^[A-Z][a-z]? \\d+$")).size(), 10)
        << cerca.join(' ').toStdString();
    // Panned to the light nuclides: the first rows and columns keep their names.
    VistaCarta v = carta->vista();
    const QRect zona = carta->zonaCeldas();
    v.x0 = zona.left();
    // Rows rise from the bottom, kZMaximoCarta + 1 of them as Z starts at 0, so y0 is the lower
    // edge less their whole height. QRect::bottom() is the last pixel inside: for 699 the edge is
    // at 700, hence the + 1.
    v.y0 = zona.bottom() + 1 - (kZMaximoCarta + 1) * v.lado;
    carta->fijarVista(v);
    // The list is searched for whole strings, so 4 needs a label that reads exactly that. Z=1 and
    // Z=3 go by element, while Z=2 and Z=8 keep their magic form.
    const QStringList ligeros = comprobar("light nuclides");
    for (const char* texto : {"H 1", "Z=2", "Li 3", "Z=8", "N=2", "4"})
        EXPECT_TRUE(ligeros.contains(texto)) << texto << ": " << ligeros.join(' ').toStdString();
}
