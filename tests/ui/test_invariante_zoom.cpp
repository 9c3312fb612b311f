// SPDX-License-Identifier: GPL-3.0-or-later
// What holds of the whole window at every zoom, on every page of the card, on a screen large
// enough for the window at 300 %: each named control that lies within its parent as designed
// still does, each list's and table's rows are as tall as their letters, and the finder's
// chart draws its marker, line and margins at the zoom like its letters.
#include "FixtureMadre.h"

#include "ui/zoom/ZoomVentana.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QGuiApplication>
#include <QLineSeries>
#include <QScatterSeries>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>

#include <cmath>
#include <map>
#include <string>

using namespace crisolan;
using fixtures::ConPaneles;

namespace {

// Qt's own inner parts and what scrolls inside a viewport are placed by Qt, not by design.
bool deDiseno(const QWidget* w) {
    const QString nombre = w->objectName();
    if (nombre.isEmpty() || nombre.startsWith(QLatin1String("qt_")) || w->isWindow())
        return false;
    const QWidget* padre = w->parentWidget();
    const auto* area =
        padre ? qobject_cast<const QAbstractScrollArea*>(padre->parentWidget()) : nullptr;
    return !(area && area->viewport() == padre);
}

std::string nombre(const QWidget* w) {
    return (w->objectName() + " in " + w->parentWidget()->objectName()).toStdString();
}

// The visible controls of `ventana` that reach out of their parent by more than `holgura`
// pixels (a rounding at half size), each with where it is.
std::map<std::string, std::string> fuera(const QWidget* ventana, int holgura) {
    std::map<std::string, std::string> r;
    for (const QWidget* w : ventana->findChildren<QWidget*>()) {
        if (!deDiseno(w) || !w->isVisibleTo(ventana))
            continue;
        const QRect dentro =
            w->parentWidget()->rect().adjusted(-holgura, -holgura, holgura, holgura);
        if (!dentro.contains(w->geometry()))
            r[nombre(w)] = "at (" + std::to_string(w->x()) + ", " + std::to_string(w->y()) + ") " +
                           std::to_string(w->width()) + " x " + std::to_string(w->height()) +
                           " in " + std::to_string(w->parentWidget()->width()) + " x " +
                           std::to_string(w->parentWidget()->height());
    }
    return r;
}

class InvarianteZoom : public ConPaneles, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ConPaneles::SetUp());
        for (QScreen* s : QGuiApplication::screens())
            if (s->name() == QLatin1String("UHD"))
                madre->setScreen(s);
        ASSERT_EQ(madre->screen()->name(), "UHD");
        madre->move(madre->screen()->availableGeometry().topLeft() + QPoint(20, 20));
        madre->show();
        fijar(GetParam());
    }
    void fijar(int porCiento) {
        zoomDe(madre.get())->fijarZoom(porCiento / 100.0);
        QApplication::processEvents();
    }
    // Runs `comprobar` with each of the card's pages on top, every other control shown.
    template <class F> void enCadaPagina(F comprobar) {
        auto* paginas = control<QTabWidget>("glPageControl1");
        for (int i = 0; i < paginas->count(); ++i) {
            paginas->setCurrentIndex(i);
            QApplication::processEvents();
            SCOPED_TRACE(paginas->tabText(i).toStdString());
            comprobar();
        }
    }
};

} // namespace

TEST_P(InvarianteZoom, EveryNamedControlWithinItsParentAsDesignedStaysWithinIt) {
    const int holgura = GetParam() < 100 ? 1 : 0;
    enCadaPagina([&] {
        fijar(100);
        const auto disenados = fuera(madre.get(), 0);
        fijar(GetParam());
        for (const auto& [control, donde] : fuera(madre.get(), holgura))
            EXPECT_TRUE(disenados.count(control))
                << GetParam() << " %: " << control << " " << donde;
    });
}

TEST_P(InvarianteZoom, EveryListsRowsAreAsTallAsTheirLetters) {
    enCadaPagina([this] {
        for (QAbstractItemView* v : madre->findChildren<QAbstractItemView*>()) {
            if (!v->isVisibleTo(madre.get()) || !v->model() || v->model()->rowCount() == 0)
                continue;
            const int alto = v->visualRect(v->model()->index(0, 0)).height();
            EXPECT_GE(alto, v->fontMetrics().height())
                << GetParam() << " %: " << v->objectName().toStdString() << " rows " << alto
                << " px, letters " << v->fontMetrics().height() << " px";
        }
    });
}

TEST_P(InvarianteZoom, TheFindersChartDrawsItsMarkerLineAndMarginsAtTheZoom) {
    const double zoom = GetParam() / 100.0;
    auto* vista = control<QChartView>("Chart2");
    ASSERT_NE(vista, nullptr);
    auto* marcador = vista->chart()->findChild<QScatterSeries*>("MarcadorGrafico");
    if (!marcador)
        for (QAbstractSeries* s : vista->chart()->series())
            if (s->objectName() == QLatin1String("MarcadorGrafico"))
                marcador = qobject_cast<QScatterSeries*>(s);
    ASSERT_NE(marcador, nullptr);
    zoomDe(madre.get())->fijarZoom(1.0);
    const qreal tamano = marcador->markerSize();
    const QMargins margenes = vista->chart()->margins();
    zoomDe(madre.get())->fijarZoom(zoom);
    // The chart follows its letters, whose sizes are whole pixels: 6 px at half of 11.
    const double letra = std::round(11 * zoom) / 11;
    EXPECT_NEAR(marcador->markerSize(), tamano * letra, 0.01);
    // The margins that hold the title and the axes' letters grow with them.
    EXPECT_EQ(vista->chart()->margins().top(), std::lround(margenes.top() * letra));
    EXPECT_EQ(vista->chart()->margins().left(), std::lround(margenes.left() * letra));
    for (QAbstractSeries* s : vista->chart()->series())
        if (auto* linea = qobject_cast<QLineSeries*>(s);
            linea && linea->pen().style() != Qt::NoPen) {
            zoomDe(madre.get())->fijarZoom(1.0);
            const qreal ancho = linea->pen().widthF();
            zoomDe(madre.get())->fijarZoom(zoom);
            EXPECT_NEAR(linea->pen().widthF(), ancho * letra, 0.01)
                << s->objectName().toStdString();
        }
}

INSTANTIATE_TEST_SUITE_P(Zooms, InvarianteZoom, testing::Values(50, 200, 300));
