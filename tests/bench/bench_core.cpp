// SPDX-License-Identifier: GPL-3.0-or-later
// The core's share of start-up and of a finder pick: reading the data file, each of the
// 21 property sorts over the whole table, the finder's list, rows and chart points, and
// expanding an electron configuration; and the molar mass calculator's work for one
// keystroke.
#include "aplicacion/Ranking.h"
#include "chemistry/Formula.h"
#include "chemistry/UUtils.h"
#include "data/Buscador.h"
#include "data/Conversiones.h"
#include "data/UnitLista.h"
#include "data/Utf8.h"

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

// The finder's share of a pick without its widgets, for item k: the sort on a fresh copy of
// the table as read (not timed), the ranked list, its rows as the export writes them, and
// the chart's points over the table in atomic-number order.
void BM_Buscador(benchmark::State& state) {
    const ItemBuscador& item = kItems.at(static_cast<std::size_t>(state.range(0)));
    state.SetLabel(ansiAUtf8(item.texto));
    const TipoLista& porNumero = tablaLeida();
    TipoLista tabla;
    for (auto _ : state) {
        state.PauseTiming();
        tabla = porNumero;
        state.ResumeTiming();
        const std::vector<EntradaRanking> entradas = ordenarYListar(item, tabla);
        benchmark::DoNotOptimize(filasRanking(item, tabla, entradas));
        double suma = 0;
        for (int i = 1; i <= TipoLista::kElementos; ++i) {
            double y = 0;
            if (valorPunto(item, porNumero[i], i, y))
                suma += y;
        }
        benchmark::DoNotOptimize(suma);
    }
}
BENCHMARK(BM_Buscador)->DenseRange(0, kNumeroItems - 1)->Unit(benchmark::kMicrosecond);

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

// A formula of 100 characters (the dots are one each) with brackets, hydrates and counts.
const char* const kFormulaLarga = "Ca5(PO4)3(OH)\u00b7K4[Fe(CN)6]\u00b73H2O\u00b7CuSO4\u00b75H2O"
                                  "\u00b7C12H22O11\u00b7Al2(SO4)3\u00b718H2O\u00b7(NH4)2Fe(SO4)2"
                                  "\u00b76H2O\u00b7Na2B4O7\u00b75H2O";

// Reading the formula and summing its mass and composition.
void BM_Formula_Composicion(benchmark::State& state) {
    const TablaMasas masas(tablaLeida());
    if (!calcularComposicion(kFormulaLarga, masas).valida)
        state.SkipWithError("the formula is not read");
    for (auto _ : state)
        benchmark::DoNotOptimize(calcularComposicion(kFormulaLarga, masas));
}
BENCHMARK(BM_Formula_Composicion);

// The same with the symbol and weight index built first, as the window does at each key.
void BM_Formula_ConIndice(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(calcularComposicion(kFormulaLarga, TablaMasas(tablaLeida())));
}
BENCHMARK(BM_Formula_ConIndice);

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
