// SPDX-License-Identifier: GPL-3.0-or-later
// What the window makes only when it is first needed: made then in the window's language and
// at its zoom, and in the end nothing less than a window that makes it all at once.
#include "FixtureMadre.h"
#include "VigiaModal.h"

#include "controls/Panel.h"
#include "data/Idioma.h"
#include "ui/base/IdiomaVentana.h"
#include "ui/zoom/ZoomVentana.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <algorithm>

using namespace crisolan;
using fixtures::ConMadre;

namespace {

QRect doble(const QRect& r) {
    return {2 * r.x(), 2 * r.y(), 2 * r.width(), 2 * r.height()};
}

// The names of everything the window holds, each as often as it is there.
QStringList nombres(const QObject* raiz) {
    QStringList r;
    for (const QObject* o : raiz->findChildren<QObject*>())
        if (!o->objectName().isEmpty())
            r << o->objectName();
    r.sort();
    return r;
}

// Whether a label or a frame's title on `pagina` starts with `texto`.
bool rotuloQueEmpieza(const QWidget* pagina, const QString& texto) {
    for (const QLabel* l : pagina->findChildren<QLabel*>())
        if (l->text().startsWith(texto))
            return true;
    for (const QGroupBox* g : pagina->findChildren<QGroupBox*>())
        if (g->title().startsWith(texto))
            return true;
    return false;
}

} // namespace

class ConstruccionDiferida : public ConMadre {
protected:
    QTabWidget* paginas() const { return control<QTabWidget>("glPageControl1"); }
    void ver(const char* pagina) const {
        paginas()->setCurrentWidget(madre->findChild<QWidget*>(QString::fromLatin1(pagina)));
        QApplication::processEvents();
    }
    // Every menu opened and closed, and the calculator, the chart of nuclides, the trends and
    // the About windows opened, as a user would.
    void abrirMenusYVentanas() {
        for (QMenu* menu : madre->findChildren<QMenu*>()) {
            menu->popup(QPoint(0, 0));
            QApplication::processEvents();
            menu->hide();
        }
        for (const char* orden : {"MolarMass1", "ChartOfNuclides1", "PlotProperties1"})
            control<QAction>(orden)->trigger();
        QApplication::processEvents();
        fixtures::VigiaModal vigia([this](QWidget* ventana) { acercaDe_ = nombres(ventana); });
        control<QAction>("AboutCrisolan1")->trigger();
        EXPECT_EQ(vigia.vistas(), 1);
    }
    QStringList acercaDe_;
};

TEST_F(ConstruccionDiferida, EachPageOpenedFirstZoomedAndInSpanishHasItsControlsAtThatZoom) {
    struct Vuelta {
        ~Vuelta() { hablar(kIdiomaOriginal); }
    } vuelta;
    hablar("es");
    fixtures::escribirDatos();
    crearSinErrores();
    madre->show();
    madre->MostrarDatos(26);
    zoomDe(madre.get())->fijarZoom(2.0);
    QApplication::processEvents();
    const struct {
        const char* pagina;
        const char* control;
        QRect diseno; // in its parent, at 100 %
        int pixeles;  // its letters at 100 %
        const char* rotulo;
        const char* muestra; // what it shows of iron
    } kCasos[] = {
        {"TabSheet2", "PIP1", {40, 22, 80, 18}, 11, "Pot. de ionizaci\u00f3n", "286.25"},
        {"TabSheet9", "ce3d", {134, 59, 50, 15}, 10, "Completa", "6"},
        {"TabSheet3", "PPersonaje", {4, 17, 302, 70}, 11, "Descubierto por", "Discoverer 26"},
        {"TabSheet4", "PAplicacion", {4, 17, 302, 104}, 11, "Usos", "Uses 26"},
    };
    for (const auto& caso : kCasos) {
        SCOPED_TRACE(caso.pagina);
        const QString nombre = QString::fromLatin1(caso.control);
        // Not made at start, nor by showing an element.
        EXPECT_EQ(madre->findChild<QWidget*>(nombre), nullptr);
        ver(caso.pagina);
        auto* c = madre->findChild<QWidget*>(nombre);
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(c->isVisible());
        EXPECT_EQ(c->geometry(), doble(caso.diseno));
        EXPECT_EQ(c->font().pixelSize(), 2 * caso.pixeles);
        const auto* pagina = madre->findChild<QWidget*>(QString::fromLatin1(caso.pagina));
        EXPECT_TRUE(rotuloQueEmpieza(pagina, QString::fromUtf8(caso.rotulo)));
        const auto* panel = qobject_cast<TPanel*>(c);
        const auto* memo = qobject_cast<QTextEdit*>(c);
        EXPECT_EQ(panel ? panel->Caption() : memo->toPlainText(), caso.muestra);
    }
    // Taken as made at their designed size: back at 100 %, they are there.
    zoomDe(madre.get())->fijarZoom(1.0);
    for (const auto& caso : kCasos) {
        SCOPED_TRACE(caso.control);
        auto* c = madre->findChild<QWidget*>(QString::fromLatin1(caso.control));
        EXPECT_EQ(c->geometry(), caso.diseno);
        EXPECT_EQ(c->font().pixelSize(), caso.pixeles);
    }
}

TEST_F(ConstruccionDiferida, APageMadeLaterIsNamedForScreenReadersAsOneMadeAtStart) {
    fixtures::escribirDatos();
    crearSinErrores();
    madre->show();
    ver("TabSheet3");
    EXPECT_EQ(control<QWidget>("PAgno")->accessibleName(), "Year of discovery");
    EXPECT_EQ(control<QWidget>("PAgno")->accessibleDescription(),
              "Year of discovery of the element on show");
    ver("TabSheet9");
    EXPECT_EQ(control<QWidget>("ce2p")->accessibleName(), "Shell 2, p electrons");
    EXPECT_EQ(control<QWidget>("PIP1")->accessibleDescription().isEmpty(), false);
}

// Tab goes into a page made later from the page's tabs and on from its last box to where it
// goes from the first page's last stop, as through the pages made at start.
TEST_F(ConstruccionDiferida, TabGoesThroughAPageMadeLaterAsThroughOneMadeAtStart) {
    fixtures::escribirDatos();
    crearSinErrores();
    madre->show();
    madre->activateWindow();
    QApplication::processEvents();
    const auto trasTab = [](QWidget* desde) {
        desde->setFocus();
        QTest::keyClick(desde, Qt::Key_Tab);
        QWidget* foco = QApplication::focusWidget();
        return foco ? foco->objectName() : QString();
    };
    const QString despuesDeLaPrimera = trasTab(control<QWidget>("SpeedButton1"));
    ver("TabSheet3");
    EXPECT_EQ(trasTab(paginas()), "PPersonaje");
    EXPECT_EQ(trasTab(control<QWidget>("PPersonaje")), "POrigenNom");
    EXPECT_EQ(trasTab(control<QWidget>("POrigenNom")), despuesDeLaPrimera);
    EXPECT_NE(despuesDeLaPrimera, "JvSpeedItem1");
}

// The user's way to every page, menu and window makes what a window that makes everything at
// once holds.
TEST_F(ConstruccionDiferida, AWalkOverEveryPageMenuAndWindowFindsNothingMissing) {
    fixtures::escribirDatos();
    crearSinErrores();
    madre->show();
    QApplication::processEvents();
    const QStringList alArrancar = nombres(madre.get());
    for (int i = 0; i < paginas()->count(); ++i) {
        paginas()->setCurrentIndex(i);
        QApplication::processEvents();
        EXPECT_FALSE(paginas()->widget(i)->children().isEmpty()) << i;
    }
    paginas()->setCurrentIndex(0);
    abrirMenusYVentanas();
    const QStringList recorrido = nombres(madre.get());
    const QStringList acercaDeRecorrido = acercaDe_;
    for (const QMenu* menu : madre->findChildren<QMenu*>())
        EXPECT_FALSE(menu->actions().isEmpty()) << menu->objectName().toStdString();

    madre->close();
    madre.reset();
    crearSinErrores();
    madre->show();
    madre->construirDiferido();
    abrirMenusYVentanas();
    EXPECT_EQ(recorrido, nombres(madre.get()));
    EXPECT_EQ(acercaDeRecorrido, acercaDe_);
    EXPECT_FALSE(acercaDe_.isEmpty());
    // Something was left for later, and all of it came.
    EXPECT_LT(alArrancar.size(), recorrido.size());
    for (const char* nombre : {"PIP1", "ce7total", "PPersonaje", "PObtencion", "NucleoEntero"}) {
        EXPECT_FALSE(alArrancar.contains(QLatin1String(nombre))) << nombre;
        EXPECT_TRUE(recorrido.contains(QLatin1String(nombre))) << nombre;
    }
}
