// Until the windows exist, the program loads the data file and reports what it read.
#include "data/Conversiones.h"
#include "data/UnitLista.h"

#include <clocale>
#include <cstdio>
#include <exception>

int main() {
    std::setlocale(LC_ALL, "");
    crisolan::fijarSeparadorDecimal(*std::localeconv()->decimal_point);
    crisolan::TipoLista lista;
    try {
        crisolan::LlenarLista(lista, "crisolan.dat");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Crisolan 1.0 FreeWare: %s\n", e.what());
        return 1;
    }
    for (int n = 1; n <= crisolan::TipoLista::kElementos; ++n)
        std::printf("%3d %-3s %s\n", lista[n].Numero, lista[n].Simbolo.c_str(),
                    lista[n].Nombre.c_str());
    return 0;
}
