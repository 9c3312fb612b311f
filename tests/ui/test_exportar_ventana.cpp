// SPDX-License-Identifier: GPL-3.0-or-later
// The ranking exported, the chart and the table saved, the element on show copied; and every
// failed or cancelled save leaving the disk as it was, with one error box.
#include "DiscoLleno.h"
#include "FixtureMadre.h"
#include "SinPrivilegios.h"

#include "controls/Panel.h"
#include "data/Conversiones.h"
#include "ui/base/Colores.h"
#include "ui/base/Exportar.h"
#include "ui/tabla/LeyendaColores.h"
#include "ui/tabla/PanelTabla.h"
#include "ui/tabla/TablaFichas.h"

#include <QAction>
#include <QApplication>
#include <QChartView>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>
#include <QTransform>
#include <QValueAxis>
#include <QXmlStreamReader>
#include <unistd.h>

using namespace crisolan;
using fixtures::ConMadre;

class Exportar : public ConMadre {
protected:
    void SetUp() override {
        ConMadre::SetUp();
        fijarSelectorArchivo([this](QWidget*, const QString&, const QString& propuesto,
                                    const QString&, QString* filtro) {
            ++preguntas;
            propuestos << propuesto;
            if (filtro)
                *filtro = filtroElegido;
            return respuesta;
        });
    }
    void TearDown() override {
        fijarSelectorArchivo({});
        fijarSeparadorDecimal('.');
        ConMadre::TearDown();
    }
    void ordenar(const char* nombre) { control<QAction>(nombre)->trigger(); }
    static QByteArray leer(const QString& archivo) {
        QFile f(archivo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QString respuesta;
    QString filtroElegido = "PNG image (*.png)";
    int preguntas = 0;
    QStringList propuestos;
};

TEST_F(Exportar, TheMainMenuAndTheToolBarOfferTheFourCommandsBeforeExit) {
    crear();
    const auto acciones = control<QMenu>("Main1")->actions();
    QStringList nombres;
    for (QAction* a : acciones)
        if (!a->isSeparator())
            nombres << a->objectName();
    // Other entries may come before them; Exit stays last.
    const QStringList nuestros{"ExportRanking1", "SaveChartAs1", "SaveTableAs1", "Copy1", "Exit1"};
    ASSERT_GE(nombres.size(), nuestros.size());
    EXPECT_EQ(nombres.mid(nombres.size() - nuestros.size()), nuestros);
    EXPECT_EQ(control<QAction>("Copy1")->shortcut(), QKeySequence(QKeySequence::Copy));
    for (const char* boton :
         {"ExportRanking1Boton", "SaveChartAs1Boton", "SaveTableAs1Boton", "Copy1Boton"}) {
        auto* b = control<QToolButton>(boton);
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->isVisible()) << boton;
        EXPECT_FALSE(b->icon().isNull()) << boton;
    }
}

TEST_F(Exportar, TheRankingFileHoldsTheListedRowsWithPointNumbersUnderADecimalComma) {
    fijarSeparadorDecimal(',');
    crear();
    elegirEnBuscador("Atomic volume");
    respuesta = QDir::current().filePath("volumen.csv");
    ordenar("ExportRanking1");
    ASSERT_EQ(propuestos.size(), 1);
    EXPECT_TRUE(propuestos[0].endsWith("/Atomic volume.csv")) << propuestos[0].toStdString();
    const QStringList lineas = QString::fromUtf8(leer(respuesta)).split("\r\n");
    auto* lista = control<QListWidget>("ListaEnOrden");
    ASSERT_EQ(lineas.size(), lista->count() + 2) << "header, rows, and the empty text after";
    EXPECT_EQ(lineas[0], "Rank,Atomic number,Symbol,Name,Value,Unit,Value as shown");
    EXPECT_EQ(lineas[1], QString::fromUtf8("1,1,H,Hydrogen,1.75,cm\u00b3/mol,\"1,75\""));
    for (int i = 0; i < lista->count(); ++i)
        EXPECT_TRUE(lineas[i + 1].endsWith("\"" + lista->item(i)->text() + "\"")) << i;
    EXPECT_TRUE(errores.isEmpty());
}

// A home of the test's own for as long as it lives.
class CasaDePrueba {
public:
    explicit CasaDePrueba(const QString& carpeta) : antes_(qgetenv("HOME")) {
        QDir().mkpath(carpeta);
        qputenv("HOME", QDir(carpeta).absolutePath().toLocal8Bit());
    }
    ~CasaDePrueba() { qputenv("HOME", antes_); }
    CasaDePrueba(const CasaDePrueba&) = delete;
    CasaDePrueba& operator=(const CasaDePrueba&) = delete;

private:
    QByteArray antes_;
};

// Every save dialog starts in the user's Documents folder (home without one), then in the
// folder last saved in, also after the program has been closed and started again; never in
// the folder the program runs in.
TEST_F(Exportar, SaveDialogsStartInDocumentsThenWhereTheLastFileWent) {
    const QString casa = QDir::current().absoluteFilePath("casa");
    const CasaDePrueba prueba(casa);
    crear();
    respuesta.clear();
    ordenar("SaveTableAs1");
    EXPECT_EQ(propuestos.takeLast(), casa + "/Periodic table.png") << "no Documents folder";

    ASSERT_TRUE(QDir().mkpath(casa + "/Documents"));
    ordenar("SaveTableAs1");
    EXPECT_EQ(propuestos.takeLast(), casa + "/Documents/Periodic table.png");
    EXPECT_TRUE(errores.isEmpty()) << "a cancel is no failure";

    ASSERT_TRUE(QDir().mkpath("graficos"));
    respuesta = QDir::current().absoluteFilePath("graficos/tabla.png");
    ordenar("SaveTableAs1");
    ASSERT_TRUE(QFile::exists(respuesta));
    respuesta.clear();
    elegirEnBuscador("Density");
    ordenar("ExportRanking1");
    EXPECT_EQ(propuestos.takeLast(), QDir::current().absoluteFilePath("graficos/Density.csv"));

    // Remembered by the settings file: a new window starts where the old one left off.
    madre.reset();
    crear();
    ordenar("SaveChartAs1");
    EXPECT_TRUE(propuestos.takeLast().startsWith(QDir::current().absoluteFilePath("graficos/")));
    // A folder that has gone since gives way to Documents.
    ASSERT_TRUE(QDir("graficos").removeRecursively());
    ordenar("SaveTableAs1");
    EXPECT_EQ(propuestos.takeLast(), casa + "/Documents/Periodic table.png");
}

TEST_F(Exportar, ACancelledOrFailedSaveLeavesNoFileAndAFailureOneBoxWithTheReason) {
    crear();
    respuesta.clear(); // cancelled
    ordenar("SaveChartAs1");
    EXPECT_EQ(preguntas, 1);
    EXPECT_TRUE(QDir::current().entryList(QDir::Files).filter(".png").isEmpty());
    EXPECT_TRUE(errores.isEmpty());

    const QStringList antes = QDir::current().entryList(QDir::Files | QDir::Hidden, QDir::Name);
    QFile archivo("ocupado");
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    archivo.write("keep");
    archivo.close();
    struct Caso {
        QString nombre;
        const char* razon;
    };
    const Caso casos[] = {{"no-such-folder/ranking.csv", "No such file or directory"},
                          {"ocupado/ranking.csv", "Not a directory"}};
    for (const Caso& c : casos) {
        errores.clear();
        respuesta = c.nombre;
        ordenar("ExportRanking1");
        ASSERT_EQ(errores.size(), 1) << c.nombre.toStdString();
        EXPECT_TRUE(errores[0].contains(c.nombre)) << errores[0].toStdString();
        EXPECT_TRUE(errores[0].contains(c.razon, Qt::CaseInsensitive)) << errores[0].toStdString();
        EXPECT_FALSE(QFile::exists(c.nombre));
    }
    EXPECT_EQ(leer("ocupado"), "keep");
    QStringList esperados = antes + QStringList{"ocupado"};
    esperados.sort();
    EXPECT_EQ(QDir::current().entryList(QDir::Files | QDir::Hidden, QDir::Name), esperados)
        << "no temporary file left";
}

TEST_F(Exportar, AReadOnlyFolderKeepsItsOldFileUnchanged) {
    crear();
    QDir().mkdir("solo-lectura");
    QFile viejo("solo-lectura/tabla.png");
    ASSERT_TRUE(viejo.open(QIODevice::WriteOnly));
    viejo.write("old");
    viejo.close();
    QFile::setPermissions("solo-lectura", QFile::ReadOwner | QFile::ExeOwner);
    respuesta = "solo-lectura/tabla.png";
    {
        const SinPrivilegios sinPrivilegios;
        ASSERT_TRUE(sinPrivilegios.listo());
        ordenar("SaveTableAs1");
    }
    QFile::setPermissions("solo-lectura", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_EQ(errores.size(), 1);
    EXPECT_TRUE(errores[0].contains("Permission denied", Qt::CaseInsensitive));
    EXPECT_EQ(leer("solo-lectura/tabla.png"), "old");
}

// On a full disk every command fails with the system's reason, and a file of the same name
// keeps its old bytes; small files, which fit in one buffer, were once reported as saved.
TEST_F(Exportar, AFullDiskKeepsTheOldFileAndSaysWhy) {
    const fixtures::DiscoLleno disco;
    if (!disco.listo())
        GTEST_SKIP() << "mounting a small file system needs root";
    const QByteArray viejo(111, 'o');
    const QStringList nombres{"ranking.csv", "grafico.png", "grafico.svg", "tabla.png"};
    for (const QString& nombre : nombres) {
        QFile f(disco.ruta(nombre));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(viejo);
    }
    disco.llenar();
    crear();
    const std::pair<const char*, QString> casos[] = {{"ExportRanking1", nombres[0]},
                                                     {"SaveChartAs1", nombres[1]},
                                                     {"SaveChartAs1", nombres[2]},
                                                     {"SaveTableAs1", nombres[3]}};
    for (const auto& [orden, nombre] : casos) {
        errores.clear();
        respuesta = disco.ruta(nombre);
        ordenar(orden);
        ASSERT_EQ(errores.size(), 1) << nombre.toStdString();
        EXPECT_TRUE(errores[0].contains("No space left on device")) << errores[0].toStdString();
        EXPECT_EQ(leer(disco.ruta(nombre)), viejo) << nombre.toStdString();
    }
    QStringList esperados = nombres;
    esperados << ".relleno";
    esperados.sort();
    EXPECT_EQ(QDir(disco.ruta(".")).entryList(QDir::Files | QDir::Hidden, QDir::Name), esperados)
        << "no temporary file left";

    // The writer itself, for sizes below, at and above the size of one buffer.
    for (const qsizetype largo : {qsizetype(1), qsizetype(16384), qsizetype(100000)}) {
        QString error;
        EXPECT_FALSE(escribirArchivo(disco.ruta(nombres[0]), QByteArray(largo, 'n'), error))
            << largo;
        EXPECT_TRUE(error.contains("No space left on device")) << error.toStdString();
        EXPECT_EQ(leer(disco.ruta(nombres[0])), viejo) << largo;
    }
}

TEST_F(Exportar, ChartAndTableAreSavedAsPngAtTwiceTheSizeOrAsSvg) {
    crear();
    elegirEnBuscador("Melting point");
    respuesta = "grafico"; // no suffix: the chosen filter gives it
    ordenar("SaveChartAs1");
    const QImage grafico("grafico.png");
    ASSERT_FALSE(grafico.isNull());
    const QWidget* vista = control<QWidget>("Chart2");
    EXPECT_EQ(grafico.size(), vista->size() * 2 * vista->devicePixelRatioF());

    pulsar("e26");
    // The click gave the marker the keyboard, whose ring would cover the corner looked at.
    control<QWidget>("Combolistar")->setFocus();
    respuesta = "tabla.png";
    ordenar("SaveTableAs1");
    const QImage tabla("tabla.png");
    auto* panel = control<TPanelTabla>("PanelTablaPeriodica");
    const QRect zona = panel->zonaImagen();
    ASSERT_EQ(tabla.size(), zona.size() * 2 * panel->devicePixelRatioF());
    // The tile of the element on show as the window colours it at that moment.
    auto* ficha = control<TFicha>("e26");
    const QPoint esquina = (ficha->pos() - zona.topLeft() + QPoint(5, 5)) * 2;
    EXPECT_EQ(tabla.pixelColor(esquina), ficha->Color());

    // A suffix that is no picture format's: the filter's is added, and no PNG goes by a JPEG name.
    respuesta = "plan.jpg";
    ordenar("SaveTableAs1");
    EXPECT_FALSE(QImage("plan.jpg.png").isNull());
    EXPECT_FALSE(QFile::exists("plan.jpg"));

    respuesta = "tabla.svg";
    filtroElegido = "SVG image (*.svg)";
    ordenar("SaveTableAs1");
    const QByteArray svg = leer("tabla.svg");
    EXPECT_TRUE(svg.startsWith("<?xml")) << svg.left(80).toStdString();
    EXPECT_TRUE(svg.contains("<svg"));
    EXPECT_TRUE(errores.isEmpty());
}

TEST_F(Exportar, TheLongTableIsSavedWholeWithEachTileInItsPlace) {
    crear();
    control<QAction>("ColoresTipo")->trigger();
    control<QAction>("TableLong1")->trigger();
    control<QWidget>("Combolistar")->setFocus();
    respuesta = "larga.png";
    ordenar("SaveTableAs1");
    const QImage larga("larga.png");
    auto* panel = control<TPanelTabla>("PanelTablaPeriodica");
    const QRect zona = panel->zonaImagen();
    ASSERT_EQ(larga.size(), zona.size() * 2 * panel->devicePixelRatioF());
    // Wider than the classic panel by the f-block, less the caption bar's edge at most.
    EXPECT_GE(zona.width(), TPanelTabla::kLugar.width() + 14 * 24 - 8);
    // The f-block's first and last tiles, and helium at the far end, as the window colours
    // them.
    for (int n : {57, 71, 89, 2}) {
        auto* ficha = control<TFicha>(QStringLiteral("e%1").arg(n));
        const QPoint esquina = (ficha->pos() - zona.topLeft() + QPoint(5, 5)) * 2;
        EXPECT_EQ(larga.pixelColor(esquina), ficha->Color()) << n;
    }
    EXPECT_TRUE(errores.isEmpty());
}

TEST_F(Exportar, TheSavedTableHoldsTheTableAndItsWholeLegendOnly) {
    crear();
    control<QAction>("ColoresTipo")->trigger();
    auto* panel = control<TPanelTabla>("PanelTablaPeriodica");
    // The marker on iron, with the keyboard: its focus frame would show.
    pulsar("e26");
    panel->marcador()->setFocus();
    ASSERT_TRUE(panel->marcador()->hasFocus());
    respuesta = "tabla.png";
    ordenar("SaveTableAs1");
    QImage tabla("tabla.png");
    ASSERT_FALSE(tabla.isNull());
    tabla.setDevicePixelRatio(1);
    const QRect zona = panel->zonaImagen();
    // Under the caption bar: the table's own grey where the bar was.
    EXPECT_EQ(zona.top(), panel->rectBarra().bottom() + 1);
    const QColor gris = tabla.pixelColor(2, 2);
    EXPECT_NE(gris, colores::kTitulo);
    // Where the selectors and the marker stand in the window, the picture shows the panel's
    // grey and the tile under the marker, as drawn for all the others.
    const auto enImagen = [&](const QWidget* w) {
        const QPoint en = w->mapTo(panel, QPoint()) - zona.topLeft();
        return QRect(en * 2, w->size() * 2);
    };
    const QRect simbolo = enImagen(control<QWidget>("PSimboloPrincipal"));
    EXPECT_EQ(tabla.pixelColor(simbolo.center()), gris);
    EXPECT_EQ(tabla.pixelColor(simbolo.topLeft() + QPoint(4, 4)), gris);
    auto* fichas = control<TTablaFichas>("Fichas");
    const QImage sinMarcador = fichas->grab().toImage();
    const QRect ficha = fichas->rectFicha(26);
    const QPoint dentro = fichas->mapTo(panel, ficha.topLeft()) - zona.topLeft();
    for (const QPoint d : {QPoint(0, 0), QPoint(ficha.width() - 1, 0), QPoint(1, 1)})
        EXPECT_EQ(tabla.pixelColor((dentro + d) * 2), sinMarcador.pixelColor(ficha.topLeft() + d))
            << d.x() << "," << d.y();
    // Every entry of the legend, its colour sample as the window draws it.
    for (const char* nombre : {"LeyendaColores", "LeyendaColoresArriba"}) {
        auto* leyenda = control<TLeyendaColores>(nombre);
        const QImage dibujo =
            panel->grab(QRect(leyenda->mapTo(panel, QPoint()), leyenda->size())).toImage();
        const QRect donde = enImagen(leyenda);
        ASSERT_TRUE(tabla.rect().contains(donde)) << nombre;
        int entradas = 0;
        for (; !leyenda->lugarEntrada(entradas).isNull(); ++entradas) {
            const QRect fila = leyenda->lugarEntrada(entradas);
            const QPoint muestra(fila.left() + 3, fila.center().y());
            EXPECT_EQ(tabla.pixelColor(donde.topLeft() + muestra * 2), dibujo.pixelColor(muestra))
                << nombre << " " << entradas;
        }
        EXPECT_GT(entradas, 0) << nombre;
    }
}

TEST_F(Exportar, TheChartTellsTheUnitOfItsValuesInTheWindowAndInEverySavedPicture) {
    crear();
    auto* vista = control<QChartView>("Chart2");
    const auto ejeY = [vista] { return vista->chart()->axes(Qt::Vertical).front(); };
    // The texts an SVG picture draws, one per text element.
    const auto textosSvg = [](const QByteArray& svg) {
        QStringList textos;
        QXmlStreamReader xml(svg);
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement &&
                xml.name() == QLatin1String("text"))
                textos << xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        return textos;
    };
    filtroElegido = "SVG image (*.svg)";
    const struct {
        const char* item;
        const char* unidad; // UTF-8
    } casos[] = {{"Density", "g/cm³"},
                 {"Melting point", "°C"},
                 {"Modulus of elasticity", "10³ MPa"},
                 {"Atomic number", ""}};
    for (const auto& c : casos) {
        elegirEnBuscador(c.item);
        // The chart lays its title out from the event loop, which runs before any command.
        QApplication::processEvents();
        const QString unidad = QString::fromUtf8(c.unidad);
        EXPECT_EQ(ejeY()->titleText(), unidad) << c.item;
        EXPECT_EQ(ejeY()->isTitleVisible(), !unidad.isEmpty()) << c.item;
        respuesta = QStringLiteral("grafico %1.svg").arg(c.item);
        ordenar("SaveChartAs1");
        const QStringList textos = textosSvg(leer(respuesta));
        EXPECT_TRUE(textos.contains(vista->chart()->title()))
            << c.item << ": " << textos.join('|').toStdString();
        if (!unidad.isEmpty()) {
            EXPECT_TRUE(textos.contains(unidad))
                << c.item << ": " << textos.join('|').toStdString();
        }
    }
    EXPECT_TRUE(errores.isEmpty());
}

namespace {

// Each text element of an SVG picture with where it starts, the groups' transforms applied.
std::vector<std::pair<QString, QPointF>> textosConLugar(const QByteArray& svg) {
    std::vector<std::pair<QString, QPointF>> textos;
    std::vector<QTransform> grupos{QTransform()};
    const QRegularExpression matriz(QStringLiteral("matrix\\(([^)]*)\\)"));
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("g")) {
            grupos.pop_back();
        } else if (token == QXmlStreamReader::StartElement && xml.name() == QLatin1String("g")) {
            QTransform t;
            const auto m = matriz.match(xml.attributes().value("transform").toString());
            if (m.hasMatch()) {
                const QStringList v = m.captured(1).split(',');
                if (v.size() == 6)
                    t = QTransform(v[0].toDouble(), v[1].toDouble(), v[2].toDouble(),
                                   v[3].toDouble(), v[4].toDouble(), v[5].toDouble());
            }
            grupos.push_back(t * grupos.back());
        } else if (token == QXmlStreamReader::StartElement && xml.name() == QLatin1String("text")) {
            const QPointF lugar(xml.attributes().value("x").toDouble(),
                                xml.attributes().value("y").toDouble());
            const QString texto = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            textos.emplace_back(texto, grupos.back().map(lugar));
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return textos;
}

} // namespace

TEST_F(Exportar, EachGroupLabelOfTheSvgTableIsATextOfItsOwnOverItsColumn) {
    crear();
    respuesta = "tabla.svg";
    filtroElegido = "SVG image (*.svg)";
    ordenar("SaveTableAs1");
    const auto textos = textosConLugar(leer("tabla.svg"));
    // The label, and an element of the fourth period in its column (VIII: the middle one).
    const std::pair<const char*, int> grupos[] = {
        {"IIIB", 21}, {"IVB", 22}, {"VB", 23},   {"VIB", 24},  {"VIIB", 25},
        {"VIII", 27}, {"IB", 29},  {"IIB", 30},  {"IIIA", 31}, {"IVA", 32},
        {"VA", 33},   {"VIA", 34}, {"VIIA", 35},
    };
    const QFontMetricsF fm(control<QWidget>("cas3")->font());
    double anterior = 0;
    for (const auto& [grupo, n] : grupos) {
        const auto t = std::find_if(textos.begin(), textos.end(),
                                    [&](const auto& x) { return x.first == grupo; });
        ASSERT_NE(t, textos.end()) << grupo << " is no text of its own";
        const TFicha* ficha = control<TFicha>(QStringLiteral("e%1").arg(n));
        const double centro = ficha->x() + ficha->width() / 2.0;
        const double medio = t->second.x() + fm.horizontalAdvance(grupo) / 2;
        EXPECT_NEAR(medio, centro, 2.0) << grupo;
        EXPECT_GT(t->second.x(), anterior) << grupo;
        anterior = t->second.x();
    }
}

TEST_F(Exportar, CopyPutsTheElementOnShowAsTabbedLinesAndAnHtmlTable) {
    crear();
    pulsar("e26");
    madre->setFocus();
    QTest::keyClick(madre.get(), Qt::Key_C, Qt::ControlModifier);
    const QMimeData* datos = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(datos, nullptr);
    EXPECT_TRUE(datos->text().startsWith("Atomic number\t26\nName\tIron\nSymbol\tFe\n"))
        << datos->text().toStdString();
    EXPECT_TRUE(datos->text().contains("Atomic volume\t26.75 cm\u00b3/mol\n"));
    EXPECT_TRUE(datos->html().contains("<caption>26 - Iron - Fe</caption>"));
    EXPECT_TRUE(datos->html().contains("<th align=\"left\">Name</th><td>Iron</td>"));
}
