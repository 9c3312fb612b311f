// SPDX-License-Identifier: GPL-3.0-or-later
// The window tests share one application object, drawn offscreen unless a display is asked for.
#include "CarpetaPropia.h"
#include "ui/base/Informe.h"
#include "ui/zoom/EstiloZoom.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

// An error box is modal: one that nobody closes would hold the run forever. Until a test
// puts a recorder of its own in place, an error fails the test instead of opening a box.
class SinCajasDeError : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        crisolan::fijarInformador([](const QString& texto) {
            ADD_FAILURE() << "unexpected error box: " << texto.toStdString();
        });
    }
};

} // namespace

int main(int argc, char** argv) {
#ifdef CRISOLAN_PANTALLAS
    // The screens of a classroom's projector, drawn offscreen.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" CRISOLAN_PANTALLAS);
#else
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new SinCajasDeError);
    QApplication app(argc, argv);
    crisolan::instalarEstiloZoom();
    // The tests never read or write the user's own settings: each test's live in its folder.
    QStandardPaths::setTestModeEnabled(true);
    testing::UnitTest::GetInstance()->listeners().Append(new fixtures::CarpetaPorPrueba([] {
        const QString ajustes = QDir::currentPath() + QStringLiteral("/ajustes");
        for (const auto formato : {QSettings::NativeFormat, QSettings::IniFormat}) {
            QSettings::setPath(formato, QSettings::UserScope, ajustes);
            QSettings::setPath(formato, QSettings::SystemScope,
                               ajustes + QStringLiteral("/sistema"));
        }
    }));
    return RUN_ALL_TESTS();
}
