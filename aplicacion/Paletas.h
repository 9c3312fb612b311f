// SPDX-License-Identifier: GPL-3.0-or-later
// Colours for showing values on the table: the sequential scale for measured properties,
// the rule that picks a linear or logarithmic scale, the qualitative palettes for
// categories, and the choice of a caption colour that stays readable on any of them.
#pragma once

#include <cstdint>
#include <vector>

namespace crisolan {

struct ColorRGB {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(ColorRGB x, ColorRGB y) {
        return x.r == y.r && x.g == y.g && x.b == y.b;
    }
    friend bool operator!=(ColorRGB x, ColorRGB y) { return !(x == y); }
};

// Okabe and Ito's eight colours, told apart with every common colour-vision deficiency: the
// one qualitative set that the blocks, the states and the nuclides' decay modes take from.
namespace okabe_ito {
inline constexpr ColorRGB kNaranja{230, 159, 0};
inline constexpr ColorRGB kCeleste{86, 180, 233};
inline constexpr ColorRGB kVerdeAzulado{0, 158, 115};
inline constexpr ColorRGB kAmarillo{240, 228, 66};
inline constexpr ColorRGB kAzul{0, 114, 178};
inline constexpr ColorRGB kBermellon{213, 94, 0};
inline constexpr ColorRGB kPurpuraRojizo{204, 121, 167};
} // namespace okabe_ito

// The viridis map (perceptually uniform, readable with every common colour-vision
// deficiency and in grey): t from 0 (dark violet) to 1 (yellow); outside [0, 1] clamped.
ColorRGB colorSecuencial(double t);

enum class Escala { Lineal, Logaritmica };

// Logarithmic when every value is positive and the largest is more than 100 times the
// smallest: there a linear scale would crowd most elements into its bottom colour.
Escala elegirEscala(double minimo, double maximo);

// The span a scale covers and how. Values spanning more than two decades above zero go on a
// logarithmic scale over the positive ones even when some are zero (the insulators' zero
// conductivity): zero has no place on such a scale, and taking it in would make the scale
// linear and crowd every other value into its bottom colour, so zeros stand apart. A negative
// value keeps the scale linear over everything.
struct RangoEscala {
    double minimo = 0, maximo = 0;
    Escala escala = Escala::Lineal;
    bool cerosAparte = false; // the zeros are left off the scale
};
RangoEscala rangoDeEscala(const std::vector<double>& valores);

// Where `valor` lies on the scale from `minimo` to `maximo`, from 0 to 1; the middle when
// the range is a single value.
double posicionEnEscala(double valor, double minimo, double maximo, Escala escala);

// The tile colour of elements that have no value: a pale grey that the viridis map never
// reaches, drawn hatched on the table.
constexpr ColorRGB kSinValor{228, 228, 228};

// WCAG 2 relative luminance (0 black to 1 white) and contrast ratio (1 to 21).
double luminancia(ColorRGB c);
double contraste(ColorRGB a, ColorRGB b);

// Black or white, whichever contrasts more with `fondo`. The weaker of the two never falls
// below 4.58:1 on any background, so captions keep at least 4.5:1.
ColorRGB colorTexto(ColorRGB fondo);

} // namespace crisolan
