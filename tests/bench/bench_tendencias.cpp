// SPDX-License-Identifier: GPL-3.0-or-later
// The trends window driven offscreen over the shipped data: a change of the X or the Y
// property, or of the subset, redrawn and painted.
#include "data/Conversiones.h"
#include "data/PropiedadesExtra.h"
#include "ui/base/Informe.h"
#include "ui/base/Texto.h"
#include "ui/herramientas/VTendencias.h"

#include <QApplication>
#include <QChartView>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

using namespace crisolan;

void informarYSalir(const QString& texto) {
    std::fprintf(stderr, "bench_tendencias: %s\n", qPrintable(texto));
    std::exit(1);
}

struct Ventana {
    TipoLista tabla;
    std::unique_ptr<TTendencias> ventana;
    Ventana() {
        LlenarLista(tabla, CRISOLAN_DAT_PATH);
        ventana = std::make_unique<TTendencias>(tabla, leerPropiedades(CRISOLAN_PROPIEDADES_PATH));
        ventana->show();
        QApplication::processEvents();
    }
    // What the user waits for: the points, axes, labels and table made, then painted.
    void pintar() {
        QApplication::processEvents();
        ventana->vista()->viewport()->repaint();
    }
};

// Made once, and gone before the application.
std::unique_ptr<Ventana> ventanaAbierta;
Ventana& abierta() {
    if (!ventanaAbierta)
        ventanaAbierta = std::make_unique<Ventana>();
    return *ventanaAbierta;
}

// Alternates between two axes pairs: electronegativity against the first ionization
// potential, and the crust's abundance (logarithmic) against the atomic number.
void BM_Tendencias_CambiarEje(benchmark::State& estado) {
    Ventana& v = abierta();
    const int en = indicePropiedad("Electronegativity");
    const int ei = indicePropiedad("1st Ionization Potential");
    const int corteza = indicePropiedad("Abundance in the crust");
    bool uno = false;
    for (auto _ : estado) {
        uno = !uno;
        if (uno)
            v.ventana->elegirEjes(ei, en);
        else
            v.ventana->elegirEjes(0, corteza);
        v.pintar();
    }
}
BENCHMARK(BM_Tendencias_CambiarEje)->Unit(benchmark::kMillisecond);

// All elements and period 4 in turn, density against atomic number.
void BM_Tendencias_CambiarSubconjunto(benchmark::State& estado) {
    Ventana& v = abierta();
    v.ventana->elegirEjes(0, indicePropiedad("Density"));
    bool todos = false;
    for (auto _ : estado) {
        todos = !todos;
        v.ventana->elegirSubconjunto(todos ? Subconjunto{}
                                           : Subconjunto{Subconjunto::Clase::Periodo, 4});
        v.pintar();
    }
}
BENCHMARK(BM_Tendencias_CambiarSubconjunto)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    sustituirFuentes();
    fijarSeparadorDecimal('.');
    fijarInformador(informarYSalir);
    benchmark::RunSpecifiedBenchmarks();
    ventanaAbierta.reset();
    benchmark::Shutdown();
    return 0;
}
