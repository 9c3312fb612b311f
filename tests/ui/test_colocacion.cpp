// SPDX-License-Identifier: GPL-3.0-or-later
// Where the window and its panels go: panels lost outside the window come back, the layout
// can be reset, the window fits its screen, the tool strip spans the window; the box shown
// when no browser opens; texts that fit their places.
#include "FixtureMadre.h"
#include "VigiaModal.h"

#include "aplicacion/Zoom.h"
#include "controls/Panel.h"
#include "controls/PanelTitulo.h"
#include "ui/base/Ajustes.h"
#include "ui/base/AjustesUsuario.h"
#include "ui/ventana/PaginaInicio.h"
#include "ui/zoom/ZoomVentana.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTextLayout>

using namespace crisolan;
using fixtures::ConMadre;
using fixtures::ConPaneles;
using fixtures::kLugarBuscador;
using fixtures::kLugarPropiedades;
using fixtures::kLugarTabla;

using Disposicion = ConPaneles;

TEST_F(Disposicion, APanelWhollyOutsideComesBackToItsPlaceWhenShown) {
    QWidget* cliente = control<QWidget>("ClientArea");
    const struct {
        TPanelTitulo* panel;
        const char* accion;
        QRect lugar;
    } casos[] = {{buscador, "Propertiesfinder1", kLugarBuscador},
                 {propiedades, "Elementproperties1", kLugarPropiedades},
                 {tabla, "Periodictable1", kLugarTabla}};
    for (const auto& c : casos) {
        // Partly inside, its caption out of reach: brought back just far enough to be grabbed.
        const QPoint enParte(cliente->width() - 10, 100);
        c.panel->move(enParte);
        menu(c.accion);
        EXPECT_EQ(c.panel->y(), 100) << c.accion;
        EXPECT_LT(c.panel->x(), enParte.x()) << c.accion;
        EXPECT_TRUE(cliente->rect().contains(c.panel->rectBarra().translated(c.panel->pos())))
            << c.accion;
        // Within reach: shown where it is.
        const QPoint alAlcance(40, 100);
        c.panel->move(alAlcance);
        menu(c.accion);
        EXPECT_EQ(c.panel->pos(), alAlcance) << c.accion;
        // Wholly outside, beyond each edge, shown or hidden: back to its place.
        for (const QPoint fuera :
             {QPoint(cliente->width() + 5, 40), QPoint(-c.panel->width(), 40),
              QPoint(10, -c.panel->height() - 1), QPoint(10, cliente->height() + 1)}) {
            c.panel->move(fuera);
            c.panel->hide();
            menu(c.accion);
            EXPECT_EQ(c.panel->geometry(), c.lugar) << c.accion << fuera.x() << "," << fuera.y();
            EXPECT_TRUE(c.panel->isVisible());
        }
    }
}

TEST_F(Disposicion, ResetLayoutPutsAllThreePanelsBack) {
    tabla->move(3000, 3000);
    propiedades->move(20, 20);
    buscador->hide();
    buscador->raise();
    menu("ResetLayout1");
    EXPECT_EQ(tabla->geometry(), kLugarTabla);
    EXPECT_EQ(propiedades->geometry(), kLugarPropiedades);
    EXPECT_EQ(buscador->geometry(), kLugarBuscador);
    for (QWidget* p : {tabla, propiedades, buscador})
        EXPECT_TRUE(p->isVisible());
    // The start-up stacking: the finder behind the other two.
    const auto hijos = tabla->parentWidget()->children();
    EXPECT_LT(hijos.indexOf(buscador), hijos.indexOf(tabla));
    EXPECT_LT(hijos.indexOf(tabla), hijos.indexOf(propiedades));
}

TEST_F(Disposicion, TheToolStripSpansTheWindow) {
    auto* barra = control<QWidget>("JvCoolBar1");
    QWidget* cliente = control<QWidget>("ClientArea");
    EXPECT_EQ(barra->geometry(), QRect(0, 0, cliente->width(), 33));
    madre->resize(1200, 700);
    QApplication::processEvents();
    EXPECT_EQ(barra->width(), cliente->width());
    EXPECT_GT(barra->width(), 1100);
    // The panels grow with the window, from the same corner.
    EXPECT_EQ(tabla->x(), 0);
    EXPECT_GT(tabla->width(), kLugarTabla.width());
}

TEST_F(Disposicion, TheWindowOpensWhollyOnItsScreen) {
    // The offscreen screen is smaller than the window: it opens at the screen's top left.
    const QRect util = madre->screen()->availableGeometry();
    const QRect marco = madre->frameGeometry();
    if (util.width() >= 817 + 277 && util.height() >= 635 + 119)
        EXPECT_EQ(madre->pos(), QPoint(277, 119));
    else if (util.width() >= 817 && util.height() >= 635)
        EXPECT_TRUE(util.contains(marco)) << marco.x() << "," << marco.y();
    else
        EXPECT_EQ(madre->pos(), util.topLeft());
}

TEST_F(Disposicion, WithoutABrowserABoxShowsTheAddressToCopy) {
    abre = false;
    QString texto;
    Qt::TextInteractionFlags banderas;
    {
        const fixtures::VigiaModal vigia([&](QWidget* ventana) {
            auto* caja = qobject_cast<QMessageBox*>(ventana);
            ASSERT_NE(caja, nullptr);
            texto = caja->text();
            banderas = caja->textInteractionFlags();
        });
        pulsar("JvSpeedItem1");
        EXPECT_EQ(vigia.vistas(), 1);
    }
    EXPECT_EQ(abiertas, QStringList{direccionPaginaInicio()});
    EXPECT_TRUE(texto.contains(direccionPaginaInicio()));
    EXPECT_TRUE(banderas & Qt::TextSelectableByMouse);
    // With a browser there is no box.
    abre = true;
    const fixtures::VigiaModal vigia([](QWidget*) {});
    menu("OnlineInformation1");
    EXPECT_EQ(vigia.vistas(), 0);
    EXPECT_EQ(abiertas.size(), 2);
}

TEST_F(Disposicion, CaptionsFitTheirPlaces) {
    // No caption under a value box breaks inside its unit in parentheses.
    for (QLabel* l : control<QWidget>("glPageControl1")->findChildren<QLabel*>()) {
        if (!l->wordWrap() || !l->text().contains('('))
            continue;
        for (const QString& parrafo : l->text().split('\n')) {
            QTextLayout disposicion(parrafo, l->font());
            QTextOption opcion;
            opcion.setWrapMode(QTextOption::WordWrap);
            disposicion.setTextOption(opcion);
            disposicion.beginLayout();
            for (QTextLine linea = disposicion.createLine(); linea.isValid();
                 linea = disposicion.createLine())
                linea.setLineWidth(l->contentsRect().width());
            disposicion.endLayout();
            const int apertura = static_cast<int>(parrafo.indexOf('('));
            const int cierra = static_cast<int>(parrafo.indexOf(')', apertura));
            EXPECT_EQ(disposicion.lineForTextPosition(apertura).lineNumber(),
                      disposicion.lineForTextPosition(cierra).lineNumber())
                << l->text().toStdString();
        }
    }
    // The group labels above the table end before the tiles beside them.
    EXPECT_LE(control<QWidget>("cas3")->geometry().right(), control<TFicha>("e13")->x());
    EXPECT_LE(control<QWidget>("cas4")->geometry().right(), control<TFicha>("e2")->x());
    // A seven-shell value stays readable in the shells box.
    auto* capas = control<TPanel>("PShells");
    capas->SetCaption("2, 8, 18, 32, 32, 18, 8");
    const QFont f = capas->fuenteAjustada();
    EXPECT_GE(f.pixelSize(), 10);
    EXPECT_LE(QFontMetrics(f).horizontalAdvance(capas->Caption()), capas->width() - 2);
}

// A panel remembered off the window, in a window that starts zoomed out, comes back to its
// place of the layout at that zoom, not at its designed size over the others.
TEST_F(ConMadre, APanelRememberedOffTheWindowComesBackAtTheWindowsZoom) {
    TAjustesUsuario().fijarZoom(0.75);
    {
        const auto ajustes = abrirAjustes();
        ajustes->setValue("Session/Panels/PanelPropiedades/Left", 5000);
        ajustes->setValue("Session/Panels/PanelPropiedades/Top", 40);
    }
    madre = std::make_unique<TMadre>();
    madre->fijarEsperaBuscador(0);
    zoomDe(madre.get())->ajustarAlArrancar();
    madre->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(madre.get()));
    const double z = zoomDe(madre.get())->zoom();
    ASSERT_LT(z, 1.0);
    auto* panel = control<QWidget>("PanelPropiedades");
    const Rectangulo r = zoom::escalar(
        Rectangulo{fixtures::kLugarPropiedades.x(), fixtures::kLugarPropiedades.y(),
                   fixtures::kLugarPropiedades.width(), fixtures::kLugarPropiedades.height()},
        z);
    EXPECT_EQ(panel->geometry(), QRect(r.x, r.y, r.ancho, r.alto));
    // Kept in designed units, as near as whole pixels at the zoom allow.
    const QRect diseno = zoomDe(madre.get())->diseno(panel);
    const QRect lugar = fixtures::kLugarPropiedades;
    for (const auto& [medido, disenado] : {std::pair{diseno.x(), lugar.x()},
                                           {diseno.y(), lugar.y()},
                                           {diseno.width(), lugar.width()},
                                           {diseno.height(), lugar.height()}})
        EXPECT_LE(std::abs(medido - disenado), 1) << medido << " for " << disenado;
    // The other panels keep their places at the zoom: nothing covers them.
    EXPECT_FALSE(panel->geometry().intersects(
        control<QWidget>("PanelTablaPeriodica")->geometry().adjusted(0, 0, -2, -2)));
}
