// SPDX-License-Identifier: GPL-3.0-or-later
// The remembered session: every item comes back as the user left it, nothing is written
// until the user changes something, and settings that cannot be used give the start-up state.
#include "FixtureMadre.h"

#include "aplicacion/Zoom.h"
#include "ui/zoom/ZoomVentana.h"

#include "controls/Panel.h"
#include "controls/PanelTitulo.h"
#include "ui/base/Ajustes.h"
#include "ui/base/AjustesUsuario.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <limits>

using namespace crisolan;
using fixtures::ConMadreAbierta;

class Memoria : public ConMadreAbierta {
protected:
    // Closes the window as the user does, and opens a new one over the same settings.
    void reabrir() {
        madre->close();
        madre.reset();
        crear();
    }
    QStringList clavesSesion() const {
        const auto ajustes = abrirAjustes();
        ajustes->beginGroup(QString::fromLatin1(kGrupoSesion));
        return ajustes->allKeys();
    }
    // What a first run shows.
    void esperarArranque() {
        EXPECT_EQ(caption("PNumero"), "1");
        EXPECT_EQ(control<QComboBox>("Combolistar")->currentIndex(), 13);
        EXPECT_EQ(control<QWidget>("PanelTablaPeriodica")->geometry(), fixtures::kLugarTabla);
        EXPECT_EQ(control<QWidget>("PanelBuscadorPropiedades")->geometry(),
                  fixtures::kLugarBuscador);
        EXPECT_EQ(control<QWidget>("PanelPropiedades")->geometry(), fixtures::kLugarPropiedades);
        for (const char* p :
             {"PanelTablaPeriodica", "PanelBuscadorPropiedades", "PanelPropiedades"})
            EXPECT_TRUE(control<QWidget>(p)->isVisible()) << p;
        EXPECT_TRUE(errores.isEmpty());
    }
};

TEST_F(Memoria, TheSessionComesBackAsTheUserLeftIt) {
    pulsar("e26");
    control<QComboBox>("Combolistar")->setCurrentIndex(5);
    const QString item = control<QComboBox>("Combolistar")->currentText();
    control<QWidget>("PanelPropiedades")->move(300, 120);
    QTest::mouseClick(control<TPanelTitulo>("PanelBuscadorPropiedades")->botonCerrar(),
                      Qt::LeftButton);
    // A size the window may be given back: at least the designed one, less where the screen
    // is smaller.
    const QRect util = madre->screen()->availableGeometry();
    madre->resize(QSize(830, 600).boundedTo(util.size() - QSize(20, 60)));
    madre->move(util.topLeft() + QPoint(2, 30));
    const QRect ventana = madre->geometry();
    reabrir();
    EXPECT_EQ(caption("PNumero"), "26");
    EXPECT_EQ(control<TPanel>("Sel")->pos(), control<TFicha>("e26")->pos());
    EXPECT_EQ(control<QComboBox>("Combolistar")->currentText(), item);
    // Its place as left, at 100 %: the resized window has taken a zoom that fits it.
    const QWidget* propiedades = control<QWidget>("PanelPropiedades");
    EXPECT_EQ(zoomDe(madre.get())->diseno(propiedades).topLeft(), QPoint(300, 120));
    EXPECT_EQ(propiedades->pos(), QPoint(zoom::escalar(300, zoomDe(madre.get())->zoom()),
                                         zoom::escalar(120, zoomDe(madre.get())->zoom())));
    EXPECT_FALSE(control<QWidget>("PanelBuscadorPropiedades")->isVisible());
    EXPECT_TRUE(control<QWidget>("PanelTablaPeriodica")->isVisible());
    EXPECT_EQ(madre->geometry(), ventana);
    EXPECT_TRUE(errores.isEmpty());

    // The window's state too.
    madre->showMaximized();
    QApplication::processEvents();
    reabrir();
    EXPECT_TRUE(madre->isMaximized());
}

TEST_F(Memoria, NothingIsWrittenUntilTheUserChangesSomething) {
    reabrir();
    EXPECT_TRUE(clavesSesion().isEmpty());
    pulsar("e8");
    pulsar("e1"); // and back: nothing changed
    reabrir();
    EXPECT_TRUE(clavesSesion().isEmpty());
    pulsar("e8");
    reabrir();
    EXPECT_FALSE(clavesSesion().isEmpty());
}

TEST_F(Memoria, SettingsThatCannotBeUsedGiveTheStartUpState) {
    madre.reset();
    const QString sesion = QString::fromLatin1(kGrupoSesion) + '/';
    const QString tabla = sesion + "Panels/PanelTablaPeriodica/";
    const std::vector<std::pair<QString, QVariant>> casos = {
        {sesion + "Element", 0},
        {sesion + "Element", TipoLista::kElementos + 1},
        {sesion + "Element", -3},
        {sesion + "Element", "iron"},
        {sesion + "FinderItem", "No such property"},
        {sesion + "FinderItem", QPoint(1, 2)},
        {sesion + "Window", QByteArray("not a geometry")},
        {sesion + "Window", 42},
        {tabla + "Left", 100000},
        {tabla + "Left", -5000},
        {tabla + "Left", "here"},
        {tabla + "Top", "1e3"},
        // Near the integers' limits: nothing may overflow on the way.
        {tabla + "Left", std::numeric_limits<int>::max()},
        {tabla + "Top", std::numeric_limits<int>::min()},
        {tabla + "Visible", "perhaps"},
        {tabla + "Visible", 7},
    };
    for (const auto& [clave, valor] : casos) {
        abrirAjustes()->clear();
        // The other coordinate of a panel's place is a sound one.
        abrirAjustes()->setValue(tabla + "Left", 0);
        abrirAjustes()->setValue(tabla + "Top", 32);
        abrirAjustes()->setValue(clave, valor);
        crear();
        SCOPED_TRACE(clave.toStdString() + " = " + valor.toString().toStdString());
        esperarArranque();
        madre.reset();
    }
    // A settings file that is not a settings file at all, or that cannot be read.
    const QString archivo = abrirAjustes()->fileName();
    for (const QByteArray& contenido :
         {QByteArray("\x00\xff[[[Session\n=Element=\x01", 19), QByteArray("[Session]\nElement")}) {
        QFile f(archivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(contenido);
        f.close();
        crear();
        esperarArranque();
        madre.reset();
    }
    QFile(archivo).setPermissions(QFileDevice::WriteOwner);
    crear();
    esperarArranque();
    QFile(archivo).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// A geometry the toolkit accepts may still be a sliver of a window, or a window off every
// screen; a place written by hand may be no place at all. None of them is used.
TEST_F(Memoria, DamagedPlacesKeepTheDesignedOnes) {
    const QSize disenado = madre->size();
    madre.reset();
    const QString ventana = QString::fromLatin1(kGrupoSesion) + "/Window";
    QWidget astilla;
    astilla.setGeometry(300, 200, 1, 51);
    abrirAjustes()->setValue(ventana, astilla.saveGeometry());
    crear();
    EXPECT_EQ(madre->size(), disenado);
    madre.reset();
    // Far off every screen: on one again, at a usable size.
    QWidget lejos;
    lejos.setGeometry(-40000, -40000, 300, 200);
    abrirAjustes()->setValue(ventana, lejos.saveGeometry());
    crear();
    const QRect util = madre->screen()->availableGeometry();
    EXPECT_TRUE(util.intersects(madre->frameGeometry()));
    EXPECT_EQ(madre->size(), disenado);
    madre.reset();

    // Unreadable places, among them ones in the form the toolkit writes points.
    const QString archivo = abrirAjustes()->fileName();
    for (const char* texto :
         {"[Session]\nPanels\\PanelTablaPeriodica\\Position=@Point(abc def)\n",
          "[Session]\nPanels\\PanelTablaPeriodica\\Position=@Point(2147483647 2147483647)\n",
          "[Session]\nPanels\\PanelTablaPeriodica\\Left=2147483647\n"
          "Panels\\PanelTablaPeriodica\\Top=2147483647\n",
          "[Session]\nPanels\\PanelTablaPeriodica\\Left=abc\n"
          "Panels\\PanelTablaPeriodica\\Top=def\n"}) {
        SCOPED_TRACE(texto);
        QFile f(archivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(texto);
        f.close();
        crear();
        esperarArranque();
        madre.reset();
    }
}

TEST_F(Memoria, ResetLayoutGivesTheWindowItsDesignedSize) {
    const QSize disenado = madre->size();
    // The designed size, as much of it as the screen holds (the offscreen one is narrower).
    const auto disenadoEnPantalla = [&] {
        const QRect util = madre->screen()->availableGeometry();
        EXPECT_TRUE(util.contains(madre->frameGeometry()));
        EXPECT_EQ(madre->height(), disenado.height());
        EXPECT_LE(madre->width(), disenado.width());
        EXPECT_GE(madre->width(), std::min(disenado.width(), util.width() - 10));
    };
    madre->resize(300, 200);
    control<QAction>("ResetLayout1")->trigger();
    disenadoEnPantalla();
    madre->showMaximized();
    control<QAction>("ResetLayout1")->trigger();
    EXPECT_FALSE(madre->isMaximized());
    disenadoEnPantalla();
}

// A settings file far larger than any the program writes is set aside, and the window starts
// from the defaults.
TEST_F(Memoria, AnOversizedSettingsFileIsSetAside) {
    madre.reset();
    EXPECT_EQ(TAjustesUsuario::archivo().toStdString(), abrirAjustes()->fileName().toStdString());
    const QString archivo = TAjustesUsuario::archivo();
    // A window that changed nothing has written nothing, its folder neither.
    QDir().mkpath(QFileInfo(archivo).path());
    {
        QFile f(archivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("[Session]\nElement=26\n");
        const QByteArray relleno(1000, 'x');
        for (int i = 0; i < 1100; ++i)
            f.write("Key" + QByteArray::number(i) + '=' + relleno + '\n');
    }
    ASSERT_GT(QFileInfo(archivo).size(), TAjustesUsuario::kTamanoMaximo);
    crear();
    esperarArranque();
    EXPECT_TRUE(QFileInfo::exists(TAjustesUsuario::archivoApartado()));
    EXPECT_LT(QFileInfo(archivo).size(), 4096);
    // What the user changes is remembered again in a file of its own size.
    pulsar("e8");
    reabrir();
    EXPECT_EQ(caption("PNumero"), "8");
    EXPECT_LT(QFileInfo(archivo).size(), 4096);
    QFile::remove(TAjustesUsuario::archivoApartado());
}
