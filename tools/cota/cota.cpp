// SPDX-License-Identifier: GPL-3.0-or-later
// The least any program takes that starts as Crisolan does: the bare window's start, then a
// splash window of the designed size with its JPEG picture, shown and painted before anything
// else, then a main window of the designed size holding one Qt Charts line chart, shown as the
// splash goes. No data file, no other control. Timed beside the bare window, its ratio is the
// floor under Crisolan's own: what is left of a goal above it is all the rest of the window has.
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QMainWindow>
#include <QPixmap>
#include <QValueAxis>
#include <cmath>
#include <memory>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QFile archivo(QStringLiteral(CRISOLAN_SPLASH));
    const QImage imagen =
        archivo.open(QIODevice::ReadOnly) ? QImage::fromData(archivo.readAll(), "JPG") : QImage();
    auto presentacion = std::make_unique<QWidget>(
        nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    presentacion->setWindowTitle(QStringLiteral("cota-presentacion"));
    presentacion->setFixedSize(396, 155);
    auto* dibujo = new QLabel(presentacion.get());
    dibujo->setGeometry(2, 2, 391, 148);
    dibujo->setPixmap(QPixmap::fromImage(imagen));
    presentacion->show();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    presentacion->repaint();

    QMainWindow ventana;
    ventana.setWindowTitle(QStringLiteral("cota"));
    auto* serie = new QLineSeries;
    for (int n = 1; n <= 118; ++n)
        serie->append(n, 20 + 15 * std::sin(n / 5.0));
    auto* grafico = new QChart;
    grafico->addSeries(serie);
    auto* x = new QValueAxis;
    auto* y = new QValueAxis;
    grafico->addAxis(x, Qt::AlignBottom);
    grafico->addAxis(y, Qt::AlignLeft);
    serie->attachAxis(x);
    serie->attachAxis(y);
    grafico->legend()->hide();
    grafico->setTitle(QStringLiteral("Atomic volume / Atomic number"));
    auto* cliente = new QWidget;
    auto* vista = new QChartView(grafico, cliente);
    vista->setGeometry(176, 340, 262, 130);
    ventana.setCentralWidget(cliente);
    ventana.resize(817, 635);
    presentacion->hide();
    presentacion.reset();
    ventana.show();
    return QApplication::exec();
}
