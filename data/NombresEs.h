// SPDX-License-Identifier: GPL-3.0-or-later
// The Spanish alphabetical order to list the elements' names in (the names themselves are
// those of the Spanish texts file, NombresIdioma.h). All texts here are UTF-8.
#pragma once

#include <string_view>

namespace crisolan {

// Spanish alphabetical order, as a dictionary sorts: letters first, accents only between
// words that are otherwise the same (unaccented first), then lower case before upper case;
// ñ is a letter of its own after n. Negative when `a` sorts before `b`, 0 when they are the
// same text, positive after.
int compararEspanol(std::string_view a, std::string_view b);

} // namespace crisolan
