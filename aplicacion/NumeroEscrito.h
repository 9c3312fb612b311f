// SPDX-License-Identifier: GPL-3.0-or-later
// A number as a user types it into a field: with a decimal point or a decimal comma, whatever
// the locale, and an optional exponent. A field built on the toolkit's own checks drops a
// character it does not expect as it is typed, so "298,15" became 2981 and "1e9" 19; this
// reads the whole text or tells that it cannot.
#pragma once

#include <string_view>

namespace crisolan {

enum class EstadoNumero {
    Completo,   // a number: `valor` holds it, brought into the range
    Incompleto, // a beginning of one ("", "-", "2e"): typing may go on
    Invalido,   // no number, however it goes on ("1.2.3", "abc", "1,5.3")
};

struct NumeroEscrito {
    EstadoNumero estado = EstadoNumero::Incompleto;
    double valor = 0;
    bool fueraDeRango = false; // the number was outside [minimo, maximo] and was brought in
};

// Reads `texto`: blanks around it, a sign, digits with at most one decimal mark ('.' or ','),
// then an optional exponent ("e" or "E", a sign, digits). A number outside the range gives
// the nearest end of it; never fewer digits than typed.
NumeroEscrito leerNumeroEscrito(std::string_view texto, double minimo, double maximo);

} // namespace crisolan
