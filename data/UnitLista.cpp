#include "UnitLista.h"

#include "Conversiones.h"
#include "UnitPesos.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <utility>

namespace crisolan {

namespace {

// ---------------------------------------------------------------------------------------
// Reading

enum class Conversion { TalCual, Ancha, Entera, EnteraMasUno, PuntoDecimal };

struct Columna {
    Conversion conversion;
    std::string TElemento::*texto = nullptr;
    std::u16string TElemento::*ancha = nullptr;
    int TElemento::*entera = nullptr;
};

constexpr Columna tal(std::string TElemento::*c) {
    return {Conversion::TalCual, c};
}
constexpr Columna punto(std::string TElemento::*c) {
    return {Conversion::PuntoDecimal, c};
}
constexpr Columna ancha(std::u16string TElemento::*c) {
    return {Conversion::Ancha, nullptr, c};
}
constexpr Columna entera(int TElemento::*c, Conversion k = Conversion::Entera) {
    return {k, nullptr, nullptr, c};
}

// Column k of a line fills field k of the record.
const Columna kColumnasArchivo[kColumnas] = {
    entera(&TElemento::Numero),
    tal(&TElemento::Nombre),
    tal(&TElemento::Simbolo),
    tal(&TElemento::Agno),
    ancha(&TElemento::Personaje),
    ancha(&TElemento::TextoExtra1),
    ancha(&TElemento::TextoExtra2),
    ancha(&TElemento::Descripcion),
    ancha(&TElemento::Obtencion),
    ancha(&TElemento::Aplicacion),
    ancha(&TElemento::OrigenNom),
    entera(&TElemento::Periodo, Conversion::EnteraMasUno),
    entera(&TElemento::Grupo, Conversion::EnteraMasUno),
    tal(&TElemento::TipoElemento),
    tal(&TElemento::Estado),
    punto(&TElemento::Peso),
    punto(&TElemento::PtoFusion),
    punto(&TElemento::PtoEbull),
    punto(&TElemento::Electroneg),
    punto(&TElemento::Densidad),
    tal(&TElemento::Estructura),
    tal(&TElemento::DatoExtra1),
    tal(&TElemento::Valencia),
    tal(&TElemento::Shells),
    tal(&TElemento::EstrElect),
    punto(&TElemento::EI1),
    punto(&TElemento::EI2),
    punto(&TElemento::EI3),
    punto(&TElemento::Ratomico),
    punto(&TElemento::RCovalente),
    punto(&TElemento::Rionico),
    punto(&TElemento::Volumen),
    punto(&TElemento::CEspecific),
    punto(&TElemento::CVaporiza),
    punto(&TElemento::CFusion),
    punto(&TElemento::CElectrica),
    punto(&TElemento::CTermica),
    tal(&TElemento::DatoExtra2),
    tal(&TElemento::DatoExtra3),
    tal(&TElemento::DatoExtra4),
    punto(&TElemento::CExpansion),
    punto(&TElemento::ModElas),
    tal(&TElemento::DatoExtra5),
    tal(&TElemento::DatoExtra6),
    tal(&TElemento::DatoExtra7),
    tal(&TElemento::DatoExtra8),
    tal(&TElemento::DatoExtra9),
    tal(&TElemento::DatoExtra10),
    tal(&TElemento::DatoExtra11),
    punto(&TElemento::Gravedad),
    punto(&TElemento::ValorExtra1),
    tal(&TElemento::AcidoBase),
    ancha(&TElemento::TextoExtra3),
};

void convertir(TElemento& r, const Columna& c, std::string campo) {
    switch (c.conversion) {
    case Conversion::TalCual:
        r.*c.texto = std::move(campo);
        break;
    case Conversion::PuntoDecimal:
        separadorNacional(campo);
        r.*c.texto = std::move(campo);
        break;
    case Conversion::Ancha:
        r.*c.ancha = ansiAUtf16(campo);
        break;
    case Conversion::Entera:
        r.*c.entera = StrToInt(campo);
        break;
    case Conversion::EnteraMasUno: {
        const int v = StrToInt(campo);
        // The shown number is one above the stored one; the largest integer has none.
        if (v == 2147483647)
            throw EConvertError("'" + campo + "' is not a valid integer value");
        r.*c.entera = v + 1;
        break;
    }
    }
}

std::string textoError(int codigo) {
    switch (codigo) {
    case ENOENT:
        return "File not found";
    case ENAMETOOLONG:
    case EINVAL:
        return "Invalid filename";
    case EMFILE:
    case ENFILE:
        return "Too many open files";
    case EACCES:
    case EPERM:
        return "File access denied";
    default:
        return "I/O error " + std::to_string(codigo);
    }
}

struct CerrarArchivo {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// Reads one line's text without its line end. CR LF, a lone LF and a lone CR all end a
// line. Returns false at the end of the file when no character was read.
// The file is read a character at a time by one thread only: the unlocked read spares a
// lock per character, which was most of the reading time.
bool leerLinea(std::FILE* f, std::string& linea) {
    linea.clear();
    int c;
    bool leido = false;
    while ((c = getc_unlocked(f)) != EOF) {
        leido = true;
        if (c == '\n')
            return true;
        if (c == '\r') {
            const int siguiente = getc_unlocked(f);
            if (siguiente != '\n' && siguiente != EOF)
                std::ungetc(siguiente, f);
            return true;
        }
        linea += static_cast<char>(c);
    }
    if (std::ferror(f)) {
        const int codigo = errno != 0 ? errno : EIO;
        throw EInOutError(textoError(codigo), codigo);
    }
    return leido;
}

// ---------------------------------------------------------------------------------------
// Sorting

enum class Comparacion { Entero, Texto, Numero };
enum class Limpieza { Ninguna, Grados, Peso };

struct Clave {
    Comparacion comparacion;
    std::string TElemento::*texto;
    Limpieza limpieza;
};

void limpiar(TElemento& r, const Clave& c) {
    std::string& texto = r.*c.texto;
    if (c.limpieza == Limpieza::Grados) {
        quitarGrados(texto);
    } else {
        if (texto == "--")
            texto = "-999999";
        quitarParantesis(texto);
    }
}

int comparar(const TElemento& a, const TElemento& b, const Clave& c) {
    switch (c.comparacion) {
    case Comparacion::Entero:
        return a.Numero < b.Numero ? -1 : (a.Numero > b.Numero ? 1 : 0);
    case Comparacion::Texto:
        // std::string compares bytes as unsigned values, shorter prefix first.
        return (a.*c.texto).compare(b.*c.texto);
    case Comparacion::Numero: {
        const double x = StrToFloat(a.*c.texto);
        const double y = StrToFloat(b.*c.texto);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    }
    return 0;
}

// The finder shows the order among equal keys that this exact partition-exchange scheme
// gives, and the texts its cleaning stores back, so it is kept step for step: middle
// pivot copied once, strict scans, exchange also when i = j, no cut-over for short ranges.
void ordenar(TipoLista& t, int primero, int ultimo, const Clave& c) {
    const bool numerica = c.limpieza != Limpieza::Ninguna;
    const int m = (primero + ultimo) / 2;
    // Only the key is compared and cleaned, so the pivot copies the key alone: a whole record
    // would copy its long texts at every partition.
    TElemento pivote;
    pivote.Numero = t[m].Numero;
    pivote.*c.texto = t[m].*c.texto;
    int i = primero;
    int j = ultimo;
    do {
        if (numerica) {
            limpiar(t[i], c);
            limpiar(t[j], c);
            limpiar(t[m], c);
            limpiar(pivote, c);
        }
        while (comparar(t[i], pivote, c) < 0) {
            ++i;
            if (numerica)
                limpiar(t[i], c);
        }
        while (comparar(t[j], pivote, c) > 0) {
            --j;
            if (numerica)
                limpiar(t[j], c);
        }
        if (i <= j) {
            std::swap(t[i], t[j]);
            ++i;
            --j;
        }
    } while (i <= j);
    if (primero < j)
        ordenar(t, primero, j, c);
    if (i < ultimo)
        ordenar(t, i, ultimo, c);
}

constexpr Clave numerica(std::string TElemento::*campo) {
    return {Comparacion::Numero, campo, Limpieza::Grados};
}

int buscar(const TipoLista& t, const std::string& texto, std::string TElemento::*campo) {
    const std::string buscado = Trim(texto);
    for (int i = 1; i <= TipoLista::kElementos; ++i)
        if (Trim(t[i].*campo) == buscado)
            return t[i].Numero;
    return 0;
}

} // namespace

// ---------------------------------------------------------------------------------------

void separadorNacional(std::string& texto) {
    const char sep = separadorDecimal();
    for (char& c : texto)
        if (c == '.')
            c = sep;
}

TElemento obtenerElemento(const std::string& linea, int numeroLinea) {
    TElemento r;
    std::size_t pos = 0;
    for (int k = 0; k < kColumnas; ++k) {
        const std::size_t tab = linea.find('\t', pos);
        if (tab == std::string::npos) {
            const std::string cual =
                numeroLinea > 0 ? "Line " + std::to_string(numeroLinea) + " of the data file"
                                : "The line";
            throw EFormatoDatos(cual + " has only " + std::to_string(k) + " of its " +
                                std::to_string(kColumnas) + " tab-terminated fields");
        }
        convertir(r, kColumnasArchivo[k], linea.substr(pos, tab - pos));
        pos = tab + 1;
    }
    return r;
}

void LlenarLista(TipoLista& tabla, const std::string& nombreArchivo) {
    if (nombreArchivo.empty() || nombreArchivo.find('\0') != std::string::npos)
        throw EInOutError("Invalid filename", EINVAL);
    errno = 0;
    std::unique_ptr<std::FILE, CerrarArchivo> f(std::fopen(nombreArchivo.c_str(), "rb"));
    if (!f) {
        const int codigo = errno != 0 ? errno : EIO;
        throw EInOutError(textoError(codigo), codigo);
    }
    std::string linea;
    for (int k = 1; k <= TipoLista::kElementos; ++k) {
        if (!leerLinea(f.get(), linea))
            throw EFormatoDatos("Line " + std::to_string(k) +
                                " of the data file is missing: the file ends after " +
                                std::to_string(k - 1) + " of the 112 element lines");
        tabla[k] = obtenerElemento(linea, k);
    }
}

void QsortNumero(TipoLista& t, int a, int b) {
    ordenar(t, a, b, {Comparacion::Entero, &TElemento::Nombre, Limpieza::Ninguna});
}
void QsortNombre(TipoLista& t, int a, int b) {
    ordenar(t, a, b, {Comparacion::Texto, &TElemento::Nombre, Limpieza::Ninguna});
}
void QsortSimbolo(TipoLista& t, int a, int b) {
    ordenar(t, a, b, {Comparacion::Texto, &TElemento::Simbolo, Limpieza::Ninguna});
}
void QsortPeso(TipoLista& t, int a, int b) {
    ordenar(t, a, b, {Comparacion::Numero, &TElemento::Peso, Limpieza::Peso});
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
