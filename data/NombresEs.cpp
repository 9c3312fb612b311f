// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/NombresEs.h"

#include "data/Utf8.h"

#include <cstddef>
#include <vector>

namespace crisolan {

namespace {

// A character taken apart the way a Spanish dictionary weighs it.
struct Letra {
    char32_t base;       // the letter without accent, in lower case; other characters as they are
    char32_t acento = 0; // the accented letter in lower case, 0 when it has none
    bool mayuscula = false;
};

// The accented letters of the Latin-1 range in lower case (U+00E0 to U+00FF), each with its
// base letter; 0 where the character is no letter. ñ is its own letter, not an accented n.
constexpr char kBases[32 + 1] = "aaaaaaaceeeeiiii\0\0ooooo\0\0uuuuy\0y";

Letra letra(char32_t c) {
    Letra l{c};
    if (c >= U'A' && c <= U'Z') {
        l.base = c - U'A' + U'a';
        l.mayuscula = true;
    } else if (c >= 0xC0 && c <= 0xFF && c != 0xD7 && c != 0xDF && c != 0xF7) {
        const char32_t minuscula = c < 0xE0 ? c + 0x20 : c;
        l.mayuscula = c < 0xE0;
        if (minuscula == U'ñ') {
            l.base = U'ñ';
        } else if (kBases[minuscula - 0xE0] != '\0') {
            l.base = static_cast<unsigned char>(kBases[minuscula - 0xE0]);
            l.acento = minuscula;
        }
    }
    return l;
}

// Weight of a letter in the alphabet: ñ between n and o, every other character after the
// letters' range only if it is beyond ASCII.
char32_t peso(char32_t base) {
    if (base == U'ñ')
        return 2 * U'n' + 1;
    if (base < 0x80)
        return 2 * base;
    return 0x10000 + base;
}

std::vector<Letra> letras(std::string_view texto) {
    std::vector<Letra> r;
    for (const char16_t c : utf8AUtf16(texto))
        r.push_back(letra(c));
    return r;
}

template <typename Clave>
int compararPor(const std::vector<Letra>& a, const std::vector<Letra>& b, Clave clave) {
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        const auto x = clave(a[i]);
        const auto y = clave(b[i]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

} // namespace

int compararEspanol(std::string_view a, std::string_view b) {
    const std::vector<Letra> x = letras(a);
    const std::vector<Letra> y = letras(b);
    if (const int r = compararPor(x, y, [](const Letra& l) { return peso(l.base); }))
        return r;
    if (const int r = compararPor(x, y, [](const Letra& l) { return l.acento; }))
        return r;
    return compararPor(x, y, [](const Letra& l) { return l.mayuscula; });
}

} // namespace crisolan
