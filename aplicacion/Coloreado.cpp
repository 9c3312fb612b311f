// SPDX-License-Identifier: GPL-3.0-or-later
#include "aplicacion/Coloreado.h"

#include "chemistry/Clasificacion.h"
#include "data/Conversiones.h"
#include "data/Utf8.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace crisolan {

namespace {

struct Categoria {
    const char* texto;
    const char* corto;
    ColorRGB color;
};

constexpr ColorRGB rgb(unsigned valor) {
    return {static_cast<std::uint8_t>(valor >> 16), static_cast<std::uint8_t>(valor >> 8 & 0xff),
            static_cast<std::uint8_t>(valor & 0xff)};
}

// Paul Tol's muted scheme, which stays distinct with the common colour-vision deficiencies,
// and the orange of his light scheme for a tenth class. In TipoColor order.
const Categoria kTipos[kTiposColor] = {
    {"Alkali metal", "Alkali", rgb(0xCC6677)},
    {"Alkaline earth metal", "Alk. earth", rgb(0xDDCC77)},
    {"Transition metal", "Transition", rgb(0x88CCEE)},
    {"Lanthanide", "Lanthanide", rgb(0x44AA99)},
    {"Actinide", "Actinide", rgb(0x117733)},
    {"Other metal", "Other metal", rgb(0x999933)},
    {"Metalloid", "Metalloid", rgb(0xAA4499)},
    {"Non-metal", "Non-metal", rgb(0xEE8866)},
    {"Halogen", "Halogen", rgb(0x332288)},
    {"Noble gas", "Noble gas", rgb(0x882255)},
    {"Type unknown", "Unknown", kSinValor},
};

// Okabe and Ito's colour-blind safe set, in Bloque order.
const Categoria kBloques[] = {
    {"s block", "s block", okabe_ito::kNaranja},
    {"p block", "p block", okabe_ito::kCeleste},
    {"d block", "d block", okabe_ito::kVerdeAzulado},
    {"f block", "f block", okabe_ito::kPurpuraRojizo},
    {"Block unknown", "Unknown", kSinValor},
};

// Okabe and Ito again, dark to light from solid to gas, in EstadoFisico order.
const Categoria kEstados[] = {
    {"Solid", "Solid", okabe_ito::kAzul},
    {"Liquid", "Liquid", okabe_ito::kBermellon},
    {"Gas", "Gas", okabe_ito::kAmarillo},
    {"State unknown", "Unknown", kSinValor},
};

// The periods of discovery in order of time, along the viridis map from its dark end: an
// order that reads the same with every common colour-vision deficiency and in grey. In
// Epoca order.
const Categoria kEpocasColor[kEpocas] = {
    {"Ancient", "Ancient", colorSecuencial(0)},
    {"Before 1700", "< 1700", colorSecuencial(0.2)},
    {"1700 to 1799",
     "1700\x96"
     "99",
     colorSecuencial(0.4)},
    {"1800 to 1899",
     "1800\x96"
     "99",
     colorSecuencial(0.6)},
    {"1900 to 1999",
     "1900\x96"
     "99",
     colorSecuencial(0.8)},
    {"Since 2000", "Since 2000", colorSecuencial(1)},
    {"Year unknown", "Unknown", kSinValor},
};

// The most positive common oxidation state: +1 to +8 along the sequential map, which reads
// as the charge climbing across a period; then zero or below, and none known. A state's
// index here is its charge less one.
const Categoria kCargasColor[] = {
    {"+1", "+1", colorSecuencial(0)},
    {"+2", "+2", colorSecuencial(1.0 / 7)},
    {"+3", "+3", colorSecuencial(2.0 / 7)},
    {"+4", "+4", colorSecuencial(3.0 / 7)},
    {"+5", "+5", colorSecuencial(4.0 / 7)},
    {"+6", "+6", colorSecuencial(5.0 / 7)},
    {"+7", "+7", colorSecuencial(6.0 / 7)},
    {"+8", "+8", colorSecuencial(1)},
    {"Zero or negative", "0 or less", okabe_ito::kBermellon},
    {"No common state", "None", kSinValor},
};
constexpr std::size_t kCargaNoPositiva = 8;
constexpr std::size_t kSinCarga = 9;

const Categoria kSinDato = {"No value", "No value", kSinValor};
// Zero below a logarithmic scale: white, which the scale never reaches, and solid, unlike
// the hatched tiles without a value.
constexpr ColorRGB kColorCero{255, 255, 255};
const Categoria kCero = {"Zero", "Zero", kColorCero};

ColorFicha ficha(ColorRGB fondo, bool sinValor, std::string significado) {
    return {fondo, colorTexto(fondo), sinValor, std::move(significado), {}};
}

template <std::size_t N> void entradasDe(const Categoria (&categorias)[N], Leyenda& leyenda) {
    for (const Categoria& c : categorias)
        leyenda.entradas.push_back({c.texto, c.corto, c.color, c.color == kSinValor, 0});
}

// Each element takes category k of the legend, which counts it.
template <class Clase> void porCategoria(Coloreado& c, const Categoria* categorias, Clase clase) {
    for (int n = 1; n <= TipoLista::kElementos; ++n) {
        const auto k = static_cast<std::size_t>(clase(n));
        EntradaLeyenda& e = c.leyenda.entradas[k];
        ++e.cuenta;
        c.fichas[static_cast<std::size_t>(n)] = ficha(e.color, e.sinValor, categorias[k].texto);
    }
}

// The atomic number, name and symbol have no measure: they colour by atomic number.
bool porNumeroAtomico(const ItemBuscador& item) {
    return item.lista != ReglaLista::Valor;
}

bool valorColor(const ItemBuscador& item, const TElemento& r, int n, double& v) {
    if (porNumeroAtomico(item)) {
        v = n;
        return true;
    }
    try {
        // The stored values: the colours stay whatever the units shown.
        return valorPunto(item, r, n, v, EleccionUnidades{}) && std::isfinite(v);
    } catch (const EConvertError&) {
        return false; // this element only goes without colour
    }
}

// The values to colour by, each with the text its hint shows (unit included); `hay` false
// for an element without a value.
struct ValoresColor {
    std::array<double, TipoLista::kElementos + 1> valores{};
    std::array<bool, TipoLista::kElementos + 1> hay{};
    std::array<std::string, TipoLista::kElementos + 1> textos{};
    // What a tile with room prints: the value as the finder lists it, without its unit.
    std::array<std::string, TipoLista::kElementos + 1> detalles{};
};

// The heat map over `v`; `ordinal`: the numbers are ranks, always on a linear scale. The
// colours follow the stored values, which a change of units leaves in the same order; the
// legend's ends are told in the units chosen, as `mostrar` gives them.
void colorearValores(Coloreado& c, const ValoresColor& v, std::string titulo, std::string unidad,
                     bool ordinal, const CambioUnidad& mostrar = {}) {
    std::vector<double> conValor;
    for (int n = 1; n <= TipoLista::kElementos; ++n)
        if (v.hay[static_cast<std::size_t>(n)])
            conValor.push_back(v.valores[static_cast<std::size_t>(n)]);
    RangoEscala rango = rangoDeEscala(conValor);
    if (ordinal)
        rango = {rango.minimo, rango.maximo, Escala::Lineal, false};
    Leyenda& l = c.leyenda;
    l.escala = true;
    l.titulo = std::move(titulo);
    l.unidad = std::move(unidad);
    l.logaritmica = rango.escala == Escala::Logaritmica;
    if (!conValor.empty()) {
        l.minimo = textoCifra(rango.minimo * mostrar.factor + mostrar.cero);
        l.maximo = textoCifra(rango.maximo * mostrar.factor + mostrar.cero);
    }
    entradasDe({kSinDato}, l);
    if (rango.cerosAparte)
        entradasDe({kCero}, l);
    for (int n = 1; n <= TipoLista::kElementos; ++n) {
        const auto i = static_cast<std::size_t>(n);
        if (!v.hay[i]) {
            ++l.entradas[0].cuenta;
            c.fichas[i] = ficha(kSinValor, true, l.titulo + ": no value");
            if (!ordinal)
                c.fichas[i].valor = "\x96";
            continue;
        }
        ColorRGB fondo = kColorCero;
        if (rango.cerosAparte && v.valores[i] == 0)
            ++l.entradas[1].cuenta;
        else
            fondo = colorSecuencial(
                posicionEnEscala(v.valores[i], rango.minimo, rango.maximo, rango.escala));
        c.fichas[i] = ficha(fondo, false, l.titulo + ": " + v.textos[i]);
        // The number, name and symbol are on the tile already.
        if (!ordinal)
            c.fichas[i].valor = v.detalles[i];
    }
}

void colorearPropiedad(Coloreado& c, const TipoLista& porNumero, const ItemBuscador& item) {
    ValoresColor v;
    const bool ordinal = porNumeroAtomico(item);
    const std::string unidad = ordinal ? "" : unidadItem(item);
    for (int n = 1; n <= TipoLista::kElementos; ++n) {
        const auto i = static_cast<std::size_t>(n);
        v.hay[i] = valorColor(item, porNumero[n], n, v.valores[i]);
        if (v.hay[i] && !ordinal) {
            v.detalles[i] = valorItem(item, Trim(porNumero[n].*item.campo));
            v.textos[i] = valorConUnidad(v.detalles[i], unidad);
        } else if (v.hay[i]) {
            v.textos[i] = std::to_string(n);
        }
    }
    const CambioUnidad mostrar = ordinal || !item.unidad
                                     ? CambioUnidad{}
                                     : cambioUnidad(item.magnitud, ansiAUtf8(item.unidad));
    colorearValores(c, v, ordinal ? "Atomic number" : item.texto, unidad, ordinal, mostrar);
}

void colorearDescubrimiento(Coloreado& c, const TipoLista& porNumero, int agno) {
    entradasDe(kEpocasColor, c.leyenda);
    // The counts are those known in the year: the legend tells how the known table grew.
    // The elements without a year are all counted, so that their hatching is explained.
    c.leyenda.conCuentas = true;
    int conocidos = 0;
    for (int n = 1; n <= TipoLista::kElementos; ++n) {
        const std::string& texto = porNumero[n].Agno;
        const AgnoDescubrimiento a = leerAgnoDescubrimiento(texto);
        EntradaLeyenda& e = c.leyenda.entradas[static_cast<std::size_t>(epocaDe(a))];
        const bool conocido = conocidoEn(a, agno);
        e.cuenta += conocido || e.sinValor ? 1 : 0;
        conocidos += conocido ? 1 : 0;
        const ColorFicha f =
            ficha(e.color, e.sinValor,
                  e.sinValor ? "Year of discovery: no value" : "Year of discovery: " + Trim(texto));
        c.fichas[static_cast<std::size_t>(n)] = conocido ? f : atenuada(f);
    }
    // Over the table, where Present table shows it too.
    const std::string cuando = agno == kAntiguedad ? "in antiquity"
                               : agno == kHoy      ? "today"
                                                   : "in " + std::to_string(agno);
    c.leyenda.titulo = "Known " + cuando + ": " + std::to_string(conocidos);
}

} // namespace

Coloreado colorearPropiedadExtra(const TablaPropiedades& propiedades, std::size_t columna) {
    const ColumnaPropiedad& columnaDe = kColumnasPropiedades.at(columna);
    // The legend and the hints are written in Windows-1252, as the data file's texts are.
    const std::string unidad = utf8AAnsi(unidadColumna(columnaDe));
    ValoresColor v;
    for (int n = 1; n <= TipoLista::kElementos; ++n) {
        const auto i = static_cast<std::size_t>(n);
        const ValorPropiedad& valor = propiedades.de(n).valores[columna];
        v.hay[i] = valor.dado;
        v.valores[i] = valor.valor;
        if (valor.dado) {
            std::string texto =
                textoEnUnidadConPunto(valor.texto, columnaDe.magnitud, columnaDe.unidad);
            separadorNacional(texto);
            v.detalles[i] = texto;
            v.textos[i] = texto + ' ' + unidad;
        }
    }
    Coloreado c;
    colorearValores(c, v, columnaDe.etiqueta, unidad, false,
                    cambioUnidad(columnaDe.magnitud, columnaDe.unidad));
    return c;
}

Coloreado colorearOxidacion(const TablaPropiedades& propiedades) {
    Coloreado c;
    entradasDe(kCargasColor, c.leyenda);
    c.leyenda.titulo = "Highest common oxidation state";
    c.leyenda.conCuentas = true;
    for (int n = 1; n <= TipoLista::kElementos; ++n) {
        std::string enFicha, enPista;
        int mayor = 0;
        bool hay = false;
        for (const EstadoOxidacion& e : propiedades.de(n).oxidacion) {
            if (!e.comun)
                continue;
            const std::string carga = conSigno(e.carga);
            enFicha += (hay ? " " : "") + carga;
            enPista += (hay ? ", " : "") + carga;
            mayor = hay ? std::max(mayor, e.carga) : e.carga;
            hay = true;
        }
        const std::size_t k = !hay        ? kSinCarga
                              : mayor < 1 ? kCargaNoPositiva
                                          : static_cast<std::size_t>(std::min(mayor, 8) - 1);
        EntradaLeyenda& entrada = c.leyenda.entradas[k];
        ++entrada.cuenta;
        ColorFicha& f = c.fichas[static_cast<std::size_t>(n)];
        f = ficha(entrada.color, entrada.sinValor,
                  "Common oxidation states: " + (hay ? enPista : std::string("no value")));
        f.valor = hay ? enFicha : "\x96";
    }
    // A class no element takes is left out of the legend: today's data makes no +8 common.
    auto& entradas = c.leyenda.entradas;
    entradas.erase(std::remove_if(entradas.begin(), entradas.end(),
                                  [](const EntradaLeyenda& e) { return e.cuenta == 0; }),
                   entradas.end());
    return c;
}

ColorFicha atenuada(const ColorFicha& f) {
    // A quarter of the colour over white: pale enough to read as absent beside the full
    // colours, yet still telling which period the element will come in.
    const auto claro = [](std::uint8_t v) {
        return static_cast<std::uint8_t>(255 - (255 - v) / 4);
    };
    ColorFicha r = f;
    r.fondo = {claro(f.fondo.r), claro(f.fondo.g), claro(f.fondo.b)};
    r.texto = ColorRGB{64, 64, 64};
    return r;
}

std::string nombreCategoria(ModoColor modo, std::size_t k) {
    const auto de = [k](const auto& categorias) {
        return k < std::size(categorias) ? std::string(categorias[k].texto) : std::string();
    };
    switch (modo) {
    case ModoColor::Tipo:
        return de(kTipos);
    case ModoColor::Bloque:
        return de(kBloques);
    case ModoColor::Estado:
        return de(kEstados);
    default:
        return {};
    }
}

std::string textoCifra(double valor) {
    // Four significant digits in plain notation, as the data file writes its values: never
    // an exponent, and no digit of the whole part rounded away.
    int decimales = 0;
    if (valor != 0 && std::isfinite(valor))
        decimales = std::max(0, 3 - static_cast<int>(std::floor(std::log10(std::fabs(valor)))));
    char texto[400];
    std::snprintf(texto, sizeof texto, "%.*f", decimales, valor);
    std::string s = texto;
    if (s.find('.') != std::string::npos) {
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.')
            s.pop_back();
    }
    if (s == "-0")
        s = "0";
    for (char& ch : s)
        if (ch == '.')
            ch = separadorDecimal();
    return s;
}

Coloreado colorear(ModoColor modo, const TipoLista& porNumero, const ItemBuscador& item,
                   double kelvin, int agno) {
    Coloreado c;
    switch (modo) {
    case ModoColor::Plata:
        break;
    case ModoColor::Tipo:
        entradasDe(kTipos, c.leyenda);
        c.leyenda.titulo = "Element type";
        porCategoria(c, kTipos, [&](int n) { return tipoColorDe(porNumero[n]); });
        break;
    case ModoColor::Bloque:
        entradasDe(kBloques, c.leyenda);
        c.leyenda.titulo = "Block";
        porCategoria(c, kBloques,
                     [&](int n) { return bloqueDeConfiguracion(porNumero[n].EstrElect); });
        break;
    case ModoColor::Estado: {
        entradasDe(kEstados, c.leyenda);
        c.leyenda.conCuentas = true;
        // In the unit the temperature field shows, kelvin as stored.
        const double t = aUnidadMostrada(kelvin, Magnitud::Temperatura, "K");
        const std::string grados = FloatToStr(std::round(t * 100) / 100) + ' ' +
                                   utf8AAnsi(unidadMostrada(Magnitud::Temperatura, "K"));
        c.leyenda.titulo = "At " + grados;
        porCategoria(c, kEstados,
                     [&](int n) { return estadoA(puntosDeCambio(porNumero[n]), kelvin); });
        for (int n = 1; n <= TipoLista::kElementos; ++n)
            c.fichas[static_cast<std::size_t>(n)].significado += " at " + grados;
        break;
    }
    case ModoColor::Propiedad:
        colorearPropiedad(c, porNumero, item);
        break;
    case ModoColor::Descubrimiento:
        colorearDescubrimiento(c, porNumero, agno);
        break;
    case ModoColor::Oxidacion:
        break; // from the further properties: colorearOxidacion
    }
    return c;
}

} // namespace crisolan
