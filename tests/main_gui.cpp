// The window tests share one application object, drawn offscreen unless a display is asked for.
#include "CarpetaPropia.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    const fixtures::CarpetaPropia carpeta;
    // The tests never read or write the user's own settings: theirs live in the test's folder.
    QStandardPaths::setTestModeEnabled(true);
    const QString ajustes = QDir::currentPath() + QStringLiteral("/ajustes");
    for (const auto formato : {QSettings::NativeFormat, QSettings::IniFormat}) {
        QSettings::setPath(formato, QSettings::UserScope, ajustes);
        QSettings::setPath(formato, QSettings::SystemScope, ajustes + QStringLiteral("/sistema"));
    }
    return RUN_ALL_TESTS();
}
