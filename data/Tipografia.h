// SPDX-License-Identifier: GPL-3.0-or-later
// Running text as it reads best on screen: a figure stays on the line of its unit.
#pragma once

#include <string>
#include <string_view>

namespace crisolan {

// The text with a no-break space (U+00A0) for each space between a figure and the unit or
// the word of quantity after it ("1538 °C", "7.87 g/cm3", "4.5 billion years",
// "1600 años"), so that a wrapped line never leaves the figure at its end and the unit on
// the next. Other spaces stay as they are.
std::u16string unirCifrasYUnidades(std::u16string_view texto);

} // namespace crisolan
