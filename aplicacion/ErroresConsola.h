// SPDX-License-Identifier: GPL-3.0-or-later
// How the terminal's commands tell a failure: one line, prefixed with the program's name,
// that names the data file and says what is wrong with it, with nothing in it that a
// terminal would take for a control sequence.
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace crisolan {

// `texto` (UTF-8) with every control character (C0, DEL and C1) shown as an escape: "\t",
// "\n", "\r", "\e" and "\xHH" for bytes, "\u0085" for a C1 character; a byte of invalid
// UTF-8 (a file name in another encoding) is "\xHH" too. A backslash stays as it is; so does
// everything else, so that escaping twice changes nothing. With `guardarSaltos`, "\n" stays
// a line break.
std::string escaparControles(std::string_view texto, bool guardarSaltos = false);

// A text from outside (an argument, a file's name or field) as a message quotes it: escaped,
// and when longer than a line, cut in its middle at a character, keeping its two ends.
std::string citaSegura(std::string_view texto);

// Why reading the data file `archivo` failed, as the terminal shows it after "crisolan: ":
// "FILE: No such file or directory" (the system's reason), "FILE: line 3, field 16: '1,008'
// is not a valid floating point value", "FILE: Line 40 of the data file is missing: ...".
// A failure that names its own file (ArchivoDelError) is told with that file's name, not
// `archivo`'s. A quoted text longer than a line keeps its two ends.
std::string textoErrorDatos(const std::string& archivo, const std::exception& e);

// Where in `archivo` that failure is: "FILE: line 3, field 16" for a field that does not
// convert, the file alone for any other failure. The error box gives it beside the failure's
// own text.
std::string lugarErrorDatos(const std::string& archivo, const std::exception& e);

} // namespace crisolan
