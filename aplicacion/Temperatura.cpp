// SPDX-License-Identifier: GPL-3.0-or-later
#include "aplicacion/Temperatura.h"

#include "chemistry/Clasificacion.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace crisolan {

namespace {

enum class Unidad { Kelvin, Celsius, Fahrenheit };

char minuscula(char c) {
    // Changes only ASCII capitals, whatever the locale; the bytes of a degree sign pass through
    // untouched.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The unit at the end of the text, cut off it; `unidad` as it was when none is written.
// `abierta` tells a degree sign with no letter after it yet.
void cortarUnidad(std::string_view& t, Unidad& unidad, bool& abierta) {
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t'))
        t.remove_suffix(1);
    abierta = false;
    if (t.empty())
        return;
    // The text is read from its end: first the letter, then the degree sign before it. A blank
    // between the number and its unit stays in the text for leerNumeroEscrito.
    const char letra = minuscula(t.back());
    const bool esLetra = letra == 'k' || letra == 'c' || letra == 'f';
    if (esLetra) {
        unidad = letra == 'c'   ? Unidad::Celsius
                 : letra == 'f' ? Unidad::Fahrenheit
                                : Unidad::Kelvin;
        t.remove_suffix(1);
    }
    // The degree sign in UTF-8 (°, º) or in Windows-1252, where the field's text is that.
    static constexpr std::string_view kGrados[] = {"\u00b0", "\u00ba", "\xb0", "\xba"};
    bool grados = false;
    // The two-byte UTF-8 signs must be tried first: they end in the same byte as the Windows-1252
    // ones, which would cut only that byte and leave a stray one after the number.
    for (const std::string_view g : kGrados)
        if (t.size() >= g.size() && t.substr(t.size() - g.size()) == g) {
            t.remove_suffix(g.size());
            grados = true;
            break;
        }
    abierta = grados && !esLetra;
}

// 77 °F becomes 45 * 5 / 9 = 25 above kCeroCelsius. The product is taken from the left in double,
// so 5 / 9 is never an integer division.
double aKelvin(double valor, Unidad unidad) {
    if (unidad == Unidad::Celsius)
        return valor + kCeroCelsius;
    if (unidad == Unidad::Fahrenheit)
        return (valor - 32) * 5 / 9 + kCeroCelsius;
    return valor;
}

double deKelvin(double kelvin, Unidad unidad) {
    if (unidad == Unidad::Celsius)
        return kelvin - kCeroCelsius;
    if (unidad == Unidad::Fahrenheit)
        return (kelvin - kCeroCelsius) * 9 / 5 + 32;
    return kelvin;
}

Unidad unidadDe(UnidadTemperatura u) {
    return u == UnidadTemperatura::Celsius      ? Unidad::Celsius
           : u == UnidadTemperatura::Fahrenheit ? Unidad::Fahrenheit
                                                : Unidad::Kelvin;
}

} // namespace

NumeroEscrito leerTemperatura(std::string_view texto, double minimoK, double maximoK) {
    return leerTemperaturaEn(texto, minimoK, maximoK, UnidadTemperatura::Kelvin);
}

NumeroEscrito leerTemperaturaEn(std::string_view texto, double minimo, double maximo,
                                UnidadTemperatura enQue) {
    const Unidad campo = unidadDe(enQue);
    std::string_view numero = texto;
    // Starts as the field's own unit, which cortarUnidad leaves alone when none is written.
    Unidad unidad = campo;
    bool abierta = false;
    cortarUnidad(numero, unidad, abierta);
    // The number alone, unbounded: the range is the field's, applied once converted.
    NumeroEscrito r = leerNumeroEscrito(numero, -HUGE_VAL, HUGE_VAL);
    // An unfinished or unreadable number goes back as it was read, neither converted nor clamped.
    if (r.estado != EstadoNumero::Completo)
        return r;
    if (abierta) {
        r.estado = EstadoNumero::Incompleto;
        return r;
    }
    // A number already in the field's unit skips the trip through kelvin, whose rounding could
    // alter what was typed.
    const double v = unidad == campo ? r.valor : deKelvin(aKelvin(r.valor, unidad), campo);
    // The range is in the field's unit, so it can only be applied after the conversion. In a
    // kelvin field from 0 to 6000, "7000" gives 6000 with fueraDeRango set.
    r.valor = std::clamp(v, minimo, maximo);
    r.fueraDeRango = r.valor != v;
    return r;
}

double temperaturaEn(double kelvin, UnidadTemperatura unidad) {
    return deKelvin(kelvin, unidadDe(unidad));
}

double kelvinDe(double valor, UnidadTemperatura unidad) {
    return aKelvin(valor, unidadDe(unidad));
}

double kelvinDePaso(int paso, int pasos, double maximoK) {
    if (pasos <= 0)
        return 0;
    const double f = std::clamp(static_cast<double>(paso) / pasos, 0.0, 1.0);
    // With 100 steps up to 9999 K, step 50 gives exp(0.5 * ln 10000) - 1 = 99 K. expm1 and log1p
    // keep their precision near 0 K.
    return std::expm1(f * std::log1p(maximoK));
}

int pasoDeKelvin(double kelvin, int pasos, double maximoK) {
    // The negated comparison sends NaN to position 0 along with zero and negative temperatures.
    if (pasos <= 0 || !(kelvin > 0))
        return 0;
    // Inverse of kelvinDePaso: 99 K of 9999 K gives ln 100 / ln 10000 = 0.5, step 50 of 100.
    // Temperatures above the maximum stop at the last step.
    const double f = std::log1p(std::min(kelvin, maximoK)) / std::log1p(maximoK);
    return static_cast<int>(std::lround(f * pasos));
}

} // namespace crisolan
