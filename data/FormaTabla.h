// SPDX-License-Identifier: GPL-3.0-or-later
// The two shapes the periodic table is drawn in: the classic 18 columns, with the lanthanides
// and actinides in two rows set apart below the seven periods, and the long 32 columns, with
// those rows inline between groups 2 and 3. Everything that places a tile asks here.
#pragma once

#include "aplicacion/Geometria.h"
#include "data/Disposicion.h"

#include <optional>
#include <string>

namespace crisolan {

enum class FormaTabla { Clasica, Larga };

// The columns the f-block adds between groups 2 and 3 in the long table.
constexpr int kColumnasBloqueF = 14;
// The tiles' pitch in the table panel as designed (100 %).
constexpr int kPasoFicha = 24;

// Where element z stands in the table of shape `forma`, both counted from 1; {0, 0} for a
// number that is no element.
Lugar lugarEnForma(FormaTabla forma, int z);

// The tile of element z in the table panel as designed (100 %): kPasoFicha apart, tiles 25
// pixels square so that neighbours share an edge. Empty for a number that is no element.
Rectangulo fichaEnForma(FormaTabla forma, int z);

// How far right a caption over groups 3 to 18 stands in `forma` compared with the classic
// table, as designed.
int desplazamientoGrupos(FormaTabla forma);

// The name the shape is remembered under ("Classic", "Long"), and the shape a name gives.
std::string nombreForma(FormaTabla forma);
std::optional<FormaTabla> formaDeNombre(const std::string& nombre);

} // namespace crisolan
