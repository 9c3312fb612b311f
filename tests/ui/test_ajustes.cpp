// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file on a full disk: a save that cannot be made says why and leaves the old
// file as it was; once there is room again, saving works.
#include "DiscoLleno.h"

#include "ui/base/Ajustes.h"
#include "ui/base/Informe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPoint>
#include <QSettings>
#include <QStringList>

using namespace crisolan;

namespace {

QByteArray leer(const QString& archivo) {
    QFile f(archivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class AjustesEnDiscoLleno : public testing::Test {
protected:
    void SetUp() override {
        if (!disco.listo())
            GTEST_SKIP() << "mounting a small file system needs root";
        // The settings' folder of the test program, two levels above the file.
        carpetaPrevia = QFileInfo(QFileInfo(abrirAjustes()->fileName()).path()).path();
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, disco.ruta("config"));
        fijarInformador([this](const QString& texto) { errores << texto; });
    }
    void TearDown() override {
        if (!carpetaPrevia.isEmpty())
            QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, carpetaPrevia);
        fijarInformador([](const QString& texto) {
            ADD_FAILURE() << "unexpected error box: " << texto.toStdString();
        });
    }

    fixtures::DiscoLleno disco;
    QString carpetaPrevia;
    QStringList errores;
};

} // namespace

TEST_F(AjustesEnDiscoLleno, AFailedSaveSaysWhyAndKeepsTheOldFile) {
    QString archivo;
    {
        const auto ajustes = abrirAjustes();
        ajustes->setValue("Session/Element", 26);
        ajustes->setValue("Session/Panels/PanelPropiedades/Position", QPoint(300, 120));
        ajustes->setValue("Session/Window", QByteArray("\x01\x02geometry", 10));
        ajustes->setValue("colores/modo", "estado");
        archivo = ajustes->fileName();
    }
    ASSERT_TRUE(archivo.startsWith(disco.ruta("config/")));
    const QByteArray viejo = leer(archivo);
    ASSERT_TRUE(viejo.contains("Element=26")) << viejo.toStdString();
    ASSERT_TRUE(errores.isEmpty());

    // No room at all, and one page left (the room for the toolkit's lock file).
    for (const long libre : {0L, 4096L}) {
        SCOPED_TRACE(libre);
        disco.llenar(libre);
        errores.clear();
        abrirAjustes()->setValue("Session/Element", 8);
        ASSERT_EQ(errores.size(), 1);
        EXPECT_TRUE(errores[0].contains("No space left on device")) << errores[0].toStdString();
        EXPECT_TRUE(errores[0].contains(archivo)) << errores[0].toStdString();
        EXPECT_EQ(leer(archivo), viejo);
    }

    ASSERT_TRUE(QFile::remove(disco.ruta(".relleno")));
    errores.clear();
    abrirAjustes()->setValue("Session/Element", 8);
    EXPECT_TRUE(errores.isEmpty());
    const auto ajustes = abrirAjustes();
    EXPECT_EQ(ajustes->value("Session/Element").toInt(), 8);
    EXPECT_EQ(ajustes->value("Session/Panels/PanelPropiedades/Position").toPoint(),
              QPoint(300, 120));
    EXPECT_EQ(ajustes->value("colores/modo").toString(), "estado");
}

// A settings file saved by an editor that starts it with a byte order mark (as Notepad does)
// keeps every setting, and is not rewritten from the defaults.
TEST(AjustesLeidos, AByteOrderMarkKeepsEverySetting) {
    const QString archivo = archivoAjustes();
    QDir().mkpath(QFileInfo(archivo).path());
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    const QByteArray texto = "\xEF\xBB\xBF[Session]\nElement=26\n\n[View]\nZoom=1.5\n";
    f.write(texto);
    f.close();
    {
        const auto ajustes = abrirAjustes();
        EXPECT_EQ(ajustes->value("Session/Element").toString(), "26");
        EXPECT_EQ(ajustes->value("View/Zoom").toString(), "1.5");
    }
    EXPECT_EQ(leer(archivo), texto) << "read only: not rewritten";
    // A change keeps the rest.
    abrirAjustes()->setValue("Session/Element", 8);
    const auto ajustes = abrirAjustes();
    EXPECT_EQ(ajustes->value("Session/Element").toString(), "8");
    EXPECT_EQ(ajustes->value("View/Zoom").toString(), "1.5");
    QFile::remove(archivo);
}

// A file with a line the toolkit cannot read gives none of its settings: it is not rewritten
// from the values of one run, and saving says why.
TEST(AjustesLeidos, AFileThatCannotBeReadIsNotRewritten) {
    const QString archivo = archivoAjustes();
    QDir().mkpath(QFileInfo(archivo).path());
    QStringList errores;
    fijarInformador([&errores](const QString& texto) { errores << texto; });
    for (const QByteArray& texto :
         {QByteArray("[Session\nElement=26\n"), QByteArray("[Session]\nElement=26\nZoom\n"),
          QByteArray("[View]\nZoom=2\n\xFF\xFE\n")}) {
        SCOPED_TRACE(texto.toStdString());
        QFile f(archivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(texto);
        f.close();
        errores.clear();
        abrirAjustes()->setValue("Session/Element", 8);
        ASSERT_EQ(errores.size(), 1);
        EXPECT_TRUE(errores[0].contains(archivo)) << errores[0].toStdString();
        EXPECT_TRUE(errores[0].contains("it could not be read whole")) << errores[0].toStdString();
        EXPECT_EQ(leer(archivo), texto);
    }
    // Once the file reads again, saving works.
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("[View]\nZoom=2\n");
    f.close();
    errores.clear();
    abrirAjustes()->setValue("Session/Element", 8);
    EXPECT_TRUE(errores.isEmpty());
    EXPECT_EQ(abrirAjustes()->value("View/Zoom").toString(), "2");
    fijarInformador({});
    QFile::remove(archivo);
}
