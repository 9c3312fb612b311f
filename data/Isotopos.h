// SPDX-License-Identifier: GPL-3.0-or-later
// The nuclides: reading crisolan-isotopes.dat, the texts a nuclide is shown with (half-life in
// human units, decay modes) and an element's nuclides as CSV.
//
// The file is read only when something asks for nuclides, never at start-up; it lives beside
// the element data file. Its format is written down in tools/data/make_isotopes.py.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace crisolan {

// The file's name, and where it is looked for: the folder of the element data file.
inline constexpr const char* kNombreArchivoIsotopos = "crisolan-isotopes.dat";
std::string archivoIsotopos(const std::string& archivoDatos);

// The way a nuclide decays, grouped as the chart colours them.
enum class Desintegracion {
    Estable,
    BetaMenos,        // β−, with its delayed-particle branches and 2β−
    BetaMas,          // β+ and electron capture, 2β+
    Alfa,             // α
    FisionEspontanea, // spontaneous fission
    Proton,           // p, 2p, 3p
    Neutron,          // n, 2n, 3n, 4n
    Cumulo,           // cluster emission (14C, 24Ne, ...)
    Desconocida,      // no decay mode known
};
inline constexpr int kDesintegraciones = 9;

struct ModoDesintegracion {
    std::string modo;      // as the file writes it: "B-", "EC", "A", "SF", "2n", "24Ne", ...
    char relacion = 0;     // '=', '~', '<', '>' with an intensity; 0 without
    double intensidad = 0; // percent; meaningful when relacion != 0
    bool observado = true; // false: energetically allowed, not observed
};

enum class Vida { Estable, Medida, Desconocida };

struct Nuclido {
    int z = 0;
    int a = 0;
    double masa = 0;           // atomic mass, u
    double incertidumbre = 0;  // of the mass, u
    bool masaEstimada = false; // extrapolated from systematics, not measured
    bool natural = false;      // has a natural abundance
    double abundancia = 0;     // atom percent; meaningful when natural
    Vida vida = Vida::Desconocida;
    double segundos = 0; // the half-life; meaningful when vida == Vida::Medida
    std::vector<ModoDesintegracion> modos;
    std::string espin;          // "3/2", "0", or empty
    std::string paridad;        // "+", "-" or empty
    bool espinEstimado = false; // spin or parity from systematics
    int n() const { return a - z; }
};

class TablaIsotopos {
public:
    // The nuclides in ascending Z and then A, from 1 to 118.
    explicit TablaIsotopos(std::vector<Nuclido> nuclidos);

    const std::vector<Nuclido>& todos() const { return nuclidos_; }
    // The nuclides of element z (empty outside 1 to 118), in ascending A.
    std::vector<const Nuclido*> de(int z) const;
    // The nuclide, or nullptr.
    const Nuclido* buscar(int z, int a) const;
    int nMaximo() const { return nMaximo_; }

private:
    std::vector<Nuclido> nuclidos_;
    std::vector<std::size_t> inicio_; // index of element z's first nuclide; z = 1 to 119
    int nMaximo_ = 0;
};

// Reads the file through LectorArchivo; throws EInOutError when it cannot be opened or is no
// regular file and EFormatoDatos, with a message naming the file and the line, when it is
// damaged (a short line, a bad number, an unknown element, a nuclide twice, lines out of
// order, a half-life outside 1e-30 s to 1e40 s, a line that is not UTF-8 or holds a control
// character).
TablaIsotopos leerIsotopos(const std::string& archivo);
// The same from the file's text; `nombre` is the file's name for the messages.
TablaIsotopos leerIsotoposDeTexto(std::string_view texto, const std::string& nombre);

// The program's nuclides, read once on first use from the file named here (by default
// kNombreArchivoIsotopos in the current folder); thread-safe. A file that cannot be read
// throws its error on every call, so each place that asks can say so.
void fijarArchivoIsotopos(std::string archivo);
const TablaIsotopos& isotoposDelPrograma();
// The atomic mass of a nuclide of the program's table, NaN when there is no such nuclide;
// for the molar mass calculator (TablaMasas::fijarMasasNuclidos).
double masaNuclidoDelPrograma(int z, int a);
// The mass of element z's only natural nuclide when that one makes up all of it (F-19, Na-23),
// NaN otherwise; for TablaMasas::fijarPesosMononuclidicos.
double pesoMononuclidicoDelPrograma(int z);

// The half-life in human units with three significant digits: "5.27 y", "1.4 ms",
// "12.3 y", "4.46 Gy", from yoctoseconds to yottayears; `separador` is the decimal separator.
// Any positive finite double gives a short text ("3.17e+268 Yy" far beyond the units); any
// other gives "".
std::string textoSegundos(double segundos, char separador = '.');
// "stable", the half-life as above, or "" when unknown.
std::string textoVidaMedia(const Nuclido& nuclido, char separador = '.');

// The decay modes as people write them: "β− 100 %; β−n 86.3 %; α ?".
std::string textoModos(const Nuclido& nuclido, char separador = '.');
// "Fe-56".
std::string nombreNuclido(const Nuclido& nuclido);
// The spin with its parity, "#" after an estimate: "3/2−", "0+", "5/2+#", "".
std::string textoEspin(const Nuclido& nuclido);
// The atomic mass with its digits, "#" after an estimate: "1.007825031898", "45.015467#".
std::string textoMasaNuclido(const Nuclido& nuclido, char separador = '.');

// The group of a decay mode as the file writes it.
Desintegracion grupoDeModo(std::string_view modo);
// The nuclide's main way of decay: Estable for a stable one, else the group of its mode with
// the largest intensity, of its first mode without intensities, or Desconocida.
Desintegracion modoPrincipal(const Nuclido& nuclido);
// "stable", "β−", "β+/EC", "α", "spontaneous fission", "proton", "neutron", "cluster", "unknown".
const char* nombreDesintegracion(Desintegracion d);

// An element's nuclides as CSV (RFC 4180, UTF-8, decimal points), a header line first,
// naturally occurring ones first and then by mass number, each line ended by `finLinea`.
// Estimates are marked: "yes" in the mass's column for it, "#" after the spin.
std::string csvIsotopos(const TablaIsotopos& tabla, int z, const char* finLinea = "\r\n");
// The same for the nuclides given, in the order given.
std::string csvNuclidos(const std::vector<const Nuclido*>& nuclidos, const char* finLinea);
// The element's nuclides in that order.
std::vector<const Nuclido*> nuclidosOrdenados(const TablaIsotopos& tabla, int z);

} // namespace crisolan
