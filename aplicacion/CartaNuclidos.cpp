// SPDX-License-Identifier: GPL-3.0-or-later
#include "aplicacion/CartaNuclidos.h"

#include <algorithm>
#include <cmath>

namespace crisolan {

// Places the nuclide chart on screen and gives its cells their colours, legend and hint texts. A
// view is the top left corner of the chart and the side of a cell: N grows to the right and Z
// upwards, so rows count down from kZMaximoCarta. The functions for hit testing, visible range,
// zoom and fitting all rest on that one layout and must change together. The colours of cells and
// legend come from the same functions, so the two agree.
RectanguloCarta celdaCarta(const VistaCarta& vista, int n, int z) {
    return {vista.x0 + n * vista.lado, vista.y0 + (kZMaximoCarta - z) * vista.lado, vista.lado,
            vista.lado};
}

bool nuclidoEnPunto(const VistaCarta& vista, double x, double y, int& n, int& z) {
    // floor and not a plain conversion to int, which rounds towards zero: a point half a cell left
    // of the chart would give -0.5 and land in column 0 instead of being refused.
    const double columna = std::floor((x - vista.x0) / vista.lado);
    const double fila = std::floor((y - vista.y0) / vista.lado);
    if (columna < 0 || columna > kNMaximoCarta || fila < 0 || fila > kZMaximoCarta)
        return false;
    // n and z are written only when the point is on the chart. They name a cell, which need not
    // hold a known nuclide.
    n = static_cast<int>(columna);
    z = kZMaximoCarta - static_cast<int>(fila);
    return true;
}

RangoCarta rangoVisible(const VistaCarta& vista, double ancho, double alto) {
    const auto acotar = [](double v, int maximo) {
        // Limited before the conversion, since a double too large for int has no defined result.
        // One step beyond each end is kept so that a chart wholly out of sight gives an empty
        // range: off to the left, nMax is -1 while the minimum returned is 0.
        return static_cast<int>(std::clamp(v, -1.0, maximo + 1.0));
    };
    const int nMin = acotar(std::floor(-vista.x0 / vista.lado), kNMaximoCarta);
    const int nMax = acotar(std::floor((ancho - vista.x0) / vista.lado), kNMaximoCarta);
    const int filaMin = acotar(std::floor(-vista.y0 / vista.lado), kZMaximoCarta);
    const int filaMax = acotar(std::floor((alto - vista.y0) / vista.lado), kZMaximoCarta);
    // Rows run against Z, so the last visible row gives the lowest Z and the first row the
    // highest.
    return {std::max(nMin, 0), std::min(nMax, kNMaximoCarta), std::max(kZMaximoCarta - filaMax, 0),
            std::min(kZMaximoCarta - filaMin, kZMaximoCarta)};
}

VistaCarta ampliar(const VistaCarta& vista, double factor, double x, double y) {
    VistaCarta r = vista;
    r.lado = std::clamp(vista.lado * factor, kLadoMinimo, kLadoMaximo);
    // The ratio actually reached, not `factor`: at the size limits k is 1 and the chart stays put
    // instead of sliding.
    const double k = r.lado / vista.lado;
    // Keeps the point (x, y) over the same spot of the chart. With x = 100, x0 = 20 and k = 2 the
    // distance of 80 becomes 160, so x0 moves to -60.
    r.x0 = x - (x - vista.x0) * k;
    r.y0 = y - (y - vista.y0) * k;
    return r;
}

VistaCarta vistaCompleta(double ancho, double alto) {
    // One more than the maximum, as N and Z both start at 0.
    const double columnas = kNMaximoCarta + 1;
    const double filas = kZMaximoCarta + 1;
    VistaCarta r;
    // The smaller of the two fits, so both directions have room, unless the minimum side is
    // larger; the chart then overflows evenly, as it is still centred.
    r.lado = std::clamp(std::min(ancho / columnas, alto / filas), kLadoMinimo, kLadoMaximo);
    r.x0 = (ancho - columnas * r.lado) / 2;
    r.y0 = (alto - filas * r.lado) / 2;
    return r;
}

ColorRGB colorVidaMedia(double segundos) {
    // Position on a logarithmic scale, 0 at kVidaCorta and 1 at kVidaLarga; half-lives beyond
    // either end take the colour of that end.
    const double t = (std::log10(segundos) - std::log10(kVidaCorta)) /
                     (std::log10(kVidaLarga) - std::log10(kVidaCorta));
    // Short lives light, long ones dark, next to the black of the stable nuclides.
    return colorSecuencial(1 - std::clamp(t, 0.0, 1.0));
}

ColorRGB colorVidaMedia(const Nuclido& nuclido) {
    switch (nuclido.vida) {
    case Vida::Estable:
        return kColorEstable;
    case Vida::Medida:
        // `segundos` is read only for a measured half-life; the other two cases have fixed
        // colours.
        return colorVidaMedia(nuclido.segundos);
    case Vida::Desconocida:
        break;
    }
    return kSinValor;
}

ColorRGB colorDesintegracion(Desintegracion d) {
    switch (d) {
    case Desintegracion::Estable:
        return kColorEstable;
    case Desintegracion::BetaMenos:
        return okabe_ito::kAzul;
    case Desintegracion::BetaMas:
        return okabe_ito::kBermellon;
    case Desintegracion::Alfa:
        return okabe_ito::kAmarillo;
    case Desintegracion::FisionEspontanea:
        return okabe_ito::kVerdeAzulado;
    case Desintegracion::Proton:
        return okabe_ito::kNaranja;
    case Desintegracion::Neutron:
        return okabe_ito::kCeleste;
    case Desintegracion::Cumulo:
        return okabe_ito::kPurpuraRojizo;
    case Desintegracion::Desconocida:
        break;
    }
    return kSinValor;
}

ColorRGB colorNuclido(const Nuclido& nuclido, ColoreadoCarta coloreado) {
    return coloreado == ColoreadoCarta::VidaMedia ? colorVidaMedia(nuclido)
                                                  : colorDesintegracion(modoPrincipal(nuclido));
}

std::vector<EntradaLeyendaCarta> leyendaCarta(ColoreadoCarta coloreado) {
    std::vector<EntradaLeyendaCarta> r;
    if (coloreado == ColoreadoCarta::Desintegracion) {
        // Goes through the enum by number, so its values must run from 0 without gaps up to
        // kDesintegraciones.
        for (int i = 0; i < kDesintegraciones; ++i) {
            const auto d = static_cast<Desintegracion>(i);
            r.push_back({colorDesintegracion(d), nombreDesintegracion(d)});
        }
        return r;
    }
    r.push_back({kColorEstable, "stable"});
    // One sample a few decades apart, from long to short, each named by its half-life.
    constexpr double kAnio = 365.2422 * 86400.0;
    const double muestras[] = {1e9 * kAnio, 1e6 * kAnio, 1e3 * kAnio, kAnio, 86400,
                               3600,        1,           1e-3,        1e-6,  1e-9};
    for (double s : muestras) {
        std::string texto = textoSegundos(s);
        // The end samples stand for everything beyond them, as the colour no longer changes there.
        // The second sign appears only if a sample equals kVidaCorta exactly, so the list and that
        // constant must be kept in step.
        if (s == muestras[0])
            texto = "\u2265 " + texto;
        else if (s == kVidaCorta)
            texto = "\u2264 " + texto;
        r.push_back({colorVidaMedia(s), texto});
    }
    r.push_back({kSinValor, "unknown"});
    return r;
}

std::string textoPista(const Nuclido& nuclido, char separador) {
    std::string r = nombreNuclido(nuclido) + " (Z " + std::to_string(nuclido.z) + ", N " +
                    std::to_string(nuclido.n()) + ")";
    const std::string vida = textoVidaMedia(nuclido, separador);
    // Relies on what textoVidaMedia returns: empty for an unknown half-life and the word "stable"
    // for a stable nuclide; anything else is shown as the half-life.
    r += vida.empty()       ? ": half-life unknown"
         : vida == "stable" ? ": stable"
                            : ": half-life " + vida;
    const std::string modos = textoModos(nuclido, separador);
    if (!modos.empty())
        r += "; decays by " + modos;
    return r;
}

} // namespace crisolan
