// SPDX-License-Identifier: GPL-3.0-or-later
// The window module's one entry, loaded by the program when it opens its window.
#include "generado/Modulos.h"
#include "ui/ventana/Ventana.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT int CRISOLAN_ENTRADA_VENTANA(int* argc, char** argv,
                                                      const char* archivoDatos) {
    return crisolan::abrirVentana(*argc, argv, archivoDatos);
}
