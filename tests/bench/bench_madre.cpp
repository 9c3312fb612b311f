// SPDX-License-Identifier: GPL-3.0-or-later
// The main window driven offscreen: its creation with FormCreate and first paint, every
// finder property, every element shown and a full repaint; and a bare main window with one
// label, the floor that no window of this toolkit can go below, built and painted the same
// way so that the two can be compared as a ratio.
#include "data/Buscador.h"
#include "data/Conversiones.h"
#include "ui/base/AjustesUsuario.h"
#include "ui/base/Informe.h"
#include "ui/base/Texto.h"
#include "ui/buscador/GraficoBuscador.h"
#include "ui/tabla/ColoresTabla.h"
#include "ui/ventana/VMadre.h"
#include "ui/zoom/ZoomVentana.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>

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
    std::fprintf(stderr, "bench_madre: %s\n", qPrintable(texto));
    std::exit(1);
}

std::unique_ptr<TMadre> crearMadre() {
    auto madre = std::make_unique<TMadre>();
    madre->fijarEsperaBuscador(0);
    return madre;
}

// What the user first sees: the window shown and every control painted once.
void pintarEntera(QWidget& ventana) {
    ventana.show();
    benchmark::DoNotOptimize(ventana.grab());
}

// One window kept for the benchmarks that act on a window already open; it goes before the
// application object does.
std::unique_ptr<TMadre> abierta;

TMadre& madreAbierta() {
    if (!abierta) {
        abierta = crearMadre();
        pintarEntera(*abierta);
        QCoreApplication::processEvents();
    }
    return *abierta;
}

// ---------------------------------------------------------------------------------------
// Creation and first paint

// A window goes outside the timing, with what its going leaves for the event loop.
template <typename Ventana>
void cerrarSinMedir(benchmark::State& state, std::unique_ptr<Ventana>& ventana) {
    state.PauseTiming();
    ventana.reset();
    QCoreApplication::processEvents();
    state.ResumeTiming();
}

// A new window built and painted whole, each time.
template <typename Crear> void crearYPintar(benchmark::State& state, Crear crear) {
    for (auto _ : state) {
        auto ventana = crear();
        pintarEntera(*ventana);
        cerrarSinMedir(state, ventana);
    }
}

std::unique_ptr<QMainWindow> crearSuelo() {
    auto ventana = std::make_unique<QMainWindow>();
    ventana->setWindowTitle(QStringLiteral("floor"));
    ventana->setCentralWidget(new QLabel(QStringLiteral("Hello, Qt6")));
    ventana->resize(400, 200);
    return ventana;
}

// The first window of the process, which also loads the font database, the fonts, the style
// and the pictures that every later window finds ready: the nearest to a start. Each of these
// two is a first only when run alone (--benchmark_filter=BM_PrimeraVez_Madre, then
// BM_PrimeraVez_Suelo, each in a process of its own).
void BM_PrimeraVez_Madre(benchmark::State& state) {
    crearYPintar(state, crearMadre);
}
BENCHMARK(BM_PrimeraVez_Madre)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_PrimeraVez_Suelo(benchmark::State& state) {
    crearYPintar(state, crearSuelo);
}
BENCHMARK(BM_PrimeraVez_Suelo)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Madre_CrearYPintar(benchmark::State& state) {
    crearYPintar(state, crearMadre);
}
BENCHMARK(BM_Madre_CrearYPintar)->Unit(benchmark::kMillisecond);

// The constructor builds the controls and runs FormCreate.
void BM_Madre_Crear(benchmark::State& state) {
    for (auto _ : state) {
        auto madre = crearMadre();
        cerrarSinMedir(state, madre);
    }
}
BENCHMARK(BM_Madre_Crear)->Unit(benchmark::kMillisecond);

void BM_Madre_PrimerPintado(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto madre = crearMadre();
        state.ResumeTiming();
        pintarEntera(*madre);
        cerrarSinMedir(state, madre);
    }
}
BENCHMARK(BM_Madre_PrimerPintado)->Unit(benchmark::kMillisecond);

// FormCreate alone, run again on an open window: both loads, the five sorts, the three
// selector lists, two finder properties and the first element.
void BM_Madre_FormCreate(benchmark::State& state) {
    TMadre& madre = madreAbierta();
    for (auto _ : state)
        madre.FormCreate();
    QCoreApplication::processEvents();
}
BENCHMARK(BM_Madre_FormCreate)->Unit(benchmark::kMillisecond);

void BM_Suelo_CrearYPintar(benchmark::State& state) {
    crearYPintar(state, crearSuelo);
}
BENCHMARK(BM_Suelo_CrearYPintar)->Unit(benchmark::kMillisecond);

// What the window makes when first needed, opened the first time in a window just shown and
// painted: a property page (range(0) its index, 1 to 7) shown and painted, or one of the
// windows of the Main menu (range(0): 0 the calculator, 1 the chart of nuclides, 2 the trends)
// opened and painted. The nuclide and further properties files are read once a process: their
// first reading goes to the first run, which --benchmark_repetitions shows apart.
void BM_PrimeraVez_Pagina(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto madre = crearMadre();
        pintarEntera(*madre);
        QCoreApplication::processEvents();
        auto* paginas = madre->findChild<QTabWidget*>(QStringLiteral("glPageControl1"));
        state.ResumeTiming();
        paginas->setCurrentIndex(static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(paginas->grab());
        cerrarSinMedir(state, madre);
    }
}
BENCHMARK(BM_PrimeraVez_Pagina)->DenseRange(1, 7)->Unit(benchmark::kMillisecond);

void BM_PrimeraVez_Ventana(benchmark::State& state) {
    const char* const ordenes[] = {"MolarMass1", "ChartOfNuclides1", "PlotProperties1"};
    for (auto _ : state) {
        state.PauseTiming();
        auto madre = crearMadre();
        pintarEntera(*madre);
        QCoreApplication::processEvents();
        const int antes = static_cast<int>(QApplication::topLevelWidgets().size());
        state.ResumeTiming();
        madre->findChild<QAction*>(QString::fromLatin1(ordenes[state.range(0)]))->trigger();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != madre.get() && w->isVisible() && w->window() == w)
                benchmark::DoNotOptimize(w->grab());
        state.PauseTiming();
        if (static_cast<int>(QApplication::topLevelWidgets().size()) <= antes)
            state.SkipWithError("no window opened");
        state.ResumeTiming();
        cerrarSinMedir(state, madre);
    }
}
BENCHMARK(BM_PrimeraVez_Ventana)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------------------------------
// Answers to clicks on an open window

void BM_Madre_Repintar(benchmark::State& state) {
    TMadre& madre = madreAbierta();
    for (auto _ : state)
        benchmark::DoNotOptimize(madre.grab());
}
BENCHMARK(BM_Madre_Repintar)->Unit(benchmark::kMillisecond);

// A zoom step and a resized window: every box and font laid out anew at the new size
// (range(0) is the zoom in per cent, reached from 100 % each time); painting is measured
// apart, by BM_Madre_Repintar.
void BM_Zoom_Paso(benchmark::State& state) {
    TMadre& madre = madreAbierta();
    const double zoom = static_cast<double>(state.range(0)) / 100.0;
    for (auto _ : state) {
        crisolan::zoomDe(&madre)->fijarZoom(zoom);
        QCoreApplication::processEvents();
        state.PauseTiming();
        crisolan::zoomDe(&madre)->fijarZoom(1.0);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Zoom_Paso)->Arg(50)->Arg(110)->Arg(200)->Arg(300)->Unit(benchmark::kMillisecond);

void BM_Zoom_Redimensionar(benchmark::State& state) {
    TMadre& madre = madreAbierta();
    const QSize antes = madre.size();
    bool grande = false;
    for (auto _ : state) {
        grande = !grande;
        madre.resize(grande ? antes * 2 : antes + QSize(1, 1));
        QCoreApplication::processEvents();
    }
    crisolan::zoomDe(&madre)->fijarZoom(1.0);
}
BENCHMARK(BM_Zoom_Redimensionar)->Unit(benchmark::kMillisecond);

// The table switched to the long shape and back, as from the View menu: the tiles, the
// captions and the panels laid out anew and the window sized to them, with the events that
// follows; only the switch away from the classic table is timed, painting is not.
void BM_Forma_Cambiar(benchmark::State& state) {
    TMadre& madre = madreAbierta();
    QAction* larga = madre.findChild<QAction*>(QStringLiteral("TableLong1"));
    QAction* clasica = madre.findChild<QAction*>(QStringLiteral("TableClassic1"));
    if (!larga || !clasica) {
        state.SkipWithError("no Table layout menu");
        return;
    }
    for (auto _ : state) {
        larga->trigger();
        QCoreApplication::processEvents();
        state.PauseTiming();
        clasica->trigger();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Forma_Cambiar)->Unit(benchmark::kMillisecond);

// The units changed from View > Units, as stored to °F, kJ/mol and pm, with the tiles
// coloured by the finder's property: the card, the finder's list and chart, the legend and
// the temperature field shown anew, with the events that follow; only the change away from
// the stored units is timed, painting is not. The aim is under 16 ms on one core.
void BM_Unidades_Cambiar(benchmark::State& state) {
    TMadre& madre = madreAbierta();
    const auto accion = [&madre](const char* nombre) {
        return madre.findChild<QAction*>(QString::fromLatin1(nombre));
    };
    const std::array<QAction*, 3> elegidas = {
        accion("UnitsFahrenheit1"), accion("UnitsKilojoulePerMole1"), accion("UnitsPicometre1")};
    const std::array<QAction*, 3> guardadas = {accion("UnitsTemperatureStored1"),
                                               accion("UnitsEnergyStored1"),
                                               accion("UnitsLengthStored1")};
    QAction* colores = accion("ColoresPropiedad");
    for (QAction* a :
         {elegidas[0], elegidas[1], elegidas[2], guardadas[0], guardadas[1], guardadas[2], colores})
        if (!a) {
            state.SkipWithError("no Units menu");
            return;
        }
    colores->trigger();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        // The three choices of one change: a user changes one quantity at a time, so each
        // trigger is a whole change and the figure is three of them.
        for (QAction* a : elegidas)
            a->trigger();
        QCoreApplication::processEvents();
        state.PauseTiming();
        for (QAction* a : guardadas)
            a->trigger();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    crisolan::TAjustesUsuario().fijarUnidades({});
}
BENCHMARK(BM_Unidades_Cambiar)->Unit(benchmark::kMillisecond);

// Picks finder item `i` without the combo's signals, so that only the handler a benchmark
// calls answers the pick.
void elegirSinSenales(QComboBox& lista, int i) {
    const QSignalBlocker bloqueo(&lista);
    lista.setCurrentIndex(i);
}

// Finder item state.range(0) picked after another one, each time; `responder` is the handler
// measured, and only its answer to the item is timed: not its answer to the other one, nor
// the paint that follows.
template <typename Responder>
void medirEleccion(benchmark::State& state, TMadre& madre, Responder responder) {
    auto& lista = *madre.findChild<QComboBox*>(QStringLiteral("Combolistar"));
    const int item = static_cast<int>(state.range(0));
    const int otro = item == 1 ? 13 : 1;
    state.SetLabel(lista.itemText(item).toStdString());
    for (auto _ : state) {
        state.PauseTiming();
        elegirSinSenales(lista, otro);
        responder();
        QCoreApplication::processEvents();
        elegirSinSenales(lista, item);
        state.ResumeTiming();
        responder();
    }
    QCoreApplication::processEvents();
}

// One run for each finder item, named by its number.
void cadaItem(benchmark::internal::Benchmark* b) {
    b->DenseRange(0, crisolan::kNumeroItems - 1)->ArgName("item")->Unit(benchmark::kMicrosecond);
}

// Each finder property picked from another one, as the user does.
void BM_CombolistarChange(benchmark::State& state) {
    TMadre& madre = madreAbierta();
    medirEleccion(state, madre, [&madre] { madre.CombolistarChange(); });
}
BENCHMARK(BM_CombolistarChange)->Apply(cadaItem)->MinTime(0.1);

// Each element shown coming from the next one, as with the title bar's arrows; the paint
// that follows is not timed.
void BM_MostrarElemento(benchmark::State& state) {
    TMadre& madre = madreAbierta();
    const int n = static_cast<int>(state.range(0));
    const int otro = n % crisolan::TipoLista::kElementos + 1;
    state.SetLabel(madre.ListaNumero[n].Simbolo);
    for (auto _ : state) {
        state.PauseTiming();
        madre.MostrarDatos(otro);
        madre.CambiarSeleccionado();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        madre.MostrarDatos(n);
        madre.CambiarSeleccionado();
    }
    QCoreApplication::processEvents();
}
BENCHMARK(BM_MostrarElemento)
    ->DenseRange(1, crisolan::TipoLista::kElementos)
    ->ArgName("n")
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(0.05);

// ---------------------------------------------------------------------------------------
// Tile colours

crisolan::TColoresTabla& colores(TMadre& madre) {
    return *madre.findChild<crisolan::TColoresTabla*>(QStringLiteral("ColoresTabla"));
}

// Every tile recoloured for a finder property picked after another one: the colours worked
// out and given to the tiles, their hints and the legend; the finder's own work is not
// timed.
void BM_Colores_Buscador(benchmark::State& state) {
    TMadre& madre = madreAbierta();
    auto& c = colores(madre);
    c.fijarModo(crisolan::ModoColor::Propiedad);
    medirEleccion(state, madre, [&c] { c.buscadorCambiado(); });
    c.fijarModo(crisolan::ModoColor::Plata);
}
BENCHMARK(BM_Colores_Buscador)->Apply(cadaItem)->MinTime(0.05);

// Every tile recoloured for a new temperature, as one step of the field or the slider,
// including the marker that follows the tile on show.
void BM_Colores_Temperatura(benchmark::State& state) {
    TMadre& madre = madreAbierta();
    auto& c = colores(madre);
    c.fijarModo(crisolan::ModoColor::Estado);
    double kelvin = 298.15;
    for (auto _ : state) {
        state.PauseTiming();
        QCoreApplication::processEvents();
        kelvin = kelvin == 298.15 ? 303.15 : 298.15;
        state.ResumeTiming();
        c.fijarKelvin(kelvin);
    }
    QCoreApplication::processEvents();
    c.fijarModo(crisolan::ModoColor::Plata);
}
BENCHMARK(BM_Colores_Temperatura)->Unit(benchmark::kMicrosecond)->MinTime(0.2);

// Every tile recoloured for a new year of the discovery timeline, as one step of the slider
// or of Play: 1869 and 1900 in turn, twenty tiles dimmed and lit each time, with the legend,
// the count and the marker.
void BM_Colores_Agno(benchmark::State& state) {
    TMadre& madre = madreAbierta();
    auto& c = colores(madre);
    c.fijarModo(crisolan::ModoColor::Descubrimiento);
    int agno = 1869;
    for (auto _ : state) {
        state.PauseTiming();
        QCoreApplication::processEvents();
        agno = agno == 1869 ? 1900 : 1869;
        state.ResumeTiming();
        c.fijarAgno(agno);
    }
    QCoreApplication::processEvents();
    c.fijarModo(crisolan::ModoColor::Plata);
}
BENCHMARK(BM_Colores_Agno)->Unit(benchmark::kMicrosecond)->MinTime(0.2);

// A new window built with a colour choice remembered, against BM_Madre_Crear in silver.
void BM_Madre_Crear_EnColor(benchmark::State& state) {
    const char* const claves[] = {"type", "block", "finder", "state"};
    const char* clave = claves[state.range(0)];
    state.SetLabel(clave);
    crisolan::TAjustesUsuario().fijarModoColores(QString::fromLatin1(clave));
    for (auto _ : state) {
        auto madre = crearMadre();
        cerrarSinMedir(state, madre);
    }
    crisolan::TAjustesUsuario().fijarModoColores(QString());
}
BENCHMARK(BM_Madre_Crear_EnColor)->DenseRange(0, 3)->ArgName("modo")->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------------------------------
// The finder's chart under the mouse

crisolan::TGraficoBuscador& graficoAbierto() {
    return *madreAbierta().findChild<crisolan::TGraficoBuscador*>(QStringLiteral("Chart2"));
}

// Where the two elements a benchmark alternates between are drawn.
std::pair<QPoint, QPoint> dosPuntos(crisolan::TGraficoBuscador& grafico) {
    return {grafico.posicionDePunto(25).toPoint(), grafico.posicionDePunto(60).toPoint()};
}

void enviar(QWidget* destino, QEvent::Type tipo, const QPoint& donde, Qt::MouseButton boton) {
    QMouseEvent e(tipo, donde, destino->mapToGlobal(donde), boton,
                  tipo == QEvent::MouseMove ? Qt::NoButton : boton, Qt::NoModifier);
    QApplication::sendEvent(destino, &e);
}

// The mouse moving from one point to another: the nearest point found and its tooltip
// shown, each event.
void BM_GraficoSenalar(benchmark::State& state) {
    auto& grafico = graficoAbierto();
    const auto [a, b] = dosPuntos(grafico);
    bool cual = false;
    for (auto _ : state) {
        enviar(grafico.viewport(), QEvent::MouseMove, (cual = !cual) ? a : b, Qt::NoButton);
    }
    QCoreApplication::processEvents();
}
BENCHMARK(BM_GraficoSenalar)->Unit(benchmark::kMicrosecond)->MinTime(0.2);

// Only the search for the point under the mouse, over every plotted point.
void BM_GraficoPuntoEn(benchmark::State& state) {
    auto& grafico = graficoAbierto();
    const auto [a, b] = dosPuntos(grafico);
    bool cual = false;
    for (auto _ : state)
        benchmark::DoNotOptimize(grafico.puntoEn((cual = !cual) ? a : b));
}
BENCHMARK(BM_GraficoPuntoEn)->Unit(benchmark::kMicrosecond)->MinTime(0.2);

// A click on a point, as far as the chart's own work goes: the point found and the element
// asked for; showing the element is BM_MostrarElemento's.
void BM_GraficoPulsar(benchmark::State& state) {
    auto& grafico = graficoAbierto();
    const auto [a, b] = dosPuntos(grafico);
    // Measured without the window's handler, which shows the element.
    const QSignalBlocker bloqueo(&grafico);
    bool cual = false;
    for (auto _ : state) {
        const QPoint donde = (cual = !cual) ? a : b;
        enviar(grafico.viewport(), QEvent::MouseButtonPress, donde, Qt::LeftButton);
        enviar(grafico.viewport(), QEvent::MouseButtonRelease, donde, Qt::LeftButton);
    }
}
BENCHMARK(BM_GraficoPulsar)->Unit(benchmark::kMicrosecond)->MinTime(0.2);

// The whole click: the point found, the element shown and marked everywhere.
void BM_GraficoPulsarYMostrar(benchmark::State& state) {
    auto& grafico = graficoAbierto();
    const auto [a, b] = dosPuntos(grafico);
    bool cual = false;
    for (auto _ : state) {
        const QPoint donde = (cual = !cual) ? a : b;
        enviar(grafico.viewport(), QEvent::MouseButtonPress, donde, Qt::LeftButton);
        enviar(grafico.viewport(), QEvent::MouseButtonRelease, donde, Qt::LeftButton);
    }
    QCoreApplication::processEvents();
}
BENCHMARK(BM_GraficoPulsarYMostrar)->Unit(benchmark::kMicrosecond)->MinTime(0.2);

// A keystroke in the table's search field: the query read, the tiles it leaves out dimmed
// and the tiles drawn again. Each query is typed after the same one with its last character
// missing, so that every iteration changes what the tiles show (range(0) picks the query).
void BM_Busqueda_Tecla(benchmark::State& state) {
    static const char* const kConsultas[] = {"ne",
                                             "halogen",
                                             "p-block halogen",
                                             "liquid",
                                             "melting point < 30 \u00b0C",
                                             "electronegativity 2..3",
                                             "radioactive"};
    TMadre& madre = madreAbierta();
    auto* campo = madre.findChild<QLineEdit*>(QStringLiteral("Busqueda"));
    QWidget* fichas = madre.findChild<QWidget*>(QStringLiteral("Fichas"));
    const QString entera = QString::fromUtf8(kConsultas[state.range(0)]);
    const QString antes = entera.chopped(1);
    bool completa = false;
    for (auto _ : state) {
        completa = !completa;
        campo->setText(completa ? entera : antes);
        fichas->repaint();
    }
    campo->clear();
    QCoreApplication::processEvents();
}
BENCHMARK(BM_Busqueda_Tecla)->DenseRange(0, 6)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    avisosAnteriores = qInstallMessageHandler(filtrarAvisos);
    // The colour choices the benchmarks make are kept in a folder of their own, never in the
    // user's settings.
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
    abierta.reset();
    benchmark::Shutdown();
    return 0;
}
