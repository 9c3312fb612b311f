// The core's share of start-up and of a finder pick: reading the data file, each of the
// 21 property sorts over the whole table, and expanding an electron configuration.
#include "chemistry/UUtils.h"
#include "data/Conversiones.h"
#include "data/UnitLista.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace crisolan;

const TipoLista& tablaLeida() {
    static const TipoLista tabla = [] {
        TipoLista t;
        LlenarLista(t, CRISOLAN_DAT_PATH);
        return t;
    }();
    return tabla;
}

void BM_LlenarLista(benchmark::State& state) {
    TipoLista tabla;
    for (auto _ : state) {
        LlenarLista(tabla, CRISOLAN_DAT_PATH);
        benchmark::DoNotOptimize(tabla);
    }
}
BENCHMARK(BM_LlenarLista)->Unit(benchmark::kMicrosecond);

struct Orden {
    const char* nombre;
    RutinaOrden rutina;
};

const Orden kOrdenes[] = {
    {"Numero", QsortNumero},
    {"Nombre", QsortNombre},
    {"Simbolo", QsortSimbolo},
    {"Peso", QsortPeso},
    {"PtoFusion", QsortPtoFusion},
    {"PtoEbull", QsortPtoEbull},
    {"Electroneg", QsortElectroneg},
    {"Densidad", QsortDensidad},
    {"EI1", QsortEI1},
    {"EI2", QsortEI2},
    {"EI3", QsortEI3},
    {"Ratomico", QsortRatomico},
    {"Rcovalente", QsortRcovalente},
    {"Volumen", QsortVolumen},
    {"CEspecific", QsortCEspecific},
    {"CVaporiza", QsortCVaporiza},
    {"CFusion", QsortCFusion},
    {"CElectrica", QsortCElectrica},
    {"CTermica", QsortCTermica},
    {"CExpansion", QsortCExpansion},
    {"ModElas", QsortModElas},
};

// The sorts store their cleaned keys back into the table, so each one starts from a fresh
// copy of the table as read; the copy is not timed.
void BM_Orden(benchmark::State& state, RutinaOrden rutina) {
    TipoLista tabla;
    for (auto _ : state) {
        state.PauseTiming();
        tabla = tablaLeida();
        state.ResumeTiming();
        rutina(tabla, 1, TipoLista::kElementos);
        benchmark::ClobberMemory();
    }
}

// The configuration whose expansion is the longest in the data file.
void BM_ConfiguracionCompleta(benchmark::State& state) {
    const TipoLista& tabla = tablaLeida();
    std::string mayor;
    std::size_t largo = 0;
    for (int i = 1; i <= TipoLista::kElementos; ++i) {
        const std::string completa = obtenerConfiguracionElectronicaCompleta(tabla[i].EstrElect);
        if (completa.size() > largo) {
            largo = completa.size();
            mayor = tabla[i].EstrElect;
        }
    }
    state.SetLabel(mayor);
    for (auto _ : state)
        benchmark::DoNotOptimize(obtenerConfiguracionElectronicaCompleta(mayor));
}
BENCHMARK(BM_ConfiguracionCompleta);

} // namespace

int main(int argc, char** argv) {
    fijarSeparadorDecimal('.');
    for (const Orden& o : kOrdenes)
        benchmark::RegisterBenchmark((std::string("BM_Orden/") + o.nombre).c_str(), BM_Orden,
                                     o.rutina)
            ->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
