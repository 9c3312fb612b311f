// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/comun/TextoError.h"

#include "data/Conversiones.h"
#include "ui/comun/Traducciones.h"

#include <string>

namespace crisolan {

namespace {

QString desdeAnsiError(const std::string& texto) {
    return QString::fromStdU16String(ansiAUtf16(texto));
}

} // namespace

QString textoDeError(const QString& mensaje) {
    if (!mensaje.isEmpty() && mensaje.back() > QLatin1Char('.'))
        return mensaje + QLatin1Char('.');
    return mensaje;
}

QString textoDeError(const std::exception& e) {
    // The core's messages are shown in the user's language; any other failure's text is a
    // single-byte text in the data file's code page, as the core's are in English.
    const auto* conMensaje = dynamic_cast<const ErrorMensaje*>(&e);
    const QString texto =
        conMensaje ? QString::fromStdString(traducido(conMensaje->mensaje(), plantillaTraducida))
                   : desdeAnsiError(e.what());
    // A failure may quote a whole field of a damaged file, megabytes long, which no box can
    // lay out: such a text keeps its two ends, which say what failed and how.
    constexpr qsizetype kCabeza = 200, kCola = 150;
    if (texto.size() <= kCabeza + kCola + 50)
        return textoDeError(texto);
    return textoDeError(texto.left(kCabeza) + QStringLiteral(" \u2026 ") + texto.right(kCola));
}

} // namespace crisolan
