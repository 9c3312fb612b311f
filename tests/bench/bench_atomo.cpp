// SPDX-License-Identifier: GPL-3.0-or-later
// The Atom page of the properties panel: showing an element there works out its shells and
// orbital boxes and paints both pictures anew, at the designed size and at 200 %.
#include "chemistry/Capas.h"
#include "data/Conversiones.h"
#include "data/UnitLista.h"
#include "ui/propiedades/DibujoCapas.h"
#include "ui/propiedades/DibujoOrbitales.h"
#include "ui/propiedades/PaginaAtomo.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace crisolan;

TipoLista& tabla() {
    static TipoLista t = [] {
        TipoLista leida;
        LlenarLista(leida, CRISOLAN_DAT_PATH);
        return leida;
    }();
    return t;
}

// Both pictures painted into an image as the screen would get them.
void pintar(QWidget& w, QImage& destino) {
    destino.fill(Qt::white);
    QPainter p(&destino);
    w.render(&p);
}

// Element state.range(0) shown coming from the one after it, and both pictures painted;
// range(1) is the zoom in per cent, range(2) 1 for the core's orbitals shown whole.
void BM_Atomo_MostrarYPintar(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const double zoom = static_cast<double>(state.range(1)) / 100.0;
    const int otro = n % TipoLista::kElementos + 1;
    TPaginaAtomo pagina;
    pagina.resize(qRound(310 * zoom), qRound(250 * zoom));
    auto* capas = pagina.capas();
    auto* orbitales = pagina.orbitales();
    capas->setGeometry(QRect(capas->geometry().topLeft() * zoom, capas->size() * zoom));
    orbitales->setGeometry(QRect(orbitales->geometry().topLeft() * zoom, orbitales->size() * zoom));
    pagina.findChild<QCheckBox*>(QStringLiteral("NucleoEntero"))->setChecked(state.range(2) == 1);
    QImage imagenCapas(capas->size(), QImage::Format_ARGB32_Premultiplied);
    QImage imagenOrbitales(orbitales->size(), QImage::Format_ARGB32_Premultiplied);
    state.SetLabel(tabla()[n].Simbolo);
    for (auto _ : state) {
        state.PauseTiming();
        pagina.mostrar(tabla()[otro]);
        state.ResumeTiming();
        pagina.mostrar(tabla()[n]);
        pintar(*capas, imagenCapas);
        pintar(*orbitales, imagenOrbitales);
    }
}
BENCHMARK(BM_Atomo_MostrarYPintar)
    ->ArgsProduct({{1, 6, 24, 26, 92, 118}, {100, 200}, {0}})
    ->ArgsProduct({{26, 118}, {100, 200}, {1}})
    ->ArgNames({"n", "zoom", "whole"})
    ->Unit(benchmark::kMicrosecond);

// What the page adds to the window's start, its controls being made when it is first shown;
// BM_Atomo_Construir is what that first showing makes.
void BM_Atomo_Crear(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(std::make_unique<TPaginaAtomo>());
}
BENCHMARK(BM_Atomo_Crear)->Unit(benchmark::kMicrosecond);

void BM_Atomo_Construir(benchmark::State& state) {
    for (auto _ : state) {
        TPaginaAtomo pagina;
        benchmark::DoNotOptimize(pagina.capas());
    }
}
BENCHMARK(BM_Atomo_Construir)->Unit(benchmark::kMicrosecond);

// The computation alone, without a widget.
void BM_Atomo_Calcular(benchmark::State& state) {
    const std::string& configuracion = tabla()[static_cast<int>(state.range(0))].EstrElect;
    for (auto _ : state)
        benchmark::DoNotOptimize(atomoDeConfiguracion(configuracion));
}
BENCHMARK(BM_Atomo_Calcular)->Arg(26)->Arg(118)->ArgName("n")->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    QApplication app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
