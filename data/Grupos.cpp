// SPDX-License-Identifier: GPL-3.0-or-later
#include "Grupos.h"

#include <array>

namespace crisolan {

namespace {

// Turns a group number into its column caption under either numbering, and joins neighbouring
// groups with the same caption into one word. rotulosGrupos builds on rotuloGrupo, while the two
// key functions turn a numbering into its settings text and back. The table below is indexed by
// group minus one, so groups 8, 9 and 10 give "VIII".
constexpr std::array<const char*, 18> kClasica = {"IA",   "IIA",  "IIIB", "IVB",  "VB",   "VIB",
                                                  "VIIB", "VIII", "VIII", "VIII", "IB",   "IIB",
                                                  "IIIA", "IVA",  "VA",   "VIA",  "VIIA", "VIIIA"};

} // namespace

std::string rotuloGrupo(NumeracionGrupos numeracion, int grupo) {
    if (grupo < 1 || grupo > 18)
        return {};
    if (numeracion == NumeracionGrupos::Iupac)
        return std::to_string(grupo);
    return kClasica[static_cast<std::size_t>(grupo - 1)];
}

std::vector<PalabraGrupos> rotulosGrupos(NumeracionGrupos numeracion, int desde, int hasta) {
    std::vector<PalabraGrupos> palabras;
    for (int g = desde; g <= hasta; ++g) {
        std::string rotulo = rotuloGrupo(numeracion, g);
        if (rotulo.empty())
            continue;
        // The comparison is with the last word alone: classic groups 7 to 11 give VIIB, VIII with
        // {8, 9, 10}, then IB.
        if (!palabras.empty() && palabras.back().texto == rotulo)
            palabras.back().grupos.push_back(g);
        else
            palabras.push_back({std::move(rotulo), {g}});
    }
    return palabras;
}

const char* claveNumeracion(NumeracionGrupos numeracion) {
    return numeracion == NumeracionGrupos::Iupac ? "iupac" : "classic";
}

NumeracionGrupos numeracionDeClave(const std::string& clave) {
    return clave == "iupac" ? NumeracionGrupos::Iupac : NumeracionGrupos::Clasica;
}

} // namespace crisolan
