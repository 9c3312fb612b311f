// SPDX-License-Identifier: GPL-3.0-or-later
// The Isotopes page and the chart of nuclides as a user meets them: the page's rows, order,
// sorting and copy; the chart's click, zoom, pan, hint and picture export; and both saying
// so when the nuclide file is damaged.
#include "ui/herramientas/VCartaNuclidos.h"
#include "ui/propiedades/PaginaIsotopos.h"

#include "data/Conversiones.h"
#include "data/Isotopos.h"
#include "ui/base/Exportar.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <fstream>
#include <utility>

#include <sys/stat.h>

#include <gtest/gtest.h>

using namespace crisolan;

namespace {

// Every test reads the shipped file, or its own, and leaves the shipped one set.
class ConIsotopos : public ::testing::Test {
protected:
    void SetUp() override { fijarArchivoIsotopos(CRISOLAN_ISOTOPOS_PATH); }
    void TearDown() override { fijarArchivoIsotopos(CRISOLAN_ISOTOPOS_PATH); }
};

QString celda(const QTableView* vista, int fila, int columna) {
    return vista->model()->index(fila, columna).data().toString();
}

// The width of a text in a cell's font (natural nuclides' rows are bold).
int anchoEnCelda(const QTableView* vista, int fila, int columna, const QString& texto) {
    const QVariant fuente = vista->model()->index(fila, columna).data(Qt::FontRole);
    const QFont f = fuente.isValid() ? fuente.value<QFont>().resolve(vista->font()) : vista->font();
    return QFontMetrics(f).horizontalAdvance(texto);
}

// No text of a column wider than the column; for the decay modes, no single mode.
void cifrasEnteras(const QTableView* vista) {
    const QHeaderView* cabecera = vista->horizontalHeader();
    for (int f = 0; f < vista->model()->rowCount(); ++f)
        for (int c = 0; c < TModeloIsotopos::kColumnas; ++c) {
            const QStringList partes = c == TModeloIsotopos::CModos
                                           ? celda(vista, f, c).split(QStringLiteral("; "))
                                           : QStringList{celda(vista, f, c)};
            for (const QString& p : partes)
                EXPECT_LT(anchoEnCelda(vista, f, c, p), cabecera->sectionSize(c))
                    << "row " << f << ": " << p.toStdString();
        }
}

} // namespace

using PaginaIsotopos = ConIsotopos;
using CartaNuclidosUi = ConIsotopos;

TEST_F(PaginaIsotopos, NaturalNuclidesFirstAndMarkedThenSortable) {
    TPaginaIsotopos pagina;
    pagina.resize(700, 400);
    pagina.mostrarElemento(26);
    const QTableView* vista = pagina.vista();
    ASSERT_EQ(vista->model()->rowCount(), 32);
    EXPECT_EQ(celda(vista, 0, TModeloIsotopos::CNuclido), QStringLiteral("Fe-54 \u25CF"));
    EXPECT_EQ(celda(vista, 1, TModeloIsotopos::CNuclido), QStringLiteral("Fe-56 \u25CF"));
    EXPECT_EQ(celda(vista, 1, TModeloIsotopos::CAbundancia), QStringLiteral("91.754"));
    EXPECT_EQ(celda(vista, 1, TModeloIsotopos::CVidaMedia), QStringLiteral("stable"));
    EXPECT_EQ(celda(vista, 4, TModeloIsotopos::CNuclido), QStringLiteral("Fe-45"));
    EXPECT_TRUE(vista->model()->index(0, 0).data(Qt::FontRole).value<QFont>().bold());

    // By half-life, longest first: the stable ones, then Fe-60 (2.62 My).
    const_cast<QTableView*>(vista)->sortByColumn(TModeloIsotopos::CVidaMedia, Qt::DescendingOrder);
    EXPECT_EQ(celda(vista, 4, TModeloIsotopos::CNuclido), QStringLiteral("Fe-60"));
    EXPECT_EQ(celda(vista, 4, TModeloIsotopos::CVidaMedia), QStringLiteral("2.62 My"));
    EXPECT_EQ(celda(vista, 4, TModeloIsotopos::CModos),
              QStringLiteral("\u03B2\u2212\u00A0100\u00A0%"));
    // By mass number, numerically.
    const_cast<QTableView*>(vista)->sortByColumn(TModeloIsotopos::CMasico, Qt::AscendingOrder);
    EXPECT_EQ(celda(vista, 0, TModeloIsotopos::CMasico), QStringLiteral("45"));
    EXPECT_EQ(celda(vista, 31, TModeloIsotopos::CMasico), QStringLiteral("76"));

    pagina.seleccionarNuclido(27, 60);
    EXPECT_EQ(pagina.elemento(), 27);
    const QModelIndexList elegidas = vista->selectionModel()->selectedRows();
    ASSERT_EQ(elegidas.size(), 1);
    EXPECT_EQ(elegidas.front().data().toString(), QStringLiteral("Co-60"));

    const QString texto = pagina.textoTabulado();
    EXPECT_TRUE(texto.startsWith(QStringLiteral("Nuclide\tA\tAtomic mass (u)\t")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Co-59, natural\t59\t")));
    QTest::mouseClick(pagina.findChild<QPushButton*>(), Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text(), texto);
}

TEST_F(PaginaIsotopos, ColumnsHoldTheirWholeFiguresAndANewElementStartsAtTheTopLeft) {
    fijarSeparadorDecimal(',');
    TPaginaIsotopos pagina;
    pagina.resize(900, 400);
    pagina.show();
    pagina.mostrarElemento(26);
    QApplication::processEvents();
    QTableView* vista = pagina.vista();
    // Every figure whole, and on a page wide enough no sideways scrolling.
    EXPECT_EQ(celda(vista, 0, TModeloIsotopos::CMasa), QStringLiteral("53,939608189"));
    cifrasEnteras(vista);
    EXPECT_EQ(vista->horizontalScrollBar()->maximum(), 0);
    EXPECT_LE(vista->horizontalHeader()->length(), vista->viewport()->width());
    // Estimates are marked and said so.
    const int fe45 = 4;
    ASSERT_EQ(celda(vista, fe45, TModeloIsotopos::CNuclido), QStringLiteral("Fe-45"));
    EXPECT_EQ(celda(vista, fe45, TModeloIsotopos::CMasa), QStringLiteral("45,015467#"));
    EXPECT_EQ(celda(vista, fe45, TModeloIsotopos::CEspin), QStringLiteral("3/2+#"));
    EXPECT_FALSE(vista->model()
                     ->index(fe45, TModeloIsotopos::CMasa)
                     .data(Qt::ToolTipRole)
                     .toString()
                     .isEmpty());

    // On a narrow page the table scrolls; another element starts at its first row and column.
    pagina.resize(320, 300);
    QApplication::processEvents();
    pagina.mostrarElemento(26);
    ASSERT_GT(vista->horizontalScrollBar()->maximum(), 0);
    cifrasEnteras(vista);
    // A zoom's larger font widens the figures after they were laid out: the columns follow.
    QFont grande = vista->font();
    grande.setPointSizeF(grande.pointSizeF() * 1.5);
    vista->setFont(grande);
    cifrasEnteras(vista);
    vista->horizontalScrollBar()->setValue(vista->horizontalScrollBar()->maximum());
    vista->verticalScrollBar()->setValue(vista->verticalScrollBar()->maximum());
    pagina.mostrarElemento(27);
    EXPECT_EQ(vista->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(vista->verticalScrollBar()->value(), 0);
    fijarSeparadorDecimal('.');
}

TEST_F(PaginaIsotopos, ExportedCsvFollowsTheOrderCopyTakes) {
    QString guardado;
    fijarSelectorArchivo([](QWidget*, const QString&, const QString&, const QString&, QString*) {
        return QStringLiteral("hierro.csv");
    });
    TPaginaIsotopos pagina;
    pagina.mostrarElemento(26);
    pagina.vista()->sortByColumn(TModeloIsotopos::CVidaMedia, Qt::DescendingOrder);
    QPushButton* exportar = nullptr;
    for (QPushButton* b : pagina.findChildren<QPushButton*>())
        if (b->text().contains(QStringLiteral("CSV")))
            exportar = b;
    ASSERT_NE(exportar, nullptr);
    QTest::mouseClick(exportar, Qt::LeftButton);
    fijarSelectorArchivo({});
    QFile archivo(QStringLiteral("hierro.csv"));
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    QStringList csv;
    for (const QByteArray& linea : archivo.readAll().split('\n'))
        if (!linea.trimmed().isEmpty())
            csv << QString::fromUtf8(linea).section(QLatin1Char(','), 0, 0);
    QStringList copia;
    for (const QString& linea : pagina.textoTabulado().split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        copia << linea.section(QLatin1Char('\t'), 0, 0).section(QLatin1Char(','), 0, 0);
    ASSERT_EQ(csv.size(), copia.size());
    // The header lines differ only in wording; the nuclides come in one order.
    EXPECT_EQ(csv.mid(1), copia.mid(1));
    EXPECT_EQ(csv.value(5), QStringLiteral("Fe-60")); // after the four stable ones
}

TEST_F(PaginaIsotopos, ADamagedFileLeavesThePageSayingSo) {
    {
        std::ofstream f("roto.dat");
        f << "1\t1\t1.0078\t1e-11\t99.9855\tstable\t\t1/2\t+\n1\tX\n";
    }
    fijarArchivoIsotopos("roto.dat");
    TPaginaIsotopos pagina;
    pagina.mostrarElemento(1);
    EXPECT_EQ(pagina.vista()->model()->rowCount(), 0);
    EXPECT_TRUE(pagina.findChild<QLabel*>()->text().contains(
        QStringLiteral("could not be read: roto.dat, line 2: 2 fields where 9 are expected")));
    TVentanaCarta ventana;
    EXPECT_TRUE(ventana.carta()->sinDatos());
}

// A FIFO in the file's place would have held the page for ever, and a half-life far out of
// range printed memory: each is one plain line on the page.
TEST_F(PaginaIsotopos, WhatIsNoNuclideFileIsRefusedAtOnceAndShownAsWritten) {
    ASSERT_EQ(::mkfifo("tuberia.dat", 0600), 0);
    {
        std::ofstream f("vida.dat");
        f << "1\t1\t1.0078\t1e-11\t99.9855\t1e100\t\t1/2\t+\n";
    }
    const std::pair<const char*, const char*> casos[] = {
        {"tuberia.dat", "could not be read: tuberia.dat: Not a regular file"},
        {"vida.dat", "could not be read: vida.dat, line 1: half-life 1e100 s is outside"},
        {"no-such.dat", "could not be read: no-such.dat: File not found"},
    };
    for (const auto& [archivo, texto] : casos) {
        fijarArchivoIsotopos(archivo);
        TPaginaIsotopos pagina;
        pagina.mostrarElemento(1);
        const QLabel* titulo = pagina.findChild<QLabel*>();
        EXPECT_TRUE(titulo->text().contains(QString::fromUtf8(texto)))
            << titulo->text().toStdString();
        EXPECT_EQ(titulo->textFormat(), Qt::PlainText);
    }
}

TEST_F(CartaNuclidosUi, AClickNamesTheElementAndTheWheelZoomsAboutThePointer) {
    TVentanaCarta ventana;
    ventana.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    TCartaNuclidos* carta = ventana.carta();
    QSignalSpy elementos(&ventana, &TVentanaCarta::elementoElegido);
    QSignalSpy nuclidos(&ventana, &TVentanaCarta::nuclidoElegido);
    const RectanguloCarta c = celdaCarta(carta->vista(), 33, 27);
    const QPoint co60(static_cast<int>(c.x + c.ancho / 2), static_cast<int>(c.y + c.alto / 2));
    ASSERT_NE(carta->nuclidoEn(co60), nullptr);
    QTest::mouseClick(carta, Qt::LeftButton, {}, co60);
    ASSERT_EQ(elementos.size(), 1);
    EXPECT_EQ(elementos.front().front().toInt(), 27);
    EXPECT_EQ(nuclidos.front().at(1).toInt(), 60);
    EXPECT_TRUE(carta->pistaEn(co60).startsWith(
        QStringLiteral("Co-60 (Z 27, N 33): half-life 5.27 y; decays by \u03B2\u2212")));
    EXPECT_TRUE(
        carta->pistaEn(co60).endsWith(QStringLiteral("; atomic mass 59.933815536 u; spin 5+")))
        << carta->pistaEn(co60).toStdString();
    // An extrapolated mass and a spin from systematics are said to be estimates.
    const RectanguloCarta c45 = celdaCarta(carta->vista(), 19, 26);
    const QPoint fe45(static_cast<int>(c45.x + c45.ancho / 2),
                      static_cast<int>(c45.y + c45.alto / 2));
    EXPECT_TRUE(carta->pistaEn(fe45).endsWith(
        QStringLiteral("; atomic mass 45.015467# u; spin 3/2+# (# estimate from systematics)")))
        << carta->pistaEn(fe45).toStdString();

    const double lado = carta->vista().lado;
    QWheelEvent rueda(co60, carta->mapToGlobal(co60), {}, QPoint(0, 240), Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(carta, &rueda);
    EXPECT_NEAR(carta->vista().lado, lado * 1.25 * 1.25, 1e-9);
    ASSERT_NE(carta->nuclidoEn(co60), nullptr); // still over the same cell
    EXPECT_EQ(carta->nuclidoEn(co60)->a, 60);

    // Arrow keys pan, Ctrl+0 shows it all again, Ctrl++ zooms.
    const double x0 = carta->vista().x0;
    QTest::keyClick(carta, Qt::Key_Left);
    EXPECT_GT(carta->vista().x0, x0);
    QTest::keyClick(carta, Qt::Key_0, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(carta->vista().lado, lado);
    QTest::keyClick(carta, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_NEAR(carta->vista().lado, lado * 1.25, 1e-9);

    // A drag pans and chooses nothing.
    const VistaCarta antes = carta->vista();
    QTest::mousePress(carta, Qt::LeftButton, {}, co60);
    QMouseEvent mover(QEvent::MouseMove, co60 + QPoint(30, 20), carta->mapToGlobal(co60),
                      Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(carta, &mover);
    QTest::mouseRelease(carta, Qt::LeftButton, {}, co60 + QPoint(30, 20));
    EXPECT_DOUBLE_EQ(carta->vista().x0, antes.x0 + 30);
    EXPECT_DOUBLE_EQ(carta->vista().y0, antes.y0 + 20);
    EXPECT_EQ(elementos.size(), 1);
}

TEST_F(CartaNuclidosUi, ColouringLegendHighlightAndPictures) {
    TVentanaCarta ventana;
    ventana.resize(900, 600);
    ventana.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    TCartaNuclidos* carta = ventana.carta();
    ventana.findChild<QComboBox*>()->setCurrentIndex(1);
    EXPECT_EQ(carta->coloreado(), ColoreadoCarta::Desintegracion);
    ventana.resaltarElemento(26);
    EXPECT_EQ(carta->elementoResaltado(), 26);

    // The cell's pixel has the nuclide's colour: Co-60 by decay mode is β− blue.
    carta->fijarVista(VistaCarta{12, 0, -700});
    const QImage imagen = carta->grab().toImage();
    const RectanguloCarta c = celdaCarta(carta->vista(), 33, 27);
    const QColor pixel = imagen.pixelColor(
        QPoint(static_cast<int>(c.x + 5), static_cast<int>(c.y + 5)) * imagen.devicePixelRatio());
    EXPECT_EQ(pixel, QColor(0, 114, 178));

    QString error;
    ASSERT_TRUE(ventana.guardarImagen(QStringLiteral("carta.svg"), error)) << error.toStdString();
    ASSERT_TRUE(ventana.guardarImagen(QStringLiteral("carta.png"), error)) << error.toStdString();
    QFile svg(QStringLiteral("carta.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(svg.readAll().contains("<svg"));
    EXPECT_FALSE(QImage(QStringLiteral("carta.png")).isNull());
}
