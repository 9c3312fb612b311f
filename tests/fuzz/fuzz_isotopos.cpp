// SPDX-License-Identifier: GPL-3.0-or-later
// A whole nuclide file, read from its text and, written to a file of this process, by name:
// both readings give the same table or the same failure, which may only be a format error.
// A table read is in order of Z and A, every half-life within the file's range, and every
// text it gives the page and the CSV is UTF-8 without a control character.
#include "Fuzz.h"

#include "data/Conversiones.h"
#include "data/Isotopos.h"
#include "data/Utf8.h"

#include <filesystem>
#include <optional>
#include <unistd.h>

using namespace crisolan;

namespace {

const std::string& rutaArchivo() {
    static const std::string ruta =
        (std::filesystem::temp_directory_path() /
         ("crisolan-fuzz-isotopos-" + std::to_string(getpid()) + ".dat"))
            .string();
    return ruta;
}

void escribir(const std::string& contenido) {
    std::FILE* f = std::fopen(rutaArchivo().c_str(), "wb");
    if (!f || std::fwrite(contenido.data(), 1, contenido.size(), f) != contenido.size() ||
        std::fclose(f) != 0)
        fuzz::fallo("cannot write " + rutaArchivo());
}

// The table, or the failure's text.
template <class Leer> std::optional<TablaIsotopos> leer(Leer leerlo, std::string& error) {
    try {
        return leerlo();
    } catch (const EFormatoDatos& e) {
        error = e.what();
    } catch (const std::exception& e) {
        fuzz::fallo(std::string("unexpected exception: ") + e.what());
    }
    return std::nullopt;
}

void texto(const std::string& t, const char* que) {
    if (primerErrorUtf8(t) != std::string::npos)
        fuzz::fallo(std::string(que) + " is not UTF-8: " + t);
    for (const char c : t)
        if ((static_cast<unsigned char>(c) < 0x20 && c != '\n' && c != '\r') || c == 0x7F)
            fuzz::fallo(std::string(que) + " holds a control character: " + t);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    const std::string contenido = fuzz::entrada(datos, n);
    escribir(contenido);
    std::string errorTexto, errorArchivo;
    const auto deTexto =
        leer([&] { return leerIsotoposDeTexto(contenido, rutaArchivo()); }, errorTexto);
    const auto deArchivo = leer([&] { return leerIsotopos(rutaArchivo()); }, errorArchivo);
    if (errorTexto != errorArchivo)
        fuzz::fallo("the text and the file fail apart: '" + errorTexto + "' / '" + errorArchivo +
                    "'");
    if (!deTexto)
        return 0;
    if (!deArchivo || deArchivo->todos().size() != deTexto->todos().size())
        fuzz::fallo("the text and the file give different tables");
    const Nuclido* anterior = nullptr;
    for (const Nuclido& nuclido : deTexto->todos()) {
        if (nuclido.z < 1 || nuclido.z > 118 || nuclido.a < nuclido.z)
            fuzz::fallo("impossible nuclide " + nombreNuclido(nuclido));
        if (anterior && std::pair(anterior->z, anterior->a) >= std::pair(nuclido.z, nuclido.a))
            fuzz::fallo(nombreNuclido(nuclido) + " out of order");
        anterior = &nuclido;
        if (nuclido.vida == Vida::Medida &&
            !(nuclido.segundos >= 1e-30 && nuclido.segundos <= 1e40))
            fuzz::fallo("half-life out of range for " + nombreNuclido(nuclido));
        texto(textoVidaMedia(nuclido), "the half-life");
        texto(textoModos(nuclido), "the decay modes");
        texto(textoEspin(nuclido), "the spin");
        if (deTexto->buscar(nuclido.z, nuclido.a) != &nuclido)
            fuzz::fallo(nombreNuclido(nuclido) + " is not found");
    }
    for (int z = 1; z <= 118; ++z)
        if (!deTexto->de(z).empty())
            texto(csvIsotopos(*deTexto, z), "the CSV");
    return 0;
}
