// SPDX-License-Identifier: GPL-3.0-or-later
#include "TipoArchivo.h"

#include <sys/stat.h>

namespace crisolan {

TipoArchivo tipoArchivo(const std::string& ruta) {
    struct stat datos {};
    // stat, not lstat: what counts is what a write through the name would reach.
    if (ruta.empty() || ::stat(ruta.c_str(), &datos) != 0)
        return TipoArchivo::Ninguno;
    const mode_t modo = datos.st_mode;
    if (S_ISREG(modo))
        return TipoArchivo::Regular;
    if (S_ISDIR(modo))
        return TipoArchivo::Carpeta;
    if (S_ISCHR(modo))
        return TipoArchivo::DispositivoCaracteres;
    if (S_ISBLK(modo))
        return TipoArchivo::DispositivoBloques;
    if (S_ISFIFO(modo))
        return TipoArchivo::Fifo;
    if (S_ISSOCK(modo))
        return TipoArchivo::Socket;
    return TipoArchivo::Otro;
}

} // namespace crisolan
