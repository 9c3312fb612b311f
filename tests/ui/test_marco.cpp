// SPDX-License-Identifier: GPL-3.0-or-later
#include "FixtureMadre.h"
#include "VigiaModal.h"

#include "controls/Panel.h"
#include "controls/PanelTitulo.h"
#include "ui/herramientas/VAcercaDe.h"
#include "ui/ventana/PaginaInicio.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>

using namespace crisolan;
using fixtures::ConPaneles;

namespace {

// The panel in front of the other two is the last of them among its parent's children.
QWidget* delante(const std::vector<QWidget*>& paneles) {
    const auto hijos = paneles.front()->parentWidget()->children();
    QWidget* ultimo = nullptr;
    int mayor = -1;
    for (QWidget* p : paneles)
        if (hijos.indexOf(p) > mayor) {
            mayor = static_cast<int>(hijos.indexOf(p));
            ultimo = p;
        }
    return ultimo;
}

} // namespace

class Marco : public ConPaneles {
protected:
    void cerrar(TPanelTitulo* panel) { QTest::mouseClick(panel->botonCerrar(), Qt::LeftButton); }
    QWidget* enFrente() const { return delante({tabla, propiedades, buscador}); }
};

TEST_F(Marco, TheFrameShowsTitleAddressAndFirstPlaces) {
    EXPECT_EQ(madre->windowTitle(), "Crisolan 1.0 - " + direccionPaginaInicio());
    EXPECT_EQ(control<TEtiqueta>("Label25")->Caption(), direccionPaginaInicio());
    EXPECT_EQ(tabla->geometry(), fixtures::kLugarTabla);
    EXPECT_EQ(buscador->geometry(), fixtures::kLugarBuscador);
    EXPECT_EQ(propiedades->geometry(), fixtures::kLugarPropiedades);
    const QStringList menus = {"Main", "View", "Help"};
    QStringList reales;
    for (QAction* a : madre->menuBar()->actions())
        reales << a->text().remove('&');
    EXPECT_EQ(reales, menus);
    EXPECT_EQ(control<QToolButton>("bacercade")->toolTip(), "About");
    EXPECT_EQ(control<QToolButton>("bsalir")->toolTip(), "Exit");
}

TEST_F(Marco, ClosedPanelsComeBackWhereTheyWereAndInFront) {
    const struct {
        TPanelTitulo* panel;
        const char* accion;
    } casos[] = {{buscador, "Propertiesfinder1"},
                 {propiedades, "Elementproperties1"},
                 {tabla, "Periodictable1"}};
    for (const auto& c : casos) {
        TPanelTitulo* panel = c.panel;
        panel->move(panel->pos() + QPoint(13, 7));
        const QRect lugar = panel->geometry();
        cerrar(panel);
        EXPECT_FALSE(panel->isVisible()) << c.accion;
        for (TPanelTitulo* otro : {tabla, propiedades, buscador})
            otro->raise();
        menu(c.accion);
        EXPECT_TRUE(panel->isVisible()) << c.accion;
        EXPECT_EQ(panel->geometry(), lugar) << c.accion;
        EXPECT_EQ(enFrente(), panel) << c.accion;
    }
    // All three may be closed at once; the View menu still brings each back.
    for (TPanelTitulo* p : {tabla, propiedades, buscador})
        cerrar(p);
    menu("Periodictable1");
    EXPECT_TRUE(tabla->isVisible());
    EXPECT_FALSE(buscador->isVisible());
}

TEST_F(Marco, AHiddenPanelKeepsItsContents) {
    pulsar("e26");
    cerrar(propiedades);
    menu("Elementproperties1");
    EXPECT_EQ(caption("PNumero"), "26");
}

TEST_F(Marco, DraggingTheCaptionMovesAndRaisesAndKeepsTheCaptionInReach) {
    propiedades->raise();
    const QPoint inicio = buscador->pos();
    const QPoint agarre = buscador->rectBarra().center();
    QTest::mousePress(buscador, Qt::LeftButton, {}, agarre);
    EXPECT_EQ(enFrente(), buscador);
    QTest::mouseMove(buscador, agarre + QPoint(300, 20));
    EXPECT_EQ(buscador->pos(), inicio + QPoint(300, 20)); // within the client area: as dragged
    // Dragged up past the top: it stops with its caption bar inside the client area. (The
    // mouse's place is given from where the panel now stands.)
    const QPoint arriba = agarre + QPoint(300, -420);
    QTest::mouseMove(buscador, arriba);
    QTest::mouseRelease(buscador, Qt::LeftButton, {}, arriba);
    EXPECT_EQ(buscador->x(), inicio.x() + 600);
    const QRect barra = buscador->rectBarra().translated(buscador->pos());
    EXPECT_TRUE(madre->centralWidget()->rect().contains(barra));
    EXPECT_EQ(barra.top(), 0);
    const QPoint soltado = buscador->pos();
    QTest::mouseMove(buscador, agarre + QPoint(10, 10)); // released: no more moving
    EXPECT_EQ(buscador->pos(), soltado);
}

TEST_F(Marco, ClickingThePanelBodyDoesNotRaiseIt) {
    tabla->raise();
    QTest::mouseClick(propiedades, Qt::LeftButton, {}, QPoint(160, 412));
    QTest::mouseClick(buscador, Qt::LeftButton, {}, QPoint(100, 145));
    EXPECT_EQ(enFrente(), tabla);
    propiedades->raise();
    QTest::mouseClick(tabla, Qt::LeftButton, {}, QPoint(300, 214)); // the table's free area does
    EXPECT_EQ(enFrente(), tabla);
}

TEST_F(Marco, EveryHomePageCommandOpensTheSameAddress) {
    menu("WebApplication1");
    menu("OnlineInformation1");
    pulsar("JvSpeedItem1");
    pulsar("Label25");
    TAcercaDe acerca(madre.get());
    acerca.Image2Click();
    auto* enlace = acerca.findChild<TEtiqueta*>("Label1");
    ASSERT_NE(enlace, nullptr);
    QTest::mouseClick(enlace, Qt::LeftButton, {}, enlace->rect().center());
    auto* banner = acerca.findChild<QLabel*>("Image2");
    ASSERT_NE(banner, nullptr);
    QTest::mouseClick(banner, Qt::LeftButton, {}, banner->rect().center());
    EXPECT_EQ(abiertas, QStringList(7, direccionPaginaInicio()));
}

TEST_F(Marco, OnlyWebAddressesAreHandedToTheBrowser) {
    const std::pair<const char*, bool> casos[] = {
        {"https://example.org/crisolan", true},
        {"http://example.org", true},
        {"HTTPS://EXAMPLE.ORG", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.org", false},
        {"ftp://example.org", false},
        {"http://", false},
        {"/usr/bin/xterm", false},
        {"", false},
    };
    for (const auto& [direccion, web] : casos) {
        abiertas.clear();
        abrirDireccion(direccion);
        EXPECT_EQ(esDireccionWeb(direccion), web) << direccion;
        EXPECT_EQ(abiertas.size(), web ? 1 : 0) << direccion;
    }
    // The About link opens whatever its hint holds, as long as it is a web address.
    TAcercaDe acerca(madre.get());
    auto* enlace = acerca.findChild<TEtiqueta*>("Label1");
    abiertas.clear();
    enlace->setToolTip("file:///etc/passwd");
    acerca.Label8Click(enlace);
    EXPECT_TRUE(abiertas.isEmpty());
    acerca.Label8Click(madre.get()); // not a label: nothing
    EXPECT_TRUE(abiertas.isEmpty());
}

TEST_F(Marco, AboutOpensModallyEachTimeWithTheCreditsFromTheTop) {
    const fixtures::VigiaModal vigia([](QWidget* ventana) {
        auto* acerca = qobject_cast<TAcercaDe*>(ventana);
        ASSERT_NE(acerca, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(acerca));
        auto* creditos = acerca->findChild<TPanelCreditos*>("Panel");
        ASSERT_NE(creditos, nullptr);
        // The credits start when the window's activation reaches it, just after it is active.
        ASSERT_TRUE(QTest::qWaitFor([creditos] { return creditos->Activo(); }));
        EXPECT_LT(creditos->Desplazamiento(), 5);
        // It scrolls on its own.
        EXPECT_TRUE(QTest::qWaitFor([creditos] { return creditos->Desplazamiento() > 0; }));
        QTest::mouseClick(acerca->findChild<QToolButton*>("RxSpeedButton1"), Qt::LeftButton);
        EXPECT_FALSE(acerca->isVisible()) << "its close button leaves it open";
    });
    menu("AboutCrisolan1");
    EXPECT_EQ(vigia.vistas(), 1);
    pulsar("bacercade");
    EXPECT_EQ(vigia.vistas(), 2);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(Marco, ExitClosesTheMainWindow) {
    menu("Exit1");
    EXPECT_FALSE(madre->isVisible());
    madre->show();
    pulsar("bsalir");
    EXPECT_FALSE(madre->isVisible());
}

TEST(Creditos, ScrollOneStepAtATimeAndStartAgainAfterTheLastLine) {
    TPanelCreditos creditos;
    creditos.resize(145, 133);
    creditos.SetLineas({"one", "two", "three"});
    int pasos = 0;
    do {
        creditos.Avanzar();
        ++pasos;
    } while (creditos.Desplazamiento() != 0 && pasos < 10000);
    EXPECT_GT(pasos, 133); // the whole text passes before it starts again
    EXPECT_LT(pasos, 10000);
    creditos.Avanzar();
    creditos.Avanzar();
    creditos.Reiniciar();
    EXPECT_EQ(creditos.Desplazamiento(), 0);
    EXPECT_TRUE(creditos.Activo());
}

TEST_F(Marco, TheViewMenuChecksThePanelsOnShow) {
    const struct {
        TPanelTitulo* panel;
        const char* accion;
    } casos[] = {{buscador, "Propertiesfinder1"},
                 {propiedades, "Elementproperties1"},
                 {tabla, "Periodictable1"}};
    for (const auto& c : casos) {
        auto* a = control<QAction>(c.accion);
        EXPECT_TRUE(a->isCheckable()) << c.accion;
        EXPECT_TRUE(a->isChecked()) << c.accion;
        cerrar(c.panel);
        EXPECT_FALSE(a->isChecked()) << c.accion;
        menu(c.accion);
        EXPECT_TRUE(a->isChecked()) << c.accion;
        // Chosen while on show, the item still shows the panel, in front, and stays checked.
        menu(c.accion);
        EXPECT_TRUE(c.panel->isVisible()) << c.accion;
        EXPECT_TRUE(a->isChecked()) << c.accion;
        EXPECT_EQ(enFrente(), c.panel) << c.accion;
    }
    for (TPanelTitulo* p : {tabla, propiedades, buscador})
        cerrar(p);
    menu("ResetLayout1");
    for (const auto& c : casos)
        EXPECT_TRUE(control<QAction>(c.accion)->isChecked()) << c.accion;
    // A window hidden as a whole keeps its marks.
    madre->hide();
    for (const auto& c : casos)
        EXPECT_TRUE(control<QAction>(c.accion)->isChecked()) << c.accion;
}
