// SPDX-License-Identifier: GPL-3.0-or-later
// The window at any size: zoom steps scale every box and font from its designed size and come
// back to it exactly, a resized window takes a zoom that fits its panels, the window fits a
// small screen at start, and the presented table fills the screen and gives the window back.
#include "FixtureMadre.h"

#include "controls/Panel.h"
#include "controls/PanelTitulo.h"
#include "data/Zoom.h"
#include "ui/Ajustes.h"
#include "ui/AjustesUsuario.h"
#include "ui/ZoomVentana.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QWheelEvent>

#include <map>
#include <string>

using namespace crisolan;
using fixtures::ConPaneles;

namespace {

// The panels and everything in them, which are laid out from their designed sizes (the tool
// strip takes the window's width), each with its place and font size.
struct Foto {
    QRect lugar;
    int pixeles;
    bool operator==(const Foto& otra) const {
        return lugar == otra.lugar && pixeles == otra.pixeles;
    }
};

std::map<QWidget*, Foto> fotografiar(const std::vector<QWidget*>& paneles) {
    std::map<QWidget*, Foto> fotos;
    for (QWidget* panel : paneles) {
        fotos[panel] = {panel->geometry(), panel->font().pixelSize()};
        for (QWidget* w : panel->findChildren<QWidget*>()) {
            // Ours have names; Qt's inner parts are laid out by Qt when they are next shown.
            const QString nombre = w->objectName();
            if (!nombre.isEmpty() && !nombre.startsWith("qt_") && !nombre.startsWith("Scroll"))
                fotos[w] = {w->geometry(), w->font().pixelSize()};
        }
    }
    return fotos;
}

} // namespace

class ZoomVentana : public ConPaneles {
protected:
    void SetUp() override {
        ConPaneles::SetUp();
        zoom = zoomDe(madre.get());
        ASSERT_NE(zoom, nullptr);
    }
    void TearDown() override {
        abrirAjustes()->remove("View");
        ConPaneles::TearDown();
    }
    TZoomVentana* zoom = nullptr;
};

TEST_F(ZoomVentana, At200PerCentBoxesAndFontsAreTwiceTheirDesignedSize) {
    madre->show();
    TFicha* hierro = ficha(26);
    auto* numero = control<TPanel>("PNumero");
    const QRect ficha100 = hierro->geometry();
    const QRect caja100 = numero->geometry();
    const int letra100 = QFontInfo(hierro->font()).pixelSize();
    const QRect tabla100 = tabla->geometry();
    // What of a tile is drawn in other than its face colour, inside its edges.
    auto* fichas = control<TTablaFichas>("Fichas");
    const auto tintaDeFicha = [fichas](int n) {
        const QImage dibujo = fichas->grab().toImage();
        const QRect dentro = fichas->rectFicha(n).adjusted(3, 3, -3, -3);
        const QColor cara = fichas->ficha(n)->Color();
        QRect tinta;
        for (int y = dentro.top(); y <= dentro.bottom(); ++y)
            for (int x = dentro.left(); x <= dentro.right(); ++x)
                if (dibujo.pixelColor(x, y) != cara)
                    tinta |= QRect(x, y, 1, 1);
        return tinta;
    };
    const QRect tinta100 = tintaDeFicha(26);
    ASSERT_FALSE(tinta100.isEmpty());

    zoom->fijarZoom(2.0);
    EXPECT_DOUBLE_EQ(zoom->zoom(), 2.0);
    for (const auto& [cien, doscientos] :
         {std::pair{ficha100, hierro->geometry()}, std::pair{caja100, numero->geometry()},
          std::pair{tabla100, tabla->geometry()}}) {
        EXPECT_NEAR(doscientos.x(), 2 * cien.x(), 1);
        EXPECT_NEAR(doscientos.y(), 2 * cien.y(), 1);
        EXPECT_NEAR(doscientos.width(), 2 * cien.width(), 1);
        EXPECT_NEAR(doscientos.height(), 2 * cien.height(), 1);
    }
    EXPECT_NEAR(QFontInfo(hierro->font()).pixelSize(), 2 * letra100, 1);
    EXPECT_NEAR(tabla->rectBarra().height(), 2 * TPanelTitulo::kAltoBarra, 1);
    // The tile is drawn where it now stands, its symbol in letters twice as large.
    const auto tinta200 = tintaDeFicha(26);
    EXPECT_NEAR(tinta200.width(), 2 * tinta100.width(), 2);
    EXPECT_NEAR(tinta200.height(), 2 * tinta100.height(), 2);
    const QPoint medio = fichas->rectFicha(26).center();
    EXPECT_NEAR(tinta200.center().x(), medio.x(), 2);
    EXPECT_NEAR(tinta200.center().y(), medio.y(), 2);
}

TEST_F(ZoomVentana, StepsGoOutAndInAndActualSizeGivesTheDesignedWindowBack) {
    madre->show();
    const auto antes = fotografiar({tabla, propiedades, buscador});
    const QSize tamano = madre->size();
    const QAction* acercar = zoom->accionAcercar();
    EXPECT_TRUE(acercar->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Plus)));
    EXPECT_TRUE(acercar->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Equal)));
    zoom->accionAcercar()->trigger();
    EXPECT_DOUBLE_EQ(zoom->zoom(), 1.1);
    zoom->accionAlejar()->trigger();
    zoom->accionAlejar()->trigger();
    EXPECT_DOUBLE_EQ(zoom->zoom(), 0.9);
    for (int i = 0; i < 20; ++i)
        zoom->accionAlejar()->trigger();
    EXPECT_DOUBLE_EQ(zoom->zoom(), 0.5);
    EXPECT_FALSE(zoom->accionAlejar()->isEnabled());
    zoom->fijarZoom(1.75);
    zoom->accionTamanoReal()->trigger();
    EXPECT_DOUBLE_EQ(zoom->zoom(), 1.0);
    // The designed window, or as much of it as the (small) offscreen screen holds.
    EXPECT_EQ(madre->height(), tamano.height());
    EXPECT_LE(madre->width(), tamano.width());
    // Every widget there was at 100 % is back where it was, at its size (Qt's own may have
    // made more since, such as a list's scroll bars).
    const auto despues = fotografiar({tabla, propiedades, buscador});
    for (const auto& [w, foto] : antes) {
        ASSERT_EQ(despues.count(w), 1u);
        const Foto& ahora = despues.at(w);
        EXPECT_TRUE(ahora == foto)
            << w->objectName().toStdString() << " " << foto.lugar.x() << "," << foto.lugar.y()
            << " " << foto.pixeles << " / " << ahora.lugar.x() << "," << ahora.lugar.y() << " "
            << ahora.pixeles;
    }
}

TEST_F(ZoomVentana, CtrlWheelZoomsAndThePlainWheelDoesNot) {
    madre->show();
    QWidget* sobre = control<TTablaFichas>("Fichas");
    const QPointF en = control<TTablaFichas>("Fichas")->rectFicha(26).center();
    const auto rueda = [&](int delta, Qt::KeyboardModifiers teclas) {
        QWheelEvent evento(en, sobre->mapToGlobal(en), {}, {0, delta}, Qt::NoButton, teclas,
                           Qt::NoScrollPhase, false);
        QApplication::sendEvent(sobre, &evento);
    };
    rueda(120, Qt::NoModifier);
    EXPECT_DOUBLE_EQ(zoom->zoom(), 1.0);
    rueda(120, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(zoom->zoom(), 1.1);
    rueda(-60, Qt::ControlModifier); // half a notch: not yet
    EXPECT_DOUBLE_EQ(zoom->zoom(), 1.1);
    rueda(-60, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(zoom->zoom(), 1.0);
}

TEST_F(ZoomVentana, AResizedWindowTakesTheZoomThatFitsItsPanels) {
    madre->show();
    QApplication::processEvents();
    const QSize marco = madre->size() - madre->centralWidget()->size();
    madre->resize(QSize(1540, 916) + marco);
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(zoom->zoom(), 2.0); // 770 x 458 of panels in 1540 x 916
    EXPECT_EQ(propiedades->geometry().right() + 1, 1540);
    EXPECT_EQ(tabla->geometry().topLeft(), QPoint(0, 64));
}

TEST_F(ZoomVentana, AWindowResizedAndBackTakesItsZoomBack) {
    // As maximising and restoring it do: the size it comes back to is the one the zoom last
    // asked for, and still the user's.
    madre->show();
    QApplication::processEvents();
    const QSize tamano = madre->size();
    const QSize marco = tamano - madre->centralWidget()->size();
    madre->resize(QSize(1540, 916) + marco);
    QApplication::processEvents();
    ASSERT_DOUBLE_EQ(zoom->zoom(), 2.0);
    madre->resize(tamano);
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(zoom->zoom(), 1.0);
    EXPECT_EQ(tabla->geometry(), fixtures::kLugarTabla);
}

TEST_F(ZoomVentana, AtEveryStepEachLabelsCaptionFitsTheLabel) {
    madre->show();
    control<QAction>("ColoresEstado")->trigger(); // the temperature strip's labels too
    for (const int paso : zoom::kPasos) {
        zoom->fijarZoom(paso / 100.0);
        QApplication::processEvents(); // the tool strip's layout
        for (const TEtiqueta* e : madre->findChildren<TEtiqueta*>()) {
            // A caption set out in columns is drawn a word at a time.
            if (!e->isVisibleTo(madre.get()) || e->Caption().isEmpty() || e->enColumnas())
                continue;
            EXPECT_LE(QFontMetrics(e->fuenteDibujo()).horizontalAdvance(e->Caption()), e->width())
                << paso << " % " << e->objectName().toStdString();
        }
    }
}

TEST_F(ZoomVentana, AtStartTheWindowFitsASmallScreenWhole) {
    // The offscreen screen is smaller than the designed window.
    const QRect util = madre->screen()->availableGeometry();
    ASSERT_LT(util.width(), 817);
    madre->show();
    zoom->ajustarAlArrancar();
    QApplication::processEvents();
    EXPECT_LT(zoom->zoom(), 1.0);
    EXPECT_TRUE(util.contains(madre->frameGeometry()))
        << madre->frameGeometry().width() << "x" << madre->frameGeometry().height();
    // Every panel is wholly within the client area.
    for (TPanelTitulo* p : {tabla, propiedades, buscador})
        EXPECT_TRUE(madre->centralWidget()->rect().contains(p->geometry()));
}

TEST_F(ZoomVentana, TheRememberedZoomIsUsedAtStart) {
    TAjustesUsuario().fijarZoom(0.75);
    madre->show();
    zoom->ajustarAlArrancar();
    EXPECT_DOUBLE_EQ(zoom->zoom(), 0.75);
    abrirAjustes()->setValue("View/Zoom", "nonsense");
    zoom->fijarZoom(1.0);
    zoom->ajustarAlArrancar(); // an unreadable zoom is 100 %, fitted to the screen
    EXPECT_LE(zoom->zoom(), 1.0);
}

TEST_F(ZoomVentana, TheZoomIsWrittenWhenTheWindowClosesNotAtEachStep) {
    madre->show();
    zoom->ajustarAlArrancar();
    zoom->fijarZoom(1.5);
    zoom->fijarZoom(2.0);
    EXPECT_FALSE(TAjustesUsuario().zoom());
    zoom->presentar();
    madre->close();
    // The window's own zoom, not the presentation's.
    EXPECT_EQ(TAjustesUsuario().zoom(), 2.0);
}

TEST_F(ZoomVentana, PresentingShowsTheTableAloneAndEscGivesTheWindowBack) {
    madre->show();
    QApplication::processEvents();
    const QRect ventana = madre->geometry();
    const QRect lugarTabla = tabla->geometry();
    const QRect lugarPropiedades = propiedades->geometry();
    zoom->accionPresentar()->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(zoom->presentando());
    EXPECT_TRUE(tabla->isVisible());
    EXPECT_FALSE(propiedades->isVisible());
    EXPECT_FALSE(buscador->isVisible());
    EXPECT_FALSE(madre->menuBar()->isVisible());
    EXPECT_TRUE(madre->windowState() & Qt::WindowFullScreen);
    // The table as large as the screen allows, wholly on it.
    const QSize pantalla = madre->screen()->geometry().size();
    EXPECT_TRUE(QRect(QPoint(), pantalla).contains(tabla->geometry()));
    EXPECT_GT(tabla->width(), lugarTabla.width());
    // A click chooses an element, and the arrow keys walk the table from it: the table has
    // the keyboard.
    pulsar("e26");
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(caption("PNumero"), "27");
    QTest::keyClick(madre.get(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(zoom->presentando());
    EXPECT_DOUBLE_EQ(zoom->zoom(), 1.0);
    EXPECT_TRUE(propiedades->isVisible());
    EXPECT_TRUE(buscador->isVisible());
    EXPECT_TRUE(madre->menuBar()->isVisible());
    EXPECT_EQ(tabla->geometry(), lugarTabla);
    EXPECT_EQ(propiedades->geometry(), lugarPropiedades);
    EXPECT_EQ(madre->geometry(), ventana);
    EXPECT_EQ(caption("PNumero"), "27");
}

namespace {

// The visible items laid out in `fila`: each within it and none over another.
void comprobarFila(const QWidget* fila) {
    SCOPED_TRACE(fila->objectName().toStdString());
    QList<const QWidget*> items;
    for (const QWidget* w : fila->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisibleTo(fila))
            items << w;
    ASSERT_FALSE(items.isEmpty());
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QRect a = items[i]->geometry();
        EXPECT_TRUE(fila->rect().contains(a)) << items[i]->objectName().toStdString();
        for (qsizetype j = i + 1; j < items.size(); ++j)
            EXPECT_FALSE(a.intersects(items[j]->geometry()))
                << items[i]->objectName().toStdString() << " and "
                << items[j]->objectName().toStdString();
    }
}

// Every text in the strip has the width its font needs.
void comprobarTextos(const QWidget* barra) {
    for (const TEtiqueta* e : barra->findChildren<TEtiqueta*>()) {
        if (e->isVisibleTo(barra)) {
            EXPECT_LE(QFontMetrics(e->font()).horizontalAdvance(e->Caption()), e->width())
                << e->objectName().toStdString();
        }
    }
    for (const QWidget* w : barra->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(barra) ||
            !(qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractSpinBox*>(w)))
            continue;
        EXPECT_LE(w->sizeHint().width(), w->width()) << w->objectName().toStdString();
        EXPECT_LE(w->fontMetrics().height(), w->height()) << w->objectName().toStdString();
    }
}

} // namespace

TEST_F(ZoomVentana, TheToolStripsItemsSitSideBySideAtEveryZoomInEveryColourMode) {
    madre->show();
    auto* barra = control<QWidget>("JvSpeedBar3");
    for (const char* modo : {"ColoresPlata", "ColoresTipo", "ColoresBloque", "ColoresPropiedad",
                             "ColoresEstado", "ColoresDescubrimiento"}) {
        control<QAction>(modo)->trigger();
        for (const double z : {0.5, 1.0, 3.0}) {
            SCOPED_TRACE(std::string(modo) + " at " + std::to_string(z));
            zoom->fijarZoom(z);
            QApplication::processEvents();
            comprobarFila(barra);
            for (const char* grupo : {"PanelVisita", "PanelTemperatura", "PanelDescubrimiento"})
                if (auto* g = barra->findChild<QWidget*>(grupo); g && g->isVisibleTo(barra)) {
                    comprobarFila(g);
                }
            comprobarTextos(barra);
        }
    }
    // The year strip is there in the last mode, the link's lead-in short beside it.
    EXPECT_TRUE(control<QWidget>("PanelDescubrimiento")->isVisibleTo(barra));
    EXPECT_TRUE(control<QWidget>("LabelVisitaCorta")->isVisibleTo(barra));
    control<QAction>("ColoresPlata")->trigger();
    EXPECT_FALSE(control<QWidget>("PanelDescubrimiento")->isVisibleTo(barra));
    EXPECT_TRUE(control<QWidget>("LabelVisita")->isVisibleTo(barra));
}
