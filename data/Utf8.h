// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8, the encoding of the terminal and of the files the program writes, to and from the
// data file's Windows-1252 texts and the wide texts of the record.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace crisolan {

std::string utf16AUtf8(std::u16string_view texto);
std::string ansiAUtf8(std::string_view texto);

// Malformed sequences become U+FFFD; characters outside Windows-1252 become '?'.
std::u16string utf8AUtf16(std::string_view texto);
std::string utf8AAnsi(std::string_view texto);

// The character that starts at byte `i` of `texto` (i < size) and its length in bytes; U+FFFD
// and 1 for a byte that starts no well-formed sequence (overlong forms, surrogates and values
// past U+10FFFF included).
std::pair<char32_t, std::size_t> caracterUtf8(std::string_view texto, std::size_t i);
// Appends code point `c` to `r` in UTF-8.
void anadirUtf8(std::string& r, char32_t c);

// The columns a terminal gives the text: two for each East Asian wide or full-width
// character (the CJK ideographs, kana, Hangul, full-width forms), one for every other.
std::size_t columnasTerminal(std::string_view texto);

// Where the first sequence that is no UTF-8 character begins (overlong forms and surrogates
// included), or npos when the whole text is UTF-8.
std::size_t primerErrorUtf8(std::string_view texto);

} // namespace crisolan
