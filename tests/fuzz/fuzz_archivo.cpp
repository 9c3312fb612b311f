// SPDX-License-Identifier: GPL-3.0-or-later
// A whole data file through LlenarLista. The reader opens by name, so each input is
// written to a file of this process first. A file may only fail with a conversion error
// or a format error; the records read before the failure are stored and every later
// position keeps what it held. What is stored is the record of the same line, and after a
// file of the classic length, the elements that file has no line for.
#include "Fuzz.h"

#include "data/Conversiones.h"
#include "data/UnitLista.h"

#include <algorithm>
#include <filesystem>
#include <unistd.h>

using namespace crisolan;

namespace {

// A name no line can produce, since a field cannot hold a TAB.
const char* const kSinLeer = "\tnot read";

const std::string& rutaArchivo() {
    static const std::string ruta = (std::filesystem::temp_directory_path() /
                                     ("crisolan-fuzz-" + std::to_string(getpid()) + ".dat"))
                                        .string();
    return ruta;
}

void escribir(const std::string& contenido) {
    std::FILE* f = std::fopen(rutaArchivo().c_str(), "wb");
    if (!f || std::fwrite(contenido.data(), 1, contenido.size(), f) != contenido.size() ||
        std::fclose(f) != 0)
        fuzz::fallo("cannot write " + rutaArchivo());
}

// The lines the reader should see: CR LF, LF and a lone CR each end one.
std::vector<std::string> lineas(const std::string& s) {
    std::vector<std::string> r;
    std::string actual;
    bool abierta = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '\n' || c == '\r') {
            if (c == '\r' && i + 1 < s.size() && s[i + 1] == '\n')
                ++i;
            r.push_back(actual);
            actual.clear();
            abierta = false;
        } else {
            actual += c;
            abierta = true;
        }
    }
    if (abierta)
        r.push_back(actual);
    return r;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    static TipoLista tabla;
    const std::string contenido = fuzz::entrada(datos, n);
    escribir(contenido);
    for (int k = 1; k <= TipoLista::kElementos; ++k) {
        tabla[k] = TElemento{};
        tabla[k].Nombre = kSinLeer;
    }

    bool completo = true;
    try {
        LlenarLista(tabla, rutaArchivo());
    } catch (const EConvertError&) {
        completo = false;
    } catch (const EFormatoDatos&) {
        completo = false;
    } catch (const std::exception& e) {
        fuzz::fallo(std::string("unexpected exception: ") + e.what());
    }

    // A byte order mark before the first line is no part of it.
    const bool conMarca = contenido.rfind("\xEF\xBB\xBF", 0) == 0;
    const std::vector<std::string> esperadas = lineas(conMarca ? contenido.substr(3) : contenido);
    int leidos = 0;
    while (leidos < TipoLista::kElementos && tabla[leidos + 1].Nombre != kSinLeer)
        ++leidos;
    for (int k = leidos + 1; k <= TipoLista::kElementos; ++k)
        if (tabla[k].Nombre != kSinLeer)
            fuzz::fallo("position " + std::to_string(k) + " was stored after position " +
                        std::to_string(leidos + 1) + " was not");
    if (completo && leidos != TipoLista::kElementos)
        fuzz::fallo("the reader returned with positions left unread");
    if (!completo && leidos == TipoLista::kElementos)
        fuzz::fallo("the reader failed after storing every record");
    // A whole file of the classic length gets the later elements without their lines.
    const int deArchivo = std::min(leidos, static_cast<int>(esperadas.size()));
    if (deArchivo < leidos) {
        if (!completo || deArchivo != TipoLista::kElementosClasicos)
            fuzz::fallo("more records stored than the file has lines");
        for (int k = deArchivo + 1; k <= leidos; ++k)
            if (tabla[k].Numero != k || tabla[k].Nombre != registroSinDatos(k).Nombre)
                fuzz::fallo("position " + std::to_string(k) + " is not the element without data");
    }
    for (int k = 1; k <= deArchivo; ++k) {
        const TElemento r = obtenerElemento(esperadas[static_cast<std::size_t>(k - 1)], k);
        if (r.Numero != tabla[k].Numero || r.Nombre != tabla[k].Nombre ||
            r.TextoExtra3 != tabla[k].TextoExtra3)
            fuzz::fallo("position " + std::to_string(k) + " does not hold line " +
                        std::to_string(k));
    }
    return 0;
}
