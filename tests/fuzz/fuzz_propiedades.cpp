// SPDX-License-Identifier: GPL-3.0-or-later
// Any text as a further-properties file. It may only fail with a format error, which names
// the file; what it reads is well formed: a value is given with its text or missing without
// one, finite, and each element's oxidation states ascend, none twice, none beyond +-9.
#include "Fuzz.h"

#include "data/PropiedadesExtra.h"

#include <cmath>
#include <cstdlib>

using namespace crisolan;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
    const std::string texto = fuzz::entrada(datos, n);
    TablaPropiedades tabla;
    try {
        tabla = leerPropiedadesDeTexto(texto, "p.dat");
    } catch (const EFormatoDatos& e) {
        if (std::string(e.what()).rfind("p.dat", 0) != 0)
            fuzz::fallo(std::string("a failure that does not name the file: ") + e.what());
        return 0;
    } catch (const std::exception& e) {
        fuzz::fallo(std::string("unexpected exception: ") + e.what());
    }
    for (int z = 0; z <= TipoLista::kElementos + 1; ++z) {
        const PropiedadesDeElemento& p = tabla.de(z);
        for (const ValorPropiedad& v : p.valores)
            if (v.dado == v.texto.empty() || !std::isfinite(v.valor))
                fuzz::fallo("element " + std::to_string(z) + ": value '" + v.texto + "'");
        for (std::size_t i = 0; i < p.oxidacion.size(); ++i)
            if (std::abs(p.oxidacion[i].carga) > 9 ||
                (i > 0 && p.oxidacion[i - 1].carga >= p.oxidacion[i].carga))
                fuzz::fallo("element " + std::to_string(z) + ": states " +
                            textoOxidacion(p.oxidacion));
        if ((z < 1 || z > TipoLista::kElementos) && (!p.oxidacion.empty() || p.valores[0].dado))
            fuzz::fallo("a value for element " + std::to_string(z));
    }
    return 0;
}
