// SPDX-License-Identifier: GPL-3.0-or-later
// The nuclides in the main window: the Isotopes page after the five pages, following the
// element on show, and the chart of nuclides opened from the Main menu, whose clicks show an
// element and a nuclide's row.
#include "FixtureMadre.h"

#include "data/Isotopos.h"
#include "ui/PaginaIsotopos.h"
#include "ui/VCartaNuclidos.h"
#include "ui/ZoomVentana.h"

#include <QAction>
#include <QApplication>
#include <QLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

using namespace crisolan;
using fixtures::ConPaneles;

class CartaVentana : public ConPaneles {
protected:
    void SetUp() override {
        fijarArchivoIsotopos(CRISOLAN_ISOTOPOS_PATH);
        ConPaneles::SetUp();
    }
};

TEST_F(CartaVentana, TheIsotopesPageFollowsTheElementOnShow) {
    auto* paginas = control<QTabWidget>("glPageControl1");
    ASSERT_EQ(paginas->count(), 7); // the Atom page after it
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
