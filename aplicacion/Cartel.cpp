// SPDX-License-Identifier: GPL-3.0-or-later
#include "aplicacion/Cartel.h"

#include "data/Disposicion.h"

#include <algorithm>
#include <cmath>

namespace crisolan {

namespace {

// Heights as parts of the printable area's height: the title's line, its second line, the
// foot line; the rare-earth rows stand half a tile apart from the seven periods.
constexpr double kAltoTitulo = 0.075;
constexpr double kAltoDetalle = 0.04;
constexpr double kAltoPie = 0.03;
constexpr double kSeparacionTierrasRaras = 0.5;
// The legend's gap: columns 3 to 12 of rows 1 to 3 (and the f-block's columns in the long
// table), less a margin from the tiles around.
constexpr int kPrimeraColumnaLeyenda = 3;
constexpr int kColumnasLeyenda = 10;
constexpr int kFilasLeyenda = 3;
constexpr double kMargenLeyenda = 0.25;

} // namespace

PlanoCartel planoCartel(double ancho, double alto, FormaTabla forma) {
    PlanoCartel plano;
    if (!(ancho > 0) || !(alto > 0) || !std::isfinite(ancho) || !std::isfinite(alto))
        return plano;
    plano.titulo = {0, 0, ancho, alto * kAltoTitulo};
    plano.detalle = {0, plano.titulo.abajo(), ancho, alto * kAltoDetalle};
    plano.pie = {0, alto * (1 - kAltoPie), ancho, alto * kAltoPie};
    // The tiles fill what is left, as large as both its width and its height allow.
    const double arriba = plano.detalle.abajo() + alto * kAltoPie;
    const double libre = plano.pie.y - alto * kAltoPie - arriba;
    const bool larga = forma == FormaTabla::Larga;
    const double filas = larga ? kFilaLantanidos - 1 : kFilasTabla + kSeparacionTierrasRaras;
    const int columnas = kColumnasTabla + (larga ? kColumnasBloqueF : 0);
    plano.paso = std::max(0.0, std::min(ancho / columnas, libre / filas));
    const double izquierda = (ancho - plano.paso * columnas) / 2;
    const double tope = arriba + (libre - plano.paso * filas) / 2;
    for (int n = 1; n <= TipoLista::kElementos; ++n) {
        const Lugar l = lugarEnForma(forma, n);
        const double aparte = l.fila >= kFilaLantanidos ? kSeparacionTierrasRaras : 0;
        plano.fichas[static_cast<std::size_t>(n)] = {izquierda + (l.columna - 1) * plano.paso,
                                                     tope + (l.fila - 1 + aparte) * plano.paso,
                                                     plano.paso, plano.paso};
    }
    const double margen = kMargenLeyenda * plano.paso;
    plano.leyenda = {izquierda + (kPrimeraColumnaLeyenda - 1) * plano.paso + margen, tope + margen,
                     (kColumnasLeyenda + (larga ? kColumnasBloqueF : 0)) * plano.paso - 2 * margen,
                     kFilasLeyenda * plano.paso - 2 * margen};
    return plano;
}

} // namespace crisolan
