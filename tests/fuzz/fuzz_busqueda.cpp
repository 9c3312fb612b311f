// SPDX-License-Identifier: GPL-3.0-or-later
// A query typed into the table's search, over a small table with every kind of value text.
// It never throws; a query of blanks only singles nothing out; a mistake matches nothing and
// names a place within the query; the matches are the elements marked as matching, in order.
#include "Fuzz.h"

#include "aplicacion/Busqueda.h"
#include "data/Disposicion.h"
#include "data/Utf8.h"

#include <stdexcept>

using namespace crisolan;

namespace {

const TipoLista& tabla() {
    static const TipoLista t = [] {
        static const char* const kValores[] = {
            "--", "1.5", "~300", "3642 (sublimes)", "", "-272.2 (at 2.5 MPa)", "abc", "1e308"};
        TipoLista l;
        for (int n = 1; n <= TipoLista::kElementos; ++n) {
            TElemento& r = l[n];
            r.Numero = n;
            r.Nombre = std::string("Name") + kSimbolos[n];
            r.Simbolo = kSimbolos[n];
            r.TipoElemento = std::to_string(n % 9);
            r.Estado = n % 5 == 0 ? "15" : "1";
            r.EstrElect = n % 7 == 0 ? "?" : "1s1";
            const char* v = kValores[static_cast<std::size_t>(n) % std::size(kValores)];
            r.PtoFusion = v;
            r.PtoEbull = kValores[static_cast<std::size_t>(n + 3) % std::size(kValores)];
            r.Densidad = v;
            r.Electroneg = v;
        }
        return l;
    }();
    return t;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    const std::string consulta = fuzz::entrada(datos, n);
    for (const bool traducida : {false, true}) {
        ContextoBusqueda c;
        c.porNumero = &tabla();
        // A catalogue's forms with empty ones among them.
        if (traducida)
            c.formasPropias = [](const char* ingles) {
                return std::string(ingles) == "halogen|halogens" ? "hal\u00f3geno||halogeno|" : "|";
            };
        c.radiactivo = [](int z) {
            if (z == 100)
                throw std::runtime_error("no nuclides here");
            return z > 83;
        };
        try {
            const ResultadoBusqueda r = buscarElementos(consulta, c);
            if (r.error && !r.numeros.empty())
                fuzz::fallo("a query with a mistake matched elements");
            if (r.vacia && (r.error || !r.numeros.empty()))
                fuzz::fallo("an empty query matched or failed");
            std::vector<int> marcados;
            for (int z = 1; z <= TipoLista::kElementos; ++z)
                if (r.coincide[static_cast<std::size_t>(z)])
                    marcados.push_back(z);
            if (!r.error && marcados != r.numeros)
                fuzz::fallo("the matches are not the elements marked as matching");
            if (r.error && r.error->argumentos().size() >= 2) {
                const int lugar = std::stoi(r.error->argumentos()[1].literal());
                if (lugar < 1 || static_cast<std::size_t>(lugar) > utf8AUtf16(consulta).size())
                    fuzz::fallo("a mistake's place lies outside the query");
            }
        } catch (const std::exception& e) {
            fuzz::fallo(std::string("unexpected exception: ") + e.what());
        }
    }
    return 0;
}
