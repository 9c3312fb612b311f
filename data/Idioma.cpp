// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Idioma.h"

#include <cstdlib>

namespace crisolan {

namespace {

bool disponible(std::string_view idioma) {
    for (const char* codigo : kIdiomasDisponibles)
        if (idioma == codigo)
            return true;
    return false;
}

const char* noVacia(const LectorEntorno& leer, const char* nombre) {
    const char* valor = leer(nombre);
    return valor && *valor ? valor : nullptr;
}

} // namespace

const char* variableDelProceso(const char* nombre) {
    return std::getenv(nombre);
}

std::string idiomaDeLocale(std::string_view locale) {
    const std::string_view idioma = locale.substr(0, locale.find_first_of("_.@"));
    if (idioma == "C" || idioma == "POSIX")
        return {};
    return std::string(idioma);
}

std::string idiomaDelSistema(const LectorEntorno& leer) {
    const char* locale = noVacia(leer, "LC_ALL");
    if (!locale)
        locale = noVacia(leer, "LC_MESSAGES");
    if (!locale)
        locale = noVacia(leer, "LANG");
    const std::string delLocale = idiomaDeLocale(locale ? locale : "");
    // gettext reads LANGUAGE only when a locale other than "C" is in force.
    if (const char* lista = noVacia(leer, "LANGUAGE"); lista && !delLocale.empty()) {
        std::string_view resto(lista);
        while (!resto.empty()) {
            const std::size_t fin = resto.find(':');
            const std::string idioma = idiomaDeLocale(resto.substr(0, fin));
            if (disponible(idioma))
                return idioma;
            resto = fin == std::string_view::npos ? std::string_view() : resto.substr(fin + 1);
        }
    }
    return disponible(delLocale) ? delLocale : kIdiomaOriginal;
}

std::string idiomaElegido(std::string_view eleccion, const LectorEntorno& leer) {
    return disponible(eleccion) ? std::string(eleccion) : idiomaDelSistema(leer);
}

} // namespace crisolan
