// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextoFormula.h"

#include "aplicacion/ErroresConsola.h"
#include "data/Conversiones.h"
#include "data/Utf8.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <exception>

namespace crisolan {

namespace {

// Right-aligned in a column of the given width.
std::string derecha(const std::string& texto, std::size_t ancho) {
    const std::size_t n = columnasTerminal(texto);
    return n >= ancho ? texto : std::string(ancho - n, ' ') + texto;
}

std::string izquierda(const std::string& texto, std::size_t ancho) {
    const std::size_t n = columnasTerminal(texto);
    return n >= ancho ? texto : texto + std::string(ancho - n, ' ');
}

// A heading of the terminal's table, in the user's language.
std::string titulo(Plantilla plantilla) {
    return traducido(Mensaje(plantilla));
}

// The symbols of the elements whose weight is a mass number, separated by commas.
std::string simbolosSinPesoEstandar(const Composicion& c, const TablaMasas& tabla) {
    std::string simbolos;
    for (const FilaComposicion& f : c.filas)
        if (f.masico == 0 && tabla[f.elemento].numeroMasico)
            simbolos += (simbolos.empty() ? "" : ", ") + tabla[f.elemento].simbolo;
    return simbolos;
}

} // namespace

std::string conDecimales(double valor, int decimales) {
    // to_chars ignores the C locale, which the toolkit may have set to the user's.
    char buffer[64];
    const auto r =
        std::to_chars(buffer, buffer + sizeof buffer, valor, std::chars_format::fixed, decimales);
    std::string texto(buffer, r.ec == std::errc() ? r.ptr : buffer);
    for (char& ch : texto)
        if (ch == '.')
            ch = separadorDecimal();
    return texto;
}

std::string textoMasa(double gramosPorMol) {
    return conDecimales(gramosPorMol, 3);
}
std::string textoPorcentaje(double porcentaje) {
    return conDecimales(porcentaje, 2);
}

// The message first, prefixed as every message of the program's is, then the formula with a
// caret under the place.
std::string textoError(std::string_view formula, const ErrorFormula& error) {
    std::string texto = "crisolan: " + traducido(error.mensajeTraducible) + '\n';
    texto += marcaError(formula, error.posicion);
    if (!error.pista.empty())
        texto += traducido(error.pistaTraducible) + '\n';
    return texto;
}

std::string marcaError(std::string_view formula, std::size_t posicion) {
    if (posicion == 0)
        return {};
    // The caret stands under the character at fault as the line shows it: a tab, which
    // would move it off, as a space, a control character escaped.
    std::string linea;
    std::size_t columna = 0;
    std::size_t n = 0;
    for (std::size_t i = 0; i < formula.size();) {
        const auto [c, bytes] = caracterUtf8(formula, i);
        const std::string visto = c == '\t' ? " " : escaparControles(formula.substr(i, bytes));
        if (++n < posicion)
            columna += columnasTerminal(visto);
        linea += visto;
        i += bytes;
    }
    return linea + '\n' + std::string(columna, ' ') + "^\n";
}

std::string nuclidoQuizas(std::string_view formula, const TablaMasas& tabla) {
    std::size_t i = formula.find_first_not_of(" \t");
    const std::size_t inicio = i;
    while (i < formula.size() && formula[i] >= '0' && formula[i] <= '9')
        ++i;
    const std::size_t cifras = i - inicio;
    if (inicio == std::string_view::npos || cifras == 0 || cifras > 3 || formula[inicio] == '0' ||
        i == formula.size() || formula[i] < 'A' || formula[i] > 'Z')
        return {};
    // The symbol as the reader takes it: a capital and the small letter after it, if any.
    std::size_t fin = i + 1;
    if (fin < formula.size() && formula[fin] >= 'a' && formula[fin] <= 'z')
        ++fin;
    const int elemento = tabla.buscar(formula.substr(i, fin - i));
    if (elemento < 0)
        return {};
    const int z = tabla[static_cast<std::size_t>(elemento)].numero;
    int a = 0;
    for (std::size_t k = inicio; k < i; ++k)
        a = a * 10 + (formula[k] - '0');
    if (z <= 1 || a < z)
        return {};
    double masa = std::nan("");
    try {
        masa = tabla.masaNuclido(z, a);
    } catch (const std::exception&) {
        // Without the nuclide data there is nothing to suggest; the result stands as read.
        return {};
    }
    if (!std::isfinite(masa))
        return {};
    return std::string(formula.substr(0, inicio)) + '[' +
           std::string(formula.substr(inicio, fin - inicio)) + ']' +
           std::string(formula.substr(fin));
}

std::string textoComposicion(std::string_view formula, const Composicion& c,
                             const TablaMasas& tabla) {
    std::string texto = traducido(Mensaje(CRISOLAN_PLANTILLA("TextoFormula", "Formula: %1"),
                                          {Mensaje::utf8(std::string(formula))})) +
                        '\n';
    texto += traducido(Mensaje(CRISOLAN_PLANTILLA("TextoFormula", "Molar mass: %1 g/mol"),
                               {textoMasa(c.masaMolar)})) +
             "\n\n";
    const auto cabecera = [](std::size_t k) {
        return titulo(Plantilla{"TextoFormula", kCabecerasComposicion[k]});
    };
    texto += izquierda(cabecera(0), 9) + derecha(cabecera(1), 10) + derecha(cabecera(2), 18) +
             derecha(cabecera(3), 10) + '\n';
    for (const FilaComposicion& f : c.filas)
        texto += izquierda(simboloFila(tabla, f.elemento, f.masico), 9) +
                 derecha(std::to_string(f.cuenta), 10) + derecha(textoMasa(f.masa), 18) +
                 derecha(textoPorcentaje(f.porcentaje), 10) + '\n';
    if (c.sinPesoEstandar)
        texto += '\n' +
                 traducido(Mensaje(
                     CRISOLAN_PLANTILLA("TextoFormula", "Note: %1; mass numbers are used for %2."),
                     {Mensaje(Plantilla{"TextoFormula", kNotaSinPesoEstandar}),
                      simbolosSinPesoEstandar(c, tabla)})) +
                 '\n';
    return texto;
}

std::string textoPortapapeles(std::string_view formula, const Composicion& c,
                              const TablaMasas& tabla) {
    std::string texto = "Formula\t" + std::string(formula) + '\n';
    texto += "Molar mass (g/mol)\t" + textoMasa(c.masaMolar) + '\n';
    for (std::size_t k = 0; k < kCabecerasComposicion.size(); ++k)
        texto += std::string(kCabecerasComposicion[k]) +
                 (k + 1 < kCabecerasComposicion.size() ? '\t' : '\n');
    for (const FilaComposicion& f : c.filas)
        texto += simboloFila(tabla, f.elemento, f.masico) + '\t' + std::to_string(f.cuenta) + '\t' +
                 textoMasa(f.masa) + '\t' + textoPorcentaje(f.porcentaje) + '\n';
    if (c.sinPesoEstandar)
        texto += std::string("Note\t") + kNotaSinPesoEstandar + '\n';
    return texto;
}

RespuestaMasa respuestaMasa(std::string_view formula, const TablaMasas& tabla) {
    const Composicion c = calcularComposicion(formula, tabla);
    if (!c.valida)
        return {textoError(formula, c.error), 1};
    return {textoComposicion(formula, c, tabla), 0};
}

} // namespace crisolan
