// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormaTabla.h"

namespace crisolan {

namespace {

constexpr int kPaso = kPasoFicha;
constexpr int kLado = 25;
constexpr int kIzquierda = 8;
constexpr int kArriba = 38;
// The classic table's rare-earth rows start here, a gap below the seventh period.
constexpr int kArribaTierrasRaras = 222;

} // namespace

Lugar lugarEnForma(FormaTabla forma, int z) {
    const Lugar l = lugarDe(z);
    if (forma == FormaTabla::Clasica || l.fila == 0)
        return l;
    // Ce..Lu and Th..Lr keep their columns 4..17 and rise to their periods; La and Ac stay in
    // column 3 before them; every other column from group 3 on moves past the f-block.
    if (l.fila >= kFilaLantanidos)
        return {periodoDe(z), l.columna};
    if (z == 57 || z == 89)
        return l;
    return {l.fila, l.columna <= 2 ? l.columna : l.columna + kColumnasBloqueF};
}

Rectangulo fichaEnForma(FormaTabla forma, int z) {
    const Lugar l = lugarEnForma(forma, z);
    if (l.fila == 0)
        return {};
    const int y = l.fila < kFilaLantanidos
                      ? kArriba + kPaso * (l.fila - 1)
                      : kArribaTierrasRaras + kPaso * (l.fila - kFilaLantanidos);
    return {kIzquierda + kPaso * (l.columna - 1), y, kLado, kLado};
}

int desplazamientoGrupos(FormaTabla forma) {
    return forma == FormaTabla::Larga ? kColumnasBloqueF * kPaso : 0;
}

std::string nombreForma(FormaTabla forma) {
    return forma == FormaTabla::Larga ? "Long" : "Classic";
}

std::optional<FormaTabla> formaDeNombre(const std::string& nombre) {
    if (nombre == "Classic")
        return FormaTabla::Clasica;
    if (nombre == "Long")
        return FormaTabla::Larga;
    return std::nullopt;
}

} // namespace crisolan
