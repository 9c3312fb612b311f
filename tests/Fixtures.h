// Small data files and tables for the core tests.
#pragma once

#include "data/Conversiones.h"
#include "data/UnitLista.h"

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace fixtures {

// The data file's line for fields c[1..kColumnas] (c[0] is unused): each ends with a TAB.
inline std::string unirCampos(const std::vector<std::string>& c) {
    std::string linea;
    for (int k = 1; k <= crisolan::kColumnas; ++k)
        linea += c[static_cast<std::size_t>(k)] + '\t';
    return linea;
}

// A line of 53 TAB-terminated fields for element n; `cambios` replaces columns (1-based).
inline std::string lineaElemento(int n, const std::map<int, std::string>& cambios = {}) {
    std::vector<std::string> c(crisolan::kColumnas + 1);
    for (int k = 1; k <= crisolan::kColumnas; ++k)
        c[k] = "x" + std::to_string(k);
    c[1] = std::to_string(n);
    c[2] = "Name" + std::to_string(n);
    c[3] = "S" + std::to_string(n);
    c[12] = "0";
    c[13] = "0";
    c[16] = std::to_string(n) + ".5";
    c[25] = "1s1";
    for (const auto& [k, v] : cambios)
        c[k] = v;
    return unirCampos(c);
}

inline void escribir(const std::string& nombre, const std::string& contenido) {
    std::ofstream f(nombre, std::ios::binary | std::ios::trunc);
    f << contenido;
}

// A well-formed file of `lineas` element lines (1..lineas) with CR LF ends.
inline std::string archivoCompleto(int lineas = crisolan::TipoLista::kElementos) {
    std::string s;
    for (int n = 1; n <= lineas; ++n)
        s += lineaElemento(n) + "\r\n";
    return s;
}

// The 17 measured properties that the finder sorts, lists and plots, with their sorts.
using namespace crisolan;

struct Medida {
    const char* nombre;
    RutinaOrden rutina;
    std::string TElemento::*campo;
};

inline const Medida kMedidas[] = {
    {"PtoFusion", QsortPtoFusion, &TElemento::PtoFusion},
    {"PtoEbull", QsortPtoEbull, &TElemento::PtoEbull},
    {"Electroneg", QsortElectroneg, &TElemento::Electroneg},
    {"Densidad", QsortDensidad, &TElemento::Densidad},
    {"EI1", QsortEI1, &TElemento::EI1},
    {"EI2", QsortEI2, &TElemento::EI2},
    {"EI3", QsortEI3, &TElemento::EI3},
    {"Ratomico", QsortRatomico, &TElemento::Ratomico},
    {"RCovalente", QsortRcovalente, &TElemento::RCovalente},
    {"Volumen", QsortVolumen, &TElemento::Volumen},
    {"CEspecific", QsortCEspecific, &TElemento::CEspecific},
    {"CVaporiza", QsortCVaporiza, &TElemento::CVaporiza},
    {"CFusion", QsortCFusion, &TElemento::CFusion},
    {"CElectrica", QsortCElectrica, &TElemento::CElectrica},
    {"CTermica", QsortCTermica, &TElemento::CTermica},
    {"CExpansion", QsortCExpansion, &TElemento::CExpansion},
    {"ModElas", QsortModElas, &TElemento::ModElas},
};

// Runs each test of a suite under both decimal separators.
class ConSeparador : public testing::TestWithParam<char> {
protected:
    void SetUp() override { crisolan::fijarSeparadorDecimal(GetParam()); }
    void TearDown() override { crisolan::fijarSeparadorDecimal('.'); }
    // A number text written with the point, as in the data file, in the current separator.
    static std::string loc(std::string s) {
        for (char& ch : s)
            if (ch == '.')
                ch = GetParam();
        return s;
    }
};

inline std::string nombreSeparador(const testing::TestParamInfo<char>& i) {
    return i.param == '.' ? "punto" : "coma";
}

} // namespace fixtures
