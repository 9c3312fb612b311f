// SPDX-License-Identifier: GPL-3.0-or-later
#include "chemistry/Clasificacion.h"

#include "chemistry/UUtils.h"
#include "data/Codigos.h"
#include "data/Conversiones.h"

#include <cctype>
#include <utility>

namespace crisolan {

namespace {

// Subshells in the order they fill, as the table lays the elements out: by n + l, then by
// n, except that the first electron of a d subshell goes before the f subshell under it, so
// that lanthanum and actinium stand in group 3 and the f rows run from cerium to lutetium
// and thorium to lawrencium.
struct Subcapa {
    int l;
    int electrones;
};
// clang-format off
constexpr Subcapa kOrdenLlenado[] = {
    {0, 2}, {0, 2}, {1, 6}, {0, 2}, {1, 6},           // 1s 2s 2p 3s 3p
    {0, 2}, {2, 10}, {1, 6}, {0, 2}, {2, 10}, {1, 6}, // 4s 3d 4p 5s 4d 5p
    {0, 2}, {2, 1}, {3, 14}, {2, 9}, {1, 6},          // 6s 5d1 4f 5d 6p
    {0, 2}, {2, 1}, {3, 14}, {2, 9}, {1, 6},          // 7s 6d1 5f 6d 7p
    {0, 2},                                           // 8s
};
// clang-format on

// The electrons of an expanded configuration ("1s2 2s2 2p6 3s1"); -1 when a term is not a
// shell digit, a subshell letter and a count.
int contarElectrones(const std::string& completa) {
    int total = 0;
    std::size_t i = 0;
    const std::size_t n = completa.size();
    while (i < n) {
        if (completa[i] == ' ') {
            ++i;
            continue;
        }
        if (i + 2 >= n || !std::isdigit(static_cast<unsigned char>(completa[i])) ||
            std::string("spdf").find(completa[i + 1]) == std::string::npos)
            return -1;
        i += 2;
        int cuenta = 0;
        const std::size_t inicio = i;
        while (i < n && std::isdigit(static_cast<unsigned char>(completa[i])) && cuenta < 100)
            cuenta = cuenta * 10 + (completa[i++] - '0');
        if (i == inicio || (i < n && completa[i] != ' '))
            return -1;
        total += cuenta;
    }
    return total;
}

// A melting or boiling point in kelvin; false when the record has no number for it.
bool leerPunto(const TElemento& r, std::string TElemento::*campo, double& kelvin) {
    const auto celsius = valorDe(r, indiceValor(campo)).numero();
    if (celsius)
        kelvin = *celsius + kCeroCelsius;
    return celsius.has_value();
}

} // namespace

Bloque bloqueDeConfiguracion(const std::string& configuracion) {
    const int z = contarElectrones(obtenerConfiguracionElectronicaCompleta(Trim(configuracion)));
    if (z <= 0)
        return Bloque::Desconocido;
    int lleno = 0;
    for (const Subcapa& s : kOrdenLlenado) {
        lleno += s.electrones;
        if (z <= lleno)
            return static_cast<Bloque>(s.l);
    }
    return Bloque::Desconocido;
}

PuntosCambio puntosDeCambio(const TElemento& r) {
    PuntosCambio p;
    p.hayFusion = leerPunto(r, &TElemento::PtoFusion, p.fusionK);
    p.hayEbullicion = leerPunto(r, &TElemento::PtoEbull, p.ebullicionK);
    p.sublima = r.PtoEbull.find("sublim") != std::string::npos;
    p.fusionBajoPresion = r.PtoFusion.find("(at ") != std::string::npos;
    return p;
}

EstadoFisico estadoA(const PuntosCambio& p, double kelvin) {
    if (p.sublima || p.fusionBajoPresion) {
        if (!p.hayEbullicion)
            return EstadoFisico::Desconocido;
        if (kelvin >= p.ebullicionK)
            return EstadoFisico::Gas;
        return p.sublima ? EstadoFisico::Solido : EstadoFisico::Liquido;
    }
    if (p.hayFusion && kelvin < p.fusionK)
        return EstadoFisico::Solido;
    if (p.hayEbullicion && kelvin >= p.ebullicionK)
        return EstadoFisico::Gas;
    if (p.hayFusion && p.hayEbullicion)
        return EstadoFisico::Liquido;
    return EstadoFisico::Desconocido;
}

TipoColor tipoColorDe(const TElemento& r) {
    if (caracterDe(Trim(r.Estado)) == CodigoCaracter::Metaloide)
        return TipoColor::Metaloide;
    const auto tipo = tipoDe(Trim(r.TipoElemento));
    if (!tipo)
        return TipoColor::Desconocido;
    switch (*tipo) {
    case CodigoTipo::GasNoble:
        return TipoColor::GasNoble;
    case CodigoTipo::Metal:
        return TipoColor::Metal;
    case CodigoTipo::Transicion:
        return esLantanido(r.Numero) ? TipoColor::Lantanido : TipoColor::Transicion;
    case CodigoTipo::Alcalino:
        return TipoColor::Alcalino;
    case CodigoTipo::Halogeno:
        return TipoColor::Halogeno;
    case CodigoTipo::Actinido:
        return TipoColor::Actinido;
    case CodigoTipo::NoMetal:
        return TipoColor::NoMetal;
    case CodigoTipo::Alcalinoterreo:
        return TipoColor::Alcalinoterreo;
    case CodigoTipo::SinTipo:
        break;
    }
    return TipoColor::Desconocido;
}

} // namespace crisolan
