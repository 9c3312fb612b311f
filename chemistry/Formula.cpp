// SPDX-License-Identifier: GPL-3.0-or-later
#include "Formula.h"

#include "data/Conversiones.h"
#include "data/UnitLista.h"
#include "data/UnitPesos.h"
#include "data/Utf8.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace crisolan {

namespace {

bool mayuscula(char32_t c) {
    return c >= 'A' && c <= 'Z';
}
bool minuscula(char32_t c) {
    return c >= 'a' && c <= 'z';
}
bool digito(char32_t c) {
    return c >= '0' && c <= '9';
}

// The hydrate and adduct dot: middle dot, full stop, asterisk, and the bullet and dot
// operator that text pasted from documents often carries instead of the middle dot.
bool separadorDePartes(char32_t c) {
    return c == U'\u00B7' || c == '.' || c == '*' || c == U'\u2022' || c == U'\u22C5';
}

std::string at(std::size_t posicion) {
    return std::to_string(posicion);
}

ErrorFormula error(std::size_t posicion, Mensaje mensaje) {
    ErrorFormula e;
    e.posicion = posicion;
    e.mensaje = mensaje.texto();
    e.mensajeTraducible = std::move(mensaje);
    return e;
}

// One character of the formula, with its 1-based position.
struct Caracter {
    char32_t codigo;
    std::size_t posicion;
};

bool blanco(char32_t c) {
    return c == ' ' || c == '\t';
}

// Decodes the formula into its characters, blanks included: a byte of invalid UTF-8 is one
// character, U+FFFD, which no rule of a formula accepts. Fails when the formula holds more
// than kLargoMaximoFormula characters.
bool decodificar(std::string_view texto, std::vector<Caracter>& salida, ErrorFormula& fallo) {
    salida.clear();
    salida.reserve(std::min(texto.size(), kLargoMaximoFormula));
    std::size_t posicion = 0;
    for (std::size_t i = 0; i < texto.size();) {
        const auto [c, bytes] = caracterUtf8(texto, i);
        i += bytes;
        if (++posicion > kLargoMaximoFormula) {
            fallo = error(0, Mensaje(CRISOLAN_PLANTILLA(
                                         "Formula", "formula too long: more than %1 characters"),
                                     {std::to_string(kLargoMaximoFormula)}));
            return false;
        }
        salida.push_back({c, posicion});
    }
    return true;
}

// Takes the blanks out. Blanks around the formula and between two tokens go. A blank never
// joins two tokens: one between a complete formula and a count followed by a formula
// separates two parts as a dot does ("CuSO4 5H2O" is "CuSO4\u00b75H2O"); one inside a
// symbol or a number, or between a symbol or a group and its count, is an error at its place.
bool quitarBlancos(std::vector<Caracter>& c, ErrorFormula& fallo) {
    std::vector<Caracter> salida;
    salida.reserve(c.size());
    int profundidad = 0;      // brackets open at this place
    bool conElemento = false; // the part being read has an element already
    for (std::size_t i = 0; i < c.size(); ++i) {
        const char32_t x = c[i].codigo;
        if (!blanco(x)) {
            if (x == '(' || x == '[')
                ++profundidad;
            else if ((x == ')' || x == ']') && profundidad > 0)
                --profundidad;
            else if (separadorDePartes(x))
                conElemento = false;
            else if (mayuscula(x))
                conElemento = true;
            salida.push_back(c[i]);
            continue;
        }
        std::size_t j = i;
        while (j < c.size() && blanco(c[j].codigo))
            ++j;
        const std::size_t donde = c[i].posicion;
        i = j - 1;
        if (salida.empty() || j == c.size())
            continue;
        const char32_t antes = salida.back().codigo;
        const char32_t despues = c[j].codigo;
        const bool letraAntes = mayuscula(antes) || minuscula(antes);
        if (minuscula(despues) && letraAntes) {
            fallo =
                error(donde, Mensaje(CRISOLAN_PLANTILLA("Formula", "space inside a symbol at %1"),
                                     {at(donde)}));
            return false;
        }
        if (!digito(despues) || !(digito(antes) || letraAntes || antes == ')' || antes == ']'))
            continue;
        std::size_t k = j;
        while (k < c.size() && digito(c[k].codigo))
            ++k;
        while (k < c.size() && blanco(c[k].codigo))
            ++k;
        const bool formulaDetras =
            k < c.size() && (mayuscula(c[k].codigo) || c[k].codigo == '(' || c[k].codigo == '[');
        if (profundidad == 0 && conElemento && formulaDetras) {
            salida.push_back({U'\u00B7', donde});
            conElemento = false;
            continue;
        }
        fallo =
            error(donde, Mensaje(digito(antes)
                                     ? CRISOLAN_PLANTILLA("Formula", "space inside a number at %1")
                                     : CRISOLAN_PLANTILLA("Formula", "space before a count at %1"),
                                 {at(donde)}));
        return false;
    }
    c = std::move(salida);
    return true;
}

// Reads one formula into an unmerged list of element counts, one entry per symbol written.
class Lector {
public:
    Lector(const std::vector<Caracter>& caracteres, const TablaMasas& tabla, std::size_t fin)
        : c_(caracteres), tabla_(tabla), fin_(fin) {}

    bool leer(std::vector<CuentaFormula>& atomos, ErrorFormula& fallo) {
        atomos_.clear();
        while (parte()) {
            if (i_ == c_.size()) {
                atomos = std::move(atomos_);
                return true;
            }
            ++i_; // the dot between parts
        }
        fallo = std::move(fallo_);
        return false;
    }

private:
    struct Grupo {
        char32_t cierre;
        std::size_t primero; // first entry of atomos_ inside the group
        std::size_t posicion;
    };

    char32_t actual() const { return i_ < c_.size() ? c_[i_].codigo : 0; }
    std::size_t posicion() const { return i_ < c_.size() ? c_[i_].posicion : fin_; }

    bool fallar(ErrorFormula e) {
        fallo_ = std::move(e);
        return false;
    }
    bool esperabaElemento() {
        return fallar(error(
            posicion(), Mensaje(CRISOLAN_PLANTILLA("Formula", "expected an element symbol at %1"),
                                {at(posicion())})));
    }

    // Whether the digits just read, of a count or with `factor` of a part's multiplier, are
    // the whole part of a decimal number. A comma between digits is a decimal comma. A full
    // stop is the hydrate dot too ("CuSO4.5H2O"); it is a decimal point after a multiplier,
    // after a zero ("Fe0.95O") and when what follows would be a part of one element alone
    // ("Cu1.8S", "H2.5O", "YBa2Cu3O6.5"), which nobody writes as a part.
    bool decimal(std::size_t inicio, bool factor) const {
        const auto en = [this](std::size_t j) { return j < c_.size() ? c_[j].codigo : 0; };
        if (!(actual() == '.' || actual() == ',') || !digito(en(i_ + 1)))
            return false;
        if (actual() == ',' || factor || c_[inicio].codigo == '0')
            return true;
        std::size_t j = i_ + 1;
        while (digito(en(j)))
            ++j;
        if (mayuscula(en(j))) {
            ++j;
            while (minuscula(en(j)))
                ++j;
            while (digito(en(j)))
                ++j;
        }
        return j == c_.size() || separadorDePartes(en(j));
    }

    // A run of digits at the current place, or 1 when there is none. Counts are whole numbers
    // written without leading zeros: "007" is no more a count than "1.8" is.
    bool cuenta(std::uint64_t& valor, bool factor = false) {
        valor = 1;
        if (!digito(actual()))
            return true;
        const std::size_t inicio = i_;
        const std::size_t donde = posicion();
        valor = 0;
        bool grande = false;
        for (; digito(actual()); ++i_) {
            if (!grande)
                valor = valor * 10 + (actual() - '0');
            grande = grande || valor > kCuentaMaxima;
        }
        if (decimal(inicio, factor))
            return fallar(error(
                donde, Mensaje(CRISOLAN_PLANTILLA("Formula", "decimal count at %1"), {at(donde)})));
        if (grande)
            return fallar(error(donde, CRISOLAN_PLANTILLA("Formula", "count too large")));
        if (valor == 0)
            return fallar(error(
                donde, Mensaje(CRISOLAN_PLANTILLA("Formula", "count of zero at %1"), {at(donde)})));
        if (c_[inicio].codigo == '0')
            return fallar(error(
                donde, Mensaje(CRISOLAN_PLANTILLA("Formula", "count with a leading zero at %1"),
                               {at(donde)})));
        return true;
    }

    // Multiplies the entries from `primero` on by `factor`.
    bool multiplicar(std::size_t primero, std::uint64_t factor, std::size_t donde) {
        if (factor == 1)
            return true;
        for (std::size_t k = primero; k < atomos_.size(); ++k) {
            if (atomos_[k].cuenta > kCuentaMaxima / factor)
                return fallar(error(donde, CRISOLAN_PLANTILLA("Formula", "count too large")));
            atomos_[k].cuenta *= factor;
        }
        return true;
    }

    bool elemento(int masico = 0, std::size_t donde = 0) {
        const bool entreCorchetes = masico != 0;
        if (!entreCorchetes)
            donde = posicion();
        std::string simbolo(1, static_cast<char>(actual()));
        for (++i_; minuscula(actual()); ++i_)
            simbolo += static_cast<char>(actual());
        int indice = tabla_.buscar(simbolo);
        // Deuterium and tritium, which have symbols of their own.
        if (indice < 0 && !entreCorchetes && (simbolo == "D" || simbolo == "T")) {
            indice = tabla_.buscar("H");
            masico = simbolo == "D" ? 2 : 3;
        }
        if (indice < 0)
            return fallar(
                error(donde, Mensaje(CRISOLAN_PLANTILLA("Formula", "unknown element '%1' at %2"),
                                     {simbolo, at(donde)})));
        if (entreCorchetes && actual() != ']')
            return fallar(
                error(posicion(), Mensaje(CRISOLAN_PLANTILLA("Formula", "expected ']' at %1"),
                                          {at(posicion())})));
        if (entreCorchetes)
            ++i_;
        std::uint64_t n = 1;
        if (!cuenta(n))
            return false;
        atomos_.push_back({static_cast<std::size_t>(indice), n, donde, masico});
        return true;
    }

    // "[13C]": a mass number in square brackets before a symbol, at a '[' followed by a digit.
    bool nuclido() {
        const std::size_t donde = posicion();
        int masico = 0;
        for (++i_; digito(actual()); ++i_)
            masico = std::min(masico * 10 + static_cast<int>(actual() - '0'), 1000);
        if (!mayuscula(actual()))
            return esperabaElemento();
        return elemento(masico, donde);
    }

    bool comienzaNuclido() const {
        return actual() == '[' && i_ + 1 < c_.size() && digito(c_[i_ + 1].codigo);
    }

    // One part: an optional multiplier, then symbols and groups up to a dot or the end.
    bool parte() {
        const std::size_t primero = atomos_.size();
        const std::size_t dondeFactor = posicion();
        std::uint64_t factor = 1;
        if (!cuenta(factor, true))
            return false;
        grupos_.clear();
        bool vacia = true;
        for (;;) {
            const char32_t c = actual();
            if (i_ == c_.size() || separadorDePartes(c)) {
                if (!grupos_.empty()) {
                    const Grupo& g = grupos_.back();
                    return fallar(error(
                        g.posicion, Mensaje(CRISOLAN_PLANTILLA("Formula", "unmatched '%1' at %2"),
                                            {g.cierre == ')' ? "(" : "[", at(g.posicion)})));
                }
                if (vacia)
                    return esperabaElemento();
                return multiplicar(primero, factor, dondeFactor);
            }
            if (mayuscula(c)) {
                if (!elemento())
                    return false;
                vacia = false;
            } else if (comienzaNuclido()) {
                if (!nuclido())
                    return false;
                vacia = false;
            } else if (c == '(' || c == '[') {
                grupos_.push_back({c == '(' ? U')' : U']', atomos_.size(), posicion()});
                ++i_;
            } else if (c == ')' || c == ']') {
                const std::size_t donde = posicion();
                if (grupos_.empty() || grupos_.back().cierre != c)
                    return fallar(
                        error(donde, Mensaje(CRISOLAN_PLANTILLA("Formula", "unmatched '%1' at %2"),
                                             {std::string(1, static_cast<char>(c)), at(donde)})));
                if (atomos_.size() == grupos_.back().primero)
                    return esperabaElemento();
                ++i_;
                std::uint64_t n = 1;
                if (!cuenta(n) || !multiplicar(grupos_.back().primero, n, donde))
                    return false;
                grupos_.pop_back();
            } else {
                return esperabaElemento();
            }
        }
    }

    const std::vector<Caracter>& c_;
    const TablaMasas& tabla_;
    const std::size_t fin_; // the position just past the last character
    std::size_t i_ = 0;
    std::vector<CuentaFormula> atomos_;
    std::vector<Grupo> grupos_;
    ErrorFormula fallo_;
};

} // namespace

TablaMasas::TablaMasas(const TipoLista& tabla) {
    elementos_.reserve(TipoLista::kElementos);
    for (int i = 1; i <= TipoLista::kElementos; ++i) {
        const TElemento& r = tabla[i];
        ElementoFormula e;
        e.numero = r.Numero;
        e.simbolo = Trim(r.Simbolo);
        e.nombre = Trim(r.Nombre);
        const std::string peso = Trim(r.Peso);
        e.numeroMasico = peso.find('(') != std::string::npos;
        try {
            e.peso = StrToFloat(quitarParentesisFuncion(peso));
            e.conPeso = std::isfinite(e.peso) && e.peso > 0;
        } catch (const EConvertError&) {
            e.conPeso = false;
        }
        const std::size_t indice = elementos_.size();
        elementos_.push_back(std::move(e));
        const std::string& s = elementos_.back().simbolo;
        if (!s.empty() && s[0] >= 'A' && s[0] <= 'Z')
            porInicial_[static_cast<std::size_t>(s[0] - 'A')].push_back(
                static_cast<std::uint8_t>(indice));
    }
}

int TablaMasas::buscar(std::string_view simbolo) const {
    if (simbolo.empty() || simbolo[0] < 'A' || simbolo[0] > 'Z')
        return -1;
    for (std::uint8_t i : porInicial_[static_cast<std::size_t>(simbolo[0] - 'A')])
        if (elementos_[i].simbolo == simbolo)
            return i;
    return -1;
}

double TablaMasas::masaNuclido(int z, int a) const {
    return masasNuclidos_ ? masasNuclidos_(z, a) : std::nan("");
}

double TablaMasas::peso(const ElementoFormula& e) const {
    if (!pesosMononuclidicos_ || e.numeroMasico)
        return e.peso;
    double masa = std::nan("");
    try {
        masa = pesosMononuclidicos_(e.numero);
    } catch (const std::exception&) {
        // Without the nuclide data the abridged weight still gives a molar mass.
    }
    // Five figures leave the abridged weight within 1e-4 of the nuclide's mass; a figure
    // further off comes from some other file and is not trusted over the table.
    return std::isfinite(masa) && std::fabs(masa / e.peso - 1) < 1e-4 ? masa : e.peso;
}

std::string simboloFila(const TablaMasas& tabla, std::size_t elemento, int masico) {
    const ElementoFormula& e = tabla[elemento];
    if (masico == 0)
        return e.simbolo;
    if (e.numero == 1 && (masico == 2 || masico == 3))
        return masico == 2 ? "D" : "T";
    return std::to_string(masico) + e.simbolo;
}

namespace {

FormulaLeida leerSinPista(std::string_view formula, const TablaMasas& tabla) {
    FormulaLeida leida;
    std::vector<Caracter> caracteres;
    if (!decodificar(formula, caracteres, leida.error) || !quitarBlancos(caracteres, leida.error))
        return leida;
    if (caracteres.empty()) {
        leida.error = error(0, CRISOLAN_PLANTILLA("Formula", "empty formula"));
        return leida;
    }
    std::vector<CuentaFormula> atomos;
    Lector lector(caracteres, tabla, caracteres.back().posicion + 1);
    if (!lector.leer(atomos, leida.error))
        return leida;
    // One entry per element, in order of first appearance.
    for (const CuentaFormula& a : atomos) {
        auto it = leida.cuentas.begin();
        while (it != leida.cuentas.end() && (it->elemento != a.elemento || it->masico != a.masico))
            ++it;
        if (it == leida.cuentas.end()) {
            leida.cuentas.push_back(a);
            continue;
        }
        // Both are at most kCuentaMaxima: the sum cannot overflow.
        it->cuenta += a.cuenta;
        if (it->cuenta > kCuentaMaxima) {
            leida.cuentas.clear();
            leida.error = error(a.posicion, CRISOLAN_PLANTILLA("Formula", "count too large"));
            return leida;
        }
    }
    leida.valida = true;
    return leida;
}

// Formulas that differ from `texto` only in the case of its letters and that read: each
// letter that starts a symbol in capitals, the others in small letters. Two-letter symbols
// are tried first. The search stops at `kMaximo` formulas and after a bounded amount of work.
class Mayusculas {
public:
    Mayusculas(std::string_view texto, const TablaMasas& tabla) : texto_(texto), tabla_(tabla) {}

    std::vector<std::string> buscar() {
        buscarDesde(0);
        return halladas_;
    }

private:
    static constexpr std::size_t kMaximo = 2;
    static constexpr int kPasos = 4000;

    static bool letra(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static char alta(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }
    static char baja(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

    void buscarDesde(std::size_t i) {
        if (halladas_.size() == kMaximo || ++pasos_ > kPasos)
            return;
        if (i == texto_.size()) {
            if (hecho_ != texto_ && leerSinPista(hecho_, tabla_).valida)
                halladas_.push_back(hecho_);
            return;
        }
        const std::size_t largo = hecho_.size();
        if (!letra(texto_[i])) {
            hecho_ += texto_[i];
            buscarDesde(i + 1);
        } else {
            for (std::size_t n : {std::size_t{2}, std::size_t{1}}) {
                if (i + n > texto_.size() || !letra(texto_[i + n - 1]))
                    continue;
                std::string simbolo(1, alta(texto_[i]));
                if (n == 2)
                    simbolo += baja(texto_[i + 1]);
                if (tabla_.buscar(simbolo) < 0)
                    continue;
                hecho_ += simbolo;
                buscarDesde(i + n);
                hecho_.resize(largo);
            }
        }
        hecho_.resize(largo);
    }

    const std::string_view texto_;
    const TablaMasas& tabla_;
    std::string hecho_;
    std::vector<std::string> halladas_;
    int pasos_ = 0;
};

// The hint, or an empty message when there is none.
Mensaje pistaMayusculas(std::string_view formula, const TablaMasas& tabla) {
    if (formula.find_first_of("abcdefghijklmnopqrstuvwxyz") == std::string_view::npos)
        return {};
    const std::vector<std::string> halladas = Mayusculas(formula, tabla).buscar();
    if (halladas.empty())
        return {};
    if (halladas.size() == 1)
        return Mensaje(
            CRISOLAN_PLANTILLA("Formula", "symbols begin with a capital letter: did you mean %1?"),
            {Mensaje::utf8(halladas[0])});
    return Mensaje(CRISOLAN_PLANTILLA(
                       "Formula", "symbols begin with a capital letter: did you mean %1 or %2?"),
                   {Mensaje::utf8(halladas[0]), Mensaje::utf8(halladas[1])});
}

} // namespace

FormulaLeida leerFormula(std::string_view formula, const TablaMasas& tabla) {
    FormulaLeida leida = leerSinPista(formula, tabla);
    if (!leida.valida && leida.error.posicion > 0) {
        leida.error.pistaTraducible = pistaMayusculas(formula, tabla);
        leida.error.pista = leida.error.pistaTraducible.texto();
    }
    return leida;
}

Composicion calcularComposicion(std::string_view formula, const TablaMasas& tabla) {
    Composicion r;
    FormulaLeida leida = leerFormula(formula, tabla);
    if (!leida.valida) {
        r.error = std::move(leida.error);
        return r;
    }
    for (const CuentaFormula& c : leida.cuentas) {
        const ElementoFormula& e = tabla[c.elemento];
        if (c.masico != 0) {
            const std::string nombre = simboloFila(tabla, c.elemento, c.masico);
            double masaNuclido = 0;
            try {
                masaNuclido = tabla.masaNuclido(e.numero, c.masico);
            } catch (const std::exception& x) {
                const auto* conMensaje = dynamic_cast<const ErrorMensaje*>(&x);
                r.error = error(
                    c.posicion,
                    Mensaje(CRISOLAN_PLANTILLA("Formula", "no nuclide data for '%1' at %2: %3"),
                            {nombre, at(c.posicion),
                             conMensaje ? conMensaje->mensaje() : Mensaje(x.what())}));
                return r;
            }
            if (!(masaNuclido > 0)) {
                r.error = error(c.posicion,
                                Mensaje(CRISOLAN_PLANTILLA("Formula", "unknown nuclide '%1' at %2"),
                                        {nombre, at(c.posicion)}));
                return r;
            }
            const double masa = static_cast<double>(c.cuenta) * masaNuclido;
            r.filas.push_back({c.elemento, c.masico, c.cuenta, masa, 0});
            r.masaMolar += masa;
            continue;
        }
        if (!e.conPeso) {
            r.error =
                error(c.posicion,
                      Mensaje(CRISOLAN_PLANTILLA("Formula", "no atomic weight for '%1' at %2"),
                              {e.simbolo, at(c.posicion)}));
            return r;
        }
        const double masa = static_cast<double>(c.cuenta) * tabla.peso(e);
        r.filas.push_back({c.elemento, 0, c.cuenta, masa, 0});
        r.masaMolar += masa;
        r.sinPesoEstandar = r.sinPesoEstandar || e.numeroMasico;
    }
    for (FilaComposicion& f : r.filas)
        f.porcentaje = f.masa / r.masaMolar * 100;
    r.valida = true;
    return r;
}

} // namespace crisolan
