// SPDX-License-Identifier: GPL-3.0-or-later
#include "OrdenLista.h"

#include "Conversiones.h"
#include "LecturaLista.h"
#include "UnitPesos.h"

#include <string_view>
#include <utility>

namespace crisolan {

namespace {

enum class Comparacion { Entero, Texto, Numero };

struct Clave {
    Comparacion comparacion;
    std::string TElemento::*texto;
};

// One sort of positions primero..ultimo by one key. The finder shows the order among equal
// keys that this exact partition-exchange scheme gives, and the texts its cleaning stores
// back, so it is kept step for step: middle pivot copied once, strict scans, exchange also
// when i = j, no cut-over for short ranges.
class Orden {
public:
    Orden(TipoLista& t, const Clave& c)
        : t_(t), c_(c), numerica_(c.comparacion == Comparacion::Numero),
          valor_(numerica_ ? static_cast<std::size_t>(indiceValor(c.texto)) : 0),
          limpieza_(limpiezaDe(c.texto)) {}

    void ordenar(int primero, int ultimo) {
        const int m = (primero + ultimo) / 2;
        // Only the key is compared and cleaned, so the pivot copies the key alone.
        pivoteNumero_ = t_[m].Numero;
        pivoteTexto_ = t_[m].*c_.texto;
        if (numerica_)
            pivoteValor_ = t_[m].valores[valor_];
        int i = primero;
        int j = ultimo;
        do {
            if (numerica_) {
                limpiar(en(i));
                limpiar(en(j));
                limpiar(en(m));
                limpiar(kPivote);
            }
            while (comparar(en(i), kPivote) < 0) {
                ++i;
                if (numerica_)
                    limpiar(en(i));
            }
            while (comparar(en(j), kPivote) > 0) {
                --j;
                if (numerica_)
                    limpiar(en(j));
            }
            if (i <= j) {
                t_.intercambiar(i, j);
                ++i;
                --j;
            }
        } while (i <= j);
        if (primero < j)
            ordenar(primero, j);
        if (i < ultimo)
            ordenar(i, ultimo);
    }

private:
    // Records are named by where the table keeps them, plus one; 0 is the pivot's copy of
    // the key.
    static constexpr std::size_t kPivote = 0;

    // The record at position p; a position outside the table fails as the table does.
    std::size_t en(int p) const { return t_.ranura(p) + 1; }

    std::string& texto(std::size_t r) {
        return r == kPivote ? pivoteTexto_ : t_.enRanura(r - 1).*c_.texto;
    }
    int numero(std::size_t r) { return r == kPivote ? pivoteNumero_ : t_.enRanura(r - 1).Numero; }
    ValorMedido& medida(std::size_t r) {
        return r == kPivote ? pivoteValor_ : t_.enRanura(r - 1).valores[valor_];
    }

    // The key text cleaned and stored back, and its value moved on with it.
    void limpiar(std::size_t r) {
        std::string& s = texto(r);
        ValorMedido& v = medida(r);
        // A record built field by field is read before cleaning takes from its text what it
        // says: "--" and a measured -999999 clean alike.
        if (!v.leido())
            v = leerValor(s, limpieza_);
        v = v.limpiado();
        limpiarValor(s, limpieza_);
    }

    double valor(std::size_t r) {
        const ValorMedido& v = medida(r);
        if (const auto n = v.numero())
            return *n;
        if (v.sinValor())
            return kOrdenSinValor;
        // No number: the conversion fails on the text as cleaned, with its own error.
        return StrToFloat(texto(r));
    }

    int comparar(std::size_t a, std::size_t b) {
        switch (c_.comparacion) {
        case Comparacion::Entero: {
            const int x = numero(a);
            const int y = numero(b);
            return x < y ? -1 : (x > y ? 1 : 0);
        }
        case Comparacion::Texto:
            // std::string compares bytes as unsigned values, shorter prefix first.
            return texto(a).compare(texto(b));
        case Comparacion::Numero: {
            const double x = valor(a);
            const double y = valor(b);
            return x < y ? -1 : (x > y ? 1 : 0);
        }
        }
        return 0;
    }

    TipoLista& t_;
    const Clave& c_;
    const bool numerica_;
    const std::size_t valor_;
    const Limpieza limpieza_;
    int pivoteNumero_ = 0;
    std::string pivoteTexto_;
    ValorMedido pivoteValor_;
};

void ordenar(TipoLista& t, int primero, int ultimo, const Clave& c) {
    Orden(t, c).ordenar(primero, ultimo);
}

constexpr Clave numerica(std::string TElemento::*campo) {
    return {Comparacion::Numero, campo};
}

int buscar(const TipoLista& t, const std::string& texto, std::string TElemento::*campo) {
    const std::string buscado = Trim(texto);
    for (int i = 1; i <= TipoLista::kElementos; ++i)
        if (Trim(t[i].*campo) == buscado)
            return t[i].Numero;
    return 0;
}

} // namespace

void QsortNumero(TipoLista& t, int a, int b) {
    ordenar(t, a, b, {Comparacion::Entero, &TElemento::Nombre});
}
void QsortNombre(TipoLista& t, int a, int b) {
    ordenar(t, a, b, {Comparacion::Texto, &TElemento::Nombre});
}
void QsortSimbolo(TipoLista& t, int a, int b) {
    ordenar(t, a, b, {Comparacion::Texto, &TElemento::Simbolo});
}
void QsortPeso(TipoLista& t, int a, int b) {
    ordenar(t, a, b, numerica(&TElemento::Peso));
}
void QsortPtoFusion(TipoLista& t, int a, int b) {
    ordenar(t, a, b, numerica(&TElemento::PtoFusion));
}
void QsortPtoEbull(TipoLista& t, int a, int b) {
    ordenar(t, a, b, numerica(&TElemento::PtoEbull));
}
void QsortElectroneg(TipoLista& t, int a, int b) {
    ordenar(t, a, b, numerica(&TElemento::Electroneg));
}
void QsortDensidad(TipoLista& t, int a, int b) {
    ordenar(t, a, b, numerica(&TElemento::Densidad));
}
void QsortEI1(TipoLista& t, int a, int b) {
    ordenar(t, a, b, numerica(&TElemento::EI1));
}
void QsortEI2(TipoLista& t, int a, int b) {
    ordenar(t, a, b, numerica(&TElemento::EI2));
}
void QsortEI3(TipoLista& t, int a, int b) {
    ordenar(t, a, b, numerica(&TElemento::EI3));
}
void QsortRatomico(TipoLista& t, int a, int b) {
    ordenar(t, a, b, numerica(&TElemento::Ratomico));
}
void QsortRcovalente(TipoLista& t, int a, int b) {
    ordenar(t, a, b, numerica(&TElemento::RCovalente));
}
void QsortVolumen(TipoLista& t, int a, int b) {
    ordenar(t, a, b, numerica(&TElemento::Volumen));
}
void QsortCEspecific(TipoLista& t, int a, int b) {
    ordenar(t, a, b, numerica(&TElemento::CEspecific));
}
void QsortCVaporiza(TipoLista& t, int a, int b) {
    ordenar(t, a, b, numerica(&TElemento::CVaporiza));
}
void QsortCFusion(TipoLista& t, int a, int b) {
    ordenar(t, a, b, numerica(&TElemento::CFusion));
}
void QsortCElectrica(TipoLista& t, int a, int b) {
    ordenar(t, a, b, numerica(&TElemento::CElectrica));
}
void QsortCTermica(TipoLista& t, int a, int b) {
    ordenar(t, a, b, numerica(&TElemento::CTermica));
}
void QsortCExpansion(TipoLista& t, int a, int b) {
    ordenar(t, a, b, numerica(&TElemento::CExpansion));
}
void QsortModElas(TipoLista& t, int a, int b) {
    ordenar(t, a, b, numerica(&TElemento::ModElas));
}

int BuscarNombre(const TipoLista& t, const std::string& texto) {
    return buscar(t, texto, &TElemento::Nombre);
}

int BuscarSimbolo(const TipoLista& t, const std::string& texto) {
    return buscar(t, texto, &TElemento::Simbolo);
}

} // namespace crisolan
