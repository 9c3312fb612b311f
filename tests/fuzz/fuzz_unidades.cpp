// SPDX-License-Identifier: GPL-3.0-or-later
// A choice of units as --units and the settings give it, and a value text shown in every
// unit of every quantity. A choice that reads writes back as itself; a value text keeps
// what stands before and after its number, and is left whole when nothing changes or it
// has no number to change.
#include "Fuzz.h"

#include "data/Unidades.h"

#include <cmath>

using namespace crisolan;

namespace {

struct Medida {
    Magnitud magnitud;
    const char* unidad;
};

const Medida kMedidas[] = {
    {Magnitud::Temperatura, "\u00b0C"}, {Magnitud::Temperatura, "K"},
    {Magnitud::Energia, "V"},           {Magnitud::Energia, "eV"},
    {Magnitud::Longitud, "\u00c5"},     {Magnitud::Longitud, "pm"},
    {Magnitud::Expansion, "10E-6/K"},   {Magnitud::Modulo, "10\u00b3 MPa"},
};

const EleccionUnidades kElecciones[] = {
    {},
    {UnidadTemperatura::Kelvin, UnidadEnergia::KilojulioMol, UnidadLongitud::Picometro,
     UnidadesRaras::SI},
    {UnidadTemperatura::Celsius, UnidadEnergia::Electronvoltio, UnidadLongitud::Angstrom,
     UnidadesRaras::Datos},
    {UnidadTemperatura::Fahrenheit, UnidadEnergia::Datos, UnidadLongitud::Nanometro,
     UnidadesRaras::SI},
};

void eleccion(const std::string& texto) {
    const auto leida = leerEleccion(texto);
    if (!leida)
        return;
    const std::string escrita = textoEleccion(*leida);
    const auto otraVez = leerEleccion(escrita);
    if (!otraVez || *otraVez != *leida)
        fuzz::fallo("the choice read from '" + texto + "' does not read back from '" + escrita +
                    "'");
}

void valor(const std::string& texto) {
    for (const Medida& m : kMedidas)
        for (const EleccionUnidades& e : kElecciones) {
            const std::string mostrado = textoEnUnidad(texto, m.magnitud, m.unidad, e);
            const CambioUnidad c = cambioUnidad(m.magnitud, m.unidad, e);
            if (c.identidad() && mostrado != texto)
                fuzz::fallo("'" + texto + "' changed with nothing to change");
            const auto numero = numeroDelTexto(texto);
            if (!numero && mostrado != texto)
                fuzz::fallo("'" + texto + "' has no number but changed to '" + mostrado + "'");
            if (numero && std::isfinite(*numero) && std::fabs(*numero) < 1e12 && !c.identidad()) {
                const auto nuevo = numeroEnUnidad(texto, m.magnitud, m.unidad, false, e);
                if (!nuevo)
                    fuzz::fallo("'" + texto + "' became '" + mostrado + "', with no number");
                const double esperado = *numero * c.factor + c.cero;
                // Rounded to the digits the text carries, never further off than its last.
                if (std::fabs(*nuevo - esperado) > std::fabs(esperado) * 0.5 + 1)
                    fuzz::fallo("'" + texto + "' became '" + mostrado + "', far from it");
            }
            numeroEnUnidad(texto, m.magnitud, m.unidad, true, e);
        }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    const std::string texto = fuzz::entrada(datos, n);
    try {
        eleccion(texto);
        valor(texto);
    } catch (const std::exception& e) {
        fuzz::fallo(std::string("unexpected exception: ") + e.what());
    }
    return 0;
}
