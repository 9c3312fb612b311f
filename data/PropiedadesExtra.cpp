// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/PropiedadesExtra.h"

#include "data/CargaDelPrograma.h"
#include "data/Conversiones.h"
#include "data/LectorArchivo.h"
#include "data/Mensaje.h"
#include "data/UnitLista.h"
#include "data/Utf8.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <exception>
#include <string_view>

namespace crisolan {

namespace {

// Reads the tab-separated file of further properties into a table indexed by atomic number, and
// turns that table into card lines and rankings. Text goes from LectorArchivo to Lector, which
// checks each line before storing it and throws an error naming the place. The program's own table
// sits behind delPrograma, which fijarArchivoPropiedades and propiedadesDelPrograma share. Columns
// are matched by position, so the file, kColumnasPropiedades and a PropiedadesDeElemento's values
// must keep one order. A line has the atomic number, the ten numeric columns and the oxidation
// states: 12 fields.
constexpr std::size_t kCampos = kColumnasPropiedades.size() + 2;
// Limit on either sign: "+9" and "-9" are accepted, "+10" is not.
constexpr int kCargaMaxima = 9;
// The file is some ten kilobytes: a wrong file given in its place is refused long before it
// could fill the memory.
constexpr std::size_t kTamanoPropiedades = 1 << 20;

// Gives one piece more than there are separators and keeps empty ones: "1\t\t2" gives "1", "" and
// "2", and an empty line gives one empty piece. The pieces are views into `linea`, so its text
// must outlive them.
std::vector<std::string_view> partir(std::string_view linea, char separador) {
    std::vector<std::string_view> partes;
    std::size_t desde = 0;
    for (;;) {
        const std::size_t hasta = linea.find(separador, desde);
        // With no separator left, `hasta` is npos and the length is huge; substr cuts it at the
        // end of the line, which gives the last piece.
        partes.push_back(linea.substr(desde, hasta - desde));
        if (hasta == std::string_view::npos)
            return partes;
        desde = hasta + 1;
    }
}

// Built from the same table that the values are stored by, so a column added or moved there
// changes the line the file must carry.
std::string lineaDeColumnas() {
    std::string r = "atomic_number";
    for (const ColumnaPropiedad& c : kColumnasPropiedades)
        r += std::string("\t") + c.clave;
    return r + '\t' + kColumnaOxidacion;
}

// A whole number, its sign optional: the atomic number and the states.
bool entero(std::string_view t, int& valor) {
    // from_chars takes no leading '+', so it is dropped here. "+-3" keeps its plus and fails,
    // where dropping it would let it pass as -3; a lone "+" fails too.
    if (t.size() > 1 && t.front() == '+' && t[1] != '-')
        t.remove_prefix(1);
    // The number must use up the whole text: "12a" stops at the 'a' and is refused. `valor` may
    // have been written by then, so it counts only when the result is true.
    const auto [fin, ec] = std::from_chars(t.data(), t.data() + t.size(), valor);
    return !t.empty() && ec == std::errc() && fin == t.data() + t.size();
}

// from_chars reads a decimal point whatever the locale. It also accepts "inf" and "nan", which
// isfinite then refuses, so a stored value can be compared and sorted.
bool real(std::string_view t, double& valor) {
    const auto [fin, ec] = std::from_chars(t.data(), t.data() + t.size(), valor);
    return !t.empty() && ec == std::errc() && fin == t.data() + t.size() && std::isfinite(valor);
}

// One state: "0", or a sign and its digits, with '*' after it when it is a common one. Fails
// on anything else.
bool estado(std::string_view t, EstadoOxidacion& e) {
    // The star is taken off before the number is read: "+2*" gives charge 2 and common, "+2" the
    // same charge and not common. A bare "3" fails for want of a sign. `e` is changed even on
    // failure, so callers must drop it then.
    e.comun = !t.empty() && t.back() == '*';
    if (e.comun)
        t.remove_suffix(1);
    const bool conSigno = !t.empty() && (t.front() == '+' || t.front() == '-');
    return (conSigno || t == "0") && entero(t, e.carga) && std::abs(e.carga) <= kCargaMaxima;
}

// Reads one file: leer walks the lines and leerElemento fills one element, while fallo and
// falloCampo build errors from the name and line number kept here.
class Lector {
public:
    explicit Lector(const std::string& nombre) : nombre_(nombre) {}

    // The lines as the program's one reader gives them: bounded, line ends and a byte order
    // mark taken care of, UTF-8 checked.
    TablaPropiedades leer(LectorArchivo& lector) {
        TablaPropiedades tabla;
        // The line each element was read from, at index z - 1; 0 means not seen yet.
        std::array<int, TipoLista::kElementos> lineaDe{};
        bool columnas = false;
        std::string texto;
        while (lector.leer(texto)) {
            // Set before any check, so that an error names the line it is about.
            numero_ = lector.numero();
            // A view of `texto`, which the next turn of the loop overwrites; whatever is kept from
            // the line has to be copied.
            const std::string_view linea = texto;
            if (linea.empty() || linea.front() == '#')
                continue;
            // The first line that is neither empty nor a '#' comment has to be the column line,
            // byte for byte; later lines are then read by position alone.
            if (!columnas) {
                if (linea != lineaDeColumnas())
                    throw fallo(CRISOLAN_PLANTILLA(
                        "PropiedadesExtra", "this is not the column line the program reads"));
                columnas = true;
                continue;
            }
            const std::vector<std::string_view> campos = partir(linea, '\t');
            // Missing values still need their tabs, so a line that ends early is refused rather
            // than read with its fields shifted.
            if (campos.size() != kCampos)
                throw fallo(Mensaje(
                    CRISOLAN_PLANTILLA("PropiedadesExtra", "%1 fields where %2 are expected"),
                    {std::to_string(campos.size()), std::to_string(kCampos)}));
            int z = 0;
            // The range is checked before z is used as an index: 0 would give -1 just below.
            if (!entero(campos[0], z) || z < 1 || z > TipoLista::kElementos)
                throw falloCampo(
                    1, "atomic_number",
                    Mensaje(CRISOLAN_PLANTILLA("PropiedadesExtra",
                                               "'%1' is no atomic number from 1 to %2"),
                            {Mensaje::utf8(std::string(campos[0])),
                             std::to_string(TipoLista::kElementos)}));
            int& anterior = lineaDe[static_cast<std::size_t>(z - 1)];
            // A second line would add its states to the first one's and overwrite only the values
            // it gives, so it is refused before anything is stored.
            if (anterior != 0)
                throw fallo(
                    Mensaje(CRISOLAN_PLANTILLA("PropiedadesExtra",
                                               "a second line for element %1 (also line %2)"),
                            {std::to_string(z), std::to_string(anterior)}));
            anterior = numero_;
            leerElemento(campos, tabla.cambiar(z));
        }
        // Reached by a file that is empty or holds only comments. No line is at fault, so fallo,
        // which names one, is not used. A column line with no elements after it is accepted and
        // gives every property missing.
        if (!columnas)
            throw EFormatoDatos(
                Mensaje(CRISOLAN_PLANTILLA("PropiedadesExtra", "%1: the file has no column line"),
                        {nombre_}));
        return tabla;
    }

private:
    // Writes straight into the table. If a field fails halfway, the exception leaves leer and its
    // local table goes with it, so no half-read element is seen.
    void leerElemento(const std::vector<std::string_view>& campos, PropiedadesDeElemento& p) {
        for (std::size_t k = 0; k < kColumnasPropiedades.size(); ++k) {
            // Field 0 is the atomic number, hence k + 1. Messages count from 1, hence k + 2 below:
            // electron_affinity_eV is campos[1] and is reported as field 2.
            const std::string_view t = campos[k + 1];
            // An empty field leaves `dado` false, which keeps a missing value apart from a given
            // 0.
            if (t.empty())
                continue;
            ValorPropiedad& v = p.valores[k];
            if (!real(t, v.valor))
                throw falloCampo(
                    k + 2, kColumnasPropiedades[k].clave,
                    Mensaje(CRISOLAN_PLANTILLA("PropiedadesExtra", "'%1' is no number"),
                            {Mensaje::utf8(std::string(t))}));
            v.dado = true;
            v.texto = std::string(t);
        }
        const std::string_view estados = campos.back();
        // Needed because partir returns one empty piece for an empty text, and estado would refuse
        // it.
        if (estados.empty())
            return;
        // States are separated by exactly one blank; a doubled or trailing one makes an empty
        // piece, which is refused.
        for (std::string_view t : partir(estados, ' ')) {
            EstadoOxidacion e;
            // Compares the charge alone, so "+2 +2*" counts as a repeat. It holds `e` by reference
            // and is used only after estado has filled it.
            const auto igual = [&e](const EstadoOxidacion& o) { return o.carga == e.carga; };
            if (!estado(t, e))
                throw falloCampo(
                    kCampos, kColumnaOxidacion,
                    Mensaje(CRISOLAN_PLANTILLA("PropiedadesExtra", "'%1' is no oxidation state"),
                            {Mensaje::utf8(std::string(t))}));
            if (std::any_of(p.oxidacion.begin(), p.oxidacion.end(), igual))
                throw falloCampo(kCampos, kColumnaOxidacion,
                                 Mensaje(CRISOLAN_PLANTILLA("PropiedadesExtra",
                                                            "oxidation state %1 given twice"),
                                         {Mensaje::utf8(std::string(t))}));
            p.oxidacion.push_back(e);
        }
        // textoOxidacion writes the states in the order stored, so its ascending order comes from
        // here.
        std::sort(
            p.oxidacion.begin(), p.oxidacion.end(),
            [](const EstadoOxidacion& a, const EstadoOxidacion& b) { return a.carga < b.carga; });
    }

    // Returns the error for the caller to throw; the line named is the one last stored in numero_.
    EFormatoDatos fallo(Mensaje motivo) const {
        return EFormatoDatos(Mensaje(CRISOLAN_PLANTILLA("PropiedadesExtra", "%1, line %2: %3"),
                                     {nombre_, std::to_string(numero_), std::move(motivo)}));
    }

    // `campo` counts from 1, as the callers pass it: 1 for the atomic number, 12 for the oxidation
    // states.
    EFormatoDatos falloCampo(std::size_t campo, const char* columna, Mensaje motivo) const {
        return EFormatoDatos(Mensaje(
            CRISOLAN_PLANTILLA("PropiedadesExtra", "%1, line %2, field %3 (%4): %5"),
            {nombre_, std::to_string(numero_), std::to_string(campo), columna, std::move(motivo)}));
    }

    // A reference, not a copy: the string given to the constructor must outlive the reader, as the
    // parameters of both reading functions do.
    const std::string& nombre_;
    int numero_ = 0;
};

// Lower-case ASCII letters, one blank between words, none around them.
std::string claveNombre(std::string_view texto) {
    std::string r;
    for (char c : texto) {
        const auto u = static_cast<unsigned char>(c);
        // Underscores count as blanks, so "vdw_radius_pm" and " VDW  radius pm" both become "vdw
        // radius pm". A blank is added only after a letter, which drops leading ones and joins
        // runs.
        if (u <= ' ' || c == '_') {
            if (!r.empty() && r.back() != ' ')
                r += ' ';
        } else {
            // Bytes from 0x80 up are copied untouched, so UTF-8 sequences stay whole. tolower gets
            // the unsigned value, since a negative char is outside what it accepts.
            r += u < 0x80 ? static_cast<char>(std::tolower(u)) : c;
        }
    }
    if (!r.empty() && r.back() == ' ')
        r.pop_back();
    return r;
}

} // namespace

std::string conSigno(int carga) {
    return (carga > 0 ? "+" : "") + std::to_string(carga);
}

// Keeps the path up to and including the last '/': "datos/a.dat" gives
// "datos/crisolan-properties.dat", and a bare name gives just the file's name.
std::string archivoPropiedades(const std::string& archivoDatos) {
    const std::size_t barra = archivoDatos.find_last_of('/');
    return (barra == std::string::npos ? std::string() : archivoDatos.substr(0, barra + 1)) +
           kNombreArchivoPropiedades;
}

// One entry more than there are elements: z is used directly as the index, and entry 0 stays all
// missing for de to return.
TablaPropiedades::TablaPropiedades() : elementos_(TipoLista::kElementos + 1) {}

const PropiedadesDeElemento& TablaPropiedades::de(int z) const {
    const bool dentro = z >= 1 && z <= TipoLista::kElementos;
    return elementos_[dentro ? static_cast<std::size_t>(z) : 0];
}

// Clamping keeps writes off entry 0, which de hands out for numbers out of range; a z of 0 would
// change element 1 instead.
PropiedadesDeElemento& TablaPropiedades::cambiar(int z) {
    return elementos_.at(static_cast<std::size_t>(std::clamp(z, 1, TipoLista::kElementos)));
}

TablaPropiedades leerPropiedadesDeTexto(const std::string& texto, const std::string& nombre) {
    LectorArchivo lector(texto, nombre, Redaccion::ConNombre, Codificacion::Utf8,
                         kTamanoPropiedades);
    return Lector(nombre).leer(lector);
}

TablaPropiedades leerPropiedades(const std::string& archivo) {
    LectorArchivo lector(archivo, Redaccion::ConNombre, Codificacion::Utf8, kTamanoPropiedades);
    return Lector(archivo).leer(lector);
}

namespace {

// A classic data file comes without the further properties: no file is every value missing.
TablaPropiedades leerSiHay(const std::string& archivo) {
    try {
        return leerPropiedades(archivo);
    } catch (const EInOutError& e) {
        // Only a file that does not exist counts as missing. Other read errors are thrown again,
        // and EFormatoDatos is not caught here, so a damaged file is never taken for an absent
        // one.
        if (e.codigo() != ENOENT)
            throw;
        return {};
    }
}

CargaDelPrograma<TablaPropiedades>& delPrograma() {
    // Created on the first call, with an initialisation the language makes thread-safe, and shared
    // by every later call.
    static CargaDelPrograma<TablaPropiedades> carga(kNombreArchivoPropiedades, &leerSiHay);
    return carga;
}

} // namespace

void fijarArchivoPropiedades(std::string archivo) {
    delPrograma().fijarArchivo(std::move(archivo));
}

const TablaPropiedades& propiedadesDelPrograma() {
    return delPrograma().tabla();
}

std::string textoOxidacion(const std::vector<EstadoOxidacion>& estados) {
    if (estados.empty())
        return "--";
    std::string r;
    for (const EstadoOxidacion& e : estados) {
        if (!r.empty())
            r += ", ";
        // Charges -1 and +2, the second common, give "-1, [+2]".
        r += e.comun ? "[" + conSigno(e.carga) + "]" : conSigno(e.carga);
    }
    return r;
}

// Gives eleven lines whatever is missing, the numeric columns in table order and then the states,
// so a line's position identifies its property.
std::vector<Propiedad> lineasPropiedadesExtra(const PropiedadesDeElemento& p) {
    std::vector<Propiedad> lineas;
    for (std::size_t k = 0; k < kColumnasPropiedades.size(); ++k) {
        const ValorPropiedad& v = p.valores[k];
        const ColumnaPropiedad& c = kColumnasPropiedades[k];
        lineas.push_back({c.etiqueta,
                          v.dado ? textoEnUnidadConPunto(v.texto, c.magnitud, c.unidad) : "--",
                          v.dado ? unidadColumna(c) : ""});
    }
    lineas.push_back({kEtiquetaOxidacion, textoOxidacion(p.oxidacion), ""});
    return lineas;
}

std::vector<Propiedad> lineasPropiedadesExtraEnIdioma(const PropiedadesDeElemento& p) {
    std::vector<Propiedad> lineas = lineasPropiedadesExtra(p);
    for (Propiedad& l : lineas) {
        // The English label is the lookup key, so it is read in full before the translation
        // replaces it.
        l.etiqueta = traducido(Mensaje(Plantilla{"PropiedadesExtra", l.etiqueta.c_str()}));
        separadorNacional(l.valor);
    }
    return lineas;
}

int buscarColumnaPropiedad(const std::string& texto) {
    const std::string clave = claveNombre(texto);
    // Both sides are normalised the same way and must then match whole; part of a name finds
    // nothing.
    for (std::size_t k = 0; k < kColumnasPropiedades.size(); ++k)
        if (clave == claveNombre(kColumnasPropiedades[k].etiqueta) ||
            clave == claveNombre(kColumnasPropiedades[k].clave))
            return static_cast<int>(k);
    return -1;
}

std::vector<FilaRanking> filasRankingPropiedad(const TablaPropiedades& propiedades,
                                               std::size_t columna, const TipoLista& tabla) {
    std::vector<FilaRanking> filas;
    for (int i = 1; i <= TipoLista::kElementos; ++i) {
        const TElemento& r = tabla[i];
        // Looked up by the record's own atomic number, not by `i`, so the order of `tabla` does
        // not matter. at() throws std::out_of_range for a bad `columna`, which also guards the
        // unchecked index below; a -1 from buscarColumnaPropiedad must be handled before calling.
        const ValorPropiedad& v = propiedades.de(r.Numero).valores.at(columna);
        if (!v.dado)
            continue;
        const ColumnaPropiedad& c = kColumnasPropiedades[columna];
        std::string mostrado = textoEnUnidadConPunto(v.texto, c.magnitud, c.unidad);
        // Compared before separadorNacional, which may change the text without any change of unit.
        // An unconverted value keeps the number read from the file.
        const bool cambia = mostrado != v.texto;
        separadorNacional(mostrado);
        // The value rounded as shown: the conversion's own digits say more than the data.
        const double valor =
            cambia
                ? numeroDelTexto(mostrado).value_or(aUnidadMostrada(v.valor, c.magnitud, c.unidad))
                : v.valor;
        filas.push_back({0, r.Numero, ansiAUtf8(Trim(r.Simbolo)), ansiAUtf8(Trim(r.Nombre)), true,
                         valor, unidadColumna(c), mostrado});
    }
    // Ties fall back to the atomic number, which makes the order definite although std::sort is
    // not stable.
    std::sort(filas.begin(), filas.end(), [](const FilaRanking& a, const FilaRanking& b) {
        return a.valor != b.valor ? a.valor < b.valor : a.numero < b.numero;
    });
    // Ranks can be given only after sorting, so rows are built with 0. Equal values still get
    // successive ranks, such as 4 and 5.
    int rango = 0;
    for (FilaRanking& f : filas)
        f.rango = ++rango;
    return filas;
}

} // namespace crisolan
