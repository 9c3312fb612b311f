// SPDX-License-Identifier: GPL-3.0-or-later
#include "aplicacion/Descubrimiento.h"

#include <cctype>
#include <string>

namespace crisolan {

namespace {

bool espacio(char c) {
    // The cast matters because std::isspace is undefined for negative values, which a plain char
    // can hold for bytes above 0x7F such as the Windows-1252 dash.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

bool digito(char c) {
    return c >= '0' && c <= '9';
}

std::string minusculas(std::string_view t) {
    std::string s;
    for (const char c : t)
        s += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

void recortar(std::string_view& t) {
    while (!t.empty() && espacio(t.front()))
        t.remove_prefix(1);
    while (!t.empty() && espacio(t.back()))
        t.remove_suffix(1);
}

// Only the text is lowered, so `prefijo` must already be in lower case. A failed match leaves `t`
// untouched, which lets callers try one prefix after another.
bool quitarPrefijo(std::string_view& t, std::string_view prefijo) {
    if (minusculas(t.substr(0, prefijo.size())) != prefijo)
        return false;
    t.remove_prefix(prefijo.size());
    recortar(t);
    return true;
}

// A year of up to four digits at the start of `t`, which it then leaves; 0 when there is none.
int leerAgno(std::string_view& t) {
    int agno = 0;
    std::size_t n = 0;
    // Reading goes on to a fifth digit so that a longer run is refused whole: "17890" stops at n =
    // 5 and gives 0, not the year 1789.
    while (n < t.size() && digito(t[n]) && n < 5)
        agno = agno * 10 + (t[n++] - '0');
    if (n == 0 || n > 4)
        return 0;
    t.remove_prefix(n);
    recortar(t);
    return agno;
}

// What may stand between the two years of a range: a hyphen, an en dash (Windows-1252 and
// UTF-8) or a slash.
bool quitarGuion(std::string_view& t) {
    for (const std::string_view guion : {"-", "\x96", "\xE2\x80\x93", "/"})
        if (t.substr(0, guion.size()) == guion) {
            t.remove_prefix(guion.size());
            recortar(t);
            return true;
        }
    return false;
}

} // namespace

// Consumes the text from the front, and anything left unexplained makes the year unknown. "ca.
// 1817-1820?" loses "ca.", yields 1817, then drops the dash, 1820 and the question mark, and
// returns 1817.
AgnoDescubrimiento leerAgnoDescubrimiento(std::string_view texto) {
    using Clase = AgnoDescubrimiento::Clase;
    recortar(texto);
    const std::string entero = minusculas(texto);
    if (entero == "ancient" || entero == "antiquity" || entero == "prehistoric")
        return {Clase::Antiguo, 0};
    for (const std::string_view aproximado : {"circa", "ca.", "c.", "~"})
        if (quitarPrefijo(texto, aproximado))
            break;
    const int agno = leerAgno(texto);
    if (agno == 0)
        return {};
    // "bce" must be tried before "bc", which would match it too and leave an "e" that turns the
    // date into an unknown one.
    if (quitarPrefijo(texto, "bce") || quitarPrefijo(texto, "bc"))
        return texto.empty() ? AgnoDescubrimiento{Clase::Antiguo, 0} : AgnoDescubrimiento{};
    // A range counts from its first year; the second must be readable but is not compared with it.
    // "1817-" is unknown.
    if (quitarGuion(texto) && leerAgno(texto) == 0)
        return {};
    if (!texto.empty() && texto.front() == '?')
        texto.remove_prefix(1);
    if (!texto.empty())
        return {};
    return {Clase::Agno, agno};
}

bool conocidoEn(const AgnoDescubrimiento& a, int agno) {
    switch (a.clase) {
    case AgnoDescubrimiento::Clase::Antiguo:
        return true;
    case AgnoDescubrimiento::Clase::Agno:
        return agno >= a.agno;
    case AgnoDescubrimiento::Clase::Desconocido:
        break;
    }
    // Without a readable year an element counts as known only for kHoy, not at any other point of
    // the timeline.
    return agno == kHoy;
}

Epoca epocaDe(const AgnoDescubrimiento& a) {
    switch (a.clase) {
    case AgnoDescubrimiento::Clase::Antiguo:
        return Epoca::Antigua;
    case AgnoDescubrimiento::Clase::Desconocido:
        return Epoca::Desconocida;
    case AgnoDescubrimiento::Clase::Agno:
        break;
    }
    // Each bound belongs to the later period: 1700 gives Siglo18 and 2000 gives Siglo21.
    if (a.agno < 1700)
        return Epoca::Antes1700;
    if (a.agno < 1800)
        return Epoca::Siglo18;
    if (a.agno < 1900)
        return Epoca::Siglo19;
    return a.agno < 2000 ? Epoca::Siglo20 : Epoca::Siglo21;
}

int conocidosEn(const TipoLista& porNumero, int agno) {
    int n = 0;
    for (int z = 1; z <= TipoLista::kElementos; ++z)
        n += conocidoEn(leerAgnoDescubrimiento(porNumero[z].Agno), agno) ? 1 : 0;
    return n;
}

} // namespace crisolan
