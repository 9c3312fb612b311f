// SPDX-License-Identifier: GPL-3.0-or-later
// The window as a teacher shows it on a projector, Full HD or 4K: the presented table as
// large as the screen, a way back from it whatever is clicked, and zoom steps that never cut
// the window off.
#include "FixtureMadre.h"

#include "aplicacion/Zoom.h"
#include "controls/PanelTitulo.h"
#include "ui/base/Ajustes.h"
#include "ui/base/AjustesUsuario.h"
#include "ui/tabla/LeyendaColores.h"
#include "ui/ventana/VMadre.h"
#include "ui/zoom/ZoomVentana.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <cmath>
#include <memory>
#include <string>

using namespace crisolan;
using fixtures::ConPaneles;

namespace {

// The screens pantallas.json makes, by name.
QScreen* pantalla(const char* nombre) {
    for (QScreen* s : QGuiApplication::screens())
        if (s->name() == QLatin1String(nombre))
            return s;
    return nullptr;
}

} // namespace

class Pantallas : public ConPaneles, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ConPaneles::SetUp());
        zoom = zoomDe(madre.get());
        ASSERT_NE(zoom, nullptr);
        QScreen* s = pantalla(GetParam());
        ASSERT_NE(s, nullptr) << GetParam();
        madre->setScreen(s);
        madre->move(s->availableGeometry().topLeft() + QPoint(20, 20));
        madre->show();
        QApplication::processEvents();
        ASSERT_EQ(madre->screen(), s);
        zoom->ajustarAlArrancar();
        QApplication::processEvents();
    }
    void TearDown() override {
        abrirAjustes()->remove("View");
        ConPaneles::TearDown();
    }
    QRect areaPantalla() const { return madre->screen()->geometry(); }

    TZoomVentana* zoom = nullptr;
};

INSTANTIATE_TEST_SUITE_P(Proyector, Pantallas, testing::Values("FullHD", "UHD"));

TEST_P(Pantallas, ThePresentedTableIsAsLargeAsTheScreenAllows) {
    zoom->accionPresentar()->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(zoom->presentando());
    const QRect area(QPoint(), areaPantalla().size());
    const QRect lugar = tabla->geometry();
    EXPECT_TRUE(area.contains(lugar)) << lugar.width() << "x" << lugar.height();
    // One side fills the screen, to the rounding of the designed size; the other is centred.
    const bool llenaAncho = lugar.width() >= area.width() - 8;
    const bool llenaAlto = lugar.height() >= area.height() - 8;
    EXPECT_TRUE(llenaAncho || llenaAlto) << lugar.width() << "x" << lugar.height();
    EXPECT_NEAR(lugar.center().x(), area.center().x(), 2);
    EXPECT_NEAR(lugar.center().y(), area.center().y(), 2);
    QTest::keyClick(madre.get(), Qt::Key_Escape);
    EXPECT_FALSE(zoom->presentando());
    EXPECT_LE(zoom->zoom(), zoom::kMaximo);
}

TEST_P(Pantallas, TheCloseButtonWhilePresentingGivesTheWindowBack) {
    const QRect ventana = madre->geometry();
    zoom->presentar();
    QApplication::processEvents();
    // The way out is said on entering, for a while.
    QLabel* aviso = zoom->avisoPresentacion();
    ASSERT_NE(aviso, nullptr);
    EXPECT_TRUE(aviso->isVisible());
    EXPECT_EQ(aviso->text(), "Esc to leave");
    EXPECT_TRUE(QRect(QPoint(), areaPantalla().size()).contains(aviso->geometry()));
    QTRY_VERIFY_WITH_TIMEOUT(!aviso->isVisible(), 6000);

    QTest::mouseClick(tabla->botonCerrar(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(zoom->presentando());
    EXPECT_FALSE(madre->windowState() & Qt::WindowFullScreen);
    EXPECT_TRUE(tabla->isVisible());
    EXPECT_TRUE(propiedades->isVisible());
    EXPECT_TRUE(madre->menuBar()->isVisible());
    EXPECT_EQ(madre->geometry(), ventana);
    // Out of the presentation the × closes the panel, as it always has.
    QTest::mouseClick(tabla->botonCerrar(), Qt::LeftButton);
    EXPECT_FALSE(tabla->isVisible());
}

TEST_P(Pantallas, ZoomInStopsWhereTheWindowStillFitsTheScreen) {
    zoom->fijarZoom(1.0);
    QAction* acercar = zoom->accionAcercar();
    const QRect util = madre->screen()->availableGeometry();
    while (acercar->isEnabled()) {
        const double antes = zoom->zoom();
        acercar->trigger();
        QApplication::processEvents();
        ASSERT_GT(zoom->zoom(), antes);
        EXPECT_TRUE(util.contains(madre->frameGeometry()))
            << zoom->zoom() << ": " << madre->frameGeometry().width() << "x"
            << madre->frameGeometry().height();
        // Nothing of the panels is cut off by the window's edge.
        for (TPanelTitulo* p : {tabla, propiedades, buscador})
            EXPECT_TRUE(madre->centralWidget()->rect().contains(p->geometry()))
                << zoom->zoom() << " " << p->objectName().toStdString();
    }
    // The View menu says why it goes no further, and where it is.
    const QString porciento = QString::number(std::lround(zoom->zoom() * 100)) + " %";
    EXPECT_TRUE(zoom->accionZoomActual()->text().contains(porciento))
        << zoom->accionZoomActual()->text().toStdString();
    if (zoom->zoom() < zoom::kMaximo) {
        EXPECT_FALSE(acercar->statusTip().isEmpty());
        EXPECT_EQ(acercar->toolTip(), acercar->statusTip());
    }
    // Nor does the wheel.
    const double ultimo = zoom->zoom();
    QWidget* sobre = control<QWidget>("Fichas");
    QWheelEvent rueda(QPointF(5, 5), sobre->mapToGlobal(QPointF(5, 5)), {}, {0, 120}, Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(sobre, &rueda);
    EXPECT_DOUBLE_EQ(zoom->zoom(), ultimo);
    // Full HD holds the window at 175 % but not at 200 % (a client area 1118 high); 4K at
    // every step.
    EXPECT_DOUBLE_EQ(ultimo, GetParam() == std::string("UHD") ? zoom::kMaximo : 1.75);
    zoom->accionAlejar()->trigger();
    EXPECT_TRUE(acercar->isEnabled());
    EXPECT_TRUE(acercar->statusTip().isEmpty());
}

TEST_P(Pantallas, AtStartTheWholeFrameFitsTheScreenOnceTheFrameIsKnown) {
    // The largest zoom remembered: the window fits the screen at a zoom just under it, the
    // frame, which only shows once the window is on the screen, included.
    madre.reset();
    TAjustesUsuario().fijarZoom(zoom::kMaximo);
    auto otra = std::make_unique<TMadre>();
    otra->setScreen(pantalla(GetParam()));
    otra->move(otra->screen()->availableGeometry().topLeft());
    TZoomVentana* suyo = zoomDe(otra.get());
    suyo->ajustarAlArrancar();
    otra->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(otra.get()));
    QApplication::processEvents();
    ASSERT_NE(otra->frameGeometry(), otra->geometry()) << "no frame to fit";
    const QRect util = otra->screen()->availableGeometry();
    EXPECT_TRUE(util.contains(otra->frameGeometry()))
        << otra->frameGeometry().width() << "x" << otra->frameGeometry().height() << " at "
        << otra->frameGeometry().y();
}

TEST_P(Pantallas, ThePresentedTableHasItsWholeLegendUnderIt) {
    auto* arriba = control<TLeyendaColores>("LeyendaColoresArriba");
    auto* abajo = control<TLeyendaColores>("LeyendaColores");
    auto* entera = control<TLeyendaColores>("LeyendaColoresEntera");
    const QRect area(QPoint(), areaPantalla().size());
    for (const char* modo : {"ColoresTipo", "ColoresPropiedad", "ColoresEstado"}) {
        SCOPED_TRACE(modo);
        control<QAction>(modo)->trigger();
        zoom->presentar();
        QApplication::processEvents();
        // One piece, the categories and the scale with what it measures, under the table.
        EXPECT_FALSE(arriba->isVisible());
        EXPECT_FALSE(abajo->isVisible());
        ASSERT_TRUE(entera->isVisible());
        const QRect lugar(entera->mapTo(madre.get(), QPoint()), entera->size());
        const QRect mesa(tabla->mapTo(madre.get(), QPoint()), tabla->size());
        EXPECT_EQ(lugar.top(), mesa.bottom() + 1);
        EXPECT_EQ(lugar.left(), mesa.left());
        EXPECT_EQ(lugar.width(), mesa.width());
        EXPECT_TRUE(area.contains(lugar));
        EXPECT_GE(lugar.height(), QFontMetrics(entera->font()).height());
        for (int i = 0; !entera->lugarEntrada(i).isNull(); ++i)
            EXPECT_TRUE(entera->rect().contains(entera->lugarEntrada(i))) << i;
        for (const QString& linea : abajo->texto().split('\n'))
            EXPECT_TRUE(entera->texto().contains(linea)) << linea.toStdString();
        QTest::keyClick(madre.get(), Qt::Key_Escape);
        EXPECT_FALSE(entera->isVisible());
        EXPECT_TRUE(abajo->isVisible());
        EXPECT_TRUE(arriba->isVisible());
    }
    // Without a legend the table has the whole screen.
    control<QAction>("ColoresPlata")->trigger();
    zoom->presentar();
    QApplication::processEvents();
    EXPECT_FALSE(entera->isVisible());
    EXPECT_TRUE(tabla->height() >= area.height() - 8 || tabla->width() >= area.width() - 8);
}

TEST_P(Pantallas, AZoomLoweredToFitTheScreenLeavesTheRememberedOneForTheNext) {
    madre.reset();
    TAjustesUsuario().fijarZoom(zoom::kMaximo);
    auto otra = std::make_unique<TMadre>();
    otra->setScreen(pantalla(GetParam()));
    zoomDe(otra.get())->ajustarAlArrancar();
    otra->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(otra.get()));
    QApplication::processEvents();
    otra->close();
    // Full HD holds the window at less than 300 %; the next start on 4K is at 300 % again.
    EXPECT_EQ(TAjustesUsuario().zoom(), zoom::kMaximo);
}
