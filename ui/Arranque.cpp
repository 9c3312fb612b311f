#include "Arranque.h"

#include "Informe.h"
#include "PaginaInicio.h"
#include "Precarga.h"
#include "Texto.h"
#include "VMadre.h"
#include "VPresentacion.h"
#include "data/Conversiones.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <cstdio>
#include <cstring>
#include <memory>

namespace crisolan {

namespace {

const char* const kAyuda = "Usage: crisolan [--help] [--version]\n"
                           "\n"
                           "Crisolan, a periodic table of the chemical elements.\n"
                           "It reads the element data file crisolan.dat from the current folder.\n"
                           "\n"
                           "  --help     show this text and exit\n"
                           "  --version  show the version and exit\n";

} // namespace

int ejecutarPrograma(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kAyuda, stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("%s\n", kTituloAplicacion);
            return 0;
        }
        std::fprintf(stderr, "crisolan: unknown option '%s'\n\n%s", argv[i], kAyuda);
        return 2;
    }

    const TPrecarga precarga(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                             QStringLiteral("/imageformats"));
    QApplication app(argc, argv);
    QApplication::setApplicationName("Crisolan");
    // Desktops match the window to its menu entry by this name (the Wayland app id).
    QApplication::setDesktopFileName(QStringLiteral(CRISOLAN_ENTRADA_ESCRITORIO));
    QApplication::setApplicationDisplayName(QString());
    QApplication::setWindowIcon(QIcon(":/ui/resources/crisolan.png"));
    sustituirFuentes();
    // Numbers are read and written with the user's decimal separator.
    const QString punto = QLocale::system().decimalPoint();
    fijarSeparadorDecimal(punto.size() == 1 && punto[0].unicode() < 0x80
                              ? static_cast<char>(punto[0].unicode())
                              : '.');

    auto presentacion = std::make_unique<TPresentacion>();
    presentacion->show();
    // Painted now, before the main window's loading keeps the event loop busy.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    presentacion->repaint();

    TMadre madre;
    presentacion->hide();
    presentacion.reset();
    madre.show();
    return QApplication::exec();
}

} // namespace crisolan
