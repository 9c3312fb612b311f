// SPDX-License-Identifier: GPL-3.0-or-later
// The units a user sees values in. The data keep each value in the unit it was written in
// (melting points in °C, critical temperatures in K, ionization potentials in V, radii in Å
// or pm); a choice of units says what every window, export and answer of the terminal
// shows them in instead. Each choice starts at "as stored", which is the data's own unit
// and leaves every text as it is.
//
// A converted value is rounded to the precision its text carries: a factor keeps the
// significant digits (7.902 V is 762.4 kJ/mol), a change of zero point keeps the decimal
// places (0.95 K is -272.20 °C; significant digits would make it -270). A "~" before the
// number and a remark after it stay.
//
// Like the decimal separator, the choice in force is a process-wide setting: the window
// sets it from the user's settings, the terminal from --units.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace crisolan {

// What a property measures, as far as a choice of units concerns it.
enum class Magnitud : std::uint8_t {
    Ninguna,     // no choice applies: the value is shown in its own unit
    Temperatura, // K, °C, °F
    Energia,     // per particle (eV, the ionization potentials' V) or per mole
    Longitud,    // pm, Å, nm
    Expansion,   // 10E-6/K, which is µm/(m·K)
    Modulo,      // 10³ MPa, which is GPa
};

enum class UnidadTemperatura : std::uint8_t { Datos, Kelvin, Celsius, Fahrenheit };
enum class UnidadEnergia : std::uint8_t { Datos, Electronvoltio, KilojulioMol };
enum class UnidadLongitud : std::uint8_t { Datos, Picometro, Angstrom, Nanometro };
// The two units written in an unusual way, as stored or as SI writes them.
enum class UnidadesRaras : std::uint8_t { Datos, SI };

struct EleccionUnidades {
    UnidadTemperatura temperatura = UnidadTemperatura::Datos;
    UnidadEnergia energia = UnidadEnergia::Datos;
    UnidadLongitud longitud = UnidadLongitud::Datos;
    UnidadesRaras raras = UnidadesRaras::Datos;

    friend bool operator==(const EleccionUnidades& a, const EleccionUnidades& b) {
        return a.temperatura == b.temperatura && a.energia == b.energia &&
               a.longitud == b.longitud && a.raras == b.raras;
    }
    friend bool operator!=(const EleccionUnidades& a, const EleccionUnidades& b) {
        return !(a == b);
    }
};

// Whether the choice names a unit of its own for the quantity (not "as stored").
bool eligeUnidad(const EleccionUnidades& eleccion, Magnitud magnitud);

const EleccionUnidades& eleccionUnidades();
void fijarEleccionUnidades(const EleccionUnidades& eleccion);

// 1 eV per particle in kJ/mol: the elementary charge times the Avogadro constant (both
// exact in the SI since 2019), over 1000.
inline constexpr double kKilojulioMolPorElectronvoltio = 96.48533212;

// How a value stored in `unidadDatos` (UTF-8) is shown: shown = stored × factor + cero.
struct CambioUnidad {
    double factor = 1;
    double cero = 0;
    std::string unidad; // UTF-8; the stored unit when nothing changes
    bool identidad() const { return factor == 1 && cero == 0; }
};
// A unit this code does not know for the quantity is left as it is.
CambioUnidad cambioUnidad(Magnitud magnitud, std::string_view unidadDatos,
                          const EleccionUnidades& eleccion = eleccionUnidades());

std::string unidadMostrada(Magnitud magnitud, std::string_view unidadDatos,
                           const EleccionUnidades& eleccion = eleccionUnidades());
double aUnidadMostrada(double valor, Magnitud magnitud, std::string_view unidadDatos,
                       const EleccionUnidades& eleccion = eleccionUnidades());
double aUnidadDatos(double valor, Magnitud magnitud, std::string_view unidadDatos,
                    const EleccionUnidades& eleccion = eleccionUnidades());

// A value text of the data (with the process's decimal separator) in the shown unit: its
// first number converted and rounded as above, what stands around it kept ("~340",
// "3642 (sublimes)"); a text without a number at its start ("--") as it is.
std::string textoEnUnidad(const std::string& texto, Magnitud magnitud, std::string_view unidadDatos,
                          const EleccionUnidades& eleccion = eleccionUnidades());

// The same for a text written with a decimal point, whatever the process's separator (the
// further properties' file); the result keeps the point.
std::string textoEnUnidadConPunto(const std::string& texto, Magnitud magnitud,
                                  std::string_view unidadDatos,
                                  const EleccionUnidades& eleccion = eleccionUnidades());

// The number that textoEnUnidad would convert in `texto`, with the process's separator;
// nothing when the text does not begin with one.
std::optional<double> numeroDelTexto(const std::string& texto);

// The number of a value text in the shown unit, rounded as textoEnUnidad shows it (7.902 V
// is 762.4 kJ/mol, not 762.4389...); `conPunto`: the text is written with a decimal point.
// Nothing when the text does not begin with a number.
std::optional<double> numeroEnUnidad(const std::string& texto, Magnitud magnitud,
                                     std::string_view unidadDatos, bool conPunto = false,
                                     const EleccionUnidades& eleccion = eleccionUnidades());

// The choice as text: the chosen units, comma-separated, as --units takes them and the
// settings keep them ("K,kJ/mol,pm,SI"); "" for all as stored.
std::string textoEleccion(const EleccionUnidades& eleccion);
// Reads such a text: any of K, C, °C, F, °F, eV, kJ/mol, pm, A, Å, nm, SI (case does not
// count) and "stored", which sets all back; later names override earlier ones of their
// quantity. Nothing when a name is none of these.
std::optional<EleccionUnidades> leerEleccion(std::string_view texto);

} // namespace crisolan
