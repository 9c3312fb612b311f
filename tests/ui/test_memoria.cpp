// The remembered session: every item comes back as the user left it, nothing is written
// until the user changes something, and settings that cannot be used give the start-up state.
#include "FixtureMadre.h"

#include "controls/Panel.h"
#include "controls/PanelTitulo.h"
#include "ui/Ajustes.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QTest>
#include <QToolButton>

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
    madre->resize(640, 420);
    madre->move(40, 30);
    const QRect ventana = madre->geometry();
    reabrir();
    EXPECT_EQ(caption("PNumero"), "26");
    EXPECT_EQ(control<TPanel>("Sel")->pos(), control<QWidget>("e26")->pos());
    EXPECT_EQ(control<QComboBox>("Combolistar")->currentText(), item);
    EXPECT_EQ(control<QWidget>("PanelPropiedades")->pos(), QPoint(300, 120));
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
        {tabla + "Position", QPoint(100000, 100000)},
        {tabla + "Position", QPoint(-5000, 40)},
        {tabla + "Position", "here"},
        {tabla + "Visible", "perhaps"},
        {tabla + "Visible", 7},
    };
    for (const auto& [clave, valor] : casos) {
        abrirAjustes()->clear();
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
