// SPDX-License-Identifier: GPL-3.0-or-later
#include "aplicacion/ErroresConsola.h"

#include "data/Conversiones.h"
#include "data/Utf8.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace crisolan {

namespace {

bool continuacion(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Where the character `n` characters from the start of a UTF-8 text begins.
std::size_t byteDelCaracter(const std::string& texto, std::size_t n) {
    std::size_t i = 0;
    for (; i < texto.size(); ++i)
        if (!continuacion(texto[i]) && n-- == 0)
            break;
    return i;
}

// A failure may quote a whole field of a damaged file: such a text (UTF-8) keeps its two
// ends, which say what failed and how. Lengths count characters, not bytes.
std::string acortado(const std::string& texto) {
    constexpr std::size_t kCabeza = 200, kCola = 150;
    const auto total = static_cast<std::size_t>(
        std::count_if(texto.begin(), texto.end(), [](char c) { return !continuacion(c); }));
    if (total <= kCabeza + kCola + 50)
        return texto;
    return texto.substr(0, byteDelCaracter(texto, kCabeza)) + " \u2026 " +
           texto.substr(byteDelCaracter(texto, total - kCola));
}

} // namespace

std::string escaparControles(std::string_view texto, bool guardarSaltos) {
    std::string r;
    r.reserve(texto.size());
    char hex[8];
    for (std::size_t i = 0; i < texto.size();) {
        const auto [c, bytes] = caracterUtf8(texto, i);
        const auto byte = static_cast<unsigned char>(texto[i]);
        if (c == '\n' && guardarSaltos) {
            r += '\n';
        } else if (c == '\t') {
            r += "\\t";
        } else if (c == '\n') {
            r += "\\n";
        } else if (c == '\r') {
            r += "\\r";
        } else if (c == 0x1b) {
            r += "\\e";
        } else if (c < 0x20 || c == 0x7f || (bytes == 1 && byte >= 0x80)) {
            // Raw bytes from 0x80 up are C1 controls to a terminal that reads 8-bit codes.
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            r += hex;
        } else if (c >= 0x80 && c <= 0x9f) {
            std::snprintf(hex, sizeof hex, "\\u%04X", static_cast<unsigned>(c));
            r += hex;
        } else {
            r.append(texto.substr(i, bytes));
        }
        i += bytes;
    }
    return r;
}

std::string citaSegura(std::string_view texto) {
    return escaparControles(acortado(std::string(texto)));
}

std::string lugarErrorDatos(const std::string& archivo, const std::exception& e) {
    std::string lugar = citaSegura(archivo);
    if (const auto* campo = dynamic_cast<const ECampoDatos*>(&e))
        lugar += ": " + escaparControles(traducido(Mensaje(
                            CRISOLAN_PLANTILLA("ErroresConsola", "line %1, field %2"),
                            {std::to_string(campo->linea()), std::to_string(campo->campo())})));
    return lugar;
}

std::string textoErrorDatos(const std::string& archivo, const std::exception& e) {
    const auto* conMensaje = dynamic_cast<const ErrorMensaje*>(&e);
    const std::string propio = conMensaje ? traducido(conMensaje->mensaje()) : ansiAUtf8(e.what());
    // A failure that knows its file names it: the nuclide file's, say, not the data file.
    const auto* deArchivo = dynamic_cast<const ArchivoDelError*>(&e);
    const std::string& culpable =
        deArchivo && !deArchivo->archivo().empty() ? deArchivo->archivo() : archivo;
    const auto* io = dynamic_cast<const EInOutError*>(&e);
    if (io && io->codigo() != 0)
        // The C library's reason, in the language of the user's locale.
        return lugarErrorDatos(culpable, e) + ": " + escaparControles(std::strerror(io->codigo()));
    if (deArchivo && deArchivo->nombrado() && !dynamic_cast<const ECampoDatos*>(&e))
        // The message begins with the file's name already.
        return escaparControles(acortado(propio));
    return lugarErrorDatos(culpable, e) + ": " + escaparControles(acortado(propio));
}

} // namespace crisolan
