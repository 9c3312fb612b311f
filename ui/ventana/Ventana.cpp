// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ventana/Ventana.h"

#include "data/Idioma.h"
#include "data/Isotopos.h"
#include "ui/base/AjustesUsuario.h"
#include "ui/base/IdiomaVentana.h"
#include "ui/base/Texto.h"
#include "ui/comun/Separador.h"
#include "ui/ventana/Precarga.h"
#include "ui/ventana/VMadre.h"
#include "ui/ventana/VPresentacion.h"
#include "ui/zoom/EstiloZoom.h"
#include "ui/zoom/ZoomVentana.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QResource>
#include <memory>

namespace crisolan {

int abrirVentana(int& argc, char** argv, const std::string& archivoDatos) {
    // The language first: the splash has words on it.
    const std::string idioma = idiomaElegido(TAjustesUsuario().idioma().toStdString());
    // The splash picture is decoded on the second core while this one connects to the display.
    TPrecarga precarga(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                           QStringLiteral("/imageformats"),
                       QResource(dibujoConPalabras("splash", idioma)).uncompressedData());
    QApplication app(argc, argv);
    QApplication::setApplicationName("Crisolan");
    // Desktops match the window to its menu entry by this name (the Wayland app id).
    QApplication::setDesktopFileName(QStringLiteral(CRISOLAN_ENTRADA_ESCRITORIO));
    instalarEstiloZoom();
    QApplication::setApplicationDisplayName(QString());
    // Before the first widget: every text is translated as it is made.
    hablar(idioma);
    TMadre::fijarArchivoDatos(archivoDatos);
    fijarArchivoIsotopos(archivoIsotopos(archivoDatos));
    sustituirFuentes();
    fijarSeparadorDelSistema();

    auto presentacion = std::make_unique<TPresentacion>(precarga.presentacion());
    presentacion->show();
    // Painted now, before the main window's loading keeps the event loop busy.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    presentacion->repaint();
    // The program's icon, for the main window and the boxes it opens: read once the splash is
    // up, which needs none.
    QApplication::setWindowIcon(QIcon(":/ui/resources/crisolan.png"));

    TMadre madre;
    zoomDe(&madre)->ajustarAlArrancar();
    presentacion->hide();
    presentacion.reset();
    madre.show();
    return QApplication::exec();
}

} // namespace crisolan
