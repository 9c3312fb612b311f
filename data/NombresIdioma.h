// SPDX-License-Identifier: GPL-3.0-or-later
// The elements' names in the language spoken, as that language's schools write them, with
// the other spellings its readers type. They come from the language's texts file (its
// columns Nombre and OtrosNombres, TextosIdioma.h), read once when the language is chosen;
// in English, the data file's own names are the only ones. All texts here are UTF-8.
#pragma once

#include "data/UnitLista.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace crisolan {

// Element z's names are entry z - 1; an empty name is one the language does not give.
struct NombresIdioma {
    std::array<std::string, TipoLista::kElementos> nombre;
    std::array<std::vector<std::string>, TipoLista::kElementos> otros;
};

// The names of the language spoken: none until fijarNombresHablados is called.
const NombresIdioma& nombresHablados();
void fijarNombresHablados(NombresIdioma nombres);

// Element z's name in the language spoken ("Eisen"), capitalised as lists write it; empty
// when the language gives none, in English, and outside 1..118.
const std::string& nombreHablado(int z);

// The atomic number of the element `texto` names among `nombres`, by its name or another
// spelling, compared as plegarNombre folds them ("NIQUEL" finds níquel); 0 when none does.
int buscarEnNombres(const NombresIdioma& nombres, std::string_view texto);
// The same among the names of the language spoken.
int buscarNombreHablado(std::string_view texto);

// A name as a lookup compares it: blanks around it dropped, letters in lower case (Latin,
// Greek and Cyrillic), the accented letters of Latin-1 as their base letter (ñ as n), ß as
// "ss" and Cyrillic ё as е, since readers type those plain; other characters as they are.
std::string plegarNombre(std::string_view texto);

} // namespace crisolan
