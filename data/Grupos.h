// SPDX-License-Identifier: GPL-3.0-or-later
// The two ways of numbering the table's eighteen columns: IUPAC's 1 to 18, as schools in
// Spain and Latin America teach it, and the older CAS letters (IA to VIIIA, IIIB to IIB) that
// the table was first drawn with. Both label one column each, except the classic VIII, which
// heads three.
#pragma once

#include <string>
#include <vector>

namespace crisolan {

enum class NumeracionGrupos { Clasica, Iupac };

// The label of group `grupo` (1 to 18) in a numbering; empty outside the table.
std::string rotuloGrupo(NumeracionGrupos numeracion, int grupo);

// A caption over the groups `desde` to `hasta`: one word per label, with the groups it heads
// (consecutive groups that share a label share one word, as VIII does).
struct PalabraGrupos {
    std::string texto;
    std::vector<int> grupos;
};
std::vector<PalabraGrupos> rotulosGrupos(NumeracionGrupos numeracion, int desde, int hasta);

// The settings' name of a numbering, and back; an unknown name reads as the classic one.
const char* claveNumeracion(NumeracionGrupos numeracion);
NumeracionGrupos numeracionDeClave(const std::string& clave);

} // namespace crisolan
