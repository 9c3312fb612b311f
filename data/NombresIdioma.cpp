// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/NombresIdioma.h"

#include "data/Utf8.h"

#include <cstddef>

namespace crisolan {

namespace {

// Keeps one process-wide set of element names and finds an atomic number from typed text. The set
// is a static built on first use, so it starts empty, and setting new names replaces it whole. A
// search folds the typed text and each name it tries with the same routine, then compares the
// results for equality.
NombresIdioma& hablados() {
    static NombresIdioma nombres;
    return nombres;
}

bool blanco(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0xA0;
}

// U+00C0 to U+00FF in lower case without accent; 0 where the character is no letter.
constexpr char kBasesLatin1[64 + 1] = "aaaaaaaceeeeiiiidnooooo\0ouuuuyt\0"
                                      "aaaaaaaceeeeiiiidnooooo\0ouuuuyty";

std::u32string plegar(char32_t c) {
    if (c >= U'A' && c <= U'Z')
        return {c - U'A' + U'a'};
    // ß folds to two letters, which is why the result is a string; kBasesLatin1 holds 0 for it.
    if (c == 0xDF)
        return U"ss";
    if (c >= 0xC0 && c <= 0xFF && kBasesLatin1[c - 0xC0] != '\0')
        return {static_cast<char32_t>(kBasesLatin1[c - 0xC0])};
    // Greek capitals and Cyrillic ones, then ё and Ё.
    if ((c >= 0x391 && c <= 0x3A9) || (c >= 0x410 && c <= 0x42F))
        return {c + 0x20};
    // Must come before the next range, which would turn U+0401 into U+0451 instead of U+0435.
    if (c == 0x401 || c == 0x451)
        return {0x435};
    if (c >= 0x400 && c <= 0x40F)
        return {c + 0x50};
    return {c};
}

} // namespace

const NombresIdioma& nombresHablados() {
    return hablados();
}

void fijarNombresHablados(NombresIdioma nombres) {
    hablados() = std::move(nombres);
}

const std::string& nombreHablado(int z) {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string ninguno;
    return z >= 1 && z <= TipoLista::kElementos ? hablados().nombre[static_cast<std::size_t>(z - 1)]
                                                : ninguno;
}

std::string plegarNombre(std::string_view texto) {
    std::u32string letras;
    for (std::size_t i = 0; i < texto.size();) {
        const auto [c, largo] = caracterUtf8(texto, i);
        letras += plegar(c);
        i += largo;
    }
    // Only the ends are trimmed; blanks inside a name stay and count in the comparison.
    std::size_t desde = 0, hasta = letras.size();
    while (desde < hasta && blanco(letras[desde]))
        ++desde;
    while (hasta > desde && blanco(letras[hasta - 1]))
        --hasta;
    std::string r;
    for (std::size_t i = desde; i < hasta; ++i)
        anadirUtf8(r, letras[i]);
    return r;
}

int buscarEnNombres(const NombresIdioma& nombres, std::string_view texto) {
    const std::string buscado = plegarNombre(texto);
    // Blank input stops here, or it would match a blank spelling in otros.
    if (buscado.empty())
        return 0;
    for (std::size_t i = 0; i < nombres.nombre.size(); ++i) {
        const int z = static_cast<int>(i) + 1;
        if (!nombres.nombre[i].empty() && plegarNombre(nombres.nombre[i]) == buscado)
            return z;
        // Other spellings are tried before the next element's name, so a text shared by two
        // elements gives the lower number.
        for (const std::string& otro : nombres.otros[i])
            if (plegarNombre(otro) == buscado)
                return z;
    }
    return 0;
}

int buscarNombreHablado(std::string_view texto) {
    return buscarEnNombres(hablados(), texto);
}

} // namespace crisolan
