// SPDX-License-Identifier: GPL-3.0-or-later
#include "aplicacion/NumeroEscrito.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace crisolan {

namespace {

bool digito(char c) {
    return c >= '0' && c <= '9';
}

std::string_view sinBlancos(std::string_view t) {
    const auto blanco = [](char c) { return c == ' ' || c == '\t'; };
    while (!t.empty() && blanco(t.front()))
        t.remove_prefix(1);
    while (!t.empty() && blanco(t.back()))
        t.remove_suffix(1);
    return t;
}

// Copies `t` into `normal` with a point for its mark, for the conversion, which knows no
// locale; says whether what is written is a number, could become one, or cannot.
EstadoNumero normalizar(std::string_view t, std::string& normal) {
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        normal += t[i++];
    bool cifras = false;
    bool marca = false;
    for (; i < t.size() && (digito(t[i]) || t[i] == '.' || t[i] == ','); ++i) {
        if (!digito(t[i])) {
            if (marca)
                return EstadoNumero::Invalido;
            marca = true;
            normal += '.';
            continue;
        }
        cifras = true;
        normal += t[i];
    }
    bool exponenteAbierto = false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E') && cifras) {
        normal += t[i++];
        if (i < t.size() && (t[i] == '+' || t[i] == '-'))
            normal += t[i++];
        exponenteAbierto = true;
        for (; i < t.size() && digito(t[i]); ++i) {
            normal += t[i];
            exponenteAbierto = false;
        }
    }
    if (i < t.size())
        return EstadoNumero::Invalido;
    return !cifras || exponenteAbierto ? EstadoNumero::Incompleto : EstadoNumero::Completo;
}

// The value of a normalised number; false when the conversion does not take all of it.
bool convertir(const std::string& normal, double& valor) {
    const char* fin = normal.data() + normal.size();
    const char* inicio = normal.data() + (normal[0] == '+' ? 1 : 0);
    const auto [donde, ec] = std::from_chars(inicio, fin, valor);
    if (ec == std::errc::result_out_of_range) {
        // Too large or too small for a double: only its side of the range matters.
        const bool negativo = normal[0] == '-';
        const auto e = normal.find_first_of("eE");
        const bool grande = e != std::string::npos && normal.find('-', e) == std::string::npos;
        valor = grande ? (negativo ? -HUGE_VAL : HUGE_VAL) : 0.0;
        return true;
    }
    return ec == std::errc() && donde == fin;
}

} // namespace

NumeroEscrito leerNumeroEscrito(std::string_view texto, double minimo, double maximo) {
    NumeroEscrito r;
    std::string normal;
    r.estado = normalizar(sinBlancos(texto), normal);
    if (r.estado != EstadoNumero::Completo)
        return r;
    double valor = 0;
    if (!convertir(normal, valor)) {
        r.estado = EstadoNumero::Invalido;
        return r;
    }
    r.valor = std::clamp(valor, minimo, maximo);
    r.fueraDeRango = r.valor != valor;
    return r;
}

} // namespace crisolan
