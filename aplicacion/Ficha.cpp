// SPDX-License-Identifier: GPL-3.0-or-later
#include "aplicacion/Ficha.h"

#include "data/Buscador.h"
#include "data/Codigos.h"
#include "data/Conversiones.h"
#include "data/Mensaje.h"
#include "data/NombresIdioma.h"
#include "data/Traducible.h"
#include "data/Utf8.h"

#include <cctype>
#include <functional>

namespace crisolan {

namespace {

using Campo = std::string TElemento::*;

// The card's lines in the order the element panel shows them: the properties' rows, whose
// label, field and unit are theirs, between the lines of the element's other facts.
struct Linea {
    // Kept in English: propiedadesEnIdioma recognises a line by this text and then uses it as the
    // key for its translation.
    const char* etiqueta;
    std::function<std::string(const TElemento&)> valor;
    // The property whose unit, in the units chosen, the value is shown in; nullptr: no unit.
    const ItemBuscador* medida;
};

// The member pointer is captured by value, so the returned function can outlive this call and read
// the same field of whichever record it is given. Blanks are trimmed before the conversion to
// UTF-8.
std::function<std::string(const TElemento&)> texto(Campo campo) {
    return [campo](const TElemento& r) { return ansiAUtf8(Trim(r.*campo)); };
}
std::function<std::string(const TElemento&)> ancho(std::u16string TElemento::*campo) {
    return [campo](const TElemento& r) { return utf16AUtf8(Trim(r.*campo)); };
}
std::function<std::string(const TElemento&)> nombreDe(const char* (*nombre)(const std::string&),
                                                      Campo campo) {
    // A code the file leaves empty, or one the table does not know, is a value not given.
    return [nombre, campo](const TElemento& r) {
        // The null test must come first, because building a std::string from a null pointer is
        // undefined.
        const char* t = nombre(Trim(r.*campo));
        return std::string(t && *t ? t : "--");
    };
}

// The line of the property that shows field `campo` (nullptr: the atomic number).
Linea propiedad(Campo campo) {
    // The result is dereferenced unchecked, so a field passed here must have a finder item; the
    // ionic radius, which has none, is written out in the list instead. The line keeps the item's
    // address, so the item must live as long as the list does.
    const ItemBuscador& p = *itemDeCampo(campo);
    if (!campo)
        return {p.etiqueta, [](const TElemento& r) { return std::to_string(r.Numero); }, nullptr};
    return {p.etiqueta, texto(campo), &p};
}

// Built once, on the first call, and shared by every later one. The order here is the order of the
// lines in each output, since propiedadesElemento walks the list from start to end and the
// formatters keep that order.
const std::vector<Linea>& lineas() {
    static const std::vector<Linea> kLineas = {
        propiedad(nullptr),
        propiedad(&TElemento::Nombre),
        propiedad(&TElemento::Simbolo),
        propiedad(&TElemento::Peso),
        {QT_TRANSLATE_NOOP("Ficha", "Period"),
         [](const TElemento& r) { return std::to_string(r.Periodo); },
         {}},
        {QT_TRANSLATE_NOOP("Ficha", "Group"),
         [](const TElemento& r) { return std::to_string(r.Grupo); },
         {}},
        {QT_TRANSLATE_NOOP("Ficha", "Element type"),
         [](const TElemento& r) {
             const char* t = nombreTipoElemento(r);
             return std::string(t && *t ? t : "--");
         },
         {}},
        {QT_TRANSLATE_NOOP("Ficha", "Electron configuration"), texto(&TElemento::EstrElect), {}},
        {QT_TRANSLATE_NOOP("Ficha", "Shells"), texto(&TElemento::Shells), {}},
        {QT_TRANSLATE_NOOP("Ficha", "Valence"), texto(&TElemento::Valencia), {}},
        {QT_TRANSLATE_NOOP("Ficha", "Acid/Base"), texto(&TElemento::AcidoBase), {}},
        {QT_TRANSLATE_NOOP("Ficha", "Crystal structure"),
         nombreDe(nombreEstructura, &TElemento::Estructura),
         {}},
        propiedad(&TElemento::Densidad),
        propiedad(&TElemento::Electroneg),
        propiedad(&TElemento::PtoFusion),
        propiedad(&TElemento::PtoEbull),
        propiedad(&TElemento::EI1),
        propiedad(&TElemento::EI2),
        propiedad(&TElemento::EI3),
        propiedad(&TElemento::Ratomico),
        propiedad(&TElemento::RCovalente),
        // Measured as the atomic radius is, though no finder item ranks by it.
        {QT_TRANSLATE_NOOP("Ficha", "Ionic radius"), texto(&TElemento::Rionico),
         medidaDeCampo(&TElemento::Rionico)},
        propiedad(&TElemento::Volumen),
        propiedad(&TElemento::CEspecific),
        propiedad(&TElemento::CVaporiza),
        propiedad(&TElemento::CFusion),
        propiedad(&TElemento::CElectrica),
        propiedad(&TElemento::CTermica),
        propiedad(&TElemento::CExpansion),
        propiedad(&TElemento::ModElas),
        {QT_TRANSLATE_NOOP("Ficha", "Specific gravity"), texto(&TElemento::Gravedad), {}},
        {QT_TRANSLATE_NOOP("Ficha", "Year of discovery"), texto(&TElemento::Agno), {}},
        {QT_TRANSLATE_NOOP("Ficha", "Discovered by"), ancho(&TElemento::Personaje), {}},
    };
    return kLineas;
}

// A value the data file marks as missing carries no unit.
bool falta(const std::string& valor) {
    return valor.empty() || valor == "--";
}

// Works byte by byte, which is sound for UTF-8 because the bytes of a multibyte character are all
// 0x80 or above and match none of the cases. A single pass also means the ampersands it writes are
// not escaped again: "a<b" becomes "a&lt;b".
std::string escaparHtml(const std::string& s) {
    std::string r;
    r.reserve(s.size());
    for (char c : s) {
        switch (c) {
        case '&':
            r += "&amp;";
            break;
        case '<':
            r += "&lt;";
            break;
        case '>':
            r += "&gt;";
            break;
        case '"':
            r += "&quot;";
            break;
        default:
            r += c;
        }
    }
    return r;
}

std::string valorYUnidad(const Propiedad& p) {
    return valorConUnidad(p.valor, p.unidad);
}

// Folds case for ASCII letters only. A byte from 0x80 up must be identical on both sides, so "FE"
// equals "fe", but an accented capital does not equal its small letter. Comparing sizes first
// keeps the index valid for both texts.
bool igualesSinMayusculas(const std::string& a, const std::string& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto x = static_cast<unsigned char>(a[i]);
        const auto y = static_cast<unsigned char>(b[i]);
        if (x != y && (x >= 0x80 || y >= 0x80 || std::tolower(x) != std::tolower(y)))
            return false;
    }
    return true;
}

} // namespace

const char* nombreTipoElemento(const TElemento& r) {
    const auto tipo = tipoDe(Trim(r.TipoElemento));
    // The code alone cannot tell a lanthanide from another transition metal, so the atomic number
    // decides, before the code's own name is looked up.
    if (tipo == CodigoTipo::Transicion && esLantanido(r.Numero))
        return nombreLantanido();
    return tipo ? nombreDe(*tipo) : nullptr;
}

const char* nombreEstructura(const std::string& codigo) {
    const auto estructura = estructuraDe(codigo);
    return estructura ? nombreDe(*estructura) : nullptr;
}

const char* nombreCaracterMetalico(const std::string& codigo) {
    const auto caracter = caracterDe(codigo);
    return caracter ? nombreDe(*caracter) : nullptr;
}

std::vector<Propiedad> propiedadesElemento(const TElemento& r) {
    std::vector<Propiedad> propiedades;
    propiedades.reserve(lineas().size());
    for (const Linea& linea : lineas()) {
        Propiedad p{linea.etiqueta, linea.valor(r), {}};
        // The missing-value test comes before the conversion, so an empty text or "--" never
        // reaches valorItem and keeps an empty unit. A line without a measure is passed through as
        // its function gave it.
        if (linea.medida && !falta(p.valor)) {
            p.valor = valorItem(*linea.medida, p.valor);
            p.unidad = ansiAUtf8(unidadItem(*linea.medida));
        }
        propiedades.push_back(std::move(p));
    }
    return propiedades;
}

namespace {

// The data file's words for a discovery with no year or no discoverer.
const char* const kAntiguo = QT_TRANSLATE_NOOP("Ficha", "Ancient");
const char* const kDesconocido = QT_TRANSLATE_NOOP("Ficha", "Unknown");

} // namespace

std::vector<Propiedad> propiedadesEnIdioma(const TElemento& r, bool nombreHablado) {
    std::vector<Propiedad> propiedades = propiedadesElemento(r);
    for (Propiedad& p : propiedades) {
        // These flags compare the English label, so they must be worked out before the last
        // statement of the loop replaces it with its translation.
        const bool nombre = p.etiqueta == "Name";
        // The discovery's words for what is not known: "Ancient", "Unknown".
        const bool sinDato = (p.etiqueta == "Year of discovery" || p.etiqueta == "Discovered by") &&
                             (p.valor == kAntiguo || p.valor == kDesconocido);
        // Only values from a fixed vocabulary are looked up. A year such as "1766" or a
        // discoverer's name is not, because sinDato is true just for the two exact words "Ancient"
        // and "Unknown".
        const bool palabra = p.etiqueta == "Element type" || p.etiqueta == "Acid/Base" ||
                             p.etiqueta == "Crystal structure" || sinDato;
        // The parameter hides the function of the same name, hence the qualified call. When the
        // spoken language has no name for the element, the data file's name stays.
        if (nombre && nombreHablado && !crisolan::nombreHablado(r.Numero).empty())
            p.valor = crisolan::nombreHablado(r.Numero);
        else if (palabra)
            p.valor = traducido(Mensaje(Plantilla{"Ficha", p.valor.c_str()}));
        p.etiqueta = traducido(Mensaje(Plantilla{"Ficha", p.etiqueta.c_str()}));
    }
    return propiedades;
}

std::string fichaTabulada(const std::vector<Propiedad>& propiedades) {
    std::string r;
    for (const Propiedad& p : propiedades)
        r += p.etiqueta + '\t' + valorYUnidad(p) + '\n';
    return r;
}

std::string fichaHtml(const std::string& titulo, const std::vector<Propiedad>& propiedades) {
    std::string r = "<table>\n<caption>" + escaparHtml(titulo) + "</caption>\n";
    for (const Propiedad& p : propiedades)
        r += "<tr><th align=\"left\">" + escaparHtml(p.etiqueta) + "</th><td>" +
             escaparHtml(valorYUnidad(p)) + "</td></tr>\n";
    return r + "</table>\n";
}

// The first pass finds the widest label and the second pads each line to it. Widths are terminal
// columns, not bytes, because a translated label may hold multibyte characters. With a widest
// label of 10 columns, one of 4 gets its colon and 10 - 4 + 2 = 8 blanks, so values start after 13
// columns on every line. The subtraction cannot wrap, as ancho is the maximum over the same
// labels.
std::string fichaAlineada(const std::vector<Propiedad>& propiedades) {
    std::size_t ancho = 0;
    for (const Propiedad& p : propiedades)
        ancho = std::max(ancho, columnasTerminal(p.etiqueta));
    std::string r;
    for (const Propiedad& p : propiedades) {
        const std::string valor = valorYUnidad(p);
        r += p.etiqueta + ':';
        // No blanks at the end of a line whose value is empty.
        if (!valor.empty())
            r += std::string(ancho - columnasTerminal(p.etiqueta) + 2, ' ') + valor;
        r += '\n';
    }
    return r;
}

namespace {

// The spellings of names that differ between British and American use, by atomic number:
// either one finds the element, whichever of them the data file uses.
struct OtroNombre {
    int numero;
    const char* nombre;
};
constexpr OtroNombre kOtrosNombres[] = {
    {13, "Aluminium"}, {13, "Aluminum"}, {16, "Sulfur"},
    {16, "Sulphur"},   {55, "Caesium"},  {55, "Cesium"},
};

} // namespace

// The text typed is converted from UTF-8 to the table's own encoding, since the comparison works
// on bytes. An empty text returns early, or it would match a record whose symbol is blank. Valid
// records start at index 1, which leaves 0 free to mean not found.
int buscarPorSimbolo(const TipoLista& tabla, const std::string& texto) {
    const std::string buscado = utf8AAnsi(Trim(texto));
    if (buscado.empty())
        return 0;
    for (int i = 1; i <= TipoLista::kElementos; ++i)
        if (igualesSinMayusculas(Trim(tabla[i].Simbolo), buscado))
            return tabla[i].Numero;
    return 0;
}

// The sources are tried in order: the data file's names, then the British and American spellings,
// then the names in the spoken language. The last lookup receives the original text, still in
// UTF-8, rather than the converted copy.
int buscarPorNombre(const TipoLista& tabla, const std::string& texto) {
    const std::string buscado = utf8AAnsi(Trim(texto));
    if (buscado.empty())
        return 0;
    for (int i = 1; i <= TipoLista::kElementos; ++i)
        if (igualesSinMayusculas(Trim(tabla[i].Nombre), buscado))
            return tabla[i].Numero;
    for (const OtroNombre& otro : kOtrosNombres)
        if (igualesSinMayusculas(otro.nombre, buscado))
            return otro.numero;
    return buscarNombreHablado(texto);
}

int buscarElemento(const TipoLista& tabla, const std::string& texto) {
    int n = 0;
    // A text that reads as a whole number is settled here: one out of range, such as "0", gives 0
    // at once and is not tried as a symbol or a name.
    if (TryStrToInt(utf8AAnsi(Trim(texto)), n))
        return n >= 1 && n <= TipoLista::kElementos ? n : 0;
    // Symbols go before names, so a text that is both finds the element with that symbol. "IRON"
    // matches no symbol, gives 0 here and falls through to the names.
    if (const int z = buscarPorSimbolo(tabla, texto))
        return z;
    return buscarPorNombre(tabla, texto);
}

} // namespace crisolan
