// SPDX-License-Identifier: GPL-3.0-or-later
// The poster: the whole "Export table as PDF" command on the real data, the tiles coloured
// by type, from the name given to the file written, for each page size.
#include "data/Conversiones.h"
#include "ui/base/Exportar.h"
#include "ui/base/Informe.h"
#include "ui/base/Texto.h"
#include "ui/ventana/VMadre.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

using crisolan::TMadre;

// The offscreen platform warns at every window shown that it cannot pass size hints on.
QtMessageHandler avisosAnteriores = nullptr;

void filtrarAvisos(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto) {
    if (texto.contains(QLatin1String("propagateSizeHints")))
        return;
    if (avisosAnteriores)
        avisosAnteriores(tipo, contexto, texto);
}

// Any error box would wait for a click that never comes: a failure stops the run instead.
void informarYSalir(const QString& texto) {
    std::fprintf(stderr, "bench_cartel: %s\n", qPrintable(texto));
    std::exit(1);
}

const char* const kFiltros[] = {"PDF, A4 landscape (*.pdf)", "PDF, A3 landscape (*.pdf)",
                                "PDF, Letter landscape (*.pdf)"};

void BM_Cartel_Pdf(benchmark::State& state) {
    TMadre madre;
    madre.show();
    QCoreApplication::processEvents();
    madre.findChild<QAction*>(QStringLiteral("ColoresTipo"))->trigger();
    QTemporaryDir carpeta;
    const QString archivo = carpeta.filePath(QStringLiteral("cartel.pdf"));
    const QString filtro = QString::fromLatin1(kFiltros[state.range(0)]);
    crisolan::fijarSelectorArchivo(
        [&](QWidget*, const QString&, const QString&, const QString&, QString* elegido) {
            if (elegido)
                *elegido = filtro;
            return archivo;
        });
    QAction* orden = madre.findChild<QAction*>(QStringLiteral("ExportTablePDF1"));
    for (auto _ : state)
        orden->trigger();
    state.counters["bytes"] = static_cast<double>(QFileInfo(archivo).size());
    crisolan::fijarSelectorArchivo({});
}
BENCHMARK(BM_Cartel_Pdf)->DenseRange(0, 2)->ArgName("paper")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    avisosAnteriores = qInstallMessageHandler(filtrarAvisos);
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    const QTemporaryDir ajustes;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, ajustes.path());
    crisolan::sustituirFuentes();
    crisolan::fijarSeparadorDecimal('.');
    crisolan::fijarInformador(informarYSalir);
    // The window reads its data file from the current folder.
    QDir::setCurrent(QFileInfo(QStringLiteral(CRISOLAN_DAT_PATH)).absolutePath());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
