// The window tests share one application object, drawn offscreen unless a display is asked for.
#include "CarpetaPropia.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    const fixtures::CarpetaPropia carpeta;
    return RUN_ALL_TESTS();
}
