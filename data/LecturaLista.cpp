// SPDX-License-Identifier: GPL-3.0-or-later
#include "LecturaLista.h"

#include "Codigos.h"
#include "Conversiones.h"
#include "Disposicion.h"
#include "UnitPesos.h"

#include <cctype>
#include <cmath>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace crisolan {

namespace {

// How the bytes of a column become a field: kept as they are, turned into UTF-16, read as an
// integer, read as an integer and raised by one, or kept as text with its decimal point replaced.
enum class Conversion { TalCual, Ancha, Entera, EnteraMasUno, PuntoDecimal };

// Ties a column of the file to the record's field it fills. Each helper below sets just one of the
// three member pointers, the one its conversion needs; convertir follows that pointer without a
// null check, so a conversion must never be paired with a pointer of another kind.
struct Columna {
    Conversion conversion;
    std::string TElemento::*texto = nullptr;
    std::u16string TElemento::*ancha = nullptr;
    int TElemento::*entera = nullptr;
    // A value column's place among the record's values; -1 for the other columns.
    int valor = -1;
    // Used when a value column's text is read as a number; for the other columns it stays at this
    // default.
    Limpieza limpieza = Limpieza::Grados;
};

// The helpers fill the struct by position, so reordering its members would break them.
constexpr Columna Texto(std::string TElemento::*c) {
    return {Conversion::TalCual, c};
}
constexpr Columna Numero(std::string TElemento::*c) {
    Columna columna{Conversion::PuntoDecimal, c};
    // The atomic weight only loses its parentheses, as its sort has always cleaned it.
    if (c == &TElemento::Peso)
        columna.limpieza = Limpieza::Peso;
    return columna;
}
constexpr Columna Ancho(std::u16string TElemento::*c) {
    return {Conversion::Ancha, nullptr, c};
}
constexpr Columna Entero(int TElemento::*c) {
    return {Conversion::Entera, nullptr, nullptr, c};
}
constexpr Columna EnteroMasUno(int TElemento::*c) {
    return {Conversion::EnteraMasUno, nullptr, nullptr, c};
}

// The value columns numbered in their order.
constexpr std::array<Columna, kColumnas> numerarValores(std::array<Columna, kColumnas> columnas) {
    // k advances on value columns alone, so their places run from 0 without gaps: for text, value,
    // text, value the results are -1, 0, -1, 1.
    int k = 0;
    for (std::size_t i = 0; i < columnas.size(); ++i)
        if (columnas[i].conversion == Conversion::PuntoDecimal)
            columnas[i].valor = k++;
    return columnas;
}

// Column k of a line fills the field data/Columnas.def names k-th.
constexpr std::array<Columna, kColumnas> kColumnasArchivo = numerarValores({{
#define COLUMNA(campo, conversion) conversion(&TElemento::campo),
#include "data/Columnas.def"
#undef COLUMNA
}});
constexpr int contarValores() {
    int n = 0;
    for (const Columna& c : kColumnasArchivo)
        n += c.valor >= 0 ? 1 : 0;
    return n;
}
// A column added to or taken from Columnas.def without changing kColumnasValor stops the build
// here, before a place could miss the record's values.
static_assert(contarValores() == kColumnasValor, "one value for each value column");

// Each value's text read once, when the record is made.
void leerValores(TElemento& r) {
    // Needs every text field already filled, and reads the texts as separadorNacional left them.
    for (const Columna& c : kColumnasArchivo)
        if (c.valor >= 0)
            r.valores[static_cast<std::size_t>(c.valor)] = leerValor(r.*c.texto, c.limpieza);
}

// Fills one field of the record. An integer that cannot be read leaves as EConvertError, which
// obtenerElemento turns into an error with line and column.
void convertir(TElemento& r, const Columna& c, std::string_view campo) {
    switch (c.conversion) {
    case Conversion::TalCual:
        (r.*c.texto).assign(campo);
        break;
    case Conversion::PuntoDecimal:
        (r.*c.texto).assign(campo);
        separadorNacional(r.*c.texto);
        break;
    case Conversion::Ancha:
        r.*c.ancha = ansiAUtf16(campo);
        break;
    case Conversion::Entera:
        r.*c.entera = StrToInt(std::string(campo));
        break;
    case Conversion::EnteraMasUno: {
        const std::string texto(campo);
        const int v = StrToInt(texto);
        // The shown number is one above the stored one; the largest integer has none.
        if (v == 2147483647)
            throw EConvertError(
                Mensaje(CRISOLAN_PLANTILLA("Conversiones", "%1 is not a valid integer value"),
                        {"'" + texto + "'"}));
        r.*c.entera = v + 1;
        break;
    }
    }
}

// A weight that names no finite number ("nan", "inf", "1e999") would be printed and summed
// as one; any other text that is no number stays for where it is shown, as it always has.
void comprobarPeso(const TElemento& r, int numeroLinea) {
    // Takes the number leerValores has already stored, so that call must come first. Peso must
    // also stay a value column: otherwise indiceValor gives -1, which is no valid index.
    const auto numero = r.valores[static_cast<std::size_t>(indiceValor(&TElemento::Peso))].numero();
    std::string palabra;
    // Spaces, parentheses and signs are dropped and letters lowered, so "(-INF)" is compared as
    // "inf".
    for (const char c : r.Peso)
        if (c != ' ' && c != '(' && c != ')' && c != '+' && c != '-')
            palabra += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if ((numero && !std::isfinite(*numero)) || palabra == "nan" || palabra == "inf" ||
        palabra == "infinity")
        throw ECampoDatos(
            Mensaje(CRISOLAN_PLANTILLA("UnitLista", "'%1' is not a finite atomic weight"),
                    {r.Peso}),
            numeroLinea, columnaDe(&TElemento::Peso));
}

// The names of the elements a classic file has no line for, from the first on.
constexpr const char* kNombresSinLinea[TipoLista::kElementos - TipoLista::kElementosClasicos] = {
    "Nihonium", "Flerovium", "Moscovium", "Livermorium", "Tennessine", "Oganesson"};

} // namespace

// Replaces every point in the text; where the separator is itself a point nothing changes. With a
// comma, "1.008" becomes "1,008".
void separadorNacional(std::string& texto) {
    const char sep = separadorDecimal();
    for (char& c : texto)
        if (c == '.')
            c = sep;
}

namespace {

// `miembro` picks which of the three pointers to compare. Columns of another kind hold null there
// and cannot match a real field. The result counts from 1, as the column numbers in ECampoDatos
// do, and 0 means that no column fills the field.
template <class Campo>
int columnaDeCampo(Campo TElemento::*campo, Campo TElemento::*Columna::*miembro) {
    for (int k = 0; k < kColumnas; ++k)
        if (kColumnasArchivo[static_cast<std::size_t>(k)].*miembro == campo)
            return k + 1;
    return 0;
}

} // namespace

int columnaDe(std::string TElemento::*campo) {
    return columnaDeCampo(campo, &Columna::texto);
}
int columnaDe(std::u16string TElemento::*campo) {
    return columnaDeCampo(campo, &Columna::ancha);
}
int columnaDe(int TElemento::*campo) {
    return columnaDeCampo(campo, &Columna::entera);
}

// Gives -1 both for a field without a column and for a text column that is no value.
int indiceValor(std::string TElemento::*campo) {
    const int k = columnaDe(campo);
    return k > 0 ? kColumnasArchivo[static_cast<std::size_t>(k - 1)].valor : -1;
}

Limpieza limpiezaDe(std::string TElemento::*campo) {
    const int k = columnaDe(campo);
    return k > 0 ? kColumnasArchivo[static_cast<std::size_t>(k - 1)].limpieza : Limpieza::Grados;
}

// A value not yet read is worked out from the record's current text and returned without being
// stored, as the record is const. A k outside the array, negative ones included, makes at() throw.
ValorMedido valorDe(const TElemento& r, int k) {
    const ValorMedido v = r.valores.at(static_cast<std::size_t>(k));
    if (v.leido())
        return v;
    for (const Columna& c : kColumnasArchivo)
        if (c.valor == k)
            return leerValor(r.*c.texto, c.limpieza);
    return v;
}

// Splits the line at its tabs and converts each field as it is found. A tab ends a field rather
// than separating two, so the last one needs its own, and whatever follows that is ignored.
TElemento obtenerElemento(const std::string& linea, int numeroLinea) {
    TElemento r;
    std::size_t pos = 0;
    for (int k = 0; k < kColumnas; ++k) {
        const std::size_t tab = linea.find('\t', pos);
        // k fields were complete before this one: a line "a", tab, "b" fails at k = 1 and is
        // reported as having 1 field.
        if (tab == std::string::npos) {
            const Mensaje cual =
                numeroLinea > 0
                    ? Mensaje(CRISOLAN_PLANTILLA("UnitLista", "Line %1 of the data file"),
                              {std::to_string(numeroLinea)})
                    : Mensaje(CRISOLAN_PLANTILLA("UnitLista", "The line"));
            throw EFormatoDatos(Mensaje(
                CRISOLAN_PLANTILLA("UnitLista", "%1 has only %2 of its %3 tab-terminated fields"),
                {cual, std::to_string(k), std::to_string(kColumnas)}));
        }
        try {
            convertir(r, kColumnasArchivo[static_cast<std::size_t>(k)],
                      std::string_view(linea).substr(pos, tab - pos));
        } catch (const EConvertError& e) {
            throw ECampoDatos(e.mensaje(), numeroLinea, k + 1);
        }
        pos = tab + 1;
    }
    // The values come first, because the weight check looks at the stored number as well as the
    // text.
    leerValores(r);
    comprobarPeso(r, numeroLinea);
    return r;
}

// Builds the record of an element past the classic ones; any other z throws.
TElemento registroSinDatos(int z) {
    if (z <= TipoLista::kElementosClasicos || z > TipoLista::kElementos)
        throw std::out_of_range("element " + std::to_string(z) + " has a line in every data file");
    TElemento r;
    // Every text column gets the dashes first, so the known fields must be set after this loop or
    // they would be overwritten.
    for (const Columna& c : kColumnasArchivo)
        if (c.texto)
            r.*c.texto = "--";
    r.Numero = z;
    // The first element without a line has index 0, Nihonium.
    r.Nombre = kNombresSinLinea[z - TipoLista::kElementosClasicos - 1];
    r.Simbolo = kSimbolos[z];
    r.Periodo = periodoDe(z);
    r.Grupo = grupoDe(z);
    // The codes the window shows as "--" and, for the structure, as no picture.
    r.TipoElemento = textoDe(CodigoTipo::SinTipo);
    r.Estado = textoDe(CodigoCaracter::SinDato);
    r.Estructura = textoDe(CodigoEstructura::SinEstructura);
    // Run last, so the stored values match the final texts. The weight check is not needed for
    // "--".
    leerValores(r);
    return r;
}

namespace {

// Lines 1 to kElementosSinOrden may hold their elements in any order, each once; every later
// line k holds element k. Anything else would show one element's data under another's name.
void comprobarNumero(int numero, int linea, std::array<int, TipoLista::kElementos>& lineaDe,
                     const std::string& archivo) {
    constexpr int kSinOrden = TipoLista::kElementosSinOrden;
    // On later lines number and line must agree, so a repeat can only arise among the first
    // kSinOrden lines.
    const bool enSuSitio =
        linea <= kSinOrden ? numero >= 1 && numero <= kSinOrden : numero == linea;
    if (!enSuSitio)
        throw EFormatoDatos(
            linea <= kSinOrden
                ? Mensaje(
                      CRISOLAN_PLANTILLA("UnitLista",
                                         "Line %1 of the data file holds atomic number %2: "
                                         "the first %3 lines hold elements 1 to %3"),
                      {std::to_string(linea), std::to_string(numero), std::to_string(kSinOrden)})
                : Mensaje(CRISOLAN_PLANTILLA("UnitLista",
                                             "Line %1 of the data file holds atomic number %2 "
                                             "where element %1 belongs"),
                          {std::to_string(linea), std::to_string(numero)}),
            archivo);
    // The check above keeps numero within the array. Zero marks an element not seen yet; otherwise
    // the entry is the line that held it, which the message names.
    int& anterior = lineaDe[static_cast<std::size_t>(numero - 1)];
    if (anterior != 0)
        throw EFormatoDatos(
            Mensaje(CRISOLAN_PLANTILLA(
                        "UnitLista",
                        "Line %1 of the data file holds atomic number %2 again (also line %3)"),
                    {std::to_string(linea), std::to_string(numero), std::to_string(anterior)}),
            archivo);
    anterior = linea;
}

} // namespace

// Records are stored by line, not by atomic number, and lines past kElementos are not read. When a
// line fails, the exception leaves the earlier records already replaced in `tabla`.
void LlenarLista(TipoLista& tabla, const std::string& nombreArchivo) {
    LectorArchivo lector(nombreArchivo, Redaccion::ArchivoDeDatos, Codificacion::UnByte);
    std::array<int, TipoLista::kElementos> lineaDe{};
    std::string linea;
    for (int k = 1; k <= TipoLista::kElementos; ++k) {
        if (!lector.leer(linea)) {
            // A file may end early at one place only, right after the last classic element; the
            // rest are then filled in without data. An end anywhere else is an error.
            if (k == TipoLista::kElementosClasicos + 1) {
                for (; k <= TipoLista::kElementos; ++k)
                    tabla[k] = registroSinDatos(k);
                return;
            }
            throw EFormatoDatos(
                Mensaje(CRISOLAN_PLANTILLA("UnitLista",
                                           "Line %1 of the data file is missing: the file "
                                           "ends after %2 of the %3 element lines"),
                        {std::to_string(k), std::to_string(k - 1),
                         std::to_string(TipoLista::kElementos)}),
                nombreArchivo);
        }
        // Parsed and checked before it is moved into the table, so a rejected line never replaces
        // the record at k.
        TElemento registro = obtenerElemento(linea, k);
        comprobarNumero(registro.Numero, k, lineaDe, nombreArchivo);
        tabla[k] = std::move(registro);
    }
}

} // namespace crisolan
