// SPDX-License-Identifier: GPL-3.0-or-later
// The element names of a language as the process's own for one test: read from that
// language's texts file beside the real data file, and English again when the test ends.
#pragma once

#include "data/Idioma.h"
#include "data/NombresIdioma.h"
#include "data/TextosIdioma.h"

#include <string>
#include <vector>

namespace fixtures {

inline crisolan::NombresIdioma nombresDe(const std::string& idioma) {
    return crisolan::leerArchivoIdioma(crisolan::archivoIdioma(CRISOLAN_DAT_PATH, idioma)).nombres;
}

// The languages the build speaks but English, each with its texts file: the parameters of the
// tests every language passes.
inline std::vector<std::string> idiomasTraducidos() {
    std::vector<std::string> r;
    for (const char* codigo : crisolan::kIdiomasDisponibles)
        if (std::string(codigo) != crisolan::kIdiomaOriginal)
            r.emplace_back(codigo);
    return r;
}

struct HablandoIdioma {
    explicit HablandoIdioma(const std::string& idioma) {
        crisolan::fijarNombresHablados(nombresDe(idioma));
    }
    ~HablandoIdioma() { crisolan::fijarNombresHablados({}); }
    HablandoIdioma(const HablandoIdioma&) = delete;
    HablandoIdioma& operator=(const HablandoIdioma&) = delete;
};

} // namespace fixtures
