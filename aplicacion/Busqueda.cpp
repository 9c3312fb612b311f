// SPDX-License-Identifier: GPL-3.0-or-later
#include "aplicacion/Busqueda.h"

#include "aplicacion/Coloreado.h"
#include "aplicacion/NumeroEscrito.h"
#include "chemistry/Clasificacion.h"
#include "data/Disposicion.h"
#include "data/Isotopos.h"
#include "data/NombresIdioma.h"
#include "data/Traducible.h"
#include "data/Utf8.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace crisolan {

namespace {

using Condicion = std::function<bool(int)>;

// A character as the search compares it: ASCII and Cyrillic letters in lower case, the
// accented letters of Latin-1 as their base letter (ñ as n), Cyrillic ё as е, the
// superscript digits as digits; the degree signs count for nothing (0).
char16_t plegar(char16_t c) {
    // U+00C0 to U+00FF in lower case; 0 where the character is no letter.
    static constexpr char kBases[64 + 1] = "aaaaaaaceeeeiiiidnooooo\0ouuuuyts"
                                           "aaaaaaaceeeeiiiidnooooo\0ouuuuyty";
    // Letters outside the ranges handled here, digits and punctuation reach the final return as
    // they came, so plegar never fails; it only leaves a character unfolded.
    if (c >= u'A' && c <= u'Z')
        return static_cast<char16_t>(c - u'A' + u'a');
    // The degree sign and the masculine ordinal sign both give 0, which plegado drops, so "°C"
    // folds to "c" and "1°" to "1".
    if (c == 0xb0 || c == 0xba)
        return 0;
    // The two superscripts are adjacent in Latin-1, so the offset from the first gives the digit:
    // 0xb3 - 0xb2 is 1, hence '3'.
    if (c == 0xb2 || c == 0xb3)
        return static_cast<char16_t>(u'2' + (c - 0xb2));
    // The multiplication and division signs sit among the accented letters; their entry in kBases
    // is '\0', so they fall through and stay as they are. Each letter gives exactly one base
    // letter: æ becomes a, and ß becomes s.
    if (c >= 0xc0 && c <= 0xff && kBases[c - 0xc0] != '\0')
        return static_cast<char16_t>(kBases[c - 0xc0]);
    if (c == 0x401 || c == 0x451)
        return 0x435;
    // The basic Cyrillic capitals stand 0x20 before their small letters, while those from 0x400 to
    // 0x40f stand 0x50 before theirs. Ё belongs to the second range but has already been turned
    // into е above, so that test has to come first.
    if (c >= 0x410 && c <= 0x42f)
        return static_cast<char16_t>(c + 0x20);
    if (c >= 0x400 && c <= 0x40f)
        return static_cast<char16_t>(c + 0x50);
    return c;
}

// Folds character by character and returns UTF-8. Query words, phrases, units and element names
// all go through here before they are compared; folding just one side of a comparison would make
// it miss.
std::string plegado(std::u16string_view texto) {
    std::u16string r;
    for (const char16_t c : texto)
        if (const char16_t p = plegar(c))
            r += p;
    return utf16AUtf8(r);
}

std::string plegado(std::string_view utf8) {
    return plegado(utf8AUtf16(utf8));
}

// Works on text as typed, before folding, so it takes both cases. trocear asks it about both
// neighbours of a hyphen: "p-block" is split, while "-1.5" and "1e-5" keep their minus because a
// digit follows it.
bool esLetra(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= 0xc0 && c <= 0xff) ||
           (c >= 0x400 && c <= 0x4ff);
}

bool esDigito(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// A piece of the query: a word (with any figures and units in it) or a comparison sign.
struct Pieza {
    // As typed: leerCifra reads figures from it and the error messages quote it.
    std::u16string texto;
    // What phrases, names and units are compared with; left empty for a sign.
    std::string plegado;
    int posicion = 0; // of its first character, from 1
    // Set for "<", "<=", "=", a run of dots and the like. The Lector tests it before treating a
    // piece as a word or a number.
    bool signo = false;
};

// A word as compared: folded, and an ordinal's suffix left out, so that "1st Ionization
// Potential", as the card labels it, is the finder's "1° Ionization Potential".
std::string plegadoPalabra(std::u16string_view texto) {
    std::string palabra = plegado(texto);
    const auto esCifra = [](char c) { return c >= '0' && c <= '9'; };
    // At least three characters, so that one digit or more stands before the suffix: "1st" becomes
    // "1", but a bare "st" stays a word. The size test also has to come first because
    // palabra.end() - 2 needs two characters to exist.
    if (palabra.size() >= 3 && std::all_of(palabra.begin(), palabra.end() - 2, esCifra)) {
        const std::string sufijo = palabra.substr(palabra.size() - 2);
        if (sufijo == "st" || sufijo == "nd" || sufijo == "rd" || sufijo == "th")
            palabra.resize(palabra.size() - 2);
    }
    return palabra;
}

// Splits text into words and signs, in the order typed. Blanks end a word; a sign ends it too and
// becomes a piece of its own, so "density>10" gives "density", ">" and "10" just as it does with
// spaces. Figures and joined units stay in one piece, as in "30°C".
std::vector<Pieza> trocear(std::u16string_view q) {
    std::vector<Pieza> piezas;
    Pieza actual;
    // Ends the word being gathered, if there is one; with none open it adds nothing, so runs of
    // blanks give no empty pieces.
    const auto cerrar = [&] {
        if (!actual.texto.empty()) {
            actual.plegado = plegadoPalabra(actual.texto);
            piezas.push_back(actual);
        }
        actual = Pieza{};
    };
    const auto signo = [&](std::size_t desde, std::size_t largo) {
        // The open word is stored before the sign, which keeps the pieces in reading order.
        cerrar();
        piezas.push_back(
            {std::u16string(q.substr(desde, largo)), {}, static_cast<int>(desde) + 1, true});
    };
    for (std::size_t i = 0; i < q.size(); ++i) {
        const char16_t c = q[i];
        if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == 0xa0) {
            cerrar();
        } else if (c == u'<' || c == u'>') {
            // "<=" and ">=" are taken as one sign; read as two, the second would stand where cifra
            // expects the number.
            signo(i, i + 1 < q.size() && q[i + 1] == u'=' ? 2 : 1);
            // Skips the second character of a two-character sign: the last piece is the sign just
            // added, and the loop's own ++i covers its first character.
            i += piezas.back().texto.size() - 1;
        } else if (c == u'=' || c == u'\u2264' || c == u'\u2265') {
            signo(i, 1);
        } else if (c == u'.' && i + 1 < q.size() && q[i + 1] == u'.') {
            // A single dot stays inside its word as a decimal point, "2.5"; two or more in a row
            // are a sign. "2..3" thus gives "2", ".." and "3".
            std::size_t fin = i;
            while (fin < q.size() && q[fin] == u'.')
                ++fin;
            signo(i, fin - i);
            // One short of the first character after the dots, since the loop adds one.
            i = fin - 1;
        } else if (c == u'-' && !actual.texto.empty() && esLetra(actual.texto.back()) &&
                   i + 1 < q.size() && esLetra(q[i + 1])) {
            // "p-block", "non-metal": the words either side of the hyphen.
            cerrar();
        } else {
            // The place is that of the word's first character, so it is set just once, while the
            // word is still empty.
            if (actual.texto.empty())
                actual.posicion = static_cast<int>(i) + 1;
            actual.texto += c;
        }
    }
    // The last word usually has no blank after it to close it.
    cerrar();
    return piezas;
}

// Phrases are split by the same trocear as the query, so both break at the same places: "p-block"
// is the two words "p" and "block" on both sides, and typing "p block" finds it as well.
std::vector<std::string> palabrasDe(const std::string& frase) {
    std::vector<std::string> palabras;
    for (const Pieza& p : trocear(utf8AUtf16(frase)))
        palabras.push_back(p.plegado);
    return palabras;
}

// Tells Lector::termino what has to follow the phrase: nothing for Clave and Radiactivo, a whole
// number for Grupo and Periodo, a comparison for Propiedad.
enum class Clase { Clave, Grupo, Periodo, Radiactivo, Propiedad };

// A phrase the query may hold, as words, with what it stands for.
struct Frase {
    // Folded words, compared one by one with Pieza::plegado.
    std::vector<std::string> palabras;
    Clase clase = Clase::Clave;
    Condicion condicion;                // for Clase::Clave
    const ItemBuscador* item = nullptr; // for Clase::Propiedad
};

// Adds one phrase for each form between bars, all with the same class and condition. An empty text
// adds none, which is how a missing translation passes without harm.
void anadirFormas(std::vector<Frase>& frases, std::string_view formas, Clase clase,
                  const Condicion& condicion) {
    while (!formas.empty()) {
        // The last form has no bar after it: find then gives npos, and the minimum turns it into
        // the end of the text.
        const std::size_t barra = std::min(formas.find('|'), formas.size());
        frases.push_back({palabrasDe(std::string(formas.substr(0, barra))), clase, condicion});
        // Limited to the size because remove_prefix must not go past the end. For "solid|solids"
        // the first turn removes 6 characters and leaves "solids"; the second removes those 6, not
        // 7, and the loop ends.
        formas.remove_prefix(std::min(barra + 1, formas.size()));
    }
}

// The English forms of a word of the search, and those of the window's language, which its
// catalogue gives for the English entry.
void anadir(std::vector<Frase>& frases, const char* ingles, const ContextoBusqueda& c, Clase clase,
            const Condicion& condicion = {}) {
    anadirFormas(frases, ingles, clase, condicion);
    if (!c.formasPropias)
        return;
    // A catalogue without a translation may give the entry itself back; adding it again would only
    // double the phrases.
    if (const std::string propias = c.formasPropias(ingles); propias != ingles)
        anadirFormas(frases, propias, clase, condicion);
}

// Each entry is a word's forms, separated by '|': singular and plural and the other usual
// names. A translation lists the forms its readers type, in the same way.
// Kinds of element, in TipoColor order.
const char* const kTipos[] = {
    QT_TRANSLATE_NOOP("Busqueda", "alkali metal|alkali metals|alkali"),
    QT_TRANSLATE_NOOP("Busqueda", "alkaline earth metal|alkaline earth metals|alkaline earth"),
    QT_TRANSLATE_NOOP("Busqueda", "transition metal|transition metals"),
    QT_TRANSLATE_NOOP("Busqueda", "lanthanide|lanthanides|lanthanoid|lanthanoids"),
    QT_TRANSLATE_NOOP("Busqueda", "actinide|actinides|actinoid|actinoids"),
    QT_TRANSLATE_NOOP("Busqueda",
                      "other metal|other metals|post-transition metal|post-transition metals"),
    QT_TRANSLATE_NOOP("Busqueda", "metalloid|metalloids"),
    QT_TRANSLATE_NOOP("Busqueda", "non-metal|non-metals|nonmetal|nonmetals"),
    QT_TRANSLATE_NOOP("Busqueda", "halogen|halogens"),
    QT_TRANSLATE_NOOP("Busqueda", "noble gas|noble gases"),
};
// Kept apart from kTipos because it covers several kinds at once. It does not get in the way of
// "alkali metal" or "non-metal", as the longest phrase from the first word on wins.
const char* const kMetal = QT_TRANSLATE_NOOP("Busqueda", "metal|metals");
// In Bloque order.
const char* const kBloques[] = {
    QT_TRANSLATE_NOOP("Busqueda", "s-block|s block|block s"),
    QT_TRANSLATE_NOOP("Busqueda", "p-block|p block|block p"),
    QT_TRANSLATE_NOOP("Busqueda", "d-block|d block|block d"),
    QT_TRANSLATE_NOOP("Busqueda", "f-block|f block|block f"),
};
// In EstadoFisico order.
const char* const kEstados[] = {
    QT_TRANSLATE_NOOP("Busqueda", "solid|solids"),
    QT_TRANSLATE_NOOP("Busqueda", "liquid|liquids"),
    QT_TRANSLATE_NOOP("Busqueda", "gas|gases|gaseous"),
};
// Only the singular, since one number has to follow it; the same holds for the period.
const char* const kGrupo = QT_TRANSLATE_NOOP("Busqueda", "group");
const char* const kPeriodo = QT_TRANSLATE_NOOP("Busqueda", "period");
const char* const kRadiactivo = QT_TRANSLATE_NOOP("Busqueda", "radioactive");

// The data file's kind of element; where it knows none, as for tennessine and oganesson, the
// family its group is named for (alkali metals, alkaline earth metals, halogens, noble gases),
// so that "halogen" finds all of group 17 as a chemist counts it.
TipoColor tipoDe(const TElemento& r, int n) {
    const TipoColor tipo = tipoColorDe(r);
    // The lanthanides and actinides keep whatever the data file says: the group rule below is for
    // the main columns only.
    if (tipo != TipoColor::Desconocido || esTierraRara(n))
        return tipo;
    switch (grupoDe(n)) {
    case 1:
        // Hydrogen stands in group 1 but is no alkali metal, so it keeps the kind it had.
        return n == 1 ? tipo : TipoColor::Alcalino;
    case 2:
        return TipoColor::Alcalinoterreo;
    case 17:
        return TipoColor::Halogeno;
    case 18:
        return TipoColor::GasNoble;
    default:
        return tipo;
    }
}

// The legend's name of category k of `modo` in the window's language, as one more phrase.
void anadirTraducida(std::vector<Frase>& f, const ContextoBusqueda& c, ModoColor modo, int k,
                     const Condicion& condicion) {
    if (!c.nombreEnIdioma)
        return;
    // The English category name is the key the window's language is asked with; an empty answer
    // adds no phrase.
    const std::string ingles = nombreCategoria(modo, static_cast<std::size_t>(k));
    if (const std::string propia = c.nombreEnIdioma(ingles); !propia.empty())
        f.push_back({palabrasDe(propia), Clase::Clave, condicion});
}

// Builds all the phrases the query is matched against, in both languages. The order counts: of two
// phrases of equal length Lector::frase keeps the first, so the search's own words come before the
// properties. The conditions hold a reference to the element list, which must therefore outlive
// them, and porNumero must not be null here.
std::vector<Frase> frasesDe(const ContextoBusqueda& c) {
    const TipoLista& t = *c.porNumero;
    std::vector<Frase> f;
    // k indexes kTipos as well as TipoColor, so the table needs one entry for each kind except the
    // last, the unknown one.
    for (int k = 0; k < kTiposColor - 1; ++k) {
        const auto tipo = static_cast<TipoColor>(k);
        const Condicion condicion = [&t, tipo](int n) { return tipoDe(t[n], n) == tipo; };
        anadir(f, kTipos[k], c, Clase::Clave, condicion);
        anadirTraducida(f, c, ModoColor::Tipo, k, condicion);
    }
    anadir(f, kMetal, c, Clase::Clave, [&t](int n) {
        const TipoColor tipo = tipoDe(t[n], n);
        // Relies on the order of TipoColor, from the alkali metals to the other metals with the
        // transition metals, lanthanides and actinides between them. A kind inserted in that
        // stretch would count as a metal.
        return tipo >= TipoColor::Alcalino && tipo <= TipoColor::Metal;
    });
    for (int k = 0; k < 4; ++k) {
        const auto bloque = static_cast<Bloque>(k);
        const Condicion condicion = [&t, bloque](int n) {
            // The block is worked out from the electron configuration each time the condition is
            // asked, not stored.
            return bloqueDeConfiguracion(t[n].EstrElect) == bloque;
        };
        anadir(f, kBloques[k], c, Clase::Clave, condicion);
        anadirTraducida(f, c, ModoColor::Bloque, k, condicion);
    }
    for (int k = 0; k < 3; ++k) {
        const auto estado = static_cast<EstadoFisico>(k);
        const double kelvin = c.kelvin;
        const Condicion condicion = [&t, estado, kelvin](int n) {
            // The state follows from the element's points of change at the context's temperature,
            // so "liquid" can match other elements when that temperature changes.
            return estadoA(puntosDeCambio(t[n]), kelvin) == estado;
        };
        anadir(f, kEstados[k], c, Clase::Clave, condicion);
        anadirTraducida(f, c, ModoColor::Estado, k, condicion);
    }
    // These three are added without a condition: "group" alone says nothing about an element, and
    // the Lector builds the condition once it has read what follows or asked the context.
    anadir(f, kGrupo, c, Clase::Grupo);
    anadir(f, kPeriodo, c, Clase::Periodo);
    anadir(f, kRadiactivo, c, Clase::Radiactivo);
    for (const ItemBuscador& item : kItems) {
        // The name and the symbol are no figures to compare.
        if (item.lista != ReglaLista::Valor && item.lista != ReglaLista::Numero)
            continue;
        // The English name always goes in, the translated one beside it when there is one. Both
        // point to the same entry of kItems, so it makes no difference to the comparison which was
        // typed.
        f.push_back({palabrasDe(ansiAUtf8(item.texto)), Clase::Propiedad, {}, &item});
        if (c.nombreEnIdioma)
            if (const std::string propio = c.nombreEnIdioma(item.texto); !propio.empty())
                f.push_back({palabrasDe(propio), Clase::Propiedad, {}, &item});
    }
    return f;
}

std::string textoDe(const Pieza& p) {
    return utf16AUtf8(p.texto);
}

// Builds an error message about a piece: %1 is its text as typed, %2 its position, and whatever
// `mas` holds follows from %3 on. The templates passed in must number their places in that way.
Mensaje conLugar(Plantilla plantilla, const Pieza& p, std::vector<Mensaje> mas = {}) {
    std::vector<Mensaje> argumentos = {Mensaje::utf8(textoDe(p)),
                                       Mensaje(std::to_string(p.posicion))};
    argumentos.insert(argumentos.end(), mas.begin(), mas.end());
    return Mensaje(plantilla, std::move(argumentos));
}

// Thrown by the Lector wherever the query cannot be read and caught in buscarElementos, which
// hands its message on as the result's error.
struct Fallo {
    Mensaje mensaje;
};

// A number at the start of a piece ("30", "-1.5", "2,5", "30°C"), and what follows it.
bool leerCifra(const Pieza& p, double& valor, std::u16string& resto) {
    std::size_t i = 0;
    const std::u16string& t = p.texto;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+' || t[i] == u'\u2212'))
        ++i;
    // Where the digits start, after any sign. If i has not moved from here by the end, there was
    // no figure: "-" and "abc" are refused.
    const std::size_t digitos = i;
    while (i < t.size() && esDigito(t[i]))
        ++i;
    if (i + 1 < t.size() && (t[i] == u'.' || t[i] == u',') && esDigito(t[i + 1])) {
        ++i;
        while (i < t.size() && esDigito(t[i]))
            ++i;
    } else if (i < t.size() && i > digitos && (t[i] == u'.' || t[i] == u',') &&
               (i + 1 == t.size() || !esDigito(t[i + 1])) && t.substr(i, 2) != u"..") {
        ++i; // "30." is 30
    }
    if (i == digitos || (i == digitos + 1 && !esDigito(t[digitos])))
        return false;
    // An "e" counts as an exponent only if digits follow it, with or without a sign. In "1.5e3" it
    // does; in "13.6eV" a "V" follows, so the number ends at "13.6" and "eV" is left as the unit.
    if (i + 1 < t.size() && (t[i] == u'e' || t[i] == u'E')) {
        std::size_t j = i + 1;
        if (j < t.size() && (t[j] == u'-' || t[j] == u'+'))
            ++j;
        if (j < t.size() && esDigito(t[j])) {
            while (j < t.size() && esDigito(t[j]))
                ++j;
            i = j;
        }
    }
    std::u16string numero = t.substr(0, i);
    // The typographic minus is replaced by the ASCII one before the text is handed to the number
    // reader.
    if (numero[0] == u'\u2212')
        numero[0] = u'-';
    // Infinite limits: no range is imposed here, and callers such as lugar check their own.
    const NumeroEscrito n = leerNumeroEscrito(utf16AUtf8(numero), -HUGE_VAL, HUGE_VAL);
    if (n.estado != EstadoNumero::Completo)
        return false;
    valor = n.valor;
    // Whatever follows the figure, empty if nothing does. cifra takes it for a unit; lugar accepts
    // none.
    resto = t.substr(i);
    return true;
}

// The figure written in `unidad` (folded; "" for none, which is the unit the property is
// shown in) in the property's stored unit, which its values are compared in; false, and the
// figure as it was, when the unit is not one of the property's.
bool enUnidadGuardada(const ItemBuscador& item, const std::string& unidad,
                      const EleccionUnidades& mostradas, double& valor) {
    // A property without a unit takes a bare number only; any unit written after it is refused.
    if (!item.unidad)
        return unidad.empty();
    // Both sides are folded, so case and degree signs make no difference. A figure without a unit
    // takes the same path as one in the unit shown.
    if (unidad.empty() || unidad == plegado(ansiAUtf8(unidadItem(item, mostradas)))) {
        valor = deUnidadItem(item, valor, mostradas);
        return true;
    }
    // Already in the stored unit, so the figure stays as it is.
    if (unidad == plegado(ansiAUtf8(item.unidad)))
        return true;
    // Any other unit of the same quantity ("77 F" in a window that shows kelvin).
    const std::optional<EleccionUnidades> escrita = leerEleccion(unidad);
    // The text may name a real unit of some other quantity; it is accepted only if it chooses one
    // for this property's. `valor` is changed only on the paths that return true, which cifra
    // counts on when it tries a word that may be no unit.
    if (!escrita || !eligeUnidad(*escrita, item.magnitud))
        return false;
    valor = deUnidadItem(item, valor, *escrita);
    return true;
}

// Reads the pieces once from left to right, with i_ as the cursor; each call of termino takes one
// whole condition and leaves i_ at the next. The Lector may be discarded after leer, because the
// conditions copy what they need from it and refer only to the context's element list.
class Lector {
public:
    Lector(const ContextoBusqueda& c, std::vector<Pieza> piezas)
        : c_(c), piezas_(std::move(piezas)), frases_(frasesDe(c)) {}

    // Each termino advances by at least one piece or throws, so the loop ends.
    std::vector<Condicion> leer() {
        std::vector<Condicion> condiciones;
        while (i_ < piezas_.size())
            condiciones.push_back(termino());
        return condiciones;
    }

private:
    // Gives nullptr past the end, so that the methods can look ahead without checking the size
    // themselves.
    const Pieza* pieza(std::size_t k) const { return k < piezas_.size() ? &piezas_[k] : nullptr; }

    // The longest phrase the pieces from i_ on begin with; nullptr for none. `empieza` tells
    // whether the query ends inside one, as while it is still being typed.
    const Frase* frase(std::size_t& largo, bool& empieza) const {
        const Frase* mejor = nullptr;
        largo = 0;
        empieza = false;
        for (const Frase& f : frases_) {
            std::size_t k = 0;
            // A sign never forms part of a phrase: the words before it must complete one by
            // themselves.
            while (k < f.palabras.size() && i_ + k < piezas_.size() && !piezas_[i_ + k].signo &&
                   piezas_[i_ + k].plegado == f.palabras[k])
                ++k;
            if (k == f.palabras.size()) {
                // Strictly longer, so the first of two equal phrases stays. "noble gas" takes both
                // pieces rather than leaving "gas" to be read as a state.
                if (k > largo) {
                    mejor = &f;
                    largo = k;
                }
            } else if (i_ + k == piezas_.size() ||
                       (i_ + k + 1 == piezas_.size() && !piezas_[i_ + k].signo &&
                        f.palabras[k].compare(0, piezas_[i_ + k].plegado.size(),
                                              piezas_[i_ + k].plegado) == 0)) {
                // Either the query ran out between two words of the phrase, as "noble" does for
                // "noble gas", or its last word is the beginning of the phrase's next one, as in
                // "noble g".
                empieza = true;
            }
        }
        return mejor;
    }

    Condicion termino() {
        const Pieza& p = piezas_[i_];
        if (p.signo)
            throw Fallo{conLugar(
                CRISOLAN_PLANTILLA("Busqueda", "'%1' at %2 compares nothing: a property's name "
                                               "goes before it"),
                p)};
        std::size_t largo = 0;
        bool empieza = false;
        const Frase* f = frase(largo, empieza);
        // Phrases go before names: only a word that begins no complete phrase is looked for in
        // names and symbols.
        if (!f)
            return parteDeNombre(empieza);
        // Kept from before the cursor moves, so that comparacion can quote the property's words in
        // its messages.
        const std::size_t inicio = i_;
        // Must come before the switch: lugar and comparacion read from i_ and expect it just after
        // the phrase.
        i_ += largo;
        switch (f->clase) {
        case Clase::Clave:
            return f->condicion;
        case Clase::Grupo:
            return lugar(p, 18, &grupoDe);
        case Clase::Periodo:
            return lugar(p, 7, &periodoDe);
        case Clase::Radiactivo:
            return radiactivo(p);
        case Clase::Propiedad:
            return comparacion(*f->item, inicio);
        }
        return {};
    }

    // Takes one word as a part of a name or symbol. The name is the one nombreHablado gives or, if
    // that is empty, the data file's; both sides are folded, so "NE" finds neon by either its name
    // or its symbol.
    Condicion parteDeNombre(bool empieza) {
        const Pieza& p = piezas_[i_++];
        const std::string& parte = p.plegado;
        const TipoLista& t = *c_.porNumero;
        // `parte` is copied into the lambda, although it is a reference here: the piece it belongs
        // to goes away with the Lector, before the condition is used.
        Condicion condicion = [&t, parte](int n) {
            const std::string& propio = nombreHablado(n);
            const std::string nombre = propio.empty() ? plegado(ansiAUtf8(t[n].Nombre))
                                                      : plegado(std::string_view(propio));
            return nombre.find(parte) != std::string::npos ||
                   plegado(ansiAUtf8(t[n].Simbolo)).find(parte) != std::string::npos;
        };
        // A word that is no part of any name, nor the beginning of a word being typed, is
        // more likely a mistyped word of the search's own.
        bool alguno = false;
        for (int n = 1; n <= TipoLista::kElementos && !alguno && !parte.empty(); ++n)
            alguno = condicion(n);
        // No error while the word may still grow into a phrase: "halo" at the end of the query is
        // in no element's name but begins "halogen", so it matches nothing yet and raises no
        // message.
        if (!alguno && !empieza)
            throw Fallo{conLugar(CRISOLAN_PLANTILLA("Busqueda", "unknown word '%1' at %2"), p)};
        return condicion;
    }

    // Reads the whole number after "group" or "period" and compares it with what `de` gives for
    // the element. "group 2" is taken; "group 2.5", "group 19" and "group 2nd" are refused with a
    // message that quotes the keyword, not the number.
    Condicion lugar(const Pieza& nombre, int maximo, int (*de)(int)) {
        const Pieza* p = pieza(i_);
        double valor = 0;
        std::u16string resto;
        if (!p || p->signo || !leerCifra(*p, valor, resto) || !resto.empty() || valor < 1 ||
            valor > maximo || valor != std::floor(valor))
            throw Fallo{
                conLugar(CRISOLAN_PLANTILLA("Busqueda",
                                            "a number from 1 to %3 is expected after '%1' at %2"),
                         nombre, {Mensaje(std::to_string(maximo))})};
        ++i_;
        const int numero = static_cast<int>(valor);
        return [de, numero](int n) { return de(n) == numero; };
    }

    // Asks the context about all the elements now, while the query is being read, instead of
    // inside the condition. buscarElementos applies the conditions outside its try block, so an
    // exception from the nuclide data has to become a Fallo here.
    Condicion radiactivo(const Pieza& p) {
        if (!c_.radiactivo)
            throw Fallo{conLugar(
                CRISOLAN_PLANTILLA("Busqueda", "'%1' at %2 cannot be answered: no nuclides"), p)};
        // Copied whole into the condition, which then needs neither the context nor the nuclide
        // data. Position 0 is unused.
        std::array<bool, TipoLista::kElementos + 1> cuales{};
        try {
            for (int n = 1; n <= TipoLista::kElementos; ++n)
                cuales[static_cast<std::size_t>(n)] = c_.radiactivo(n);
        } catch (const ErrorMensaje& e) {
            // This handler comes before the one for std::exception so that the error's own Mensaje
            // is kept and not reduced to the plain text of what().
            throw Fallo{
                conLugar(CRISOLAN_PLANTILLA("Busqueda", "'%1' at %2 cannot be answered: %3"), p,
                         {e.mensaje()})};
        } catch (const std::exception& e) {
            throw Fallo{
                conLugar(CRISOLAN_PLANTILLA("Busqueda", "'%1' at %2 cannot be answered: %3"), p,
                         {Mensaje(e.what())})};
        }
        return [cuales](int n) { return cuales[static_cast<std::size_t>(n)]; };
    }

    // The property as the window names it.
    Mensaje nombreMostrado(const ItemBuscador& item) const {
        const std::string propio =
            c_.nombreEnIdioma ? c_.nombreEnIdioma(item.texto) : std::string();
        return propio.empty() ? Mensaje(item.texto) : Mensaje::utf8(propio);
    }

    // The number of a comparison, with its unit written after it or as the next piece.
    double cifra(const ItemBuscador& item, const Pieza& antes, bool ultima) {
        // `antes` is the piece quoted if no number follows. `ultima` is false for the first number
        // of a range, whose unit has to be joined to it: "2°C..30°C".
        const Pieza* p = pieza(i_);
        double valor = 0;
        std::u16string resto;
        if (!p || p->signo || !leerCifra(*p, valor, resto))
            throw Fallo{conLugar(
                CRISOLAN_PLANTILLA("Busqueda", "a number is expected after '%1' at %2"), antes)};
        ++i_;
        // Text joined to the figure can only be its unit, so one that does not fit is an error,
        // unlike a separate word.
        if (!resto.empty()) {
            if (!enUnidadGuardada(item, plegado(resto), c_.unidades, valor))
                throw Fallo{
                    conLugar(CRISOLAN_PLANTILLA("Busqueda", "unit '%1' at %2 does not fit %3"), *p,
                             {nombreMostrado(item)})};
            return valor;
        }
        // A unit as a word of its own is taken when it is the property's; any other word is
        // the next condition.
        if (const Pieza* u = pieza(i_); ultima && u && !u->signo && !u->plegado.empty() &&
                                        enUnidadGuardada(item, u->plegado, c_.unidades, valor)) {
            ++i_;
            return valor;
        }
        // With no unit written the figure is in the one shown and is converted from it. The result
        // is not looked at because an empty unit is accepted for every property.
        enUnidadGuardada(item, {}, c_.unidades, valor);
        return valor;
    }

    // Reads what follows a property's name, a sign with a number or a range, and reduces it to one
    // interval in the stored unit. i_ is already past the name and `inicio` is its first piece.
    Condicion comparacion(const ItemBuscador& item, std::size_t inicio) {
        Pieza nombre = piezas_[inicio];
        // Joins the words of the name again, so that messages quote "melting point" and not just
        // "melting"; its position stays that of the first word.
        for (std::size_t k = inicio + 1; k < i_; ++k)
            nombre.texto += u' ' + piezas_[k].texto;
        const Pieza* p = pieza(i_);
        const auto esperada = [&] {
            return Fallo{conLugar(CRISOLAN_PLANTILLA("Busqueda",
                                                     "a comparison is expected after '%1' at %2: "
                                                     "'<', '>', '=' or a range such as 2..3"),
                                  nombre)};
        };
        if (!p)
            throw esperada();
        // Open on both sides at first; a single sign closes one of them. "density > 10" sets
        // `desde` to 10 and `abajo` to false and leaves `hasta` infinite, so the test is v > 10.
        double desde = -HUGE_VAL, hasta = HUGE_VAL;
        bool abajo = true, arriba = true; // ends included
        if (p->signo && p->texto != u"..") {
            const std::u16string signo = p->texto;
            ++i_;
            const double v = cifra(item, *p, true);
            // Only the bare signs leave their end out; "<=", ">=" and "=" keep it.
            if (signo == u"<" || signo == u">")
                (signo == u"<" ? arriba : abajo) = false;
            if (signo == u"<" || signo == u"<=" || signo == u"\u2264")
                hasta = v;
            else if (signo == u">" || signo == u">=" || signo == u"\u2265")
                desde = v;
            else
                desde = hasta = v;
        } else if (!p->signo) {
            desde = cifra(item, nombre, false);
            const Pieza* puntos = pieza(i_);
            // Exactly two dots: trocear keeps a longer run as one sign, so "2...3" ends in this
            // error.
            if (!puntos || puntos->texto.size() != 2 || puntos->texto != u"..")
                throw Fallo{
                    conLugar(CRISOLAN_PLANTILLA("Busqueda", "'..' and a second number "
                                                            "are expected after '%1' at %2"),
                             piezas_[i_ - 1])};
            ++i_;
            hasta = cifra(item, *puntos, true);
            // Ends given in reverse are put in order, "3..2" being 2..3. This is done after the
            // units are converted, as two figures in different units can only be compared then.
            if (desde > hasta)
                std::swap(desde, hasta);
        } else {
            throw esperada();
        }
        const TipoLista& t = *c_.porNumero;
        // An item without a field is the atomic number itself: the index is -1 and the condition
        // compares n.
        const int indice = item.campo ? indiceValor(item.campo) : -1;
        return [&t, indice, desde, hasta, abajo, arriba](int n) {
            double v = n;
            if (indice >= 0) {
                const auto numero = valorDe(t[n], indice).numero();
                // An element with no known value meets no comparison, whether "<" or ">", so the
                // two together need not cover the whole table.
                if (!numero)
                    return false;
                v = *numero;
            }
            return (abajo ? v >= desde : v > desde) && (arriba ? v <= hasta : v < hasta);
        };
    }

    // A reference: the context has to live as long as the Lector.
    const ContextoBusqueda& c_;
    std::vector<Pieza> piezas_;
    // Filled by the constructor and not changed afterwards, since frase returns pointers into it.
    std::vector<Frase> frases_;
    // The first piece not yet read.
    std::size_t i_ = 0;
};

} // namespace

ResultadoBusqueda buscarElementos(std::string_view consulta, const ContextoBusqueda& contexto) {
    ResultadoBusqueda r;
    std::vector<Pieza> piezas = trocear(utf8AUtf16(consulta));
    // Blanks alone give the default result, with `vacia` still true, which differs from a query
    // that matches nothing.
    if (piezas.empty() || !contexto.porNumero)
        return r;
    r.vacia = false;
    std::vector<Condicion> condiciones;
    try {
        // The Lector is a temporary and is gone after this line, pieces and phrases included; the
        // conditions live on with their own copies.
        condiciones = Lector(contexto, std::move(piezas)).leer();
    } catch (Fallo& f) {
        // `numeros` and `coincide` have not been touched yet, so a query with an error matches no
        // element.
        r.error = std::move(f.mensaje);
        return r;
    }
    for (int n = 1; n <= TipoLista::kElementos; ++n) {
        // All the conditions must hold, so each further word can only narrow the matches.
        const bool todas = std::all_of(condiciones.begin(), condiciones.end(),
                                       [n](const Condicion& c) { return c(n); });
        // `coincide` and `numeros` are filled in the same turn and always agree; going up through
        // n leaves the list in ascending order.
        r.coincide[static_cast<std::size_t>(n)] = todas;
        if (todas)
            r.numeros.push_back(n);
    }
    return r;
}

// Gives the very entries that anadir passes to formasPropias, so the catalogues are keyed by the
// same text. A new word of the search has to be added here too for its translation to be found.
std::vector<const char*> palabrasDeLaBusqueda() {
    std::vector<const char*> r(std::begin(kTipos), std::end(kTipos));
    r.push_back(kMetal);
    r.insert(r.end(), std::begin(kBloques), std::end(kBloques));
    r.insert(r.end(), std::begin(kEstados), std::end(kEstados));
    r.insert(r.end(), {kGrupo, kPeriodo, kRadiactivo});
    return r;
}

// A nuclide of unknown half-life does not count as stable, and an element with no nuclides in the
// table gives true, as none_of does for an empty list.
bool sinNuclidoEstable(const TablaIsotopos& tabla, int z) {
    const std::vector<const Nuclido*> nuclidos = tabla.de(z);
    return std::none_of(nuclidos.begin(), nuclidos.end(),
                        [](const Nuclido* n) { return n->vida == Vida::Estable; });
}

} // namespace crisolan
