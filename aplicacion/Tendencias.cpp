// SPDX-License-Identifier: GPL-3.0-or-later
#include "aplicacion/Tendencias.h"

#include "chemistry/Clasificacion.h"
#include "data/Conversiones.h"
#include "data/Propiedades.h"
#include "data/Utf8.h"

#include <cmath>
#include <cstring>

namespace crisolan {

namespace {

// The further columns whose values span several decades.
bool abarcaDecadas(const char* clave) {
    // Compares only the ten characters of the prefix, so every key that begins with it matches.
    return std::strncmp(clave, "abundance_", 10) == 0 ||
           std::strcmp(clave, "triple_point_pressure_kPa") == 0 ||
           std::strcmp(clave, "critical_pressure_MPa") == 0;
}

// The finder's numeric items come first, then the further columns, each in its own table's order.
// Names and symbols are left out because they have no number to plot.
std::vector<PropiedadTrazable> crearLista() {
    std::vector<PropiedadTrazable> lista;
    for (std::size_t i = 0; i < kItems.size(); ++i) {
        const ItemBuscador& item = kItems[i];
        const bool numero = item.lista == ReglaLista::Numero;
        if (!numero && item.lista != ReglaLista::Valor)
            continue;
        PropiedadTrazable p;
        p.origen = numero ? PropiedadTrazable::Origen::Numero : PropiedadTrazable::Origen::Tabla;
        // The position in kItems, not in this list: skipped items make the two differ.
        // valorGuardado uses it with `origen` to find the value again.
        p.indice = static_cast<int>(i);
        p.etiqueta = item.etiqueta;
        p.contexto = "Ficha";
        p.unidad = item.unidad ? ansiAUtf8(item.unidad) : std::string();
        p.magnitud = item.magnitud;
        // The conductivity runs from a few hundredths to some sixty MS/m.
        p.logaritmica = item.campo == &TElemento::CElectrica;
        lista.push_back(std::move(p));
    }
    for (std::size_t k = 0; k < kColumnasPropiedades.size(); ++k) {
        const ColumnaPropiedad& c = kColumnasPropiedades[k];
        lista.push_back({PropiedadTrazable::Origen::Extra, static_cast<int>(k), c.etiqueta,
                         "PropiedadesExtra", c.unidad, abarcaDecadas(c.clave), c.magnitud});
    }
    return lista;
}

// The value as plotted: its logarithm on a logarithmic axis, nothing where it has none.
std::optional<double> trazado(double v, bool logaritmo) {
    // A linear axis takes any value as it is. On a logarithmic one 1000 becomes 3, while zero,
    // negative numbers and NaN have no place.
    if (!logaritmo)
        return v;
    if (!(v > 0))
        return std::nullopt;
    return std::log10(v);
}

// The value before any change to the unit chosen for display; valorTrazable does that. `origen`
// tells which table `indice` points into.
std::optional<double> valorGuardado(const PropiedadTrazable& p, const TElemento& r,
                                    const TablaPropiedades& extra) {
    switch (p.origen) {
    case PropiedadTrazable::Origen::Numero:
        return r.Numero;
    case PropiedadTrazable::Origen::Tabla: {
        const int k = indiceValor(kItems.at(static_cast<std::size_t>(p.indice)).campo);
        return k < 0 ? std::nullopt : valorDe(r, k).numero();
    }
    case PropiedadTrazable::Origen::Extra: {
        // Looked up by atomic number, so the order the element table was sorted into does not
        // matter. A value that is not given becomes nullopt rather than a number that would be
        // plotted.
        const ValorPropiedad& v = extra.de(r.Numero).valores.at(static_cast<std::size_t>(p.indice));
        return v.dado ? std::optional<double>(v.valor) : std::nullopt;
    }
    }
    return std::nullopt;
}

} // namespace

const std::vector<PropiedadTrazable>& propiedadesTrazables() {
    // Built once, on the first call, and constant afterwards, so references to its entries and the
    // indices held in EjesTendencia stay valid while the program runs.
    static const std::vector<PropiedadTrazable> lista = crearLista();
    return lista;
}

int indicePropiedad(const std::string& etiqueta) {
    const auto& lista = propiedadesTrazables();
    for (std::size_t i = 0; i < lista.size(); ++i)
        if (lista[i].etiqueta == etiqueta)
            return static_cast<int>(i);
    // calcularTendencia takes this -1 as an axis outside the list and returns no points.
    return -1;
}

std::string unidadTrazable(const PropiedadTrazable& p) {
    // Takes the same magnitude and stored unit as the conversions in valorTrazable, so that the
    // label matches the numbers.
    return unidadMostrada(p.magnitud, p.unidad);
}

std::optional<double> valorTrazable(const PropiedadTrazable& p, const TElemento& r,
                                    const TablaPropiedades& extra) {
    const std::optional<double> v = valorGuardado(p, r, extra);
    // A missing value, or a magnitude with no unit chosen for it, needs no conversion and goes
    // back as stored.
    if (!v || !eligeUnidad(eleccionUnidades(), p.magnitud))
        return v;
    // Rounded as the card shows it, from the stored text's digits.
    const std::string* texto = nullptr;
    // The atomic number has no stored text, so `texto` stays null for it.
    if (p.origen == PropiedadTrazable::Origen::Tabla)
        texto = &(r.*kItems.at(static_cast<std::size_t>(p.indice)).campo);
    else if (p.origen == PropiedadTrazable::Origen::Extra)
        texto = &extra.de(r.Numero).valores.at(static_cast<std::size_t>(p.indice)).texto;
    const std::optional<double> redondeado =
        texto ? numeroEnUnidad(Trim(*texto), p.magnitud, p.unidad,
                               p.origen == PropiedadTrazable::Origen::Extra)
              : std::nullopt;
    // Where the text gives no number, the stored value is converted directly, without that
    // rounding.
    return redondeado ? redondeado : aUnidadMostrada(*v, p.magnitud, p.unidad);
}

bool enSubconjunto(const TElemento& r, const Subconjunto& s) {
    switch (s.clase) {
    case Subconjunto::Clase::Todos:
        return true;
    case Subconjunto::Clase::Grupo:
        return r.Grupo == s.valor;
    case Subconjunto::Clase::Periodo:
        return r.Periodo == s.valor;
    case Subconjunto::Clase::Bloque:
        return static_cast<int>(bloqueDeConfiguracion(r.EstrElect)) == s.valor;
    case Subconjunto::Clase::Tipo:
        return static_cast<int>(tipoColorDe(r)) == s.valor;
    }
    return false;
}

Tendencia calcularTendencia(const TipoLista& tabla, const TablaPropiedades& extra,
                            const EjesTendencia& ejes, const Subconjunto& subconjunto) {
    Tendencia t;
    const auto& lista = propiedadesTrazables();
    const auto dentro = [&lista](int i) { return i >= 0 && i < static_cast<int>(lista.size()); };
    // An axis index outside the list gives an empty result instead of an error.
    if (!dentro(ejes.x) || !dentro(ejes.y))
        return t;
    const PropiedadTrazable& px = lista[static_cast<std::size_t>(ejes.x)];
    const PropiedadTrazable& py = lista[static_cast<std::size_t>(ejes.y)];
    // By atomic number whatever order the table was sorted into.
    std::vector<const TElemento*> porNumero(TipoLista::kElementos + 1, nullptr);
    // Slot n holds the element with atomic number n, and slot 0 stays null. Records numbered
    // outside the range are passed over, which keeps the index within the vector.
    for (int i = 1; i <= TipoLista::kElementos; ++i) {
        const TElemento& r = tabla[i];
        if (r.Numero >= 1 && r.Numero <= TipoLista::kElementos)
            porNumero[static_cast<std::size_t>(r.Numero)] = &r;
    }
    for (const TElemento* r : porNumero) {
        if (!r || !enSubconjunto(*r, subconjunto))
            continue;
        const std::optional<double> x = valorTrazable(px, *r, extra);
        const std::optional<double> y = valorTrazable(py, *r, extra);
        // An element lacking either value is dropped without being counted: fueraPorLogaritmo is
        // only for those that have both values but cannot be placed on a logarithmic axis, such as
        // a zero conductivity.
        if (!x || !y)
            continue;
        if ((ejes.logX && !(*x > 0)) || (ejes.logY && !(*y > 0))) {
            ++t.fueraPorLogaritmo;
            continue;
        }
        // The points keep their plain values, not their logarithms. ajustarRecta takes the
        // logarithms itself, so it needs the same logX and logY as the axes.
        t.puntos.push_back({r->Numero, *x, *y});
    }
    return t;
}

// Least squares on the coordinates as plotted, so on logarithmic axes the line is a power law. The
// points (1, 2), (10, 20) and (100, 200) with both axes logarithmic give slope 1, intercept
// log10(2), about 0.301, and r2 = 1.
std::optional<Ajuste> ajustarRecta(const std::vector<PuntoTendencia>& puntos, bool logX,
                                   bool logY) {
    double n = 0, sx = 0, sy = 0;
    std::vector<std::pair<double, double>> xy;
    xy.reserve(puntos.size());
    for (const PuntoTendencia& p : puntos) {
        const std::optional<double> x = trazado(p.x, logX);
        const std::optional<double> y = trazado(p.y, logY);
        if (!x || !y)
            continue;
        xy.emplace_back(*x, *y);
        sx += *x;
        sy += *y;
        ++n;
    }
    // `n` counts the points kept, not those received; fewer than two do not fix a line.
    if (n < 2)
        return std::nullopt;
    // About the means, which keeps the sums small whatever the values' size.
    const double mx = sx / n, my = sy / n;
    double sxx = 0, sxy = 0, syy = 0;
    for (const auto& [x, y] : xy) {
        sxx += (x - mx) * (x - mx);
        sxy += (x - mx) * (y - my);
        syy += (y - my) * (y - my);
    }
    // When all the points share one x the line would be vertical, and the slope a division by
    // zero.
    if (!(sxx > 0))
        return std::nullopt;
    Ajuste a;
    a.pendiente = sxy / sxx;
    a.ordenada = my - a.pendiente * mx;
    // With every y equal the horizontal line passes through all the points, so the fit counts as
    // perfect instead of giving 0 / 0.
    a.r2 = syy > 0 ? (sxy * sxy) / (sxx * syy) : 1.0;
    return a;
}

} // namespace crisolan
