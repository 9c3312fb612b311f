// SPDX-License-Identifier: GPL-3.0-or-later
#include "aplicacion/Zoom.h"

#include <algorithm>
#include <cmath>

namespace crisolan::zoom {

namespace {

// Zooms this close to a step count as that step, so that a zoom read back from the settings
// or computed from a size steps on as expected.
constexpr double kHolgura = 0.005;

double comoFactor(int porCiento) {
    return porCiento / 100.0;
}

// Keeps a coordinate within [0, hueco] where the room allows, else at 0.
int dentro(int valor, int hueco) {
    return hueco <= 0 ? 0 : std::clamp(valor, 0, hueco);
}

} // namespace

double acotar(double zoom) {
    if (!std::isfinite(zoom))
        return 1.0;
    return std::clamp(zoom, kMinimo, kMaximo);
}

double pasoSiguiente(double zoom) {
    for (int paso : kPasos) {
        if (comoFactor(paso) > zoom + kHolgura)
            return comoFactor(paso);
    }
    return comoFactor(kPasos.back());
}

double pasoAnterior(double zoom) {
    for (auto paso = kPasos.rbegin(); paso != kPasos.rend(); ++paso) {
        if (comoFactor(*paso) < zoom - kHolgura)
            return comoFactor(*paso);
    }
    return comoFactor(kPasos.front());
}

double zoomQueCabe(Punto diseno, Punto disponible, Punto fijo, double maximo) {
    if (diseno.x <= 0 || diseno.y <= 0)
        return 1.0;
    const double ancho = static_cast<double>(disponible.x - fijo.x) / diseno.x;
    const double alto = static_cast<double>(disponible.y - fijo.y) / diseno.y;
    // Rounded down to a thousandth so that the scaled content, rounded by its edges, fits.
    const double z = std::floor(std::min(ancho, alto) * 1000.0) / 1000.0;
    if (!std::isfinite(z))
        return 1.0;
    return std::clamp(z, kMinimo, std::max(kMinimo, maximo));
}

int escalar(int longitud, double zoom) {
    return static_cast<int>(std::lround(longitud * zoom));
}

Rectangulo escalar(const Rectangulo& diseno, double zoom) {
    const int x = escalar(diseno.x, zoom);
    const int y = escalar(diseno.y, zoom);
    return {x, y, escalar(diseno.x + diseno.ancho, zoom) - x,
            escalar(diseno.y + diseno.alto, zoom) - y};
}

Punto lugarAlcanzable(Punto deseado, const Rectangulo& barra, Punto area) {
    // The bar's top left on the area is deseado + barra's offset; keep it within the room.
    const int x = dentro(deseado.x + barra.x, area.x - barra.ancho) - barra.x;
    const int y = dentro(deseado.y + barra.y, area.y - barra.alto) - barra.y;
    return {x, y};
}

} // namespace crisolan::zoom
