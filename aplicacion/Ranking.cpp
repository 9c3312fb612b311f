// SPDX-License-Identifier: GPL-3.0-or-later
#include "aplicacion/Ranking.h"

#include "data/Conversiones.h"
#include "data/Utf8.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

namespace crisolan {

namespace {

bool empatadas(const FilaRanking& a, const FilaRanking& b) {
    return a.conValor == b.conValor && (a.conValor ? a.valor == b.valor : a.texto == b.texto);
}

// The sorts keep no order among equal values: the list they leave depends on the order of
// the table before them, that is on what was chosen earlier. The rows written out put equal
// values in order of atomic number, so that the export and `crisolan --rank` always agree.
void enOrdenLosEmpates(std::vector<FilaRanking>& filas) {
    for (auto i = filas.begin(); i != filas.end();) {
        auto j = std::next(i);
        while (j != filas.end() && empatadas(*i, *j))
            ++j;
        std::sort(i, j,
                  [](const FilaRanking& a, const FilaRanking& b) { return a.numero < b.numero; });
        i = j;
    }
    int rango = 0;
    for (FilaRanking& f : filas)
        f.rango = ++rango;
}

// A value in the units chosen, rounded as its text is shown.
double enUnidad(const ItemBuscador& item, const TElemento& r, double valor) {
    if (unidadItem(item) == (item.unidad ? item.unidad : ""))
        return valor;
    return numeroDelTexto(valorItem(item, Trim(r.*item.campo))).value_or(aUnidadItem(item, valor));
}

} // namespace

std::vector<FilaRanking> filasRanking(const ItemBuscador& item, const TipoLista& tabla,
                                      const std::vector<EntradaRanking>& entradas) {
    const std::string unidad = ansiAUtf8(unidadItem(item));
    std::vector<FilaRanking> filas;
    filas.reserve(entradas.size());
    const int valor = item.lista == ReglaLista::Valor ? indiceValor(item.campo) : -1;
    int rango = 0;
    for (const EntradaRanking& entrada : entradas) {
        const TElemento& r = tabla[entrada.posicion];
        FilaRanking fila{
            ++rango, r.Numero, ansiAUtf8(Trim(r.Simbolo)), ansiAUtf8(Trim(r.Nombre)), false,
            0.0,     unidad,   ansiAUtf8(entrada.texto)};
        switch (item.lista) {
        case ReglaLista::Numero:
            fila.conValor = true;
            fila.valor = r.Numero;
            break;
        case ReglaLista::Nombre:
        case ReglaLista::Simbolo:
            break;
        case ReglaLista::Valor:
            // A text that is no number stays text.
            if (const auto n = valorDe(r, valor).numero()) {
                fila.valor = enUnidad(item, r, *n);
                fila.conValor = true;
            }
            break;
        }
        filas.push_back(std::move(fila));
    }
    enOrdenLosEmpates(filas);
    return filas;
}

std::string campoCsv(const std::string& texto) {
    if (texto.find_first_of(",\"\r\n") == std::string::npos)
        return texto;
    std::string r = "\"";
    for (char c : texto) {
        if (c == '"')
            r += '"';
        r += c;
    }
    return r + '"';
}

std::string numeroConPunto(double valor) {
    if (!std::isfinite(valor))
        return {};
    // Fixed notation, as the window shows values: wide enough for any finite double.
    char texto[400];
    const auto fin = std::to_chars(texto, texto + sizeof texto, valor, std::chars_format::fixed);
    return std::string(texto, fin.ptr);
}

std::string csvRanking(const std::vector<FilaRanking>& filas, const char* finLinea) {
    std::string r = "Rank,Atomic number,Symbol,Name,Value,Unit,Value as shown";
    r += finLinea;
    for (const FilaRanking& f : filas) {
        r += std::to_string(f.rango) + ',' + std::to_string(f.numero) + ',' + campoCsv(f.simbolo) +
             ',' + campoCsv(f.nombre) + ',' +
             (f.conValor ? numeroConPunto(f.valor) : std::string()) + ',' + campoCsv(f.unidad) +
             ',' + campoCsv(f.texto) + finLinea;
    }
    return r;
}

std::string textoPunto(const ItemBuscador& item, const TElemento& r) {
    double y = 0;
    try {
        if (!valorPunto(item, r, r.Numero, y, EleccionUnidades{}))
            return {};
    } catch (const EConvertError&) {
        return {};
    }
    std::string texto = std::to_string(r.Numero) + ' ' + ansiAUtf8(Trim(r.Simbolo)) + ' ' +
                        ansiAUtf8(Trim(r.Nombre)) + ": " +
                        FloatToStr(item.campo ? enUnidad(item, r, y) : y);
    if (item.unidad)
        texto += ' ' + ansiAUtf8(unidadItem(item));
    return texto;
}

} // namespace crisolan
