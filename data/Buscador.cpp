// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Buscador.h"

#include "data/Conversiones.h"
#include "data/UnitPesos.h"

#include <algorithm>
#include <cctype>

namespace crisolan {

const std::array<ItemBuscador, kNumeroItems> kItems = {{
    {"Atomic number", QsortNumero, nullptr, ReglaLista::Numero, nullptr,
     "Atomic number / Atomic number", ReglaPuntos::Diagonal},
    {"Name", QsortNombre, &TElemento::Nombre, ReglaLista::Nombre, nullptr, nullptr,
     ReglaPuntos::Ninguno},
    {"Symbol", QsortSimbolo, &TElemento::Simbolo, ReglaLista::Simbolo, nullptr, nullptr,
     ReglaPuntos::Ninguno},
    {"Atomic weight", QsortPeso, &TElemento::Peso, ReglaLista::Valor, "g/mol",
     "Atomic weight / Atomic number", ReglaPuntos::Peso},
    {"Melting point", QsortPtoFusion, &TElemento::PtoFusion, ReglaLista::Valor,
     "\xb0"
     "C",
     "Melting point / Atomic number", ReglaPuntos::Valor},
    {"Boiling point", QsortPtoEbull, &TElemento::PtoEbull, ReglaLista::Valor,
     "\xb0"
     "C",
     "Boiling point / Atomic number", ReglaPuntos::Valor},
    {"Electronegativity", QsortElectroneg, &TElemento::Electroneg, ReglaLista::Valor, "Pauling",
     "Electronegativity / Atomic number", ReglaPuntos::Valor},
    {"Density", QsortDensidad, &TElemento::Densidad, ReglaLista::Valor, "g/cm\xb3",
     "Density / Atomic number", ReglaPuntos::Valor},
    {"1\xb0 Ionization Potential", QsortEI1, &TElemento::EI1, ReglaLista::Valor, "V",
     "First Ionization Potential / Atomic number", ReglaPuntos::Valor},
    {"2\xb0 Ionization Potential", QsortEI2, &TElemento::EI2, ReglaLista::Valor, "V",
     "Second Ionization Potential / Atomic number", ReglaPuntos::Valor},
    {"3\xb0 Ionization Potential", QsortEI3, &TElemento::EI3, ReglaLista::Valor, "V",
     "Third Ionization Potential / Atomic number", ReglaPuntos::Valor},
    {"Atomic radius", QsortRatomico, &TElemento::Ratomico, ReglaLista::Valor, "\xc5",
     "Atomic radius / Atomic number", ReglaPuntos::Valor},
    {"Covalent radius", QsortRcovalente, &TElemento::RCovalente, ReglaLista::Valor, "\xc5",
     "Covalent radius / Atomic number", ReglaPuntos::Valor},
    {"Atomic volume", QsortVolumen, &TElemento::Volumen, ReglaLista::Valor, "cm\xb3/mol",
     "Atomic volume / Atomic number", ReglaPuntos::Valor},
    {"Specific heat capacity", QsortCEspecific, &TElemento::CEspecific, ReglaLista::Valor, "J/gK",
     "Specific heat capacity / Atomic number", ReglaPuntos::Valor},
    {"Heat of vaporization", QsortCVaporiza, &TElemento::CVaporiza, ReglaLista::Valor, "kJ/mol",
     "Heat of vaporization / Atomic number", ReglaPuntos::Valor},
    {"Heat of fusion", QsortCFusion, &TElemento::CFusion, ReglaLista::Valor, "kJ/mol",
     "Heat of fusion / Atomic number", ReglaPuntos::Valor},
    {"Electrical conductivity", QsortCElectrica, &TElemento::CElectrica, ReglaLista::Valor, "MS/m",
     "Electrical conductivity / Atomic number", ReglaPuntos::Valor},
    {"Thermal conductivity", QsortCTermica, &TElemento::CTermica, ReglaLista::Valor, "W/cmK",
     "Thermal conductivity / Atomic number", ReglaPuntos::Valor},
    {"Coefficient of expansion", QsortCExpansion, &TElemento::CExpansion, ReglaLista::Valor,
     "10E-6/K", "Coefficient of expansion / Atomic number", ReglaPuntos::Valor},
    {"Modulus of elasticity", QsortModElas, &TElemento::ModElas, ReglaLista::Valor, "10\xb3 MPa",
     "Modulus of elasticity / Atomic number", ReglaPuntos::Valor},
}};

namespace {

bool esOrdinal(const std::string& t, std::size_t i) {
    static const char* const kSufijos[] = {"st", "nd", "rd", "th"};
    for (const char* sufijo : kSufijos)
        if (t.compare(i, 2, sufijo) == 0 && (i + 2 == t.size() || t[i + 2] == ' '))
            return true;
    return false;
}

// A property's name as it is compared: ASCII letters in lower case, blanks around left out
// and runs of blanks inside read as one, the degree sign and an ordinal's suffix left out,
// so that "1st Ionization Potential" (the label the element's sheet shows), "1\xb0
// Ionization Potential" (the finder's entry) and "1 ionization potential" are one name.
std::string claveItem(const std::string& texto) {
    std::string t;
    for (const char c : texto) {
        const auto u = static_cast<unsigned char>(c);
        if (u == 0xb0)
            continue;
        if (u <= ' ') {
            if (!t.empty() && t.back() != ' ')
                t += ' ';
            continue;
        }
        t += u < 0x80 ? static_cast<char>(std::tolower(u)) : c;
    }
    if (!t.empty() && t.back() == ' ')
        t.pop_back();
    std::string clave;
    for (std::size_t i = 0; i < t.size(); ++i) {
        clave += t[i];
        if (std::isdigit(static_cast<unsigned char>(t[i])) && esOrdinal(t, i + 1))
            i += 2;
    }
    return clave;
}

} // namespace

const ItemBuscador* buscarItem(const std::string& texto) {
    const std::string clave = claveItem(texto);
    for (const ItemBuscador& item : kItems)
        if (clave == claveItem(item.texto))
            return &item;
    return nullptr;
}

const ItemBuscador* itemDeCampo(std::string TElemento::*campo) {
    for (const ItemBuscador& item : kItems)
        if (item.campo == campo)
            return &item;
    return nullptr;
}

std::string unidadDeCampo(std::string TElemento::*campo) {
    const ItemBuscador* item = itemDeCampo(campo);
    return item && item->unidad ? item->unidad : "";
}

std::string valorConUnidad(std::string valor, const std::string& unidad) {
    if (unidad.empty() || valor.find(unidad) != std::string::npos)
        return valor;
    valor.insert(std::min(valor.find(' '), valor.size()), ' ' + unidad);
    return valor;
}

std::vector<EntradaRanking> ordenarYListar(const ItemBuscador& item, TipoLista& tabla) {
    item.rutina(tabla, 1, TipoLista::kElementos);
    return listar(item, tabla);
}

std::vector<EntradaRanking> listar(const ItemBuscador& item, const TipoLista& tabla) {
    std::vector<EntradaRanking> entradas;
    entradas.reserve(TipoLista::kElementos);
    const int valor = item.lista == ReglaLista::Valor ? indiceValor(item.campo) : -1;
    for (int i = 1; i <= TipoLista::kElementos; ++i) {
        const TElemento& r = tabla[i];
        switch (item.lista) {
        case ReglaLista::Numero:
            entradas.push_back({i, std::to_string(r.Numero)});
            break;
        case ReglaLista::Nombre:
        case ReglaLista::Simbolo:
            entradas.push_back({i, r.*item.campo});
            break;
        case ReglaLista::Valor:
            if (!valorDe(r, valor).sinValor())
                entradas.push_back({i, r.*item.campo});
            break;
        }
    }
    return entradas;
}

int posicionDeFila(int cuenta, int fila) {
    return TipoLista::kElementos - cuenta + 1 + fila;
}

int filaDePosicion(int cuenta, int posicion) {
    const int primera = TipoLista::kElementos - cuenta + 1;
    return posicion < primera ? -1 : posicion - primera;
}

bool valorPunto(const ItemBuscador& item, const TElemento& r, int numero, double& y) {
    switch (item.puntos) {
    case ReglaPuntos::Ninguno:
        return false;
    case ReglaPuntos::Diagonal:
        y = numero;
        return true;
    case ReglaPuntos::Peso:
    case ReglaPuntos::Valor: {
        const ValorMedido v = valorDe(r, indiceValor(item.campo));
        if (v.sinValor())
            return false;
        if (const auto n = v.numero()) {
            y = *n;
            return true;
        }
        // No number: the conversion fails on the text as cleaned, with its own error.
        std::string texto = r.*item.campo;
        limpiarValor(texto, limpiezaDe(item.campo));
        y = StrToFloat(texto);
        return true;
    }
    }
    return false;
}

} // namespace crisolan
