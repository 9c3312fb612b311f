// SPDX-License-Identifier: GPL-3.0-or-later
// The nuclides offscreen: reading the file, filling the Isotopes page for one element after
// another, and repainting the chart of nuclides whole (all 3,557 cells) and zoomed in.
#include "data/Isotopos.h"
#include "ui/herramientas/VCartaNuclidos.h"
#include "ui/propiedades/PaginaIsotopos.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

using namespace crisolan;

void BM_LeerArchivo(benchmark::State& estado) {
    for (auto _ : estado)
        benchmark::DoNotOptimize(leerIsotopos(CRISOLAN_ISOTOPOS_PATH).todos().size());
}
BENCHMARK(BM_LeerArchivo)->Unit(benchmark::kMillisecond);

// Fills the page for iron and tin in turn (31 and 40 nuclides), as choosing elements does.
void BM_LlenarPagina(benchmark::State& estado) {
    TPaginaIsotopos pagina;
    pagina.resize(700, 400);
    pagina.show();
    pagina.mostrarElemento(1);
    int z = 26;
    for (auto _ : estado) {
        pagina.mostrarElemento(z);
        z = z == 26 ? 50 : 26;
    }
}
BENCHMARK(BM_LlenarPagina)->Unit(benchmark::kMillisecond);

// One full paint of the chart into an image of the window's size, by half-life colours.
void repintar(benchmark::State& estado, bool cerca) {
    TCartaNuclidos carta;
    carta.resize(1000, 680);
    carta.verTodo();
    if (cerca)
        carta.fijarVista(ampliar(carta.vista(), 8, 0, carta.height()));
    QImage imagen(carta.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : estado) {
        QPainter pintor(&imagen);
        carta.render(&pintor);
    }
}
void BM_RepintarCartaEntera(benchmark::State& estado) {
    repintar(estado, false);
}
void BM_RepintarCartaCerca(benchmark::State& estado) {
    repintar(estado, true);
}
BENCHMARK(BM_RepintarCartaEntera)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepintarCartaCerca)->Unit(benchmark::kMillisecond);

// Opening the window: reading nothing more than the first time, building and first paint.
void BM_AbrirCarta(benchmark::State& estado) {
    for (auto _ : estado) {
        TVentanaCarta ventana;
        ventana.show();
        QImage imagen(ventana.size(), QImage::Format_ARGB32_Premultiplied);
        QPainter pintor(&imagen);
        ventana.render(&pintor);
    }
}
BENCHMARK(BM_AbrirCarta)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    QApplication app(argc, argv);
    fijarArchivoIsotopos(CRISOLAN_ISOTOPOS_PATH);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
