// SPDX-License-Identifier: GPL-3.0-or-later
// The table in its long shape in the main window: where its tiles, captions and the other
// panels go, the arrow keys across it, and the choice kept from one run to the next. On the
// Full HD screen, where the wider window fits at 100 %.
#include "FixtureMadre.h"

#include "controls/PanelTitulo.h"
#include "ui/base/AjustesUsuario.h"
#include "ui/tabla/PanelTabla.h"
#include "ui/tabla/TablaFichas.h"
#include "ui/zoom/ZoomVentana.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QTest>

using namespace crisolan;
using fixtures::ConPaneles;

namespace {

class FormaVentana : public ConPaneles {
protected:
    TPanelTabla* panelTabla() const { return static_cast<TPanelTabla*>(tabla); }
    int mostrado() const { return caption("PNumero").toInt(); }
    void flecha(Qt::Key tecla) const { QTest::keyClick(panelTabla()->marcador(), tecla); }
    QImage foto() const { return madre->grab().toImage(); }
};

// Whether two panels overlap by more than the edge line neighbours of the layout share.
bool cubre(const QRect& a, const QRect& b) {
    const QRect comun = a.intersected(b);
    return comun.width() > 1 && comun.height() > 1;
}

} // namespace

TEST_F(FormaVentana, LongTableFitsItsPanelAndNoPanelCoversIt) {
    menu("TableLong1");
    ASSERT_EQ(panelTabla()->forma(), FormaTabla::Larga);
    EXPECT_TRUE(control<QAction>("TableLong1")->isChecked());
    EXPECT_FALSE(control<QAction>("TableClassic1")->isChecked());
    const QRect cara(QPoint(0, 0), tabla->size());
    for (int n = 1; n <= fixtures::kUltimo; ++n) {
        const QRect r = ficha(n)->geometry();
        EXPECT_TRUE(cara.contains(r)) << n;
        // The tiles' widget covers each of its tiles, so a click reaches them all.
        EXPECT_TRUE(panelTabla()->tablaFichas()->geometry().contains(r)) << n;
    }
    EXPECT_EQ(ficha(57)->y(), ficha(56)->y());
    EXPECT_EQ(ficha(57)->x(), ficha(56)->x() + 24);
    EXPECT_EQ(ficha(72)->x(), ficha(71)->x() + 24);
    EXPECT_EQ(ficha(103)->y(), ficha(88)->y());
    for (TPanelTitulo* otro : {propiedades, buscador})
        EXPECT_FALSE(cubre(otro->geometry(), tabla->geometry()))
            << otro->objectName().toStdString();
    // The window grew to hold the properties beside the wider table.
    EXPECT_LE(propiedades->geometry().right(), madre->centralWidget()->width());
    // Reset layout puts the properties back beside the wider table, not under it.
    propiedades->move(100, 100);
    menu("ResetLayout1");
    EXPECT_EQ(propiedades->geometry(), fixtures::kLugarPropiedades.translated(14 * 24, 0));
    EXPECT_EQ(tabla->width(), fixtures::kLugarTabla.width() + 14 * 24);
    // Group captions stay over their columns: VIIIA over helium, IA over hydrogen.
    EXPECT_EQ(control<QWidget>("cas5")->x(), ficha(2)->x());
    EXPECT_EQ(control<QWidget>("cas1")->x(), ficha(1)->x());
    EXPECT_LT(control<QWidget>("LeyendaColoresArriba")->x(), ficha(5)->x());
    EXPECT_GT(control<QWidget>("LeyendaColoresArriba")->x(), ficha(21)->x() + 24 * 3);
}

TEST_F(FormaVentana, ArrowsWalkThroughTheRareEarthsInline) {
    menu("TableLong1");
    pulsar(fixtures::nombreFicha(56));
    const struct {
        Qt::Key tecla;
        int llega;
    } pasos[] = {{Qt::Key_Right, 57}, {Qt::Key_Right, 58}, {Qt::Key_Down, 90},
                 {Qt::Key_Left, 89},  {Qt::Key_Left, 88},  {Qt::Key_Up, 56}};
    for (const auto& p : pasos) {
        flecha(p.tecla);
        EXPECT_EQ(mostrado(), p.llega);
    }
    pulsar(fixtures::nombreFicha(71));
    flecha(Qt::Key_Right);
    EXPECT_EQ(mostrado(), 72);
    // The marker covers the tile shown, and carries no star in the long table.
    EXPECT_EQ(panelTabla()->marcador()->pos(), ficha(72)->pos());
    pulsar(fixtures::nombreFicha(57));
    EXPECT_FALSE(control<QWidget>("I57")->isVisible());
    menu("TableClassic1");
    EXPECT_TRUE(control<QWidget>("I57")->isVisible());
    EXPECT_EQ(panelTabla()->marcador()->pos(), ficha(57)->pos());
}

TEST_F(FormaVentana, SwitchingBackGivesTheClassicWindowPixelForPixel) {
    pulsar(fixtures::nombreFicha(26));
    const QImage antes = foto();
    menu("TableLong1");
    const QImage larga = foto();
    EXPECT_GT(larga.width(), antes.width());
    menu("TableClassic1");
    const QImage despues = foto();
    ASSERT_EQ(despues.size(), antes.size());
    EXPECT_TRUE(despues == antes);
    for (int n = 1; n <= fixtures::kUltimo; ++n)
        EXPECT_EQ(ficha(n)->geometry(), TTablaFichas::lugarDiseno(n)) << n;
}

TEST_F(FormaVentana, TheChoiceIsRememberedAcrossARestart) {
    menu("TableLong1");
    EXPECT_EQ(TAjustesUsuario().formaTabla(), QStringLiteral("Long"));
    madre.reset();
    crearSinErrores();
    auto* t = madre->findChild<TPanelTabla*>("PanelTablaPeriodica");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->forma(), FormaTabla::Larga);
    EXPECT_TRUE(control<QAction>("TableLong1")->isChecked());
    const auto* p = madre->findChild<QWidget*>("PanelPropiedades");
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(cubre(p->geometry(), t->geometry()));
    // A value the program never writes reads as the classic table.
    madre.reset();
    TAjustesUsuario().fijarFormaTabla(QStringLiteral("Wide"));
    crearSinErrores();
    EXPECT_EQ(madre->findChild<TPanelTabla*>("PanelTablaPeriodica")->forma(), FormaTabla::Clasica);
}

TEST_F(FormaVentana, TheLongTableZoomsAndIsPresentedWhole) {
    TZoomVentana* zoom = zoomDe(madre.get());
    ASSERT_NE(zoom, nullptr);
    zoom->fijarZoom(1.5);
    menu("TableLong1");
    QApplication::processEvents();
    ASSERT_DOUBLE_EQ(zoom->zoom(), 1.5);
    // At 150 % the tiles keep their pitch, the captions their columns and the panels apart
    // (as designed: scaled, the edge line neighbours share grows with the zoom).
    EXPECT_EQ(ficha(72)->x() - ficha(71)->x(), 36);
    EXPECT_EQ(control<QWidget>("cas5")->x(), ficha(2)->x());
    const QRect cara(QPoint(0, 0), tabla->size());
    for (int n = 1; n <= fixtures::kUltimo; ++n)
        EXPECT_TRUE(cara.contains(ficha(n)->geometry())) << n;
    for (TPanelTitulo* otro : {propiedades, buscador})
        EXPECT_FALSE(cubre(zoom->diseno(otro), zoom->diseno(tabla)));
    EXPECT_LE(propiedades->geometry().right(), madre->centralWidget()->width());
    // Presented, the wider table fills the screen's width and is wholly on it.
    zoom->presentar();
    QApplication::processEvents();
    ASSERT_TRUE(zoom->presentando());
    const QRect pantalla(QPoint(), madre->screen()->geometry().size());
    EXPECT_TRUE(pantalla.contains(tabla->geometry()));
    EXPECT_GE(tabla->width(), pantalla.width() - 8);
    zoom->terminarPresentacion();
    // Back to 100 % the tiles stand where the long table puts them as designed.
    zoom->fijarZoom(1.0);
    QApplication::processEvents();
    for (int n = 1; n <= fixtures::kUltimo; ++n)
        EXPECT_EQ(ficha(n)->geometry(), TTablaFichas::lugarDiseno(n, FormaTabla::Larga)) << n;
}
