// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of a molar mass result: the command line's answer, the clipboard's
// tab-separated copy, and the numbers as both show them.
#pragma once

#include "chemistry/Formula.h"

#include "data/Traducible.h"

#include <array>
#include <string>
#include <string_view>

namespace crisolan {

// Fixed notation with the given number of decimals and the process's decimal separator.
std::string conDecimales(double valor, int decimales);

// The three numbers of a row and the molar mass, as every view of a result writes them.
std::string textoMasa(double gramosPorMol);     // 3 decimals
std::string textoPorcentaje(double porcentaje); // 2 decimals

// The note a result carries when an element's weight is a mass number; its translations are
// in the context "TextoFormula".
inline constexpr const char* kNotaSinPesoEstandar =
    QT_TRANSLATE_NOOP("TextoFormula", "contains elements without a standard atomic weight");

// The headings of a composition's columns, for the terminal's table, the clipboard's copy
// (in English there) and the window's table alike; translated in the context "TextoFormula".
inline constexpr std::array<const char*, 4> kCabecerasComposicion = {
    QT_TRANSLATE_NOOP("TextoFormula", "Element"), QT_TRANSLATE_NOOP("TextoFormula", "Count"),
    QT_TRANSLATE_NOOP("TextoFormula", "Mass (g/mol)"),
    QT_TRANSLATE_NOOP("TextoFormula", "Percent")};

// The formula, a caret under the error's position (when it has one) and the message, each
// on a line of its own.
std::string textoError(std::string_view formula, const ErrorFormula& error);

// The formula on a line, tabs as blanks, and a caret under its character at `posicion`
// (1-based) on the next, each line ended; "" for position 0 (the formula as a whole).
std::string marcaError(std::string_view formula, std::size_t posicion);

// A formula that begins with a number written against a symbol reads as that many formula
// units: "13CO2" is 13 CO2. Where that number is the mass number of a nuclide of the element
// (the table's nuclide masses know it), the user likely meant the nuclide: the formula
// written so ("[13C]O2"); "" otherwise. Hydrogen is left out: its nuclides have symbols of
// their own (D, T), and "2H2O" is two waters.
std::string nuclidoQuizas(std::string_view formula, const TablaMasas& tabla);

// A valid result as a table aligned in columns for a terminal.
std::string textoComposicion(std::string_view formula, const Composicion& c,
                             const TablaMasas& tabla);

// A valid result as tab-separated lines, for pasting into a spreadsheet.
std::string textoPortapapeles(std::string_view formula, const Composicion& c,
                              const TablaMasas& tabla);

// What `crisolan --mass FORMULA` prints and returns: the table and 0, or the error and 1 (the
// message on a first line that starts "crisolan: ", then the formula with a caret under the
// place).
struct RespuestaMasa {
    std::string texto;
    int codigo = 0;
};
RespuestaMasa respuestaMasa(std::string_view formula, const TablaMasas& tabla);

} // namespace crisolan
