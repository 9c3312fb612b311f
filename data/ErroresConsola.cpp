// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/ErroresConsola.h"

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

std::string escaparControles(std::string_view texto) {
    std::string r;
    r.reserve(texto.size());
    char hex[8];
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const auto c = static_cast<unsigned char>(texto[i]);
        const auto siguiente = i + 1 < texto.size() ? static_cast<unsigned char>(texto[i + 1]) : 0u;
        if (c == '\t') {
            r += "\\t";
        } else if (c == '\n') {
            r += "\\n";
        } else if (c == '\r') {
            r += "\\r";
        } else if (c == 0x1b) {
            r += "\\e";
        } else if (c < 0x20 || c == 0x7f) {
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            r += hex;
        } else if (c == 0xc2 && siguiente >= 0x80 && siguiente <= 0x9f) {
            // U+0080 to U+009F, the C1 controls, in their two-byte UTF-8 form.
            std::snprintf(hex, sizeof hex, "\\u%04X", siguiente);
            r += hex;
            ++i;
        } else {
            r += static_cast<char>(c);
        }
    }
    return r;
}

std::string textoErrorDatos(const std::string& archivo, const std::exception& e) {
    const auto* conMensaje = dynamic_cast<const ErrorMensaje*>(&e);
    const std::string propio = conMensaje ? traducido(conMensaje->mensaje()) : ansiAUtf8(e.what());
    // A failure that knows its file names it: the nuclide file's, say, not the data file.
    const auto* deArchivo = dynamic_cast<const ArchivoDelError*>(&e);
    const std::string& culpable =
        deArchivo && !deArchivo->archivo().empty() ? deArchivo->archivo() : archivo;
    std::string motivo;
    const auto* io = dynamic_cast<const EInOutError*>(&e);
    if (io && io->codigo() != 0) {
        // The C library's reason, in the language of the user's locale.
        motivo = std::strerror(io->codigo());
    } else if (const auto* campo = dynamic_cast<const ECampoDatos*>(&e)) {
        motivo = traducido(Mensaje(CRISOLAN_PLANTILLA("ErroresConsola", "line %1, field %2: %3"),
                                   {std::to_string(campo->linea()), std::to_string(campo->campo()),
                                    Mensaje::utf8(acortado(propio))}));
    } else if (deArchivo && deArchivo->nombrado()) {
        // The message begins with the file's name already.
        return escaparControles(acortado(propio));
    } else {
        motivo = acortado(propio);
    }
    return escaparControles(culpable) + ": " + escaparControles(motivo);
}

} // namespace crisolan
