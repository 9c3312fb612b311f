// SPDX-License-Identifier: GPL-3.0-or-later
#include "aplicacion/EjeGrafico.h"

#include <cmath>
#include <initializer_list>

namespace crisolan {

// Turns the span of some values into axis ends on round steps and a count of marks. It tries eight
// steps in rising order, from about a fifth of the span upwards, and keeps the narrowest range
// that 3 to 6 intervals cover.
RangoEje escalaEje(double minimo, double maximo) {
    if (!(minimo <= maximo) || !std::isfinite(minimo) || !std::isfinite(maximo))
        return {0, 1, 5};
    if (minimo == maximo) {
        const double margen = minimo == 0 ? 1 : std::fabs(minimo) * 0.1;
        minimo -= margen;
        maximo += margen;
    }
    const double potencia = std::pow(10.0, std::floor(std::log10((maximo - minimo) / 5)));
    RangoEje mejor{minimo, maximo, 0};
    double anchoMejor = 0;
    for (double escala : {potencia, potencia * 10}) {
        for (double m : {1.0, 2.0, 2.5, 5.0}) {
            const double paso = m * escala;
            const double bajo = std::floor(minimo / paso) * paso;
            const double alto = std::ceil(maximo / paso) * paso;
            const long intervalos = std::lround((alto - bajo) / paso);
            if (intervalos < 3 || intervalos > 6)
                continue;
            // Only a strictly narrower range replaces the best one, so a tie keeps the smaller
            // step: 0 to 100 fits both 20 and 25, and 20 stays, with 6 marks.
            if (mejor.marcas == 0 || alto - bajo < anchoMejor) {
                mejor = {bajo, alto, static_cast<int>(intervalos) + 1};
                anchoMejor = alto - bajo;
            }
        }
    }
    if (mejor.marcas == 0)
        mejor.marcas = 5; // not reached for finite values; kept as a plain range
    return mejor;
}

} // namespace crisolan
