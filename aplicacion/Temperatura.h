// SPDX-License-Identifier: GPL-3.0-or-later
// Temperatures as users write and choose them: a number with its unit typed in a field
// ("25 °C", "77 °F", "300 K"), and the slider's scale, which gives the few kelvin of the
// cold end as much room as the thousands of the hot one.
#pragma once

#include "aplicacion/NumeroEscrito.h"
#include "data/Unidades.h"

#include <string_view>

namespace crisolan {

// A temperature typed: a number (as leerNumeroEscrito reads it) and an optional unit after
// it, blanks between them or not, in any case: K, °C or C, °F or F (the degree sign may be
// written º, as Spanish keyboards have it). No unit means kelvin. `valor` is in kelvin,
// brought into [minimoK, maximoK]. A number followed by a degree sign alone, or by an
// unfinished unit, is Incompleto.
NumeroEscrito leerTemperatura(std::string_view texto, double minimoK, double maximoK);
// The same for a field in another unit (Datos is kelvin): a number without a unit is in
// it, and so are `valor` and the range.
NumeroEscrito leerTemperaturaEn(std::string_view texto, double minimo, double maximo,
                                UnidadTemperatura enQue);

// A temperature from kelvin into the unit and back (Datos is kelvin).
double temperaturaEn(double kelvin, UnidadTemperatura unidad);
double kelvinDe(double valor, UnidadTemperatura unidad);

// The slider's scale from 0 to `maximoK` over the positions 0 to `pasos`: even in the
// logarithm of (1 + T/K), so that room temperature and the boiling of nitrogen lie far
// apart while 5000 K and 6000 K lie close. Each maps back onto the other.
double kelvinDePaso(int paso, int pasos, double maximoK);
int pasoDeKelvin(double kelvin, int pasos, double maximoK);

} // namespace crisolan
