// SPDX-License-Identifier: GPL-3.0-or-later
// What the program does to start sooner must leave what it shows as it was: the fonts asked
// for by their classic names are the same faces, and the warm-up is invisible.
#include "ui/base/Jpeg.h"
#include "ui/base/Texto.h"
#include "ui/ventana/Precarga.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLibraryInfo>
#include <QResource>
#include <QTemporaryDir>
#include <dlfcn.h>
#include <gtest/gtest.h>

using namespace crisolan;

namespace {

struct CasoFamilia {
    const char* clasica;
    const char* instalada;
};

const CasoFamilia kFamilias[] = {
    {"MS Sans Serif", "Liberation Sans"},
    {"Arial", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Verdana", "DejaVu Sans"},
    {"Tahoma", "DejaVu Sans"},
};

} // namespace

TEST(Fuentes, ClassicFamiliesAreAskedForByTheInstalledFaceThatDrawsThem) {
    for (const CasoFamilia& caso : kFamilias) {
        SCOPED_TRACE(caso.clasica);
        const QFont f = fuente(caso.clasica, 13, true);
        EXPECT_EQ(f.family(), caso.instalada);
        EXPECT_EQ(f.pixelSize(), 13);
        EXPECT_TRUE(f.bold());
        EXPECT_EQ(f.hintingPreference(), QFont::PreferFullHinting);
        // The face really drawn is the one named, not a stand-in found by a search.
        ASSERT_TRUE(QFontDatabase::families().contains(caso.instalada));
        EXPECT_EQ(QFontInfo(f).family(), caso.instalada);
    }
    EXPECT_STREQ(familiaInstalada("Courier New"), "Courier New");
    EXPECT_FALSE(fuente("Arial", 9).bold());
}

TEST(Fuentes, ClassicNamesAskedForElsewhereReachTheSameFaces) {
    sustituirFuentes();
    for (const CasoFamilia& caso : kFamilias) {
        SCOPED_TRACE(caso.clasica);
        QFont f{QString::fromLatin1(caso.clasica)};
        f.setPixelSize(11);
        EXPECT_EQ(QFontInfo(f).family(), caso.instalada);
    }
}

// Each test runs in a process of its own, which has read no picture yet.
TEST(Precarga, LoadsThePictureReadersBeforeAnyPictureIsRead) {
    const QString carpeta =
        QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/imageformats");
    const QStringList lectores = QDir(carpeta).entryList({QStringLiteral("*.so")}, QDir::Files);
    if (lectores.isEmpty())
        GTEST_SKIP() << "no picture reader plug-ins in " << carpeta.toStdString();
    const QByteArray uno = QFile::encodeName(carpeta + '/' + lectores.first());
    if (dlopen(uno.constData(), RTLD_LAZY | RTLD_NOLOAD) != nullptr)
        GTEST_SKIP() << "this process has loaded the readers already";
    { const TPrecarga precarga(carpeta); }
    for (const QString& lector : lectores) {
        SCOPED_TRACE(lector.toStdString());
        EXPECT_NE(
            dlopen(QFile::encodeName(carpeta + '/' + lector).constData(), RTLD_LAZY | RTLD_NOLOAD),
            nullptr);
    }
}

TEST(Precarga, AFolderWithoutReadersOrWithBrokenOnesIsNoFailure) {
    QTemporaryDir vacia;
    ASSERT_TRUE(vacia.isValid());
    QFile falsa(vacia.filePath(QStringLiteral("libfalsa.so")));
    ASSERT_TRUE(falsa.open(QIODevice::WriteOnly));
    falsa.write("not a library");
    falsa.close();
    { const TPrecarga precarga(vacia.path()); }
    { const TPrecarga precarga(vacia.filePath(QStringLiteral("no-such-folder"))); }
    // Nothing was loaded from the broken file, and the program goes on.
    EXPECT_EQ(dlopen(QFile::encodeName(falsa.fileName()).constData(), RTLD_LAZY | RTLD_NOLOAD),
              nullptr);
}

TEST(Precarga, DecodesTheSplashPictureAsTheWindowWouldHave) {
    const QString recurso = QStringLiteral(":/ui/resources/splash.jpg");
    const QTemporaryDir sinLectores;
    TPrecarga precarga(sinLectores.path(), QResource(recurso).uncompressedData());
    const QImage decodificada = precarga.presentacion();
    ASSERT_FALSE(decodificada.isNull());
    EXPECT_EQ(decodificada, cargarJpeg(recurso));
}

TEST(Precarga, NoPictureOrABrokenOneGivesANullImage) {
    const QTemporaryDir sinLectores;
    for (const QByteArray& datos : {QByteArray(), QByteArray("\xff\xd8 not a picture")}) {
        TPrecarga precarga(sinLectores.path(), datos);
        EXPECT_TRUE(precarga.presentacion().isNull());
    }
}
