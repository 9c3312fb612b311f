// SPDX-License-Identifier: GPL-3.0-or-later
// Chemical formulas: reading one ("K4[Fe(CN)6]", "CuSO4·5H2O") into element counts and
// summing its molar mass from a table's atomic weights.
//
// A formula is UTF-8 text. Positions in errors are 1-based and count characters, not bytes:
// the middle dot is one character, and so is a space.
// Position 0 stands for the formula as a whole (empty, too long).
#pragma once

#include "data/Mensaje.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace crisolan {

class TipoLista;

// The longest formula read, in characters. Nobody types more; the limit keeps the work
// for one keystroke small.
inline constexpr std::size_t kLargoMaximoFormula = 256;

// The largest count accepted, written or reached by multiplying groups and parts, and the
// largest total of one element. Far above any real formula and far below what overflows.
inline constexpr std::uint64_t kCuentaMaxima = 1'000'000'000;

// What a formula needs of one element of the table.
struct ElementoFormula {
    int numero = 0;
    std::string simbolo;
    std::string nombre; // as the table stores it (Windows-1252)
    double peso = 0;    // g/mol; only meaningful when conPeso
    bool conPeso = false;
    // The table gives a mass number in parentheses, not a standard atomic weight.
    bool numeroMasico = false;
};

// The symbols and weights of a table, indexed for lookups by symbol. Weights are read with
// the process's decimal separator as it is when the index is built.
class TablaMasas {
public:
    explicit TablaMasas(const TipoLista& tabla);

    // The index of the element with exactly this symbol (case-sensitive), or -1.
    int buscar(std::string_view simbolo) const;
    const ElementoFormula& operator[](std::size_t i) const { return elementos_.at(i); }

    // Where the atomic masses of single nuclides ("D", "[13C]") come from: the mass in u of
    // the nuclide with z protons and mass number a, NaN for one that is not known. It may
    // throw when the nuclide data cannot be read. Without it every nuclide is unknown.
    using MasaNuclido = std::function<double(int z, int a)>;
    void fijarMasasNuclidos(MasaNuclido masas) { masasNuclidos_ = std::move(masas); }
    double masaNuclido(int z, int a) const;

    // Where the weights of mononuclidic elements (F, Na, Al, ...: one nuclide in nature)
    // come from: that nuclide's mass, NaN for an element that is not one. The table's weights
    // are abridged to five figures, so six fluorines would lose a digit of the molar mass.
    using PesoMononuclidico = std::function<double(int z)>;
    void fijarPesosMononuclidicos(PesoMononuclidico pesos) {
        pesosMononuclidicos_ = std::move(pesos);
    }
    // The weight a formula's element counts with: the nuclide's mass where it is known and
    // agrees with the table's abridged weight, else the table's.
    double peso(const ElementoFormula& e) const;

private:
    MasaNuclido masasNuclidos_;
    PesoMononuclidico pesosMononuclidicos_;
    std::vector<ElementoFormula> elementos_;
    // Indices of the elements by the first letter of their symbol ('A' to 'Z').
    std::array<std::vector<std::uint8_t>, 26> porInicial_;
};

struct ErrorFormula {
    std::size_t posicion = 0; // 1-based character; 0 for the formula as a whole
    std::string mensaje;      // complete, e.g. "unknown element 'Xx' at 5"
    // What the user may have meant, when a change of case makes the formula readable:
    // "symbols begin with a capital letter: did you mean NaCl?"; empty otherwise.
    std::string pista;
    // The same two to show in the user's language (traducido); the texts above are their
    // English.
    Mensaje mensajeTraducible;
    Mensaje pistaTraducible;
};

// One element of a formula and how many atoms of it there are.
struct CuentaFormula {
    std::size_t elemento = 0; // index into the TablaMasas
    std::uint64_t cuenta = 0;
    std::size_t posicion = 0; // where the element is first written
    int masico = 0;           // the mass number of a single nuclide ("[13C]", "D"); 0: natural
};

struct FormulaLeida {
    std::vector<CuentaFormula> cuentas; // in order of first appearance, one per element
    bool valida = false;
    ErrorFormula error; // when not valida
};

// Reads a formula: element symbols followed by optional counts, groups in round or square
// brackets followed by optional counts, parts joined by a middle dot, a full stop or an
// asterisk, each with an optional leading multiplier. Spaces and tabs around the formula and
// between tokens are ignored; one after a complete formula and before a count followed by a
// formula joins two parts as the dot does ("CuSO4 5H2O"); one inside a symbol or a number, or
// before a symbol's or a group's count, is an error.
// A single nuclide is written with its mass number in square brackets before its symbol,
// "[13C]", or as D or T for hydrogen-2 and -3; it counts apart from the natural element.
FormulaLeida leerFormula(std::string_view formula, const TablaMasas& tabla);

struct FilaComposicion {
    std::size_t elemento = 0; // index into the TablaMasas
    int masico = 0;           // a single nuclide's mass number; 0: the natural element
    std::uint64_t cuenta = 0;
    double masa = 0;       // contribution to the molar mass, g/mol
    double porcentaje = 0; // mass fraction, percent
};

struct Composicion {
    std::vector<FilaComposicion> filas;
    double masaMolar = 0; // g/mol
    // Some element's weight is a mass number: the result is an estimate.
    bool sinPesoEstandar = false;
    bool valida = false;
    ErrorFormula error; // when not valida
};

// Reads the formula and sums its molar mass. An element whose weight the table does not
// give as a number is an error, and so is a nuclide without a known mass.
Composicion calcularComposicion(std::string_view formula, const TablaMasas& tabla);

// How a row's element or nuclide is written: "Fe", "13C", "D", "T".
std::string simboloFila(const TablaMasas& tabla, std::size_t elemento, int masico);

} // namespace crisolan
