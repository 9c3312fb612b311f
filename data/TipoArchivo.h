// SPDX-License-Identifier: GPL-3.0-or-later
// What a path names, as the system tells without opening it. Saving makes a new file and
// renames it over the old one: that is sound for a regular file, while over a device, a FIFO
// or a socket it would destroy the node (a link to /dev/full replaced /dev/full itself), and
// opening a FIFO to look inside would wait for a writer.
#pragma once

#include <string>

namespace crisolan {

enum class TipoArchivo {
    Ninguno, // nothing there, or nothing the system will tell about
    Regular,
    Carpeta,
    DispositivoCaracteres,
    DispositivoBloques,
    Fifo,
    Socket,
    Otro,
};

// The kind of `ruta` after following its links (a dangling link names nothing).
TipoArchivo tipoArchivo(const std::string& ruta);

// Whether a file may be written at `ruta` by replacing what is there: nothing yet, or a
// regular file.
inline bool sePuedeReemplazar(TipoArchivo tipo) {
    return tipo == TipoArchivo::Ninguno || tipo == TipoArchivo::Regular;
}

} // namespace crisolan
