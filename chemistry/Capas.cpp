// SPDX-License-Identifier: GPL-3.0-or-later
#include "chemistry/Capas.h"

#include "chemistry/UUtils.h"
#include "data/Conversiones.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <sstream>

namespace crisolan {

namespace {

const char kLetras[] = "spdf";

bool esDigito(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// One term of an expanded configuration ("3d6"), or nothing when it is not one an atom can
// have.
std::optional<Subcapa> leerTermino(const std::string& t) {
    if (t.size() < 3 || t.size() > 4 || !esDigito(t[0]))
        return std::nullopt;
    const char* letra = std::char_traits<char>::find(kLetras, 4, t[1]);
    if (!letra || !esDigito(t[2]) || (t.size() == 4 && !esDigito(t[3])))
        return std::nullopt;
    Subcapa s;
    s.n = t[0] - '0';
    s.l = static_cast<int>(letra - kLetras);
    s.electrones = std::stoi(t.substr(2));
    if (s.n < 1 || s.n > kCapas || s.l >= s.n || s.electrones < 1 ||
        s.electrones > 2 * s.orbitales())
        return std::nullopt;
    return s;
}

std::optional<std::vector<Subcapa>> leerSubcapas(const std::string& completa) {
    std::vector<Subcapa> subcapas;
    std::istringstream terminos(completa);
    for (std::string t; terminos >> t;) {
        const std::optional<Subcapa> s = leerTermino(t);
        if (!s)
            return std::nullopt;
        for (const Subcapa& antes : subcapas)
            if (antes.n == s->n && antes.l == s->l)
                return std::nullopt;
        subcapas.push_back(*s);
    }
    return subcapas;
}

void ordenarPorLlenado(std::vector<Subcapa>& subcapas) {
    std::stable_sort(subcapas.begin(), subcapas.end(), [](const Subcapa& a, const Subcapa& b) {
        return a.n + a.l != b.n + b.l ? a.n + a.l < b.n + b.l : a.n < b.n;
    });
}

} // namespace

std::string Subcapa::nombre() const {
    return std::to_string(n) + kLetras[l];
}

int Atomo::electrones() const {
    int total = 0;
    for (int c : capas)
        total += c;
    return total;
}

int Atomo::desapareados() const {
    int total = 0;
    for (const Subcapa& s : todas)
        total += s.desapareados();
    return total;
}

Atomo atomoDeConfiguracion(const std::string& configuracion) {
    const std::string escrita = Trim(configuracion);
    std::string nucleo, resto = escrita;
    if (!escrita.empty() && escrita[0] == '[') {
        const auto cierre = escrita.find(']');
        if (cierre == std::string::npos)
            return {};
        nucleo = escrita.substr(1, cierre - 1);
        resto = escrita.substr(cierre + 1);
    }
    const std::string completaNucleo =
        nucleo.empty() ? std::string()
                       : obtenerConfiguracionElectronicaCompleta("[" + nucleo + "]");
    if (!nucleo.empty() && completaNucleo.empty())
        return {};
    auto delNucleo = leerSubcapas(completaNucleo);
    auto fuera = leerSubcapas(resto);
    auto todas = leerSubcapas(completaNucleo + " " + resto);
    if (!delNucleo || !fuera || !todas || todas->empty())
        return {};
    Atomo a;
    a.nucleo = nucleo;
    for (auto* lista : {&*delNucleo, &*fuera, &*todas})
        ordenarPorLlenado(*lista);
    a.delNucleo = std::move(*delNucleo);
    a.fuera = std::move(*fuera);
    a.todas = std::move(*todas);
    for (const Subcapa& s : a.todas) {
        a.capas[static_cast<std::size_t>(s.n - 1)] += s.electrones;
        a.ultimaCapa = std::max(a.ultimaCapa, s.n);
    }
    return a;
}

std::string textoCapas(const Atomo& atomo) {
    std::string texto;
    for (int c = 0; c < atomo.ultimaCapa; ++c)
        texto += (c ? ", " : "") + std::to_string(atomo.capas[static_cast<std::size_t>(c)]);
    return texto;
}

} // namespace crisolan
