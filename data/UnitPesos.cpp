// SPDX-License-Identifier: GPL-3.0-or-later
#include "UnitPesos.h"

#include "Conversiones.h"

#include <algorithm>
#include <cmath>

namespace crisolan {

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
    std::size_t a = 0, b = texto.size();
    while (a < b && static_cast<unsigned char>(texto[a]) <= 32)
        ++a;
    while (b > a && static_cast<unsigned char>(texto[b - 1]) <= 32)
        --b;
    if (b - a == 2 && texto[a] == '-' && texto[a + 1] == '-') {
        texto = kClaveSinValor;
        return;
    }
    const char sep = separadorDecimal();
    auto esNumero = [sep](char c) { return (c >= '0' && c <= '9') || c == '-' || c == sep; };
    const auto inicio = std::find_if(texto.begin(), texto.end(), esNumero);
    const auto fin = std::find_if_not(inicio, texto.end(), esNumero);
    if (inicio == texto.begin() && fin == texto.end())
        return;
    texto = std::string(inicio, fin);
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
    if (limpieza == Limpieza::Grados ? sinValor(texto) : texto == "--")
        return ValorMedido::de(Clase::SinValor);
    std::string limpio = texto;
    limpiarValor(limpio, limpieza);
    if (limpio == "--")
        return ValorMedido::de(Clase::Guiones);
    try {
        return ValorMedido::conNumero(StrToFloat(limpio));
    } catch (const EConvertError&) {
        return ValorMedido::de(Clase::Ilegible);
    }
}

} // namespace crisolan
