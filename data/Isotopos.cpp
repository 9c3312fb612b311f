// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Isotopos.h"

#include "aplicacion/Ranking.h"
#include "data/CargaDelPrograma.h"
#include "data/Conversiones.h"
#include "data/Disposicion.h"
#include "data/LectorArchivo.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <exception>
#include <utility>

namespace crisolan {

namespace {

constexpr int kCampos = 9;
constexpr int kZMaximo = 118;
// NUBASE's year, which the file's seconds were converted with.
constexpr double kAnio = 365.2422 * 86400.0;
// The half-lives a file may give: NUBASE2020's run from about 1e-24 s to 1e32 s, and these
// bounds leave room for six orders of magnitude more either way.
constexpr double kVidaMinima = 1e-30;
constexpr double kVidaMaxima = 1e40;

// Shortest text that reads back as the same double, with a point.
std::string numeroCorto(double v) {
    char texto[64];
    const auto fin = std::to_chars(texto, texto + sizeof texto, v);
    return fin.ec == std::errc() ? std::string(texto, fin.ptr) : std::string();
}

std::vector<std::string_view> partir(std::string_view texto, char separador) {
    std::vector<std::string_view> partes;
    for (;;) {
        const std::size_t fin = texto.find(separador);
        partes.push_back(texto.substr(0, fin));
        if (fin == std::string_view::npos)
            return partes;
        texto.remove_prefix(fin + 1);
    }
}

// Reads one line of the file into a nuclide; throws a bare message, which the caller puts
// after the file's name and the line's number.
class LectorLinea {
public:
    explicit LectorLinea(std::string_view linea) {
        // Counted before the line is split, which a line of nothing but TABs would make costly.
        const auto campos = std::count(linea.begin(), linea.end(), '\t') + 1;
        if (campos != kCampos)
            throw EFormatoDatos(
                Mensaje(CRISOLAN_PLANTILLA("Isotopos", "%1 fields where %2 are expected"),
                        {std::to_string(campos), std::to_string(kCampos)}));
        campos_ = partir(linea, '\t');
    }

    Nuclido leer() const {
        Nuclido n;
        n.z = entero(0, CRISOLAN_PLANTILLA("Isotopos", "atomic number"));
        if (n.z < 1 || n.z > kZMaximo)
            throw EFormatoDatos(
                Mensaje(CRISOLAN_PLANTILLA("Isotopos", "unknown element: atomic number %1"),
                        {std::to_string(n.z)}));
        n.a = entero(1, CRISOLAN_PLANTILLA("Isotopos", "mass number"));
        if (n.a < n.z || n.a > 400)
            throw EFormatoDatos(
                Mensaje(CRISOLAN_PLANTILLA("Isotopos", "mass number %1 is impossible for Z = %2"),
                        {std::to_string(n.a), std::to_string(n.z)}));
        n.masa = numero(sinEstimacion(campos_[2], n.masaEstimada),
                        CRISOLAN_PLANTILLA("Isotopos", "atomic mass"));
        n.incertidumbre = real(3, CRISOLAN_PLANTILLA("Isotopos", "mass uncertainty"));
        if (!(n.masa > 0) || n.incertidumbre < 0)
            throw EFormatoDatos(
                CRISOLAN_PLANTILLA("Isotopos", "atomic mass or its uncertainty out of range"));
        if (!campos_[4].empty()) {
            n.natural = true;
            n.abundancia = real(4, CRISOLAN_PLANTILLA("Isotopos", "abundance"));
            if (!(n.abundancia > 0 && n.abundancia <= 100))
                throw EFormatoDatos(
                    Mensaje(CRISOLAN_PLANTILLA("Isotopos", "abundance %1 out of range"),
                            {std::string(campos_[4])}));
        }
        vida(n);
        modos(n);
        n.espin = std::string(sinEstimacion(campos_[7], n.espinEstimado));
        n.paridad = std::string(campos_[8]);
        if (n.espin.size() > 16 || (!n.paridad.empty() && n.paridad != "+" && n.paridad != "-"))
            throw EFormatoDatos(CRISOLAN_PLANTILLA("Isotopos", "bad spin or parity"));
        return n;
    }

private:
    int entero(std::size_t i, Plantilla que) const {
        const std::string_view t = campos_[i];
        int valor = 0;
        const auto [fin, ec] = std::from_chars(t.data(), t.data() + t.size(), valor);
        if (t.empty() || ec != std::errc() || fin != t.data() + t.size())
            throw EFormatoDatos(
                Mensaje(CRISOLAN_PLANTILLA("Isotopos", "bad number '%1' for the %2"),
                        {std::string(t), Mensaje(que)}));
        return valor;
    }

    double real(std::size_t i, Plantilla que) const { return numero(campos_[i], que); }

    // A field without the "#" that marks an estimate; says whether it had one.
    static std::string_view sinEstimacion(std::string_view t, bool& estimado) {
        estimado = !t.empty() && t.back() == '#';
        if (estimado)
            t.remove_suffix(1);
        return t;
    }

    static double numero(std::string_view t, Plantilla que) {
        double valor = 0;
        const auto [fin, ec] = std::from_chars(t.data(), t.data() + t.size(), valor);
        if (t.empty() || ec != std::errc() || fin != t.data() + t.size() || !std::isfinite(valor))
            throw EFormatoDatos(
                Mensaje(CRISOLAN_PLANTILLA("Isotopos", "bad number '%1' for the %2"),
                        {std::string(t), Mensaje(que)}));
        return valor;
    }

    void vida(Nuclido& n) const {
        const std::string_view t = campos_[5];
        if (t.empty())
            return;
        if (t == "stable") {
            n.vida = Vida::Estable;
            return;
        }
        n.vida = Vida::Medida;
        n.segundos = numero(t, CRISOLAN_PLANTILLA("Isotopos", "half-life"));
        if (!(n.segundos > 0))
            throw EFormatoDatos(Mensaje(
                CRISOLAN_PLANTILLA("Isotopos", "half-life %1 is not positive"), {std::string(t)}));
        if (n.segundos < kVidaMinima || n.segundos > kVidaMaxima)
            throw EFormatoDatos(
                Mensaje(CRISOLAN_PLANTILLA("Isotopos", "half-life %1 s is outside %2 s to %3 s"),
                        {std::string(t), numeroCorto(kVidaMinima), numeroCorto(kVidaMaxima)}));
    }

    static void modos(Nuclido& n, std::string_view texto) {
        for (std::string_view item : partir(texto, ';')) {
            ModoDesintegracion m;
            if (!item.empty() && item.back() == '?') {
                m.observado = false;
                item.remove_suffix(1);
            }
            const std::size_t r = item.find_first_of("=~<>");
            if (r != std::string_view::npos && m.observado) {
                m.relacion = item[r];
                m.intensidad =
                    numero(item.substr(r + 1), CRISOLAN_PLANTILLA("Isotopos", "decay intensity"));
                if (m.intensidad < 0 || m.intensidad > 100)
                    throw EFormatoDatos(
                        Mensaje(CRISOLAN_PLANTILLA("Isotopos", "decay intensity %1 out of range"),
                                {std::string(item.substr(r + 1))}));
                item = item.substr(0, r);
            }
            const bool valido = !item.empty() && std::all_of(item.begin(), item.end(), [](char c) {
                return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       c == '+' || c == '-';
            });
            if (!valido)
                throw EFormatoDatos(Mensaje(CRISOLAN_PLANTILLA("Isotopos", "bad decay mode '%1'"),
                                            {std::string(item)}));
            m.modo = std::string(item);
            n.modos.push_back(std::move(m));
        }
    }

    void modos(Nuclido& n) const {
        if (!campos_[6].empty())
            modos(n, campos_[6]);
    }

    std::vector<std::string_view> campos_;
};

// The digits before the point of a positive finite value (0 or fewer for one below 1), 1
// for anything else. log10 of a finite double lies within ±324, so the cast is defined.
int cifrasEnteras(double v) {
    return v > 0 && std::isfinite(v) ? static_cast<int>(std::floor(std::log10(v))) + 1 : 1;
}

// Digits after the point that leave three significant ones.
int decimalesTres(double v) {
    return std::max(0, 3 - cifrasEnteras(v));
}

// The value rounded to three significant digits. At the ends of the range of doubles the
// scale would overflow: such a value is kept as it is, and written in scientific notation.
double redondeoTres(double v) {
    const int entero = cifrasEnteras(v);
    if (!std::isfinite(v) || entero < -290 || entero > 290)
        return v;
    const double escala = std::pow(10.0, 3 - entero);
    return std::round(v * escala) / escala;
}

// Three significant digits, trailing zeros dropped; whatever the C library's locale. Values
// far from 1, which fixed notation would write with dozens of digits, are written as
// "3.17e+268".
std::string tresCifras(double v, char separador) {
    v = redondeoTres(v);
    char texto[64];
    const bool fija = v == 0 || (std::fabs(v) >= 1e-6 && std::fabs(v) < 1e9);
    const auto fin =
        fija ? std::to_chars(texto, texto + sizeof texto, v, std::chars_format::fixed,
                             decimalesTres(v))
             : std::to_chars(texto, texto + sizeof texto, v, std::chars_format::general, 3);
    // Only what was written is taken, whatever to_chars made of the value.
    if (fin.ec != std::errc())
        return {};
    std::string r(texto, fin.ptr);
    if (fija && r.find('.') != std::string::npos) {
        while (r.back() == '0')
            r.pop_back();
        if (r.back() == '.')
            r.pop_back();
    }
    std::replace(r.begin(), r.end(), '.', separador);
    return r;
}

// "2.4e-14" as people write it, "2.4×10⁻¹⁴"; a number without exponent as it is.
std::string potenciaDeDiez(const std::string& numero) {
    const std::size_t e = numero.find('e');
    if (e == std::string::npos)
        return numero;
    static const char* const kVolados[] = {"\u2070", "\u00B9", "\u00B2", "\u00B3", "\u2074",
                                           "\u2075", "\u2076", "\u2077", "\u2078", "\u2079"};
    std::string r = numero.substr(0, e) + "\u00D710";
    std::size_t i = e + 1;
    if (i < numero.size() && (numero[i] == '-' || numero[i] == '+'))
        r += numero[i++] == '-' ? "\u207B" : "";
    while (i + 1 < numero.size() && numero[i] == '0')
        ++i;
    for (; i < numero.size(); ++i)
        r += kVolados[numero[i] - '0'];
    return r;
}

// The mode as people write it: B- as β−, B+ as β+, A as α.
std::string modoLegible(const std::string& modo) {
    std::string r;
    for (std::size_t i = 0; i < modo.size(); ++i) {
        const char c = modo[i];
        const char sig = i + 1 < modo.size() ? modo[i + 1] : '\0';
        if (c == 'B' && (sig == '-' || sig == '+')) {
            r += sig == '-' ? "\u03B2\u2212" : "\u03B2+";
            ++i;
        } else if (c == 'A' && !(sig >= 'a' && sig <= 'z')) {
            r += "\u03B1";
        } else {
            r += c;
        }
    }
    return r;
}

} // namespace

std::string archivoIsotopos(const std::string& archivoDatos) {
    const std::size_t barra = archivoDatos.find_last_of('/');
    return (barra == std::string::npos ? std::string() : archivoDatos.substr(0, barra + 1)) +
           kNombreArchivoIsotopos;
}

TablaIsotopos::TablaIsotopos(std::vector<Nuclido> nuclidos)
    : nuclidos_(std::move(nuclidos)), inicio_(kZMaximo + 2, 0) {
    std::size_t i = 0;
    for (int z = 1; z <= kZMaximo + 1; ++z) {
        while (i < nuclidos_.size() && nuclidos_[i].z < z)
            ++i;
        inicio_[static_cast<std::size_t>(z)] = i;
    }
    for (const Nuclido& n : nuclidos_)
        nMaximo_ = std::max(nMaximo_, n.n());
}

std::vector<const Nuclido*> TablaIsotopos::de(int z) const {
    std::vector<const Nuclido*> r;
    if (z < 1 || z > kZMaximo)
        return r;
    for (std::size_t i = inicio_[static_cast<std::size_t>(z)];
         i < inicio_[static_cast<std::size_t>(z) + 1]; ++i)
        r.push_back(&nuclidos_[i]);
    return r;
}

const Nuclido* TablaIsotopos::buscar(int z, int a) const {
    if (z < 1 || z > kZMaximo)
        return nullptr;
    const auto primero = nuclidos_.begin() + static_cast<std::ptrdiff_t>(inicio_[std::size_t(z)]);
    const auto ultimo =
        nuclidos_.begin() + static_cast<std::ptrdiff_t>(inicio_[std::size_t(z) + 1]);
    const auto it =
        std::lower_bound(primero, ultimo, a, [](const Nuclido& n, int x) { return n.a < x; });
    return it != ultimo && it->a == a ? &*it : nullptr;
}

namespace {

TablaIsotopos leerLineas(LectorArchivo& lector) {
    std::vector<Nuclido> nuclidos;
    int lineaAnterior = 0;
    std::string linea;
    while (lector.leer(linea)) {
        if (linea.empty() || linea.front() == '#')
            continue;
        Nuclido n;
        try {
            n = LectorLinea(linea).leer();
        } catch (const EFormatoDatos& e) {
            throw lector.fallo(e.mensaje());
        }
        if (!nuclidos.empty()) {
            const Nuclido& p = nuclidos.back();
            const std::string cual = nombreNuclido(n);
            if (p.z == n.z && p.a == n.a)
                throw lector.fallo(
                    Mensaje(CRISOLAN_PLANTILLA("Isotopos", "%1 is there twice (also on line %2)"),
                            {cual, std::to_string(lineaAnterior)}));
            if (std::pair(p.z, p.a) > std::pair(n.z, n.a))
                throw lector.fallo(Mensaje(
                    CRISOLAN_PLANTILLA("Isotopos",
                                       "%1 comes after %2: the lines are not in order of Z and A"),
                    {cual, nombreNuclido(p)}));
        }
        lineaAnterior = lector.numero();
        nuclidos.push_back(std::move(n));
    }
    if (nuclidos.empty())
        throw EFormatoDatos(
            Mensaje(CRISOLAN_PLANTILLA("Isotopos", "%1: the file holds no nuclides"),
                    {lector.archivo()}),
            lector.archivo(), true);
    return TablaIsotopos(std::move(nuclidos));
}

} // namespace

TablaIsotopos leerIsotoposDeTexto(std::string_view texto, const std::string& nombre) {
    LectorArchivo lector(texto, nombre, Redaccion::ConNombre, Codificacion::Utf8);
    return leerLineas(lector);
}

TablaIsotopos leerIsotopos(const std::string& archivo) {
    LectorArchivo lector(archivo, Redaccion::ConNombre, Codificacion::Utf8);
    return leerLineas(lector);
}

namespace {

CargaDelPrograma<TablaIsotopos>& delPrograma() {
    static CargaDelPrograma<TablaIsotopos> carga(kNombreArchivoIsotopos, &leerIsotopos);
    return carga;
}

} // namespace

void fijarArchivoIsotopos(std::string archivo) {
    delPrograma().fijarArchivo(std::move(archivo));
}

const TablaIsotopos& isotoposDelPrograma() {
    return delPrograma().tabla();
}

double masaNuclidoDelPrograma(int z, int a) {
    const Nuclido* n = isotoposDelPrograma().buscar(z, a);
    return n ? n->masa : std::nan("");
}

double pesoMononuclidicoDelPrograma(int z) {
    const Nuclido* unico = nullptr;
    for (const Nuclido* n : isotoposDelPrograma().de(z)) {
        if (!n->natural)
            continue;
        if (unico)
            return std::nan("");
        unico = n;
    }
    return unico && unico->abundancia == 100 ? unico->masa : std::nan("");
}

std::string textoSegundos(double segundos, char separador) {
    struct Unidad {
        double segundos;
        const char* nombre;
    };
    static const Unidad kUnidades[] = {
        {1e-24, "ys"},        {1e-21, "zs"},        {1e-18, "as"},
        {1e-15, "fs"},        {1e-12, "ps"},        {1e-9, "ns"},
        {1e-6, "\u00B5s"},    {1e-3, "ms"},         {1, "s"},
        {60, "min"},          {3600, "h"},          {86400, "d"},
        {kAnio, "y"},         {1e6 * kAnio, "My"},  {1e9 * kAnio, "Gy"},
        {1e12 * kAnio, "Ty"}, {1e15 * kAnio, "Py"}, {1e18 * kAnio, "Ey"},
        {1e21 * kAnio, "Zy"}, {1e24 * kAnio, "Yy"},
    };
    if (!(segundos > 0) || !std::isfinite(segundos))
        return {};
    // The largest unit the half-life reaches once rounded; below a yoctosecond, that one.
    const Unidad* elegida = &kUnidades[0];
    for (const Unidad& u : kUnidades)
        if (redondeoTres(segundos / u.segundos) >= 1)
            elegida = &u;
    return tresCifras(segundos / elegida->segundos, separador) + ' ' + elegida->nombre;
}

std::string textoVidaMedia(const Nuclido& nuclido, char separador) {
    switch (nuclido.vida) {
    case Vida::Estable:
        return "stable";
    case Vida::Medida:
        return textoSegundos(nuclido.segundos, separador);
    case Vida::Desconocida:
        break;
    }
    return {};
}

std::string textoModos(const Nuclido& nuclido, char separador) {
    std::string r;
    for (const ModoDesintegracion& m : nuclido.modos) {
        if (!r.empty())
            r += "; ";
        r += modoLegible(m.modo);
        if (!m.observado) {
            r += " ?";
            continue;
        }
        if (m.relacion == 0)
            continue;
        r += ' ';
        if (m.relacion == '~')
            r += "\u2248";
        else if (m.relacion != '=')
            r += m.relacion;
        char texto[32];
        const auto fin =
            std::to_chars(texto, texto + sizeof texto, m.intensidad, std::chars_format::general, 6);
        std::string numero(texto, fin.ptr);
        std::replace(numero.begin(), numero.end(), '.', separador);
        r += potenciaDeDiez(numero) + " %";
    }
    return r;
}

std::string nombreNuclido(const Nuclido& nuclido) {
    const char* simbolo = nuclido.z >= 1 && nuclido.z <= kZMaximo ? kSimbolos[nuclido.z] : "?";
    return std::string(simbolo) + '-' + std::to_string(nuclido.a);
}

std::string textoEspin(const Nuclido& nuclido) {
    if (nuclido.espin.empty())
        return {};
    // Candidates that differ in parity carry their own signs: "2+,3-".
    std::string r = nuclido.espin + nuclido.paridad;
    for (std::size_t i = r.find('-'); i != std::string::npos; i = r.find('-', i))
        r.replace(i, 1, "\u2212");
    return nuclido.espinEstimado ? r + '#' : r;
}

std::string textoMasaNuclido(const Nuclido& nuclido, char separador) {
    std::string r = numeroCorto(nuclido.masa);
    std::replace(r.begin(), r.end(), '.', separador);
    return nuclido.masaEstimada ? r + '#' : r;
}

Desintegracion grupoDeModo(std::string_view modo) {
    if (modo.empty())
        return Desintegracion::Desconocida;
    // Cluster emission names the cluster: a mass number and a symbol.
    if (modo.size() >= 3 && modo[0] >= '1' && modo[0] <= '9' && modo.back() >= 'A')
        return Desintegracion::Cumulo;
    if (modo.find("B-") != std::string_view::npos)
        return Desintegracion::BetaMenos;
    if (modo.find("B+") != std::string_view::npos || modo.rfind("EC", 0) == 0 || modo == "e+")
        return Desintegracion::BetaMas;
    if (modo == "A")
        return Desintegracion::Alfa;
    if (modo == "SF")
        return Desintegracion::FisionEspontanea;
    if (modo.back() == 'p')
        return Desintegracion::Proton;
    if (modo.back() == 'n')
        return Desintegracion::Neutron;
    return Desintegracion::Desconocida;
}

Desintegracion modoPrincipal(const Nuclido& nuclido) {
    if (nuclido.vida == Vida::Estable)
        return Desintegracion::Estable;
    const ModoDesintegracion* mayor = nullptr;
    for (const ModoDesintegracion& m : nuclido.modos)
        if (m.observado && m.relacion != 0 && (!mayor || m.intensidad > mayor->intensidad))
            mayor = &m;
    if (!mayor && !nuclido.modos.empty())
        mayor = &nuclido.modos.front();
    return mayor ? grupoDeModo(mayor->modo) : Desintegracion::Desconocida;
}

const char* nombreDesintegracion(Desintegracion d) {
    switch (d) {
    case Desintegracion::Estable:
        return "stable";
    case Desintegracion::BetaMenos:
        return "\u03B2\u2212";
    case Desintegracion::BetaMas:
        return "\u03B2+ / EC";
    case Desintegracion::Alfa:
        return "\u03B1";
    case Desintegracion::FisionEspontanea:
        return "spontaneous fission";
    case Desintegracion::Proton:
        return "proton emission";
    case Desintegracion::Neutron:
        return "neutron emission";
    case Desintegracion::Cumulo:
        return "cluster emission";
    case Desintegracion::Desconocida:
        break;
    }
    return "unknown";
}

std::vector<const Nuclido*> nuclidosOrdenados(const TablaIsotopos& tabla, int z) {
    std::vector<const Nuclido*> r = tabla.de(z);
    std::stable_partition(r.begin(), r.end(), [](const Nuclido* n) { return n->natural; });
    return r;
}

std::string csvIsotopos(const TablaIsotopos& tabla, int z, const char* finLinea) {
    return csvNuclidos(nuclidosOrdenados(tabla, z), finLinea);
}

std::string csvNuclidos(const std::vector<const Nuclido*>& nuclidos, const char* finLinea) {
    std::string r = std::string("Nuclide,Z,N,A,Atomic mass (u),Mass uncertainty (u),"
                                "Mass estimated,Natural abundance (%),Half-life (s),Half-life,"
                                "Decay modes,Spin and parity") +
                    finLinea;
    for (const Nuclido* n : nuclidos) {
        r += nombreNuclido(*n) + ',' + std::to_string(n->z) + ',' + std::to_string(n->n()) + ',' +
             std::to_string(n->a) + ',' + numeroCorto(n->masa) + ',' +
             numeroCorto(n->incertidumbre) + ',' + (n->masaEstimada ? "yes" : "") + ',' +
             (n->natural ? numeroCorto(n->abundancia) : "") + ',' +
             (n->vida == Vida::Medida ? numeroCorto(n->segundos) : "") + ',' +
             campoCsv(textoVidaMedia(*n)) + ',' + campoCsv(textoModos(*n)) + ',' +
             campoCsv(textoEspin(*n)) + finLinea;
    }
    return r;
}

} // namespace crisolan
