// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/TextosIdioma.h"

#include "data/Conversiones.h"
#include "data/LectorArchivo.h"
#include "data/Utf8.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace crisolan {

namespace {

std::size_t campoDe(std::u16string TElemento::*campo) {
    for (std::size_t k = 0; k < kCamposTraducidos.size(); ++k)
        if (kCamposTraducidos[k] == campo)
            return k;
    throw std::invalid_argument("the language files do not translate this field");
}

// Element `numero`'s place from 1 among the texts, or 0 for a number outside the table.
std::size_t entrada(int numero) {
    return numero >= 1 && numero <= TipoLista::kElementos ? static_cast<std::size_t>(numero) : 0;
}

} // namespace

std::string archivoIdioma(const std::string& archivoDatos, const std::string& idioma) {
    const std::string extension = ".dat";
    const bool conExtension = archivoDatos.size() >= extension.size() &&
                              archivoDatos.compare(archivoDatos.size() - extension.size(),
                                                   extension.size(), extension) == 0;
    const std::string base = conExtension
                                 ? archivoDatos.substr(0, archivoDatos.size() - extension.size())
                                 : archivoDatos;
    return base + "-" + idioma + extension;
}

namespace {

// The names' columns after the texts: the name and its other spellings, when the line has
// them.
void leerNombres(const std::string& linea, std::size_t desde, std::string& nombre,
                 std::vector<std::string>& otros) {
    std::size_t tab = linea.find('\t', desde);
    if (tab == std::string::npos)
        return;
    nombre = linea.substr(desde, tab - desde);
    desde = tab + 1;
    tab = linea.find('\t', desde);
    if (tab == std::string::npos)
        return;
    const std::string_view lista = std::string_view(linea).substr(desde, tab - desde);
    for (std::size_t i = 0; i < lista.size();) {
        const std::size_t fin = std::min(lista.find(';', i), lista.size());
        if (fin > i)
            otros.emplace_back(lista.substr(i, fin - i));
        i = fin + 1;
    }
}

ArchivoIdioma leerLineas(LectorArchivo& lector) {
    ArchivoIdioma archivo;
    TextosIdioma& textos = archivo.textos;
    std::array<bool, TipoLista::kElementos> visto{};
    std::string linea;
    while (lector.leer(linea)) {
        if (linea.empty() || linea[0] == '#')
            continue;
        std::array<std::string, kCamposTraducidos.size() + 1> campos;
        std::size_t desde = 0;
        for (std::string& campo : campos) {
            const std::size_t tab = linea.find('\t', desde);
            if (tab == std::string::npos)
                throw lector.fallo(Mensaje(
                    CRISOLAN_PLANTILLA("TextosIdioma", "fewer than %1 TAB-terminated fields"),
                    {std::to_string(campos.size())}));
            campo = linea.substr(desde, tab - desde);
            desde = tab + 1;
        }
        int z = 0;
        if (!TryStrToInt(campos[0], z) || z < 1 || z > TipoLista::kElementos)
            throw lector.fallo(
                Mensaje(CRISOLAN_PLANTILLA("TextosIdioma", "'%1' is no atomic number from 1 to %2"),
                        {Mensaje::utf8(campos[0]), std::to_string(TipoLista::kElementos)}));
        const auto i = static_cast<std::size_t>(z - 1);
        if (visto[i])
            throw lector.fallo(
                Mensaje(CRISOLAN_PLANTILLA("TextosIdioma", "a second line for element %1"),
                        {Mensaje::utf8(campos[0])}));
        visto[i] = true;
        for (std::size_t k = 0; k < kCamposTraducidos.size(); ++k)
            textos[i][k] = utf8AUtf16(campos[k + 1]);
        leerNombres(linea, desde, archivo.nombres.nombre[i], archivo.nombres.otros[i]);
    }
    return archivo;
}

} // namespace

ArchivoIdioma leerArchivoIdioma(const std::string& archivo) {
    LectorArchivo lector(archivo, Redaccion::ConNombre, Codificacion::Utf8);
    return leerLineas(lector);
}

ArchivoIdioma leerArchivoIdiomaDeTexto(std::string_view texto, const std::string& nombre) {
    LectorArchivo lector(texto, nombre, Redaccion::ConNombre, Codificacion::Utf8);
    return leerLineas(lector);
}

TextosIdioma leerTextosIdioma(const std::string& archivo) {
    return leerArchivoIdioma(archivo).textos;
}

TextosIdioma leerTextosIdiomaDeTexto(std::string_view texto, const std::string& nombre) {
    return leerArchivoIdiomaDeTexto(texto, nombre).textos;
}

const std::u16string& textoEnIdioma(const TextosIdioma& textos, const TElemento& r,
                                    std::u16string TElemento::*campo) {
    const std::size_t k = campoDe(campo);
    const std::size_t z = entrada(r.Numero);
    if (z != 0 && !textos[z - 1][k].empty())
        return textos[z - 1][k];
    return r.*campo;
}

void aplicarTextosIdioma(TipoLista& tabla, const TextosIdioma& textos) {
    for (int i = 1; i <= TipoLista::kElementos; ++i) {
        TElemento& r = tabla[i];
        const std::size_t z = entrada(r.Numero);
        if (z == 0)
            continue;
        for (std::size_t k = 0; k < kCamposTraducidos.size(); ++k)
            if (!textos[z - 1][k].empty())
                r.*kCamposTraducidos[k] = textos[z - 1][k];
    }
}

} // namespace crisolan
