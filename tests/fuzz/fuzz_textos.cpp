// SPDX-License-Identifier: GPL-3.0-or-later
// A whole language file, read from its text and, written to a file of this process, by
// name: both readings give the same texts or the same failure, which may only be a format
// error. Every text read is the file's UTF-8, unchanged and without a control character.
#include "Fuzz.h"

#include "data/Conversiones.h"
#include "data/TextosIdioma.h"
#include "data/Utf8.h"

#include <filesystem>
#include <optional>
#include <unistd.h>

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

template <class Leer> std::optional<TextosIdioma> leer(Leer leerlo, std::string& error) {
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
        leer([&] { return leerTextosIdiomaDeTexto(contenido, rutaArchivo()); }, errorTexto);
    const auto deArchivo = leer([&] { return leerTextosIdioma(rutaArchivo()); }, errorArchivo);
    if (errorTexto != errorArchivo)
        fuzz::fallo("the text and the file fail apart: '" + errorTexto + "' / '" + errorArchivo +
                    "'");
    if (!deTexto)
        return 0;
    if (!deArchivo || *deArchivo != *deTexto)
        fuzz::fallo("the text and the file give different texts");
    for (const auto& elemento : *deTexto)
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
