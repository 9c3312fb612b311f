// SPDX-License-Identifier: GPL-3.0-or-later
// What colour each tile of the table takes in each way of colouring it, what that colour
// means, and what the legend shows. Computed from the element table alone, so that the
// window only paints it.
#pragma once

#include "aplicacion/Descubrimiento.h"
#include "aplicacion/Paletas.h"
#include "data/Buscador.h"
#include "data/PropiedadesExtra.h"
#include "data/UnitLista.h"

#include <array>
#include <string>
#include <vector>

namespace crisolan {

// Silver is the table's own look: nothing is computed for it.
// Oxidacion needs the further properties' file: colorearOxidacion computes it, colorear leaves
// it uncoloured.
enum class ModoColor { Plata, Tipo, Bloque, Propiedad, Estado, Descubrimiento, Oxidacion };

struct ColorFicha {
    ColorRGB fondo;
    ColorRGB texto;
    bool sinValor = false;   // drawn hatched: no value, unknown type, block or state
    std::string significado; // the hint line that says what the colour means (Windows-1252)
    // What a tile with room prints under its symbol when coloured by a measured property:
    // the value as the finder lists it, or an en dash where there is none (Windows-1252);
    // empty in the other modes.
    std::string valor;
};

struct EntradaLeyenda {
    std::string texto; // Windows-1252
    std::string corto; // for the legend, where room is short
    ColorRGB color;
    bool sinValor = false;
    int cuenta = 0; // elements shown in this colour
};

struct Leyenda {
    bool escala = false; // a sequential scale from `minimo` to `maximo` rather than categories
    std::string titulo;  // what the scale measures (Windows-1252)
    std::string unidad;  // Windows-1252; "" when the property has none
    std::string minimo, maximo; // the ends of the scale as shown
    bool logaritmica = false;
    bool conCuentas = false; // the counts are worth showing (states at a temperature)
    // Categories in their order; for a scale, the elements without a value.
    std::vector<EntradaLeyenda> entradas;
};

struct Coloreado {
    std::array<ColorFicha, TipoLista::kElementos + 1> fichas{}; // 1..kElementos; 0 unused
    Leyenda leyenda;
};

// `porNumero` holds element n at position n (the window's ListaNumero). `item` is the
// finder's choice (used in Propiedad mode); `kelvin` the temperature (used in Estado mode);
// `agno` the timeline's year (used in Descubrimiento mode: the elements not yet known in it
// are drawn pale). A value text that does not convert leaves that element without value;
// nothing throws.
Coloreado colorear(ModoColor modo, const TipoLista& porNumero, const ItemBuscador& item,
                   double kelvin, int agno = kHoy);

// The "By property" colours for further property `columna` (of kColumnasPropiedades) of
// `propiedades`: a heat map like colorear's, its scale logarithmic where the values span
// decades; elements the source gives no value are drawn without one, never as zero.
Coloreado colorearPropiedadExtra(const TablaPropiedades& propiedades, std::size_t columna);

// Each element coloured by its most positive common oxidation state, the states themselves
// on its tile ("+2 +3") and in its hint: the charges a teacher's table prints in each cell.
// An element whose common states are all zero or negative (oxygen, fluorine) has a colour of
// its own; one without a common state is drawn without a value.
Coloreado colorearOxidacion(const TablaPropiedades& propiedades);

// The legend's name of category `k` (Windows-1252, English, as the window translates it) in the
// Tipo, Bloque and Estado modes, in TipoColor, Bloque and EstadoFisico order; "" for any
// other mode or a `k` past the last category.
std::string nombreCategoria(ModoColor modo, std::size_t k);

// A tile's colour as it shows an element not yet discovered: washed out towards white, with
// grey captions that keep their contrast.
ColorFicha atenuada(const ColorFicha& ficha);

// A figure as the legend and the hints show it: four significant digits in plain notation
// (no exponent, whole part in full), the process's decimal separator.
std::string textoCifra(double valor);

} // namespace crisolan
