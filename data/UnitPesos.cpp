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
    if (Trim(texto) == "--") {
        texto = "-999999";
        return;
    }
    const char sep = separadorDecimal();
    auto esNumero = [sep](char c) { return (c >= '0' && c <= '9') || c == '-' || c == sep; };
    const auto inicio = std::find_if(texto.begin(), texto.end(), esNumero);
    const auto fin = std::find_if_not(inicio, texto.end(), esNumero);
    texto = std::string(inicio, fin);
}

std::string pesoRedondeado(const std::string& peso) {
    const double valor = StrToFloat(quitarParentesisFuncion(peso));
    // nearbyint rounds an exact half to the even neighbour in the default rounding mode.
    return FloatToStr(std::nearbyint(valor / 0.001) * 0.001);
}

} // namespace crisolan
