// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Unidades.h"

#include "data/Conversiones.h"
#include "data/Utf8.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace crisolan {

namespace {

// Converts element values, and the texts that hold them, from the unit they are stored in to the
// unit the user chose. cambioUnidad turns a quantity, its stored unit and a choice into a factor,
// an offset and a unit name, and the other conversions go through it. For a text, cifraDe finds
// the leading number, numeroConvertido converts and rounds it to the precision it was written
// with, and convertido puts it back and changes the unit after it. The choice in force is kept in
// this one variable, set by fijarEleccionUnidades and read through eleccionUnidades; textoEleccion
// and leerEleccion write and read a choice as text.
EleccionUnidades enVigor;

// The kelvin value of 0 °C, added on the way to kelvin and subtracted on the way to Celsius.
constexpr double kCero = 273.15;
constexpr std::string_view kGradoC = "\u00b0C";
constexpr std::string_view kGradoF = "\u00b0F";
constexpr std::string_view kAngstrom = "\u00c5";

// The conversion that changes nothing: factor 1, offset 0 and the stored unit's own name. The
// functions below fall back on it for a stored unit they do not know.
CambioUnidad igual(std::string_view unidadDatos) {
    return {1, 0, std::string(unidadDatos)};
}

// The factor is applied before the offset. 1538 °C becomes 1538 + 273.15 = 1811.15 K, or 1538 ×
// 1.8 + 32 = 2800.4 °F. A stored unit other than °C or K comes back unchanged, whatever the
// choice.
CambioUnidad temperatura(std::string_view datos, UnidadTemperatura a) {
    const bool celsius = datos == kGradoC;
    if (!celsius && datos != "K")
        return igual(datos);
    switch (a) {
    case UnidadTemperatura::Datos:
        break;
    case UnidadTemperatura::Kelvin:
        return {1, celsius ? kCero : 0, "K"};
    case UnidadTemperatura::Celsius:
        return {1, celsius ? 0 : -kCero, std::string(kGradoC)};
    case UnidadTemperatura::Fahrenheit:
        // °F = °C × 9/5 + 32, and kelvin is °C + 273.15.
        return {1.8, celsius ? 32 : 32 - kCero * 1.8, std::string(kGradoF)};
    }
    return igual(datos);
}

// Volts and electronvolts share their number, so choosing electronvolts changes only the symbol,
// while kJ/mol multiplies either by the same constant.
CambioUnidad energia(std::string_view datos, UnidadEnergia a) {
    // An ionization potential in volts is the energy in electronvolts of one electron.
    if (datos != "V" && datos != "eV")
        return igual(datos);
    switch (a) {
    case UnidadEnergia::Datos:
        break;
    case UnidadEnergia::Electronvoltio:
        return {1, 0, "eV"};
    case UnidadEnergia::KilojulioMol:
        return {kKilojulioMolPorElectronvoltio, 0, "kJ/mol"};
    }
    return igual(datos);
}

// Goes through picometres, so each stored unit needs one number and each shown unit one divisor:
// from Å to nm the factor is 100 / 1000 = 0.1.
CambioUnidad longitud(std::string_view datos, UnidadLongitud a) {
    double picometros = 0; // one stored unit in pm
    if (datos == kAngstrom)
        picometros = 100;
    else if (datos == "pm")
        picometros = 1;
    else
        return igual(datos);
    switch (a) {
    case UnidadLongitud::Datos:
        break;
    case UnidadLongitud::Picometro:
        return {picometros, 0, "pm"};
    case UnidadLongitud::Angstrom:
        return {picometros / 100, 0, std::string(kAngstrom)};
    case UnidadLongitud::Nanometro:
        return {picometros / 1000, 0, "nm"};
    }
    return igual(datos);
}

// The stored unit is not checked when SI is chosen: the number is kept as it is, so the caller
// must pass a quantity whose stored unit equals `si`.
CambioUnidad rara(std::string_view datos, std::string_view si, UnidadesRaras a) {
    // Only the writing differs: 10⁻⁶/K is µm/(m·K) and 10³ MPa is GPa.
    return a == UnidadesRaras::SI ? CambioUnidad{1, 0, std::string(si)} : igual(datos);
}

bool esDigito(char c) {
    return c >= '0' && c <= '9';
}

// The number at the start of a value text, after a "~" and blanks: where it begins and
// ends, its significant digits and its decimal places.
struct Cifra {
    std::size_t inicio = 0;
    std::size_t fin = 0;
    int significativas = 0;
    int decimales = 0;
};

// Measures the number as well as finding it, because the converted value is rounded to the same
// precision. "~0.0250" begins after the "~" and has three significant digits and four decimals.
// Gives nothing when no digit follows the optional sign.
std::optional<Cifra> cifraDe(const std::string& t, char separador) {
    Cifra c;
    std::size_t i = 0;
    while (i < t.size() && (t[i] == '~' || t[i] == ' '))
        ++i;
    c.inicio = i;
    if (i < t.size() && (t[i] == '-' || t[i] == '+'))
        ++i;
    int digitos = 0;
    bool nulo = true; // no digit but zeros yet: those do not count as significant
    const auto digito = [&](bool decimal) {
        // Cleared before the count, so the first digit other than zero is itself significant, and
        // so are the zeros after it.
        nulo = nulo && t[i] == '0';
        if (!nulo)
            ++c.significativas;
        if (decimal)
            ++c.decimales;
        ++digitos;
        ++i;
    };
    while (i < t.size() && esDigito(t[i]))
        digito(false);
    if (i < t.size() && t[i] == separador) {
        ++i;
        while (i < t.size() && esDigito(t[i]))
            digito(true);
    }
    if (digitos == 0)
        return std::nullopt;
    // A number written with zeros only, such as "0.00", still needs one digit to be rounded to.
    if (c.significativas == 0)
        c.significativas = 1;
    if (i + 1 < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < t.size() && (t[j] == '-' || t[j] == '+'))
            ++j;
        // An "e" belongs to the number only when digits follow it, after a sign or not; in "5eV"
        // the number ends at the 5 and the unit stays whole.
        if (j < t.size() && esDigito(t[j])) {
            const bool negativo = t[i + 1] == '-';
            int exponente = 0;
            // The cap keeps a long run of exponent digits from overflowing the int; the loop still
            // passes over them all, so that the number ends after the last one.
            for (; j < t.size() && esDigito(t[j]); ++j)
                exponente = std::min(exponente * 10 + (t[j] - '0'), 1000);
            // The exponent moves the decimal point: "1.5E-7" has 1 + 7 = 8 decimals, and "1.5E3"
            // has none, as 1 - 3 is below zero.
            c.decimales = std::max(0, c.decimales + (negativo ? exponente : -exponente));
            i = j;
        }
    }
    c.fin = i;
    return c;
}

// snprintf is expected to have written a point; it becomes the separator asked for. The sign goes
// only when nothing but zeros and separators follows it, so "-0.05" keeps its own.
std::string conSeparador(std::string s, char separador) {
    for (char& ch : s)
        if (ch == '.')
            ch = separador;
    // Rounding a small negative value may leave "-0" or "-0.00".
    if (!s.empty() && s[0] == '-' && s.find_first_not_of("0.,", 1) == std::string::npos)
        s.erase(0, 1);
    return s;
}

// The value without the binary noise of the conversion's arithmetic (-272.2 + 273.15 is
// 0.94999999999998863), so that a value halfway between two roundings goes away from zero
// as written: 0.95 is 1.0.
double sinRuido(double valor) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.12g", valor);
    return std::strtod(buf, nullptr);
}

// No more digits than a double tells apart: a text with hundreds of them is rounded to those.
constexpr int kCifrasDouble = 15;

std::string conDecimales(double valor, int decimales, char separador) {
    // The digits before the decimal point, at least one: 1538 has floor(3.19) + 1 = 4, which
    // leaves at most 11 decimals. Zero and non-finite values are set apart because their logarithm
    // gives no usable count.
    const int enteras =
        valor == 0 || !std::isfinite(valor)
            ? 1
            : std::max(1, static_cast<int>(std::floor(std::log10(std::fabs(valor)))) + 1);
    decimales = std::clamp(decimales, 0, std::max(0, kCifrasDouble - enteras));
    const double escala = std::pow(10.0, decimales);
    // Rounded here and not left to snprintf, which would round the binary value: 0.95 to one
    // decimal is round(9.5) / 10 = 1.0.
    const double redondeado = std::round(sinRuido(valor) * escala) / escala;
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.*f", decimales, redondeado);
    return conSeparador(buf, separador);
}

std::string conSignificativas(double valor, int cifras, char separador) {
    cifras = std::clamp(cifras, 1, kCifrasDouble);
    valor = sinRuido(valor);
    if (valor == 0 || !std::isfinite(valor))
        return conSeparador(FloatToStr(valor), separador);
    const int exponente = static_cast<int>(std::floor(std::log10(std::fabs(valor))));
    // Plain notation serves from 0.00001 up to, but not including, 10 to the 15th.
    if (exponente < -5 || exponente >= 15) {
        // Written with an exponent, as FloatToStr writes such values ("1.5E-7").
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.*e", cifras - 1, valor);
        const std::string t(buf);
        const std::size_t e = t.find('e');
        // atoi drops the plus sign and the leading zeros that "%e" writes, so "1.5e-07" becomes
        // "1.5E-7".
        return conSeparador(t.substr(0, e), separador) + 'E' +
               std::to_string(std::atoi(t.c_str() + e + 1));
    }
    // Negative when the value has more whole digits than significant ones: 1234 to three digits
    // gives 3 - 1 - 3 = -1, a scale of 0.1, and so 1230.
    const int decimales = cifras - 1 - exponente;
    // The rounding may carry into one more whole digit (9.996 to three digits is 10.0).
    const double escala = std::pow(10.0, decimales);
    const double redondeado = std::round(valor * escala) / escala;
    const int nuevo = static_cast<int>(std::floor(std::log10(std::fabs(redondeado))));
    // Starting again with the carried value recomputes the decimals, one fewer for the digit
    // gained. The value is already rounded, so 10.0 keeps its exponent and the second pass goes on
    // to the end.
    if (nuevo != exponente)
        return conSignificativas(redondeado, cifras, separador);
    // More whole digits than significant ones: the rest are zeros ("1230").
    return conDecimales(redondeado, std::max(0, decimales), separador);
}

// The first number of `texto` as written with `separador`.
std::optional<double> numeroDe(const std::string& texto, const Cifra& cifra, char separador) {
    // StrToFloat is given the separator in force, while the text may have been written with
    // another. A number it refuses counts as no number, and the caller then leaves the text alone.
    std::string numero = texto.substr(cifra.inicio, cifra.fin - cifra.inicio);
    for (char& ch : numero)
        if (ch == separador)
            ch = separadorDecimal();
    try {
        return StrToFloat(numero);
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}

// What follows the number, with the stored unit that a text may carry after it ("1538 °C")
// written as the unit shown, in the text's encoding (UTF-8 or Windows-1252).
std::string conUnidadCambiada(std::string resto, std::string_view datos,
                              const std::string& mostrada) {
    const std::size_t i = resto.find_first_not_of(' ');
    if (i == std::string::npos || datos.empty())
        return resto;
    const std::string ansi = utf8AAnsi(datos);
    // The unit is tried first in UTF-8 and then in Windows-1252, and the new one is written in the
    // encoding that matched, so that a text never mixes the two.
    for (const auto& [escrita, nueva] :
         {std::pair(std::string(datos), mostrada), std::pair(ansi, utf8AAnsi(mostrada))}) {
        if (resto.compare(i, escrita.size(), escrita) != 0)
            continue;
        // The unit as a word of its own, not the beginning of a longer one.
        const std::size_t fin = i + escrita.size();
        // Only the end of the text, a blank or an opening parenthesis closes the unit: the "K" of
        // "Kelvin" is left alone.
        if (fin == resto.size() || resto[fin] == ' ' || resto[fin] == '(')
            return resto.replace(i, escrita.size(), nueva);
    }
    return resto;
}

// The number at the start of `texto` in the shown unit, rounded and written with
// `separador`, and where it stood; nothing when the text has none or nothing changes.
struct NumeroConvertido {
    std::string numero;
    Cifra cifra;
    CambioUnidad cambio;
};

// Joins the steps for one text: the conversion, the place of the number, its value and its new
// writing. Any step that gives nothing ends the work, and the callers then use the text as it was
// stored.
std::optional<NumeroConvertido> numeroConvertido(const std::string& texto, Magnitud magnitud,
                                                 std::string_view unidadDatos,
                                                 const EleccionUnidades& eleccion, char separador) {
    CambioUnidad c = cambioUnidad(magnitud, unidadDatos, eleccion);
    if (c.identidad())
        return std::nullopt;
    const std::optional<Cifra> cifra = cifraDe(texto, separador);
    if (!cifra)
        return std::nullopt;
    const std::optional<double> valor = numeroDe(texto, *cifra, separador);
    if (!valor)
        return std::nullopt;
    const double mostrado = *valor * c.factor + c.cero;
    // An offset keeps the decimal places, since shifting a value does not change how finely it is
    // given: -272.2 °C is 1.0 K. A factor alone keeps the significant digits: 1.26 Å is 126 pm and
    // 0.126 nm.
    std::string numero = c.cero != 0
                             ? conDecimales(mostrado, cifra->decimales, separador)
                             : conSignificativas(mostrado, cifra->significativas, separador);
    return NumeroConvertido{std::move(numero), *cifra, std::move(c)};
}

std::string convertido(const std::string& texto, Magnitud magnitud, std::string_view unidadDatos,
                       const EleccionUnidades& eleccion, char separador) {
    const auto n = numeroConvertido(texto, magnitud, unidadDatos, eleccion, separador);
    if (!n)
        return texto;
    // The positions are those of the number in the original text, so whatever stands before it,
    // such as a "~", is copied unchanged: "~1538 °C" becomes "~1811 K".
    return texto.substr(0, n->cifra.inicio) + n->numero +
           conUnidadCambiada(texto.substr(n->cifra.fin), unidadDatos, n->cambio.unidad);
}

// Lowers the letters A to Z only and trims blanks at both ends; the bytes of a UTF-8 character
// such as "Å" pass through unchanged. A text of blanks gives an empty one.
std::string ascii(std::string_view t) {
    std::string r;
    for (const char c : t)
        r += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    const std::size_t a = r.find_first_not_of(' ');
    if (a == std::string::npos)
        return {};
    return r.substr(a, r.find_last_not_of(' ') - a + 1);
}

} // namespace

// Looks at the choice alone, not at the stored unit, so it may be true where cambioUnidad still
// returns the stored unit unchanged.
bool eligeUnidad(const EleccionUnidades& e, Magnitud magnitud) {
    switch (magnitud) {
    case Magnitud::Ninguna:
        return false;
    case Magnitud::Temperatura:
        return e.temperatura != UnidadTemperatura::Datos;
    case Magnitud::Energia:
        return e.energia != UnidadEnergia::Datos;
    case Magnitud::Longitud:
        return e.longitud != UnidadLongitud::Datos;
    case Magnitud::Expansion:
    case Magnitud::Modulo:
        return e.raras != UnidadesRaras::Datos;
    }
    return false;
}

// Refers to the shared choice itself: a reference kept by the caller shows whatever
// fijarEleccionUnidades sets later.
const EleccionUnidades& eleccionUnidades() {
    return enVigor;
}

void fijarEleccionUnidades(const EleccionUnidades& eleccion) {
    enVigor = eleccion;
}

CambioUnidad cambioUnidad(Magnitud magnitud, std::string_view unidadDatos,
                          const EleccionUnidades& eleccion) {
    switch (magnitud) {
    case Magnitud::Ninguna:
        break;
    case Magnitud::Temperatura:
        return temperatura(unidadDatos, eleccion.temperatura);
    case Magnitud::Energia:
        return energia(unidadDatos, eleccion.energia);
    case Magnitud::Longitud:
        return longitud(unidadDatos, eleccion.longitud);
    case Magnitud::Expansion:
        return rara(unidadDatos, "\u00b5m/(m\u00b7K)", eleccion.raras);
    case Magnitud::Modulo:
        return rara(unidadDatos, "GPa", eleccion.raras);
    }
    return igual(unidadDatos);
}

std::string unidadMostrada(Magnitud magnitud, std::string_view unidadDatos,
                           const EleccionUnidades& eleccion) {
    return cambioUnidad(magnitud, unidadDatos, eleccion).unidad;
}

// Does not round, unlike the functions for texts.
double aUnidadMostrada(double valor, Magnitud magnitud, std::string_view unidadDatos,
                       const EleccionUnidades& eleccion) {
    const CambioUnidad c = cambioUnidad(magnitud, unidadDatos, eleccion);
    return c.identidad() ? valor : valor * c.factor + c.cero;
}

// Undoes aUnidadMostrada in the reverse order, the offset first and then the factor: 2800.4 °F
// gives (2800.4 - 32) / 1.8 = 1538 °C. Both need the same choice to be each other's inverse.
double aUnidadDatos(double valor, Magnitud magnitud, std::string_view unidadDatos,
                    const EleccionUnidades& eleccion) {
    const CambioUnidad c = cambioUnidad(magnitud, unidadDatos, eleccion);
    return c.identidad() ? valor : (valor - c.cero) / c.factor;
}

// Reads and writes the number with the decimal separator in force; textoEnUnidadConPunto does the
// same for texts that use a point whatever that separator is.
std::string textoEnUnidad(const std::string& texto, Magnitud magnitud, std::string_view unidadDatos,
                          const EleccionUnidades& eleccion) {
    return convertido(texto, magnitud, unidadDatos, eleccion, separadorDecimal());
}

std::string textoEnUnidadConPunto(const std::string& texto, Magnitud magnitud,
                                  std::string_view unidadDatos, const EleccionUnidades& eleccion) {
    return convertido(texto, magnitud, unidadDatos, eleccion, '.');
}

std::optional<double> numeroDelTexto(const std::string& texto) {
    const std::optional<Cifra> cifra = cifraDe(texto, separadorDecimal());
    return cifra ? numeroDe(texto, *cifra, separadorDecimal()) : std::nullopt;
}

// Gives the value as textoEnUnidad would show it, rounding included, because it reads back the
// number already written. When nothing was converted, the number of the stored text is read
// instead.
std::optional<double> numeroEnUnidad(const std::string& texto, Magnitud magnitud,
                                     std::string_view unidadDatos, bool conPunto,
                                     const EleccionUnidades& eleccion) {
    const char separador = conPunto ? '.' : separadorDecimal();
    // The number alone: what follows it in the text could read as part of it.
    if (const auto n = numeroConvertido(texto, magnitud, unidadDatos, eleccion, separador)) {
        const std::optional<Cifra> cifra = cifraDe(n->numero, separador);
        return cifra ? numeroDe(n->numero, *cifra, separador) : std::nullopt;
    }
    const std::optional<Cifra> cifra = cifraDe(texto, separador);
    return cifra ? numeroDe(texto, *cifra, separador) : std::nullopt;
}

std::string textoEleccion(const EleccionUnidades& e) {
    // The tables are indexed by the enumerators' values, so a new unit must take the same place
    // here as in its enum. The null entry stands for the stored unit, which writes nothing.
    static constexpr const char* kTemperatura[] = {nullptr, "K", "\u00b0C", "\u00b0F"};
    static constexpr const char* kEnergia[] = {nullptr, "eV", "kJ/mol"};
    static constexpr const char* kLongitud[] = {nullptr, "pm", "\u00c5", "nm"};
    std::string texto;
    const auto anadir = [&texto](const char* nombre) {
        if (!nombre)
            return;
        if (!texto.empty())
            texto += ',';
        texto += nombre;
    };
    anadir(kTemperatura[static_cast<int>(e.temperatura)]);
    anadir(kEnergia[static_cast<int>(e.energia)]);
    anadir(kLongitud[static_cast<int>(e.longitud)]);
    anadir(e.raras == UnidadesRaras::SI ? "SI" : nullptr);
    return texto;
}

// Reads what textoEleccion writes, and looser spellings too: case and blanks do not matter, and
// "c" does for "°C". Of two units for the same quantity the later one wins. An unknown name
// refuses the whole text, and so does an empty one, as in "K,,pm".
std::optional<EleccionUnidades> leerEleccion(std::string_view texto) {
    EleccionUnidades e;
    if (ascii(texto).empty())
        return e;
    std::size_t inicio = 0;
    // The bound includes the size so that a comma at the end still yields an empty last name,
    // which is refused. After the last name `inicio` is size + 1 and the loop ends.
    while (inicio <= texto.size()) {
        const std::size_t coma = std::min(texto.find(',', inicio), texto.size());
        const std::string nombre = ascii(texto.substr(inicio, coma - inicio));
        inicio = coma + 1;
        if (nombre == "k")
            e.temperatura = UnidadTemperatura::Kelvin;
        else if (nombre == "c" || nombre == "\u00b0c" || nombre == "\u00bac")
            e.temperatura = UnidadTemperatura::Celsius;
        else if (nombre == "f" || nombre == "\u00b0f" || nombre == "\u00baf")
            e.temperatura = UnidadTemperatura::Fahrenheit;
        else if (nombre == "ev")
            e.energia = UnidadEnergia::Electronvoltio;
        else if (nombre == "kj/mol")
            e.energia = UnidadEnergia::KilojulioMol;
        else if (nombre == "pm")
            e.longitud = UnidadLongitud::Picometro;
        else if (nombre == "a" || nombre == "\u00c5" || nombre == "\u00e5")
            e.longitud = UnidadLongitud::Angstrom;
        else if (nombre == "nm")
            e.longitud = UnidadLongitud::Nanometro;
        else if (nombre == "si")
            e.raras = UnidadesRaras::SI;
        else if (nombre == "stored")
            e = EleccionUnidades{};
        else
            return std::nullopt;
    }
    return e;
}

} // namespace crisolan
