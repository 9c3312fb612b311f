// SPDX-License-Identifier: GPL-3.0-or-later
// The commands that answer on the terminal without opening the window. Each is one entry of
// kOrdenes: the program's command line offers every entry as an option and runs the one given.
#pragma once

#include "data/Traducible.h"

#include <array>
#include <ostream>
#include <string>

namespace crisolan {

// The data file read when none is named.
inline constexpr const char* kArchivoDatos = "crisolan.dat";

struct ContextoOrden {
    std::string archivoDatos; // the file to read the elements from
    std::string valor;        // the option's value (UTF-8); empty for an option without one
    std::ostream& salida;
    std::ostream& errores;
    std::string idioma = "en"; // the language the answer is given in
};

struct OrdenConsola {
    const char* opcion; // the long option's name, without "--"
    // The value's name in the help text; nullptr: takes no value. Both texts are English,
    // translated in the context "Ordenes" where they are shown.
    const char* nombreValor;
    const char* ayuda;
    // The exit status: 0 done, 1 a wrong value (told on `errores`). A data file that cannot
    // be read throws what the reader throws, for the caller to report as the window does.
    int (*ejecutar)(const ContextoOrden& contexto);
    // It writes data for other programs (CSV), which is the same whatever the user's locale:
    // English headers and a decimal point. The others write numbers as the window shows them.
    bool paraProgramas = false;
};

int ordenElemento(const ContextoOrden& contexto);
int ordenRanking(const ContextoOrden& contexto);
int ordenListarPropiedades(const ContextoOrden& contexto);
int ordenMasa(const ContextoOrden& contexto);
int ordenIsotopos(const ContextoOrden& contexto);

// Runs `orden`. A data file that cannot be read is told on `errores` as one line that names
// it (textoErrorDatos) and gives exit status 1; other failures pass to the caller. What the
// command writes reaches `salida` and `errores` with its control characters escaped, line
// breaks kept (escaparControles).
int ejecutarOrden(const OrdenConsola& orden, const ContextoOrden& contexto);

inline constexpr std::array<OrdenConsola, 5> kOrdenes = {{
    {"element", QT_TRANSLATE_NOOP("Ordenes", "X"),
     QT_TRANSLATE_NOOP("Ordenes",
                       "Print every property of one element, X being its atomic number, symbol "
                       "or name."),
     ordenElemento, false},
    {"rank", QT_TRANSLATE_NOOP("Ordenes", "PROPERTY"),
     QT_TRANSLATE_NOOP("Ordenes",
                       "Print the finder's ranking by PROPERTY as CSV (see --list-properties)."),
     ordenRanking, true},
    {"list-properties", nullptr,
     QT_TRANSLATE_NOOP("Ordenes",
                       "Print the names of the properties --rank takes, the finder's first."),
     ordenListarPropiedades, false},
    {"mass", QT_TRANSLATE_NOOP("Ordenes", "FORMULA"),
     QT_TRANSLATE_NOOP("Ordenes", "Print the molar mass of FORMULA (for example \"CuSO4*5H2O\") "
                                  "and its composition."),
     ordenMasa, false},
    {"isotopes", QT_TRANSLATE_NOOP("Ordenes", "X"),
     QT_TRANSLATE_NOOP("Ordenes", "Print the nuclides of element X (atomic number, symbol or "
                                  "name) as CSV, read from crisolan-isotopes.dat beside the data "
                                  "file."),
     ordenIsotopos, true},
}};

} // namespace crisolan
