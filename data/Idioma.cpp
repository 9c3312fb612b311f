// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Idioma.h"

#include <algorithm>
#include <cstdlib>

namespace crisolan {

namespace {

bool disponible(std::string_view idioma, const ListaIdiomas& hablados) {
    return !idioma.empty() && std::find(hablados.begin(), hablados.end(), idioma) != hablados.end();
}

const char* noVacia(const LectorEntorno& leer, const char* nombre) {
    const char* valor = leer(nombre);
    return valor && *valor ? valor : nullptr;
}

// The countries whose Chinese is written in traditional characters, which a reader of the
// simplified ones does not read as their own.
bool chinoTradicional(std::string_view pais) {
    return pais == "TW" || pais == "HK" || pais == "MO";
}

} // namespace

const ListaIdiomas& idiomasDisponibles() {
    static const ListaIdiomas lista(kIdiomasDisponibles.begin(), kIdiomasDisponibles.end());
    return lista;
}

const char* variableDelProceso(const char* nombre) {
    return std::getenv(nombre);
}

std::string idiomaDeLocale(std::string_view locale) {
    const std::string_view idioma = locale.substr(0, locale.find_first_of("_.@"));
    if (idioma == "C" || idioma == "POSIX")
        return {};
    return std::string(idioma);
}

std::string idiomaParaLocale(std::string_view locale, const ListaIdiomas& hablados) {
    const std::string idioma = idiomaDeLocale(locale);
    if (idioma.empty())
        return {};
    std::string_view pais;
    if (const std::size_t raya = locale.find('_');
        raya != std::string_view::npos && raya == idioma.size()) {
        pais = locale.substr(raya + 1);
        pais = pais.substr(0, pais.find_first_of(".@"));
    }
    const std::string conPais = idioma + '_' + std::string(pais);
    if (!pais.empty() && disponible(conPais, hablados))
        return conPais;
    if (disponible(idioma, hablados))
        return idioma;
    if (idioma == "zh" && chinoTradicional(pais))
        return {};
    for (std::string_view hablado : hablados)
        if (hablado.size() > idioma.size() && hablado.substr(0, idioma.size()) == idioma &&
            hablado[idioma.size()] == '_')
            return std::string(hablado);
    return {};
}

std::string idiomaDelSistema(const LectorEntorno& leer, const ListaIdiomas& hablados) {
    const char* locale = noVacia(leer, "LC_ALL");
    if (!locale)
        locale = noVacia(leer, "LC_MESSAGES");
    if (!locale)
        locale = noVacia(leer, "LANG");
    const std::string_view delLocale = locale ? locale : "";
    // gettext reads LANGUAGE only when a locale other than "C" is in force.
    if (const char* lista = noVacia(leer, "LANGUAGE");
        lista && !idiomaDeLocale(delLocale).empty()) {
        std::string_view resto(lista);
        while (!resto.empty()) {
            const std::size_t fin = resto.find(':');
            const std::string idioma = idiomaParaLocale(resto.substr(0, fin), hablados);
            if (!idioma.empty())
                return idioma;
            resto = fin == std::string_view::npos ? std::string_view() : resto.substr(fin + 1);
        }
    }
    const std::string idioma = idiomaParaLocale(delLocale, hablados);
    return idioma.empty() ? kIdiomaOriginal : idioma;
}

std::string idiomaElegido(std::string_view eleccion, const LectorEntorno& leer,
                          const ListaIdiomas& hablados) {
    return disponible(eleccion, hablados) ? std::string(eleccion)
                                          : idiomaDelSistema(leer, hablados);
}

} // namespace crisolan
