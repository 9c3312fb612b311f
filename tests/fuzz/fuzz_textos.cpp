// SPDX-License-Identifier: GPL-3.0-or-later
// A whole language file, read from its text and, written to a file of this process, by
// name: both readings give the same texts and names or the same failure, which may only be a
// format error. Every text and name read is the file's UTF-8, unchanged and without a
// control character.
#include "Fuzz.h"

#include "data/Conversiones.h"
#include "data/TextosIdioma.h"
#include "data/Utf8.h"

#include <filesystem>
#include <optional>
#include <unistd.h>
#include <vector>

using namespace crisolan;

namespace {

const std::string& rutaArchivo() {
    static const std::string ruta = (std::filesystem::temp_directory_path() /
                                     ("crisolan-fuzz-textos-" + std::to_string(getpid()) + ".dat"))
                                        .string();
    return ruta;
}

void escribir(const std::string& contenido) {
    std::FILE* f = std::fopen(rutaArchivo().c_str(), "wb");
    if (!f || std::fwrite(contenido.data(), 1, contenido.size(), f) != contenido.size() ||
        std::fclose(f) != 0)
        fuzz::fallo("cannot write " + rutaArchivo());
}

template <class Leer> std::optional<ArchivoIdioma> leer(Leer leerlo, std::string& error) {
    try {
        return leerlo();
    } catch (const EFormatoDatos& e) {
        error = e.what();
    } catch (const std::exception& e) {
        fuzz::fallo(std::string("unexpected exception: ") + e.what());
    }
    return std::nullopt;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    const std::string contenido = fuzz::entrada(datos, n);
    escribir(contenido);
    std::string errorTexto, errorArchivo;
    const auto deTexto =
        leer([&] { return leerArchivoIdiomaDeTexto(contenido, rutaArchivo()); }, errorTexto);
    const auto deArchivo = leer([&] { return leerArchivoIdioma(rutaArchivo()); }, errorArchivo);
    if (errorTexto != errorArchivo)
        fuzz::fallo("the text and the file fail apart: '" + errorTexto + "' / '" + errorArchivo +
                    "'");
    if (!deTexto)
        return 0;
    if (!deArchivo || deArchivo->textos != deTexto->textos ||
        deArchivo->nombres.nombre != deTexto->nombres.nombre ||
        deArchivo->nombres.otros != deTexto->nombres.otros)
        fuzz::fallo("the text and the file give different texts");
    // A name or spelling is a piece of one line's field: no TAB, no ';', none empty among
    // the spellings, and each is in the file as it was written.
    for (std::size_t i = 0; i < deTexto->nombres.nombre.size(); ++i) {
        std::vector<std::string> nombres = deTexto->nombres.otros[i];
        for (const std::string& otro : nombres)
            if (otro.empty() || otro.find(';') != std::string::npos)
                fuzz::fallo("a spelling is empty or holds its separator");
        nombres.push_back(deTexto->nombres.nombre[i]);
        for (const std::string& nombre : nombres)
            if (nombre.find('\t') != std::string::npos ||
                contenido.find(nombre) == std::string::npos)
                fuzz::fallo("a name is not the file's: " + nombre);
    }
    for (const auto& elemento : deTexto->textos)
        for (const std::u16string& t : elemento) {
            for (const char16_t c : t)
                if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
                    fuzz::fallo("a text holds a control character");
            const std::string utf8 = utf16AUtf8(t);
            if (contenido.find(utf8) == std::string::npos)
                fuzz::fallo("a text is not the file's: " + utf8);
        }
    return 0;
}
