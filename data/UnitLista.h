// SPDX-License-Identifier: GPL-3.0-or-later
// The element record, the element table, the data file reader, and the sorts
// and lookups over a table.
#pragma once

#include "data/LectorArchivo.h"
#include "data/ValorMedido.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace crisolan {

// The data file's columns, as data/Columnas.def lists them.
constexpr int kColumnas = 0
#define COLUMNA(campo, conversion) +1
#include "data/Columnas.def"
#undef COLUMNA
    ;

// The value columns among them (Numero in data/Columnas.def).
constexpr int kColumnasValor = 0
#define COLUMNA(campo, conversion) +(std::string_view(#conversion) == "Numero" ? 1 : 0)
#include "data/Columnas.def"
#undef COLUMNA
    ;

// One element as the data file gives it. Measured values are kept as the file writes them
// (with the process's decimal separator), and beside them what each says as a number, read
// once with the record.
struct TElemento {
    int Numero = 0;
    std::string Nombre;
    std::string Simbolo;
    std::string Agno;
    std::u16string Personaje;
    std::u16string TextoExtra1;
    std::u16string TextoExtra2;
    std::u16string Descripcion;
    std::u16string Obtencion;
    std::u16string Aplicacion;
    std::u16string OrigenNom;
    int Periodo = 0;
    int Grupo = 0;
    std::string TipoElemento;
    std::string Estado;
    std::string Peso;
    std::string PtoFusion;
    std::string PtoEbull;
    std::string Electroneg;
    std::string Densidad;
    std::string Estructura;
    std::string DatoExtra1;
    std::string Valencia;
    std::string Shells;
    std::string EstrElect;
    std::string EI1;
    std::string EI2;
    std::string EI3;
    std::string Ratomico;
    std::string RCovalente;
    std::string Rionico;
    std::string Volumen;
    std::string CEspecific;
    std::string CVaporiza;
    std::string CFusion;
    std::string CElectrica;
    std::string CTermica;
    std::string DatoExtra2;
    std::string DatoExtra3;
    std::string DatoExtra4;
    std::string CExpansion;
    std::string ModElas;
    std::string DatoExtra5;
    std::string DatoExtra6;
    std::string DatoExtra7;
    std::string DatoExtra8;
    std::string DatoExtra9;
    std::string DatoExtra10;
    std::string DatoExtra11;
    std::string Gravedad;
    std::string ValorExtra1;
    std::string AcidoBase;
    std::u16string TextoExtra3;
    std::u16string TextoExtra4;
    // Value column k's text as a number (indiceValor gives k). A sort cleans its key texts
    // and moves each value on with its text (ValorMedido::limpiado).
    std::array<ValorMedido, kColumnasValor> valores{};
};

// Exactly kElementos records, indexed 1 to kElementos. An index outside that range throws
// std::out_of_range rather than touching memory that is not the table's.
// The records stay where they were stored; the table keeps which one is at each position, so
// a sort exchanges two small numbers instead of two records of 54 texts.
class TipoLista {
public:
    static constexpr int kElementos = 118;
    // Data files written before Nihonium to Oganesson were named end after Copernicium.
    static constexpr int kElementosClasicos = 112;
    // The data file's first lines, which hold these elements in any order: the window sorts
    // them by number at start.
    static constexpr int kElementosSinOrden = 103;

    TElemento& operator[](int i) { return registros_[ranura(i)]; }
    const TElemento& operator[](int i) const { return registros_[ranura(i)]; }

    // Where the record at position i is kept (0 to kElementos - 1): it stays there through
    // exchanges.
    std::size_t ranura(int i) const { return orden_.at(static_cast<std::size_t>(i - 1)); }
    TElemento& enRanura(std::size_t r) { return registros_.at(r); }

    // The records at positions i and j change places.
    void intercambiar(int i, int j) {
        std::swap(orden_.at(static_cast<std::size_t>(i - 1)),
                  orden_.at(static_cast<std::size_t>(j - 1)));
    }

private:
    static constexpr std::array<std::uint8_t, kElementos> enOrden() {
        std::array<std::uint8_t, kElementos> orden{};
        for (std::size_t r = 0; r < orden.size(); ++r)
            orden[r] = static_cast<std::uint8_t>(r);
        return orden;
    }

    std::array<TElemento, kElementos> registros_{};
    std::array<std::uint8_t, kElementos> orden_ = enOrden();
};

// The column (1 to kColumnas) that fills `campo`, or 0 for a field no column fills.
int columnaDe(std::string TElemento::*campo);
int columnaDe(std::u16string TElemento::*campo);
int columnaDe(int TElemento::*campo);

// Which of a record's values holds field `campo` as a number (0 to kColumnasValor - 1), or
// -1 for a field that is no value column.
int indiceValor(std::string TElemento::*campo);

// How field `campo`'s text is cleaned and read as a number: the atomic weight has a rule of
// its own.
Limpieza limpiezaDe(std::string TElemento::*campo);

// Value k of `r`: as read with the record, or, for a record built field by field, read
// from its text now.
ValorMedido valorDe(const TElemento& r, int k);

// Fills positions 1 to kElementos from the first kElementos lines of the file. Each record
// is stored as soon as its line is read, so a failure leaves the earlier positions new and
// the failing one and all after it as they were. A file that ends right after its
// kElementosClasicos lines is whole: the elements after them get registroSinDatos.
// A file that ends anywhere else before line kElementos is short and fails (EFormatoDatos),
// as does a line the reader refuses (LectorArchivo), an atomic number given twice, one
// outside 1 to kElementosSinOrden on those lines and, after them, line k not holding
// element k; a field that does not convert throws ECampoDatos, a file that cannot be opened
// or read EInOutError.
void LlenarLista(TipoLista& tabla, const std::string& nombreArchivo);

// Element z (after the classic lines) as known without its line: number, name, symbol and
// place in the table, "--" for every value, no texts, and the codes of "nothing known".
TElemento registroSinDatos(int z);

// Builds a record from one line without its line end. `numeroLinea`, when not 0, names
// the line in the failure text of a line with too few fields.
TElemento obtenerElemento(const std::string& linea, int numeroLinea = 0);

// Every '.' becomes the process's decimal separator.
void separadorNacional(std::string& texto);

// The 21 property sorts: ascending order of their key over positions first to last,
// in place. The numeric ones compare the records' values, a value without a number at
// kOrdenSinValor, and store their cleaned key texts back into the table (limpiarValor).
void QsortNumero(TipoLista& t, int primero, int ultimo);
void QsortNombre(TipoLista& t, int primero, int ultimo);
void QsortSimbolo(TipoLista& t, int primero, int ultimo);
void QsortPeso(TipoLista& t, int primero, int ultimo);
void QsortPtoFusion(TipoLista& t, int primero, int ultimo);
void QsortPtoEbull(TipoLista& t, int primero, int ultimo);
void QsortElectroneg(TipoLista& t, int primero, int ultimo);
void QsortDensidad(TipoLista& t, int primero, int ultimo);
void QsortEI1(TipoLista& t, int primero, int ultimo);
void QsortEI2(TipoLista& t, int primero, int ultimo);
void QsortEI3(TipoLista& t, int primero, int ultimo);
void QsortRatomico(TipoLista& t, int primero, int ultimo);
void QsortRcovalente(TipoLista& t, int primero, int ultimo);
void QsortVolumen(TipoLista& t, int primero, int ultimo);
void QsortCEspecific(TipoLista& t, int primero, int ultimo);
void QsortCVaporiza(TipoLista& t, int primero, int ultimo);
void QsortCFusion(TipoLista& t, int primero, int ultimo);
void QsortCElectrica(TipoLista& t, int primero, int ultimo);
void QsortCTermica(TipoLista& t, int primero, int ultimo);
void QsortCExpansion(TipoLista& t, int primero, int ultimo);
void QsortModElas(TipoLista& t, int primero, int ultimo);

using RutinaOrden = void (*)(TipoLista&, int, int);

// The Numero of the first record (position 1 to kElementos) whose name or symbol equals the text,
// both trimmed of blanks and control characters, case-sensitively; 0 when none does.
int BuscarNombre(const TipoLista& t, const std::string& texto);
int BuscarSimbolo(const TipoLista& t, const std::string& texto);

} // namespace crisolan
