// SPDX-License-Identifier: GPL-3.0-or-later
// One property plotted against another: which properties can be plotted, which elements
// are plotted (the subset, and the values a logarithmic axis cannot show), and the
// least-squares line through the points. The trends window shows what this computes.
#pragma once

#include "data/PropiedadesExtra.h"
#include "data/UnitLista.h"

#include <optional>
#include <string>
#include <vector>

namespace crisolan {

// A numeric property: the atomic number, one of the finder's value items, or a column of
// the further properties' file.
struct PropiedadTrazable {
    enum class Origen { Numero, Tabla, Extra };
    Origen origen = Origen::Numero;
    int indice = 0;           // into kItems (Tabla) or kColumnasPropiedades (Extra)
    std::string etiqueta;     // English, UTF-8
    const char* contexto;     // the label's translation context
    std::string unidad;       // UTF-8, as stored; empty when the property has none
    bool logaritmica = false; // values that span decades: a log axis suits them first
    Magnitud magnitud = Magnitud::Ninguna;
};

// The property's unit (UTF-8) in the units chosen, which valorTrazable gives values in.
std::string unidadTrazable(const PropiedadTrazable& p);

// Every plottable property: the atomic number, the finder's in its order, then the further
// ones in the file's.
const std::vector<PropiedadTrazable>& propiedadesTrazables();
// The index of the property labelled `etiqueta` (English), or -1.
int indicePropiedad(const std::string& etiqueta);

// The property's value for element `r` in the units chosen; nothing when the source gives
// none.
std::optional<double> valorTrazable(const PropiedadTrazable& p, const TElemento& r,
                                    const TablaPropiedades& extra);

// Which elements are plotted.
struct Subconjunto {
    enum class Clase { Todos, Grupo, Periodo, Bloque, Tipo };
    Clase clase = Clase::Todos;
    int valor = 0; // the group or period number, a Bloque or a TipoColor as int
};
bool enSubconjunto(const TElemento& r, const Subconjunto& s);

struct PuntoTendencia {
    int numero = 0;
    double x = 0;
    double y = 0;
};

struct Tendencia {
    std::vector<PuntoTendencia> puntos; // in atomic-number order
    // Elements with both values in the subset that a logarithmic axis left out: a value of
    // zero or below has no place on it.
    int fueraPorLogaritmo = 0;
};

struct EjesTendencia {
    int x = 0; // indices into propiedadesTrazables()
    int y = 0;
    bool logX = false;
    bool logY = false;
};

// The points of the elements of `tabla` (any order) in the subset that have both values;
// an index outside the list gives no points.
Tendencia calcularTendencia(const TipoLista& tabla, const TablaPropiedades& extra,
                            const EjesTendencia& ejes, const Subconjunto& subconjunto);

// y = pendiente * x + ordenada by least squares, over the values as plotted: the decimal
// logarithm of a value on a logarithmic axis. Nothing for fewer than two points or when
// every x is the same. r2 is 1 when every y is the same (the line passes through them all).
struct Ajuste {
    double pendiente = 0;
    double ordenada = 0;
    double r2 = 0;
};
std::optional<Ajuste> ajustarRecta(const std::vector<PuntoTendencia>& puntos, bool logX, bool logY);

} // namespace crisolan
