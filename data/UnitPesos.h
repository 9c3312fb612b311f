// SPDX-License-Identifier: GPL-3.0-or-later
// Operations that reduce a stored value text to something the number conversion reads.
// None of them fails.
#pragma once

#include "data/ValorMedido.h"

#include <string>

namespace crisolan {

// Every '(' and ')' removed, in place.
void quitarParantesis(std::string& texto);

// The same, returned as a new text.
std::string quitarParentesisFuncion(std::string texto);

// What the sorts store back for a value nobody has measured ("--"), and where such a value
// sorts: below every measured one. The record's value (ValorMedido) says it has none.
inline constexpr const char* kClaveSinValor = "-999999";
inline constexpr double kOrdenSinValor = -999999;

// In place: "--" (blanks and control characters around it ignored) becomes kClaveSinValor;
// otherwise the text becomes its first run of digits, minus signs and the process's
// decimal separator, or the empty text when it has none.
void quitarGrados(std::string& texto);

// The weight shown beside the symbol: parentheses removed, read as a number, rounded to
// three decimals (an exact half to the even neighbour) and written in general format.
// Throws EConvertError when the text without parentheses is not a number.
std::string pesoRedondeado(const std::string& peso);

// True for the text of a value nobody has measured: "--", blanks and control characters
// around it ignored.
bool sinValor(const std::string& texto);

// The rounded weight as the window shows it; an element without a weight shows "--".
std::string pesoMostrado(const std::string& peso);

// In place, as the sorts store a key back: quitarGrados, or for the weight "--" (exactly,
// no blanks) to kClaveSinValor and then every parenthesis removed.
void limpiarValor(std::string& texto, Limpieza limpieza);

// What the text says as a number, cleaned as above and read with the process's decimal
// separator: "--" (for the weight exactly "--") is no value. Never fails.
ValorMedido leerValor(const std::string& texto, Limpieza limpieza);

} // namespace crisolan
