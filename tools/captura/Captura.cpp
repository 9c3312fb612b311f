// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the main window as a first run shows it, for the picture that software centres show:
// the package build makes it from the window itself, so that it never falls behind the window.
// usage: crisolan_captura DATA_FILE PICTURE.png
// Run it with QT_QPA_PLATFORM=offscreen and XDG_CONFIG_HOME naming an empty folder, so that
// neither a display nor anyone's settings reach the picture.
#include "data/Isotopos.h"
#include "ui/base/IdiomaVentana.h"
#include "ui/base/Texto.h"
#include "ui/ventana/VMadre.h"
#include "ui/zoom/ZoomVentana.h"

#include <QApplication>
#include <QPixmap>
#include <QRect>
#include <cstdio>
#include <exception>

namespace {

// Iron: a card with a value in every row and a full isotopes page.
constexpr int kElementoRetratado = 26;

int retratar(const char* archivoDatos, const char* destino) {
    crisolan::hablar("en");
    crisolan::TMadre::fijarArchivoDatos(archivoDatos);
    crisolan::fijarArchivoIsotopos(crisolan::archivoIsotopos(archivoDatos));
    crisolan::sustituirFuentes();
    crisolan::TMadre madre;
    madre.MostrarElemento(kElementoRetratado);
    crisolan::zoomDe(&madre)->ajustarAlArrancar();
    madre.show();
    QApplication::processEvents();
    // The panels, not the empty ground that the screen's size leaves around them.
    const QWidget* cliente = madre.centralWidget();
    const QRect paneles = cliente->childrenRect().translated(cliente->pos());
    const QPixmap foto = madre.grab(QRect(QPoint(0, 0), paneles.bottomRight()));
    if (!foto.save(QString::fromLocal8Bit(destino), "PNG")) {
        std::fprintf(stderr, "crisolan_captura: cannot write %s\n", destino);
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: crisolan_captura DATA_FILE PICTURE.png\n", stderr);
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName("Crisolan");
    try {
        return retratar(argv[1], argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "crisolan_captura: %s\n", e.what());
        return 1;
    }
}
