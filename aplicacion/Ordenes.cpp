// SPDX-License-Identifier: GPL-3.0-or-later
#include "aplicacion/Ordenes.h"

#include "aplicacion/ErroresConsola.h"
#include "aplicacion/Ficha.h"
#include "aplicacion/Ranking.h"
#include "chemistry/TextoFormula.h"
#include "data/Buscador.h"
#include "data/Conversiones.h"
#include "data/Idioma.h"
#include "data/Isotopos.h"
#include "data/PropiedadesExtra.h"
#include "data/TextosIdioma.h"
#include "data/UnitLista.h"
#include "data/Utf8.h"

#include <cerrno>
#include <memory>
#include <sstream>

namespace crisolan {

namespace {

// The table is large for a stack: each command reads into one of its own on the heap.
std::unique_ptr<TipoLista> leer(const ContextoOrden& contexto) {
    auto tabla = std::make_unique<TipoLista>();
    LlenarLista(*tabla, contexto.archivoDatos);
    return tabla;
}

// The element texts of the answer's language, read with its names (leerNombresIdioma); none
// in English or where the file could not be read.
std::unique_ptr<TextosIdioma>& textosDeLaRespuesta() {
    static std::unique_ptr<TextosIdioma> textos;
    return textos;
}

// The finder's working table as the window leaves it at start-up (TMadre::FormCreate sorts in
// the same steps). The rows put equal values in order of atomic number whatever the order
// before the sort, so this matters only for what the window would show.
void ordenarComoAlArrancar(TipoLista& tabla) {
    constexpr int k = TipoLista::kElementos;
    QsortNombre(tabla, 1, 103);
    QsortNombre(tabla, 1, k);
    QsortNumero(tabla, 1, k);
    QsortSimbolo(tabla, 1, k);
    QsortNombre(tabla, 1, k);
    QsortVolumen(tabla, 1, k);
}

void listarItems(std::ostream& salida) {
    for (const std::string& nombre : nombresPropiedades())
        salida << nombre << '\n';
}

// The element the command's value names, its index in `tabla` sorted by atomic number
// (which is its atomic number), or 0 after telling the user.
int elementoDelValor(const ContextoOrden& contexto, TipoLista& tabla) {
    // The file's records are in atomic-number order; the lookup does not depend on it.
    QsortNumero(tabla, 1, TipoLista::kElementos);
    const int n = buscarElemento(tabla, contexto.valor);
    if (n == 0)
        contexto.errores << "crisolan: "
                         << traducido(Mensaje(
                                CRISOLAN_PLANTILLA("Ordenes", "no element is called '%1': give an "
                                                              "atomic number from 1 to %2, a "
                                                              "symbol or a name."),
                                {Mensaje::utf8(citaSegura(contexto.valor)),
                                 std::to_string(TipoLista::kElementos)}))
                         << '\n';
    return n;
}

// The further properties beside the data file, into `propiedades`; 0 when read, 1 after
// telling why not. Unless `faltaEsError`, a data file that has none beside it gives 0 and every
// property missing: it still gives its card.
int leerPropiedadesExtra(const ContextoOrden& contexto, TablaPropiedades& propiedades,
                         bool faltaEsError = false) {
    const std::string archivo = archivoPropiedades(contexto.archivoDatos);
    try {
        propiedades = leerPropiedades(archivo);
        return 0;
    } catch (const EInOutError& e) {
        if (e.codigo() == ENOENT && !faltaEsError)
            return 0;
        contexto.errores << "crisolan: " << textoErrorDatos(archivo, e) << '\n';
    } catch (const EFormatoDatos& e) {
        contexto.errores << "crisolan: " << citaSegura(traducido(e.mensaje())) << '\n';
    }
    return 1;
}

} // namespace

int ordenElemento(const ContextoOrden& contexto) {
    const auto tabla = leer(contexto);
    const int n = elementoDelValor(contexto, *tabla);
    if (n == 0)
        return 1;
    // The discoverer as the language's texts give it, where they do.
    TElemento registro = (*tabla)[n];
    if (const auto& textos = textosDeLaRespuesta())
        for (std::u16string TElemento::*campo : kCamposTraducidos)
            registro.*campo = textoEnIdioma(*textos, (*tabla)[n], campo);
    std::vector<Propiedad> ficha =
        propiedadesEnIdioma(registro, contexto.idioma != kIdiomaOriginal);
    // A damaged file of them still lets the card be printed.
    TablaPropiedades propiedades;
    const int codigo = leerPropiedadesExtra(contexto, propiedades);
    for (Propiedad& p : lineasPropiedadesExtraEnIdioma(propiedades.de(n)))
        ficha.push_back(std::move(p));
    contexto.salida << fichaAlineada(ficha);
    return codigo;
}

int ordenIsotopos(const ContextoOrden& contexto) {
    const auto tabla = leer(contexto);
    const int n = elementoDelValor(contexto, *tabla);
    if (n == 0)
        return 1;
    const TablaIsotopos isotopos = leerIsotopos(archivoIsotopos(contexto.archivoDatos));
    contexto.salida << csvIsotopos(isotopos, n, "\n");
    return 0;
}

int ordenRanking(const ContextoOrden& contexto) {
    const ItemBuscador* item = buscarItem(utf8AAnsi(contexto.valor));
    const int columna = item ? -1 : buscarColumnaPropiedad(contexto.valor);
    if (!item && columna < 0) {
        contexto.errores << "crisolan: "
                         << traducido(Mensaje(
                                CRISOLAN_PLANTILLA(
                                    "Ordenes", "there is no property '%1'. The properties are:"),
                                {Mensaje::utf8(citaSegura(contexto.valor))}))
                         << '\n';
        listarItems(contexto.errores);
        return 1;
    }
    const auto tabla = leer(contexto);
    if (columna >= 0) {
        TablaPropiedades propiedades;
        if (leerPropiedadesExtra(contexto, propiedades, true) != 0)
            return 1;
        contexto.salida << csvRanking(
            filasRankingPropiedad(propiedades, static_cast<std::size_t>(columna), *tabla), "\n");
        return 0;
    }
    ordenarComoAlArrancar(*tabla);
    const std::vector<EntradaRanking> entradas = ordenarYListar(*item, *tabla);
    contexto.salida << csvRanking(filasRanking(*item, *tabla, entradas), "\n");
    return 0;
}

int ordenListarPropiedades(const ContextoOrden& contexto) {
    listarItems(contexto.salida);
    return 0;
}

namespace {

// The names and texts of the answer's language, from its texts file beside the data file, for
// the commands to show and find; a file that is not there leaves the English names alone, and a
// faulty one is told and does the same.
void leerNombresIdioma(const ContextoOrden& contexto) {
    fijarNombresHablados({});
    textosDeLaRespuesta().reset();
    if (contexto.idioma == kIdiomaOriginal)
        return;
    const std::string archivo = archivoIdioma(contexto.archivoDatos, contexto.idioma);
    try {
        ArchivoIdioma leido = leerArchivoIdioma(archivo);
        fijarNombresHablados(std::move(leido.nombres));
        textosDeLaRespuesta() = std::make_unique<TextosIdioma>(std::move(leido.textos));
    } catch (const EInOutError& e) {
        if (e.codigo() != ENOENT)
            contexto.errores << "crisolan: " << textoErrorDatos(archivo, e) << '\n';
    } catch (const EFormatoDatos& e) {
        contexto.errores << "crisolan: " << citaSegura(traducido(e.mensaje())) << '\n';
    }
}

int ejecutarSinEscapar(const OrdenConsola& orden, const ContextoOrden& contexto) {
    leerNombresIdioma(contexto);
    try {
        return orden.ejecutar(contexto);
    } catch (const EInOutError& e) {
        contexto.errores << "crisolan: " << textoErrorDatos(contexto.archivoDatos, e) << '\n';
    } catch (const EConvertError& e) {
        contexto.errores << "crisolan: " << textoErrorDatos(contexto.archivoDatos, e) << '\n';
    } catch (const EFormatoDatos& e) {
        contexto.errores << "crisolan: " << textoErrorDatos(contexto.archivoDatos, e) << '\n';
    }
    return 1;
}

} // namespace

int ejecutarOrden(const OrdenConsola& orden, const ContextoOrden& contexto) {
    // An answer quotes the data files and the user's value: the terminal is given their
    // control characters to show, never to obey. What was said before a failure that passes
    // on is given out too.
    std::ostringstream salida, errores;
    const ContextoOrden propio{contexto.archivoDatos, contexto.valor, salida, errores,
                               contexto.idioma};
    const auto volcar = [&] {
        contexto.salida << escaparControles(salida.str(), true);
        contexto.errores << escaparControles(errores.str(), true);
    };
    int codigo = 1;
    try {
        codigo = ejecutarSinEscapar(orden, propio);
    } catch (...) {
        volcar();
        throw;
    }
    volcar();
    return codigo;
}

int ordenMasa(const ContextoOrden& contexto) {
    const auto tabla = leer(contexto);
    TablaMasas masas(*tabla);
    // The nuclides are read only when the formula names one or a mononuclidic element.
    fijarArchivoIsotopos(archivoIsotopos(contexto.archivoDatos));
    masas.fijarMasasNuclidos(masaNuclidoDelPrograma);
    masas.fijarPesosMononuclidicos(pesoMononuclidicoDelPrograma);
    const RespuestaMasa respuesta = respuestaMasa(contexto.valor, masas);
    (respuesta.codigo == 0 ? contexto.salida : contexto.errores) << respuesta.texto;
    return respuesta.codigo;
}

} // namespace crisolan
