// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8, the encoding of the terminal and of the files the program writes, to and from the
// data file's Windows-1252 texts and the wide texts of the record.
#pragma once

#include <string>
#include <string_view>

namespace crisolan {

std::string utf16AUtf8(std::u16string_view texto);
std::string ansiAUtf8(std::string_view texto);

// Malformed sequences become U+FFFD; characters outside Windows-1252 become '?'.
std::u16string utf8AUtf16(std::string_view texto);
std::string utf8AAnsi(std::string_view texto);

// Where the first sequence that is no UTF-8 character begins (overlong forms and surrogates
// included), or npos when the whole text is UTF-8.
std::size_t primerErrorUtf8(std::string_view texto);

} // namespace crisolan
