// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Buscador.h"

#include "data/Conversiones.h"
#include "data/UnitPesos.h"

#include <algorithm>
#include <cctype>

namespace crisolan {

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
                entradas.push_back({i, valorItem(item, r.*item.campo)});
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

bool valorPunto(const ItemBuscador& item, const TElemento& r, int numero, double& y,
                const EleccionUnidades& eleccion) {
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
            y = aUnidadItem(item, *n, eleccion);
            return true;
        }
        // No number: the conversion fails on the text as cleaned, with its own error.
        std::string texto = r.*item.campo;
        limpiarValor(texto, limpiezaDe(item.campo));
        y = aUnidadItem(item, StrToFloat(texto), eleccion);
        return true;
    }
    }
    return false;
}

} // namespace crisolan
