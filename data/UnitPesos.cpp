// SPDX-License-Identifier: GPL-3.0-or-later
#include "UnitPesos.h"

#include "Conversiones.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace crisolan {

namespace {

// "--" with blanks and control characters around it ignored, without a copy of the text.
bool soloGuiones(const std::string& texto) {
    std::size_t a = 0, b = texto.size();
    while (a < b && static_cast<unsigned char>(texto[a]) <= 32)
        ++a;
    while (b > a && static_cast<unsigned char>(texto[b - 1]) <= 32)
        --b;
    return b - a == 2 && texto[a] == '-' && texto[a + 1] == '-';
}

// Whether a run of digits, minus signs and separators is a number to the conversion: one
// minus sign first at most, one separator at most, and a digit. Checked first, since a
// failed conversion throws, and whole columns of a data file may be empty.
bool esNumeroSimple(std::string_view run, char sep) {
    bool digito = false, separador = false;
    for (std::size_t i = 0; i < run.size(); ++i) {
        if (run[i] == '-') {
            if (i > 0)
                return false;
        } else if (run[i] == sep) {
            if (separador)
                return false;
            separador = true;
        } else {
            digito = true;
        }
    }
    return digito;
}

// The first run of digits, minus signs and separators in the text (empty when it has none).
std::string_view primerNumero(const std::string& texto, char sep) {
    auto esNumero = [sep](char c) { return (c >= '0' && c <= '9') || c == '-' || c == sep; };
    const auto inicio = std::find_if(texto.begin(), texto.end(), esNumero);
    const auto fin = std::find_if_not(inicio, texto.end(), esNumero);
    return std::string_view(texto).substr(static_cast<std::size_t>(inicio - texto.begin()),
                                          static_cast<std::size_t>(fin - inicio));
}

ValorMedido convertido(const std::string& limpio) {
    try {
        return ValorMedido::conNumero(StrToFloat(limpio));
    } catch (const EConvertError&) {
        return ValorMedido::de(ValorMedido::Clase::Ilegible);
    }
}

// A value by the general rule. The texts of a whole file are read this way, so the usual
// case, a run that is a plain number, is read from the text in place: the run with its
// separator as a point is what the number conversion would hand on, and is handed on the
// same way.
ValorMedido leerGrados(const std::string& texto) {
    using Clase = ValorMedido::Clase;
    if (soloGuiones(texto))
        return ValorMedido::de(Clase::SinValor);
    const char sep = separadorDecimal();
    const std::string_view run = primerNumero(texto, sep);
    if (run == "--")
        return ValorMedido::de(Clase::Guiones);
    if (!esNumeroSimple(run, sep))
        return ValorMedido::de(Clase::Ilegible);
    std::array<char, 64> c;
    if (run.size() <= c.size()) {
        std::replace_copy(run.begin(), run.end(), c.begin(), sep, '.');
        double numero = 0;
        const char* const fin = c.data() + run.size();
        const auto r = std::from_chars(c.data(), fin, numero);
        if (r.ec == std::errc() && r.ptr == fin)
            return ValorMedido::conNumero(numero);
    }
    return convertido(std::string(run)); // very long, or out of a double's range
}

} // namespace

void quitarParantesis(std::string& texto) {
    texto.erase(
        std::remove_if(texto.begin(), texto.end(), [](char c) { return c == '(' || c == ')'; }),
        texto.end());
}

std::string quitarParentesisFuncion(std::string texto) {
    quitarParantesis(texto);
    return texto;
}

void quitarGrados(std::string& texto) {
    // The sorts clean the same texts again and again, so the usual cases cost no copy: a
    // text that is already one run of number characters stays as it is.
    if (soloGuiones(texto)) {
        texto = kClaveSinValor;
        return;
    }
    const std::string_view run = primerNumero(texto, separadorDecimal());
    if (run.size() != texto.size())
        texto = std::string(run);
}

std::string pesoRedondeado(const std::string& peso) {
    const double valor = StrToFloat(quitarParentesisFuncion(peso));
    // nearbyint rounds an exact half to the even neighbour in the default rounding mode.
    return FloatToStr(std::nearbyint(valor / 0.001) * 0.001);
}

bool sinValor(const std::string& texto) {
    return Trim(texto) == "--";
}

std::string pesoMostrado(const std::string& peso) {
    return sinValor(peso) ? "--" : pesoRedondeado(peso);
}

void limpiarValor(std::string& texto, Limpieza limpieza) {
    if (limpieza == Limpieza::Grados) {
        quitarGrados(texto);
        return;
    }
    if (texto == "--")
        texto = kClaveSinValor;
    quitarParantesis(texto);
}

ValorMedido leerValor(const std::string& texto, Limpieza limpieza) {
    using Clase = ValorMedido::Clase;
    if (limpieza == Limpieza::Grados)
        return leerGrados(texto);
    if (texto == "--")
        return ValorMedido::de(Clase::SinValor);
    const std::string limpio = quitarParentesisFuncion(texto);
    return limpio == "--" ? ValorMedido::de(Clase::Guiones) : convertido(limpio);
}

} // namespace crisolan
