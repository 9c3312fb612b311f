// SPDX-License-Identifier: GPL-3.0-or-later
// The element record and the element table: one element as the data file gives it, and the
// 118 of them in an order that sorts can change without moving a record.
#pragma once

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

} // namespace crisolan
