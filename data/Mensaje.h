// SPDX-License-Identifier: GPL-3.0-or-later
// The core's messages for people, translatable without Qt. A message is an English template
// with %1 to %9 where its arguments go, the context its translations are looked up in, and
// its arguments, each a text or a message of its own. Its English text is what the core's
// exceptions give as what(), as callers and scripts have always read it; the program shows
// the template in the user's language, looked up by the lookup it sets at start, with the
// same arguments.
#pragma once

#include "data/Traducible.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace crisolan {

struct Plantilla {
    const char* contexto = nullptr;
    const char* texto = nullptr;
};

// An English template and its context. lupdate collects it as it collects QT_TRANSLATE_NOOP:
// the build names this macro to it as another spelling of that one.
#define CRISOLAN_PLANTILLA(contexto, texto)                                                        \
    (::crisolan::Plantilla{contexto, QT_TRANSLATE_NOOP(contexto, texto)})

class Mensaje {
public:
    // A text shown as it is, in the data file's code page (Windows-1252), as the core's texts
    // have always been: a quoted field, a file's name, a number. Not explicit: such texts are
    // most arguments, and a plain text converts to a message wherever one is taken.
    Mensaje() = default;
    Mensaje(std::string texto) : literal_(std::move(texto)) {}
    Mensaje(const char* texto) : literal_(texto) {}
    // A template and its arguments, the first for %1; a template alone converts too.
    Mensaje(Plantilla plantilla, std::vector<Mensaje> argumentos = {})
        : plantilla_(plantilla), argumentos_(std::move(argumentos)) {}
    // A text shown as it is, in UTF-8: what the user typed, a formula.
    static Mensaje utf8(std::string texto);

    bool traducible() const { return plantilla_.texto != nullptr; }
    const Plantilla& plantilla() const { return plantilla_; }
    const std::vector<Mensaje>& argumentos() const { return argumentos_; }
    // The text of one that is not traducible, and whether it is UTF-8.
    const std::string& literal() const { return literal_; }
    bool enUtf8() const { return utf8_; }

    // In English, each text as it is given (no change of code page): what() of an exception.
    std::string texto() const;

private:
    Plantilla plantilla_;
    std::vector<Mensaje> argumentos_;
    std::string literal_;
    bool utf8_ = false;
};

// `plantilla` with each %1 to %9 replaced by that argument; a '%' followed by anything else,
// or by the number of an argument not given, stays as it is. Arguments are not searched for
// places of their own.
std::string rellenar(std::string_view plantilla, const std::vector<std::string>& argumentos);

// Looks a template up in the user's language: the translation as UTF-8, or the template
// itself when there is none.
using BuscarPlantilla = std::string (*)(const char* contexto, const char* plantilla);

// The message in UTF-8, each template looked up with `buscar`; English without it.
std::string traducido(const Mensaje& mensaje, BuscarPlantilla buscar);

// The lookup the program's messages use, set once at start (the core has no translations of
// its own); null, the default, leaves them in English.
void fijarBuscarPlantilla(BuscarPlantilla buscar);
// The message in UTF-8, through the lookup set.
std::string traducido(const Mensaje& mensaje);

// A failure told by a message: what() is its English text; mensaje() gives it for showing in
// the user's language.
class ErrorMensaje : public std::runtime_error {
public:
    explicit ErrorMensaje(Mensaje mensaje)
        : std::runtime_error(mensaje.texto()), mensaje_(std::move(mensaje)) {}
    const Mensaje& mensaje() const { return mensaje_; }

private:
    Mensaje mensaje_;
};

} // namespace crisolan
