// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Tipografia.h"

namespace crisolan {

namespace {

constexpr char16_t kEspacioDuro = u'\u00a0';

// What follows a figure and belongs with it: symbols of units and the words of quantity the
// element texts use, in English and in Spanish. A word counts whole only: "m" is the metre,
// not the start of "million" (which is a word of the list itself).
constexpr std::u16string_view kUnidades[] = {
    u"\u00b0C", u"\u00b0F",  u"\u00b0",  u"K",         u"%",         u"\u2030",     u"MPa",
    u"GPa",     u"kPa",      u"Pa",      u"atm",       u"bar",       u"g/cm\u00b3", u"g/cm3",
    u"g/mol",   u"kJ/mol",   u"J",       u"kJ",        u"eV",        u"MeV",        u"keV",
    u"u",       u"g",        u"kg",      u"mg",        u"\u00b5g",   u"t",          u"km",
    u"m",       u"cm",       u"mm",      u"\u00b5m",   u"nm",        u"pm",         u"\u00c5",
    u"s",       u"ms",       u"min",     u"h",         u"ppm",       u"ppb",        u"years",
    u"days",    u"hours",    u"minutes", u"seconds",   u"grams",     u"tonnes",     u"tons",
    u"percent", u"million",  u"billion", u"a\u00f1os", u"d\u00edas", u"horas",      u"minutos",
    u"gramos",  u"toneladas"};

bool cifra(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// Whether the character ends a word: a blank, punctuation, or the end of the text.
bool finDePalabra(std::u16string_view texto, std::size_t i) {
    if (i >= texto.size())
        return true;
    const char16_t c = texto[i];
    return c == u' ' || c == u'\n' || c == u'\t' || c == u',' || c == u'.' || c == u';' ||
           c == u':' || c == u')' || c == u'(' || c == u'!' || c == u'?' || c == u'"' ||
           c == u'\'' || c == u'\u00bb' || c == u'\u201d' || c == kEspacioDuro;
}

bool unidadEn(std::u16string_view texto, std::size_t i) {
    for (const std::u16string_view u : kUnidades)
        if (texto.substr(i, u.size()) == u && finDePalabra(texto, i + u.size()))
            return true;
    return false;
}

} // namespace

std::u16string unirCifrasYUnidades(std::u16string_view texto) {
    std::u16string r(texto);
    for (std::size_t i = 1; i + 1 < r.size(); ++i)
        if (r[i] == u' ' && cifra(r[i - 1]) && unidadEn(r, i + 1))
            r[i] = kEspacioDuro;
    return r;
}

} // namespace crisolan
