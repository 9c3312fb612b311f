// SPDX-License-Identifier: GPL-3.0-or-later
#include "aplicacion/Paletas.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace crisolan {

namespace {

// Viridis sampled at ten evenly spaced points, 0 to 1; between them the map is close enough
// to straight in RGB that interpolating keeps it smooth and in order of lightness.
constexpr std::array<ColorRGB, 10> kViridis = {{
    {0x44, 0x01, 0x54},
    {0x48, 0x28, 0x78},
    {0x3e, 0x49, 0x89},
    {0x31, 0x68, 0x8e},
    {0x26, 0x82, 0x8e},
    {0x1f, 0x9e, 0x89},
    {0x35, 0xb7, 0x79},
    {0x6e, 0xce, 0x58},
    {0xb5, 0xde, 0x2b},
    {0xfd, 0xe7, 0x25},
}};

// The subtraction is done in int, so a falling channel works too: from 38 to 31 at f = 0.5 gives
// 34.5, rounded to 35. With f in [0, 1] the result stays between a and b, so the cast cannot
// overflow.
std::uint8_t mezcla(std::uint8_t a, std::uint8_t b, double f) {
    return static_cast<std::uint8_t>(std::lround(a + (b - a) * f));
}

// Undoes the sRGB curve, giving linear light from 0 to 1. Channel 10 (0.039) still falls on the
// straight part near black, 11 (0.043) on the power curve.
double lineal(std::uint8_t canal) {
    const double c = canal / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

ColorRGB colorSecuencial(double t) {
    if (!(t > 0)) // also NaN
        return kViridis.front();
    if (t >= 1)
        return kViridis.back();
    // Nine intervals join the ten samples: t = 0.5 gives x = 4.5, halfway between kViridis[4] and
    // kViridis[5]. The return for t >= 1 above keeps i at 8 or less, so i + 1 exists.
    const double x = t * (kViridis.size() - 1);
    const auto i = static_cast<std::size_t>(x);
    const double f = x - static_cast<double>(i);
    const ColorRGB a = kViridis[i], b = kViridis[i + 1];
    return {mezcla(a.r, b.r, f), mezcla(a.g, b.g, f), mezcla(a.b, b.b, f)};
}

Escala elegirEscala(double minimo, double maximo) {
    return minimo > 0 && maximo > 100 * minimo ? Escala::Logaritmica : Escala::Lineal;
}

RangoEscala rangoDeEscala(const std::vector<double>& valores) {
    RangoEscala r;
    bool alguno = false, positivo = false, negativo = false;
    double minimoPositivo = 0;
    for (double v : valores) {
        r.minimo = alguno ? std::min(r.minimo, v) : v;
        r.maximo = alguno ? std::max(r.maximo, v) : v;
        alguno = true;
        negativo = negativo || v < 0;
        if (v > 0) {
            minimoPositivo = positivo ? std::min(minimoPositivo, v) : v;
            positivo = true;
        }
    }
    // For {0, 0.5, 80} the smallest positive value is 0.5 and 80 > 50, so the scale is logarithmic
    // from 0.5 to 80 with the zero apart. An empty list stays linear from 0 to 0.
    if (positivo && !negativo && elegirEscala(minimoPositivo, r.maximo) == Escala::Logaritmica) {
        // Must be read before the next line overwrites the minimum.
        r.cerosAparte = r.minimo == 0;
        r.minimo = minimoPositivo;
        r.escala = Escala::Logaritmica;
    }
    return r;
}

double posicionEnEscala(double valor, double minimo, double maximo, Escala escala) {
    if (!(maximo > minimo))
        return 0.5;
    // On a logarithmic scale from 1 to 1000, 10 lies at 1/3.
    const double t = escala == Escala::Logaritmica
                         ? std::log(valor / minimo) / std::log(maximo / minimo)
                         : (valor - minimo) / (maximo - minimo);
    return std::clamp(t, 0.0, 1.0);
}

double luminancia(ColorRGB c) {
    return 0.2126 * lineal(c.r) + 0.7152 * lineal(c.g) + 0.0722 * lineal(c.b);
}

double contraste(ColorRGB a, ColorRGB b) {
    const double la = luminancia(a), lb = luminancia(b);
    // Putting the lighter colour on top makes the order of the arguments irrelevant.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

ColorRGB colorTexto(ColorRGB fondo) {
    constexpr ColorRGB negro{0, 0, 0}, blanco{255, 255, 255};
    return contraste(fondo, negro) >= contraste(fondo, blanco) ? negro : blanco;
}

} // namespace crisolan
