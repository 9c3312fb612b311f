// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Utf8.h"

#include "data/Conversiones.h"

#include <cstdint>
#include <cstring>

namespace crisolan {

void anadirUtf8(std::string& r, char32_t c) {
    if (c < 0x80) {
        r += static_cast<char>(c);
    } else if (c < 0x800) {
        r += static_cast<char>(0xC0 | (c >> 6));
        r += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        r += static_cast<char>(0xE0 | (c >> 12));
        r += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        r += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        r += static_cast<char>(0xF0 | (c >> 18));
        r += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        r += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        r += static_cast<char>(0x80 | (c & 0x3F));
    }
}

namespace {} // namespace

std::string utf16AUtf8(std::u16string_view texto) {
    std::string r;
    r.reserve(texto.size());
    for (std::size_t i = 0; i < texto.size(); ++i) {
        char32_t c = texto[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < texto.size() && texto[i + 1] >= 0xDC00 &&
            texto[i + 1] < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (texto[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c < 0xE000) {
            c = 0xFFFD; // a lone half of a pair
        }
        anadirUtf8(r, c);
    }
    return r;
}

std::string ansiAUtf8(std::string_view texto) {
    return utf16AUtf8(ansiAUtf16(texto));
}

namespace {

// The character at texto[i] and how many bytes it takes, or 0 bytes for a malformed one.
// The high bit of each of eight bytes: none is set in eight bytes of ASCII.
constexpr std::uint64_t kAltos = 0x8080808080808080u;

std::size_t decodificar(std::string_view texto, std::size_t i, char32_t& c) {
    const auto b = static_cast<unsigned char>(texto[i]);
    const int siguen = b < 0x80                ? 0
                       : b >= 0xF0 && b < 0xF5 ? 3
                       : b >= 0xE0             ? 2
                       : b >= 0xC2             ? 1
                                               : -1;
    if (siguen < 0 || (b >= 0xF5))
        return 0;
    c = siguen == 0 ? b : b & (0x3F >> siguen);
    bool bien = i + static_cast<std::size_t>(siguen) < texto.size();
    for (int k = 1; bien && k <= siguen; ++k) {
        const auto s = static_cast<unsigned char>(texto[i + static_cast<std::size_t>(k)]);
        bien = (s & 0xC0) == 0x80;
        c = (c << 6) | (s & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    const char32_t minimo[] = {0, 0x80, 0x800, 0x10000};
    if (!bien || c < minimo[siguen] || (c >= 0xD800 && c < 0xE000) || c > 0x10FFFF)
        return 0;
    return static_cast<std::size_t>(siguen) + 1;
}

} // namespace

std::u16string utf8AUtf16(std::string_view texto) {
    // No character takes more units than bytes (four bytes give two units at most), so the
    // text is written in place, and ASCII, most of any text here, needs no decoding: a
    // language's texts file is read at start-up.
    std::u16string r(texto.size(), u'\0');
    std::size_t n = 0;
    std::size_t i = 0;
    while (i < texto.size()) {
        const auto b = static_cast<unsigned char>(texto[i]);
        if (b < 0x80) {
            r[n++] = b;
            ++i;
            continue;
        }
        char32_t c = 0;
        const std::size_t largo = decodificar(texto, i, c);
        if (largo == 0) {
            r[n++] = 0xFFFD;
            ++i;
        } else if (c < 0x10000) {
            r[n++] = static_cast<char16_t>(c);
            i += largo;
        } else {
            c -= 0x10000;
            r[n++] = static_cast<char16_t>(0xD800 + (c >> 10));
            r[n++] = static_cast<char16_t>(0xDC00 + (c & 0x3FF));
            i += largo;
        }
    }
    r.resize(n);
    return r;
}

std::size_t primerErrorUtf8(std::string_view texto) {
    std::size_t i = 0;
    while (i < texto.size()) {
        // Most text is ASCII, which needs no decoding: eight bytes of it are skipped at once.
        if (i + 8 <= texto.size()) {
            std::uint64_t w = 0;
            std::memcpy(&w, texto.data() + i, 8);
            if ((w & kAltos) == 0) {
                i += 8;
                continue;
            }
        }
        if (static_cast<unsigned char>(texto[i]) < 0x80) {
            ++i;
            continue;
        }
        char32_t c = 0;
        const std::size_t largo = decodificar(texto, i, c);
        if (largo == 0)
            return i;
        i += largo;
    }
    return std::string_view::npos;
}

std::string utf8AAnsi(std::string_view texto) {
    return utf16AAnsi(utf8AUtf16(texto));
}

std::pair<char32_t, std::size_t> caracterUtf8(std::string_view t, std::size_t i) {
    constexpr std::pair<char32_t, std::size_t> kInvalido{U'\uFFFD', 1};
    const auto b = static_cast<unsigned char>(t[i]);
    if (b < 0x80)
        return {b, 1};
    // From the lead byte: the sequence's length, the bits it carries, and the least value
    // that needs that length.
    std::size_t n = 0;
    char32_t c = 0;
    char32_t minimo = 0;
    if ((b & 0xE0u) == 0xC0u) {
        n = 2;
        c = b & 0x1Fu;
        minimo = 0x80;
    } else if ((b & 0xF0u) == 0xE0u) {
        n = 3;
        c = b & 0x0Fu;
        minimo = 0x800;
    } else if ((b & 0xF8u) == 0xF0u) {
        n = 4;
        c = b & 0x07u;
        minimo = 0x10000;
    } else {
        return kInvalido;
    }
    if (n > t.size() - i)
        return kInvalido;
    for (std::size_t k = 1; k < n; ++k) {
        const auto s = static_cast<unsigned char>(t[i + k]);
        if ((s & 0xC0u) != 0x80u)
            return kInvalido;
        c = (c << 6) | (s & 0x3Fu);
    }
    if (c < minimo || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
        return kInvalido;
    return {c, n};
}

namespace {

bool anchoDoble(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) ||
           (c >= 0x3041 && c <= 0x33FF) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

} // namespace

std::size_t columnasTerminal(std::string_view texto) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < texto.size();) {
        const auto [c, bytes] = caracterUtf8(texto, i);
        n += anchoDoble(c) ? 2 : 1;
        i += bytes;
    }
    return n;
}

} // namespace crisolan
