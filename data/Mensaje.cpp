// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Mensaje.h"

#include "data/Utf8.h"

#include <atomic>

namespace crisolan {

namespace {

std::atomic<BuscarPlantilla> buscarDelPrograma{nullptr};

// Each argument's text, turned by `texto` into what the template is filled with.
template <typename Funcion>
std::vector<std::string> textosDe(const std::vector<Mensaje>& argumentos, Funcion texto) {
    std::vector<std::string> textos;
    textos.reserve(argumentos.size());
    for (const Mensaje& a : argumentos)
        textos.push_back(texto(a));
    return textos;
}

} // namespace

Mensaje Mensaje::utf8(std::string texto) {
    Mensaje m(std::move(texto));
    m.utf8_ = true;
    return m;
}

std::string Mensaje::texto() const {
    if (!traducible())
        return literal_;
    return rellenar(plantilla_.texto,
                    textosDe(argumentos_, [](const Mensaje& a) { return a.texto(); }));
}

std::string rellenar(std::string_view plantilla, const std::vector<std::string>& argumentos) {
    std::string r;
    r.reserve(plantilla.size());
    for (std::size_t i = 0; i < plantilla.size(); ++i) {
        const char c = plantilla[i];
        const char siguiente = i + 1 < plantilla.size() ? plantilla[i + 1] : '\0';
        const auto n = static_cast<std::size_t>(siguiente - '0');
        if (c == '%' && siguiente >= '1' && siguiente <= '9' && n <= argumentos.size()) {
            r += argumentos[n - 1];
            ++i;
        } else {
            r += c;
        }
    }
    return r;
}

std::string traducido(const Mensaje& mensaje, BuscarPlantilla buscar) {
    if (!mensaje.traducible())
        return mensaje.enUtf8() ? mensaje.literal() : ansiAUtf8(mensaje.literal());
    const Plantilla& p = mensaje.plantilla();
    return rellenar(buscar ? buscar(p.contexto, p.texto) : std::string(p.texto),
                    textosDe(mensaje.argumentos(),
                             [buscar](const Mensaje& a) { return traducido(a, buscar); }));
}

void fijarBuscarPlantilla(BuscarPlantilla buscar) {
    buscarDelPrograma.store(buscar);
}

std::string traducido(const Mensaje& mensaje) {
    return traducido(mensaje, buscarDelPrograma.load());
}

} // namespace crisolan
