// SPDX-License-Identifier: GPL-3.0-or-later
// The table as a poster: the PDF as a reader sees it (one landscape page of the size chosen,
// its text extractable), printing through a stand-in for the print dialog, and a target that
// is no regular file refused with the one error box.
#include "FixtureMadre.h"

#include "data/Idioma.h"
#include "ui/base/Exportar.h"
#include "ui/base/IdiomaVentana.h"
#include "ui/tabla/Cartel.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <sys/stat.h>

using namespace crisolan;
using fixtures::ConMadre;

namespace {

// What a poppler tool prints for a PDF; fails the test where the tool cannot run.
QString poppler(const char* herramienta, const QStringList& argumentos) {
    QProcess p;
    p.start(QString::fromLatin1(herramienta), argumentos);
    // The order of the conditions matters: exit status and code mean something only once
    // waitForFinished has returned true, which it does not when the program cannot start or runs
    // longer than 20 seconds.
    if (!p.waitForFinished(20000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << herramienta << " failed (is poppler-utils installed?): "
                      << p.readAllStandardError().toStdString();
        // ADD_FAILURE marks the test as failed but does not stop it, so the caller goes on with an
        // empty string and may report further failures of its own.
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The -layout option keeps words that stand side by side on the page on one line, which the test
// of the long table relies on; the final dash sends the text to standard output.
QString texto(const QString& pdf) {
    return poppler("pdftotext", {"-layout", pdf, "-"});
}

QString info(const QString& pdf) {
    return poppler("pdfinfo", {pdf});
}

// Replaces the file chooser, so that an export runs without a dialog: a test fills in respuesta
// and, for a given paper, filtro, then triggers the action. Each test makes the window itself with
// crearSinErrores, after language and data file are set where it needs them.
class Cartel : public ConMadre {
protected:
    void SetUp() override {
        ConMadre::SetUp();
        ASSERT_TRUE(carpeta.isValid());
        // The members are read when the chooser is called, not now, so each test can change them
        // between two exports. The function keeps this, which is why TearDown must take it out
        // before the fixture goes.
        fijarSelectorArchivo(
            [this](QWidget*, const QString&, const QString&, const QString& filtros, QString* f) {
                ofrecidos = filtros;
                // With filtro empty the caller's own preselected filter stands, and with it the
                // default paper.
                if (f && !filtro.isEmpty())
                    *f = filtro;
                return respuesta;
            });
    }
    void TearDown() override {
        fijarSelectorArchivo({});
        fijarDialogoImpresion({});
        ConMadre::TearDown();
    }
    void ordenar(const char* nombre) { control<QAction>(nombre)->trigger(); }

    QTemporaryDir carpeta;
    QString respuesta, filtro, ofrecidos;
};

} // namespace

TEST_F(Cartel, ThePdfIsOneLandscapePageOfTheSizeChosenWithTextAndLegend) {
    crearSinErrores();
    ordenar("ColoresTipo");
    const struct {
        const char* filtro;
        const char* tamano; // as pdfinfo writes it
    } casos[] = {
        {"PDF, A4 landscape (*.pdf)", "(A4)"},
        {"PDF, A3 landscape (*.pdf)", "(A3)"},
        {"PDF, Letter landscape (*.pdf)", "(letter)"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.filtro);
        // The text serves twice. Split at spaces, its second piece is the paper, so PDF, A4
        // landscape (*.pdf) also yields the file name A4.
        filtro = QString::fromLatin1(c.filtro);
        // Typed without its suffix: the file still ends in ".pdf".
        respuesta = carpeta.filePath(QString::fromLatin1(c.filtro).section(' ', 1, 1));
        ordenar("ExportTablePDF1");
        EXPECT_TRUE(errores.isEmpty()) << errores.join('\n').toStdString();
        EXPECT_TRUE(ofrecidos.contains(filtro));
        const QString archivo = respuesta + ".pdf";
        ASSERT_TRUE(QFileInfo(archivo).isFile());
        const QString datos = info(archivo);
        // The line break after the 1 keeps 10 or 12 pages from matching.
        EXPECT_TRUE(datos.contains(QRegularExpression("Pages:\\s+1\\n"))) << datos.toStdString();
        // Captures width, height and the paper's name. A landscape A4 page reads about 842 x 595
        // pts (A4), so the first number must be the larger.
        const auto pagina =
            QRegularExpression("Page size:\\s+([0-9.]+) x ([0-9.]+) pts (\\S+)").match(datos);
        ASSERT_TRUE(pagina.hasMatch()) << datos.toStdString();
        EXPECT_GT(pagina.captured(1).toDouble(), pagina.captured(2).toDouble()) << "landscape";
        EXPECT_EQ(pagina.captured(3), QString::fromLatin1(c.tamano));
        EXPECT_TRUE(datos.contains("Periodic table of the elements")) << datos.toStdString();
        const QString t = texto(archivo);
        // The tiles, the title, the legend's entries and the sources are text, not a picture.
        for (const char* buscado : {"Fe", "Og", "Periodic table of the elements", "Element type",
                                    "Noble gas", "Halogen", "Blue Obelisk"})
            EXPECT_TRUE(t.contains(QString::fromLatin1(buscado))) << buscado;
    }
}

TEST_F(Cartel, TheTemperatureIsNamedWhereTheColoursUseOneAndAScaleIsDrawn) {
    crearSinErrores();
    filtro.clear(); // the default paper
    respuesta = carpeta.filePath("plata.pdf");
    ordenar("ExportTablePDF1");
    const QString plata = texto(respuesta);
    EXPECT_TRUE(plata.contains("Fe"));
    EXPECT_FALSE(plata.contains("298.15")) << "no temperature without a colouring that uses one";
    ordenar("ColoresEstado");
    respuesta = carpeta.filePath("estado.pdf");
    ordenar("ExportTablePDF1");
    EXPECT_TRUE(errores.isEmpty()) << errores.join('\n').toStdString();
    const QString estado = texto(respuesta);
    EXPECT_TRUE(estado.contains("298.15 K (25 \u00b0C)")) << estado.toStdString();
    EXPECT_TRUE(estado.contains("Solid")) << estado.toStdString();
    // A property's colours: its scale, with no temperature.
    ordenar("ColoresPropiedad");
    respuesta = carpeta.filePath("propiedad.pdf");
    ordenar("ExportTablePDF1");
    const QString propiedad = texto(respuesta);
    EXPECT_TRUE(propiedad.contains(QRegularExpression("(linear|logarithmic) scale")))
        << propiedad.toStdString();
    EXPECT_FALSE(propiedad.contains("298.15")) << propiedad.toStdString();
}

TEST_F(Cartel, PrintingGoesThroughTheDialogAndACancelPrintsNothing) {
    crearSinErrores();
    const QString archivo = carpeta.filePath("impreso.pdf");
    int preguntas = 0;
    // Starts as portrait so that the landscape found at the end can only have come from the
    // printer handed to the dialog.
    QPageLayout::Orientation orientacion = QPageLayout::Portrait;
    bool acepta = false;
    // Captures by reference: acepta is turned from false to true between the two orders, so the
    // same function first cancels and then accepts. The orientation is read before the dialog's
    // own settings go in, and the A3 set here must survive into the file.
    fijarDialogoImpresion([&](QPrinter& impresora, QWidget* padre) {
        ++preguntas;
        EXPECT_EQ(padre, madre.get());
        orientacion = impresora.pageLayout().orientation();
        impresora.setOutputFormat(QPrinter::PdfFormat);
        impresora.setOutputFileName(archivo);
        impresora.setPageSize(QPageSize(QPageSize::A3));
        return acepta;
    });
    EXPECT_EQ(control<QAction>("PrintTable1")->shortcut(), QKeySequence("Ctrl+P"));
    ordenar("PrintTable1");
    EXPECT_EQ(preguntas, 1);
    EXPECT_FALSE(QFileInfo::exists(archivo)) << "a cancel prints nothing";
    acepta = true;
    ordenar("PrintTable1");
    EXPECT_EQ(preguntas, 2);
    EXPECT_EQ(orientacion, QPageLayout::Landscape);
    EXPECT_TRUE(errores.isEmpty()) << errores.join('\n').toStdString();
    ASSERT_TRUE(QFileInfo(archivo).isFile());
    EXPECT_TRUE(info(archivo).contains("(A3)"));
    const QString t = texto(archivo);
    EXPECT_TRUE(t.contains("Fe"));
    EXPECT_TRUE(t.contains("Periodic table of the elements"));
}

// Exported, or printed to a file from the print dialog: opening the FIFO would have held the
// window until something read it.
TEST_F(Cartel, AFifoAsTheTargetIsRefusedWithOneBoxAndLeftAlone) {
    crearSinErrores();
    respuesta = carpeta.filePath("tubo.pdf");
    ASSERT_EQ(::mkfifo(QFile::encodeName(respuesta).constData(), 0666), 0);
    fijarDialogoImpresion([this](QPrinter& impresora, QWidget*) {
        impresora.setOutputFormat(QPrinter::PdfFormat);
        impresora.setOutputFileName(respuesta);
        return true;
    });
    for (const char* orden : {"ExportTablePDF1", "PrintTable1"}) {
        SCOPED_TRACE(orden);
        // Cleared for each order, so that the count of one box holds for export and printing
        // separately.
        errores.clear();
        ordenar(orden);
        ASSERT_EQ(errores.size(), 1);
        EXPECT_TRUE(errores[0].contains(respuesta)) << errores[0].toStdString();
        EXPECT_TRUE(errores[0].contains("FIFO, not a regular file")) << errores[0].toStdString();
        // lstat looks at the name without opening the FIFO or following a link, so it shows that
        // the FIFO itself is still there and no regular file has taken its place.
        struct stat datos {};
        ASSERT_EQ(::lstat(QFile::encodeName(respuesta).constData(), &datos), 0);
        EXPECT_TRUE(S_ISFIFO(datos.st_mode));
    }
}

// Over the real data, in Spanish: the title, the legend and the date in the window's language.
TEST_F(Cartel, ThePosterSpeaksTheWindowsLanguage) {
    // The destructor puts the language back however the test ends, an ASSERT that returns early
    // included, so the tests after it do not run in Spanish.
    struct Vuelta {
        ~Vuelta() { hablar(kIdiomaOriginal); }
    } vuelta;
    hablar("es");
    TMadre::fijarArchivoDatos(CRISOLAN_DAT_PATH);
    crearSinErrores();
    ordenar("ColoresTipo");
    filtro = QStringLiteral("PDF, A3 apaisado (*.pdf)");
    respuesta = carpeta.filePath("tabla.pdf");
    ordenar("ExportTablePDF1");
    EXPECT_TRUE(errores.isEmpty()) << errores.join('\n').toStdString();
    EXPECT_TRUE(info(respuesta).contains("(A3)"));
    const QString t = texto(respuesta);
    // The date changes from day to day, so only the start of its line and the de before a year in
    // the 2000s are looked for.
    for (const char* buscado : {"Tabla peri\u00f3dica de los elementos", "Tipo de elemento",
                                "Gas noble", "Hecho con Crisolan el", " de 20"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(buscado))) << buscado << "\n" << t.toStdString();
    EXPECT_FALSE(t.contains("Periodic table")) << t.toStdString();
}

TEST_F(Cartel, ThePosterOfTheLongTableHasTheRareEarthsInline) {
    crearSinErrores();
    ordenar("ColoresTipo");
    filtro = QStringLiteral("PDF, A4 landscape (*.pdf)");
    respuesta = carpeta.filePath("clasica.pdf");
    ordenar("ExportTablePDF1");
    ordenar("TableLong1");
    respuesta = carpeta.filePath("larga.pdf");
    ordenar("ExportTablePDF1");
    EXPECT_TRUE(errores.isEmpty()) << errores.join('\n').toStdString();
    // Laid out as text, a row of tiles is a line: the sixth and seventh periods run through
    // the f-block in the long poster only.
    const QRegularExpression periodo6("Ba\\s+La\\s+Ce\\s+Pr[^\\n]*Yb\\s+Lu\\s+Hf");
    const QRegularExpression periodo7("Ra\\s+Ac\\s+Th\\s+Pa[^\\n]*No\\s+Lr\\s+Rf");
    const QString larga = texto(carpeta.filePath("larga.pdf"));
    EXPECT_TRUE(larga.contains(periodo6)) << larga.toStdString();
    EXPECT_TRUE(larga.contains(periodo7));
    EXPECT_TRUE(larga.contains("Noble gas"));
    const QString clasica = texto(carpeta.filePath("clasica.pdf"));
    EXPECT_FALSE(clasica.contains(periodo6));
    // (lanthanum there with its star)
    EXPECT_TRUE(clasica.contains(QRegularExpression("Ba\\s+La\\S*\\s+Hf")));
}
