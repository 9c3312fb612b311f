// SPDX-License-Identifier: GPL-3.0-or-later
// The window at any size: zoom steps scale every box and font from its designed size and come
// back to it exactly, a resized window takes a zoom that fits its panels, the window fits a
// small screen at start, and the presented table fills the screen and gives the window back.
#include "FixtureMadre.h"
#include "VigiaModal.h"

#include "aplicacion/Zoom.h"
#include "controls/Panel.h"
#include "controls/PanelTitulo.h"
#include "data/Idioma.h"
#include "ui/base/Ajustes.h"
#include "ui/base/AjustesUsuario.h"
#include "ui/base/IdiomaVentana.h"
#include "ui/herramientas/VAcercaDe.h"
#include "ui/herramientas/VCartaNuclidos.h"
#include "ui/herramientas/VMasaMolar.h"
#include "ui/tabla/LeyendaColores.h"
#include "ui/zoom/Escalador.h"
#include "ui/zoom/ZoomVentana.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionSlider>
#include <QStyleOptionSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <map>
#include <string>

using namespace crisolan;
using fixtures::ConPaneles;

namespace {

// The panels and everything in them, which are laid out from their designed sizes (the tool
// strip takes the window's width), each with its place and font size.
struct Foto {
    QRect lugar;
    int pixeles;
    bool operator==(const Foto& otra) const {
        return lugar == otra.lugar && pixeles == otra.pixeles;
    }
};

std::map<QWidget*, Foto> fotografiar(const std::vector<QWidget*>& paneles) {
    std::map<QWidget*, Foto> fotos;
    for (QWidget* panel : paneles) {
        fotos[panel] = {panel->geometry(), panel->font().pixelSize()};
        for (QWidget* w : panel->findChildren<QWidget*>()) {
            // Ours have names; Qt's inner parts are laid out by Qt when they are next shown.
            const QString nombre = w->objectName();
            if (!nombre.isEmpty() && !nombre.startsWith("qt_") && !nombre.startsWith("Scroll"))
                fotos[w] = {w->geometry(), w->font().pixelSize()};
        }
    }
    return fotos;
}

} // namespace

class ZoomVentana : public ConPaneles {
protected:
    void SetUp() override {
        ConPaneles::SetUp();
        zoom = zoomDe(madre.get());
        ASSERT_NE(zoom, nullptr);
    }
    void TearDown() override {
        abrirAjustes()->remove("View");
        ConPaneles::TearDown();
    }
    TZoomVentana* zoom = nullptr;
};

TEST_F(ZoomVentana, At200PerCentBoxesAndFontsAreTwiceTheirDesignedSize) {
    madre->show();
    TFicha* hierro = ficha(26);
    auto* numero = control<TPanel>("PNumero");
    const QRect ficha100 = hierro->geometry();
    const QRect caja100 = numero->geometry();
    const int letra100 = QFontInfo(hierro->font()).pixelSize();
    const QRect tabla100 = tabla->geometry();
    // What of a tile is drawn in other than its face colour, inside its edges; from 150 % on,
    // below the atomic number in its top left corner.
    auto* fichas = control<TTablaFichas>("Fichas");
    const auto tintaDeFicha = [fichas](int n) {
        const QImage dibujo = fichas->grab().toImage();
        const QRect r = fichas->rectFicha(n);
        const int arriba = fichas->conDetalles() ? r.height() * 3 / 10 : 3;
        const QRect dentro = r.adjusted(3, arriba, -3, -3);
        const QColor cara = fichas->ficha(n)->Color();
        QRect tinta;
        for (int y = dentro.top(); y <= dentro.bottom(); ++y)
            for (int x = dentro.left(); x <= dentro.right(); ++x)
                if (dibujo.pixelColor(x, y) != cara)
                    tinta |= QRect(x, y, 1, 1);
        return tinta;
    };
    const QRect tinta100 = tintaDeFicha(26);
    ASSERT_FALSE(tinta100.isEmpty());

    zoom->fijarZoom(2.0);
    EXPECT_DOUBLE_EQ(zoom->zoom(), 2.0);
    for (const auto& [cien, doscientos] :
         {std::pair{ficha100, hierro->geometry()}, std::pair{caja100, numero->geometry()},
          std::pair{tabla100, tabla->geometry()}}) {
        EXPECT_NEAR(doscientos.x(), 2 * cien.x(), 1);
        EXPECT_NEAR(doscientos.y(), 2 * cien.y(), 1);
        EXPECT_NEAR(doscientos.width(), 2 * cien.width(), 1);
        EXPECT_NEAR(doscientos.height(), 2 * cien.height(), 1);
    }
    EXPECT_NEAR(QFontInfo(hierro->font()).pixelSize(), 2 * letra100, 1);
    EXPECT_NEAR(tabla->rectBarra().height(), 2 * TPanelTitulo::kAltoBarra, 1);
    // The tile is drawn where it now stands, its symbol in letters twice as large.
    const auto tinta200 = tintaDeFicha(26);
    EXPECT_NEAR(tinta200.width(), 2 * tinta100.width(), 2);
    EXPECT_NEAR(tinta200.height(), 2 * tinta100.height(), 2);
    const QPoint medio = fichas->rectFicha(26).center();
    EXPECT_NEAR(tinta200.center().x(), medio.x(), 2);
    EXPECT_NEAR(tinta200.center().y(), medio.y(), 2);
}

TEST_F(ZoomVentana, StepsGoOutAndInAndActualSizeGivesTheDesignedWindowBack) {
    madre->show();
    const auto antes = fotografiar({tabla, propiedades, buscador});
    const QSize tamano = madre->size();
    const QAction* acercar = zoom->accionAcercar();
    EXPECT_TRUE(acercar->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Plus)));
    EXPECT_TRUE(acercar->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Equal)));
    zoom->accionAlejar()->trigger();
    zoom->accionAlejar()->trigger();
    EXPECT_DOUBLE_EQ(zoom->zoom(), 0.75);
    zoom->accionAcercar()->trigger();
    EXPECT_DOUBLE_EQ(zoom->zoom(), 0.9);
    // The offscreen screen is too small for the designed window: Zoom in stops short of it.
    EXPECT_FALSE(zoom->accionAcercar()->isEnabled());
    for (int i = 0; i < 20; ++i)
        zoom->accionAlejar()->trigger();
    EXPECT_DOUBLE_EQ(zoom->zoom(), 0.5);
    EXPECT_FALSE(zoom->accionAlejar()->isEnabled());
    zoom->fijarZoom(1.75);
    zoom->accionTamanoReal()->trigger();
    EXPECT_DOUBLE_EQ(zoom->zoom(), 1.0);
    // The designed window, or as much of it as the (small) offscreen screen holds.
    EXPECT_EQ(madre->height(), tamano.height());
    EXPECT_LE(madre->width(), tamano.width());
    // Every widget there was at 100 % is back where it was, at its size (Qt's own may have
    // made more since, such as a list's scroll bars).
    const auto despues = fotografiar({tabla, propiedades, buscador});
    for (const auto& [w, foto] : antes) {
        ASSERT_EQ(despues.count(w), 1u);
        const Foto& ahora = despues.at(w);
        EXPECT_TRUE(ahora == foto)
            << w->objectName().toStdString() << " " << foto.lugar.x() << "," << foto.lugar.y()
            << " " << foto.pixeles << " / " << ahora.lugar.x() << "," << ahora.lugar.y() << " "
            << ahora.pixeles;
    }
}

TEST_F(ZoomVentana, CtrlWheelZoomsAndThePlainWheelDoesNot) {
    madre->show();
    QWidget* sobre = control<TTablaFichas>("Fichas");
    const QPointF en = control<TTablaFichas>("Fichas")->rectFicha(26).center();
    const auto rueda = [&](int delta, Qt::KeyboardModifiers teclas) {
        QWheelEvent evento(en, sobre->mapToGlobal(en), {}, {0, delta}, Qt::NoButton, teclas,
                           Qt::NoScrollPhase, false);
        QApplication::sendEvent(sobre, &evento);
    };
    // Below the designed size, which the small offscreen screen does not hold.
    zoom->fijarZoom(0.75);
    rueda(120, Qt::NoModifier);
    EXPECT_DOUBLE_EQ(zoom->zoom(), 0.75);
    rueda(120, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(zoom->zoom(), 0.9);
    rueda(-60, Qt::ControlModifier); // half a notch: not yet
    EXPECT_DOUBLE_EQ(zoom->zoom(), 0.9);
    rueda(-60, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(zoom->zoom(), 0.75);
}

namespace {

// The menu bar's height at a zoom, which grows with it.
int altoMenu(TZoomVentana* zoom, QMainWindow* ventana, double z) {
    const double antes = zoom->zoom();
    zoom->fijarZoom(z);
    const int alto = ventana->menuBar()->sizeHint().height();
    zoom->fijarZoom(antes);
    QApplication::processEvents();
    return alto;
}

} // namespace

TEST_F(ZoomVentana, AResizedWindowTakesTheZoomThatFitsItsPanels) {
    madre->show();
    QApplication::processEvents();
    madre->resize(QSize(1540, 916 + altoMenu(zoom, madre.get(), 2.0)));
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(zoom->zoom(), 2.0); // 770 x 458 of panels in 1540 x 916
    EXPECT_EQ(propiedades->geometry().right() + 1, 1540);
    EXPECT_EQ(tabla->geometry().topLeft(), QPoint(0, 64));
    EXPECT_EQ(madre->centralWidget()->height(), 916);
    // A pixel less, and the panels would be cut: a zoom just under.
    madre->resize(madre->size() - QSize(0, 1));
    QApplication::processEvents();
    EXPECT_LT(zoom->zoom(), 2.0);
    EXPECT_GT(zoom->zoom(), 1.99);
    EXPECT_LE(buscador->geometry().bottom() + 1, madre->centralWidget()->height());
}

TEST_F(ZoomVentana, AWindowResizedAndBackTakesItsZoomBack) {
    // As maximising and restoring it do: the size it comes back to is the one the zoom last
    // asked for, and still the user's.
    madre->show();
    QApplication::processEvents();
    const int menu = altoMenu(zoom, madre.get(), 2.0);
    const QSize tamano = madre->size();
    madre->resize(QSize(1540, 916 + menu));
    QApplication::processEvents();
    ASSERT_DOUBLE_EQ(zoom->zoom(), 2.0);
    madre->resize(tamano);
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(zoom->zoom(), 1.0);
    EXPECT_EQ(tabla->geometry(), fixtures::kLugarTabla);
}

TEST_F(ZoomVentana, AtEveryStepEachLabelsCaptionFitsTheLabel) {
    madre->show();
    control<QAction>("ColoresEstado")->trigger(); // the temperature strip's labels too
    for (const int paso : zoom::kPasos) {
        zoom->fijarZoom(paso / 100.0);
        QApplication::processEvents(); // the tool strip's layout
        for (const TEtiqueta* e : madre->findChildren<TEtiqueta*>()) {
            // A caption set out in columns is drawn a word at a time.
            if (!e->isVisibleTo(madre.get()) || e->Caption().isEmpty() || e->enColumnas())
                continue;
            EXPECT_LE(QFontMetrics(e->fuenteDibujo()).horizontalAdvance(e->Caption()), e->width())
                << paso << " % " << e->objectName().toStdString();
        }
    }
}

TEST_F(ZoomVentana, AtStartTheWindowFitsASmallScreenWhole) {
    // The offscreen screen is smaller than the designed window.
    const QRect util = madre->screen()->availableGeometry();
    ASSERT_LT(util.width(), 817);
    madre->show();
    zoom->ajustarAlArrancar();
    QApplication::processEvents();
    EXPECT_LT(zoom->zoom(), 1.0);
    EXPECT_TRUE(util.contains(madre->frameGeometry()))
        << madre->frameGeometry().width() << "x" << madre->frameGeometry().height();
    // Every panel is wholly within the client area.
    for (TPanelTitulo* p : {tabla, propiedades, buscador})
        EXPECT_TRUE(madre->centralWidget()->rect().contains(p->geometry()));
}

TEST_F(ZoomVentana, TheRememberedZoomIsUsedAtStart) {
    TAjustesUsuario().fijarZoom(0.75);
    madre->show();
    zoom->ajustarAlArrancar();
    EXPECT_DOUBLE_EQ(zoom->zoom(), 0.75);
    abrirAjustes()->setValue("View/Zoom", "nonsense");
    zoom->fijarZoom(1.0);
    zoom->ajustarAlArrancar(); // an unreadable zoom is 100 %, fitted to the screen
    EXPECT_LE(zoom->zoom(), 1.0);
}

TEST_F(ZoomVentana, TheZoomIsWrittenWhenTheWindowClosesNotAtEachStep) {
    madre->show();
    zoom->ajustarAlArrancar();
    zoom->fijarZoom(1.5);
    zoom->fijarZoom(2.0);
    EXPECT_FALSE(TAjustesUsuario().zoom());
    zoom->presentar();
    madre->close();
    // The window's own zoom, not the presentation's.
    EXPECT_EQ(TAjustesUsuario().zoom(), 2.0);
}

TEST_F(ZoomVentana, PresentingShowsTheTableAloneAndEscGivesTheWindowBack) {
    madre->show();
    QApplication::processEvents();
    const QRect ventana = madre->geometry();
    const QRect lugarTabla = tabla->geometry();
    const QRect lugarPropiedades = propiedades->geometry();
    zoom->accionPresentar()->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(zoom->presentando());
    EXPECT_TRUE(tabla->isVisible());
    EXPECT_FALSE(propiedades->isVisible());
    EXPECT_FALSE(buscador->isVisible());
    EXPECT_FALSE(madre->menuBar()->isVisible());
    EXPECT_TRUE(madre->windowState() & Qt::WindowFullScreen);
    // The table as large as the screen allows, wholly on it.
    const QSize pantalla = madre->screen()->geometry().size();
    EXPECT_TRUE(QRect(QPoint(), pantalla).contains(tabla->geometry()));
    EXPECT_GT(tabla->width(), lugarTabla.width());
    // A click chooses an element, and the arrow keys walk the table from it: the table has
    // the keyboard.
    pulsar("e26");
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(caption("PNumero"), "27");
    QTest::keyClick(madre.get(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(zoom->presentando());
    EXPECT_DOUBLE_EQ(zoom->zoom(), 1.0);
    EXPECT_TRUE(propiedades->isVisible());
    EXPECT_TRUE(buscador->isVisible());
    EXPECT_TRUE(madre->menuBar()->isVisible());
    EXPECT_EQ(tabla->geometry(), lugarTabla);
    EXPECT_EQ(propiedades->geometry(), lugarPropiedades);
    EXPECT_EQ(madre->geometry(), ventana);
    EXPECT_EQ(caption("PNumero"), "27");
}

TEST_F(ZoomVentana, TheColourLegendIsWholeAndClearOfTheTilesAtAnyZoom) {
    // The steps, and the zooms a maximised window takes at 1280 x 1024 and 1920 x 1080.
    std::vector<double> zooms{1.55, 1.58, 2.28};
    for (const int paso : zoom::kPasos)
        zooms.push_back(paso / 100.0);
    madre->show();
    auto* fichas = control<TTablaFichas>("Fichas");
    for (const char* modo : {"ColoresTipo", "ColoresPropiedad"}) {
        control<QAction>(modo)->trigger();
        for (const double z : zooms) {
            zoom->fijarZoom(z);
            QApplication::processEvents();
            for (const char* nombre : {"LeyendaColores", "LeyendaColoresArriba"}) {
                SCOPED_TRACE(std::string(modo) + " " + nombre + " at " + std::to_string(z));
                auto* leyenda = control<TLeyendaColores>(nombre);
                ASSERT_TRUE(leyenda->isVisible());
                for (int i = 0; !leyenda->lugarEntrada(i).isNull(); ++i) {
                    const QRect fila = leyenda->lugarEntrada(i);
                    EXPECT_TRUE(leyenda->rect().contains(fila)) << i;
                    EXPECT_LE(QFontInfo(leyenda->letraEntradas()).pixelSize(), fila.height());
                }
                const QRect donde(leyenda->mapTo(tabla, QPoint()), leyenda->size());
                for (int n = 1; n <= fixtures::kUltimo; ++n) {
                    const QRect ficha(fichas->mapTo(tabla, fichas->rectFicha(n).topLeft()),
                                      fichas->rectFicha(n).size());
                    EXPECT_FALSE(donde.intersects(ficha)) << n;
                }
            }
        }
    }
}

namespace {

// The visible items laid out in `fila`: each within it and none over another.
void comprobarFila(const QWidget* fila) {
    SCOPED_TRACE(fila->objectName().toStdString());
    QList<const QWidget*> items;
    for (const QWidget* w : fila->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisibleTo(fila))
            items << w;
    ASSERT_FALSE(items.isEmpty());
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QRect a = items[i]->geometry();
        EXPECT_TRUE(fila->rect().contains(a)) << items[i]->objectName().toStdString();
        for (qsizetype j = i + 1; j < items.size(); ++j)
            EXPECT_FALSE(a.intersects(items[j]->geometry()))
                << items[i]->objectName().toStdString() << " and "
                << items[j]->objectName().toStdString();
    }
}

// Every text in the strip has the width its font needs.
void comprobarTextos(const QWidget* barra) {
    for (const TEtiqueta* e : barra->findChildren<TEtiqueta*>()) {
        if (e->isVisibleTo(barra)) {
            EXPECT_LE(QFontMetrics(e->font()).horizontalAdvance(e->Caption()), e->width())
                << e->objectName().toStdString();
        }
    }
    for (const QWidget* w : barra->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(barra) ||
            !(qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractSpinBox*>(w)))
            continue;
        EXPECT_LE(w->sizeHint().width(), w->width()) << w->objectName().toStdString();
        EXPECT_LE(w->fontMetrics().height(), w->height()) << w->objectName().toStdString();
    }
}

} // namespace

TEST_F(ZoomVentana, TheToolStripsItemsSitSideBySideAtEveryZoomInEveryColourMode) {
    madre->show();
    auto* barra = control<QWidget>("JvSpeedBar3");
    for (const char* modo : {"ColoresPlata", "ColoresTipo", "ColoresBloque", "ColoresPropiedad",
                             "ColoresEstado", "ColoresDescubrimiento"}) {
        control<QAction>(modo)->trigger();
        for (const double z : {0.5, 1.0, 3.0}) {
            SCOPED_TRACE(std::string(modo) + " at " + std::to_string(z));
            zoom->fijarZoom(z);
            QApplication::processEvents();
            comprobarFila(barra);
            for (const char* grupo : {"PanelVisita", "PanelTemperatura", "PanelDescubrimiento"})
                if (auto* g = barra->findChild<QWidget*>(grupo); g && g->isVisibleTo(barra)) {
                    comprobarFila(g);
                }
            comprobarTextos(barra);
        }
    }
    // The year strip is there in the last mode, the link's lead-in short beside it.
    EXPECT_TRUE(control<QWidget>("PanelDescubrimiento")->isVisibleTo(barra));
    EXPECT_TRUE(control<QWidget>("LabelVisitaCorta")->isVisibleTo(barra));
    control<QAction>("ColoresPlata")->trigger();
    EXPECT_FALSE(control<QWidget>("PanelDescubrimiento")->isVisibleTo(barra));
    EXPECT_TRUE(control<QWidget>("LabelVisita")->isVisibleTo(barra));
}

// The properties panel's tab labels and the window's captions in every language spoken: the
// real texts and names, the window's own translation.
class PestanasEnIdioma : public fixtures::ConMadre,
                         public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        ConMadre::SetUp();
        hablar(GetParam());
        TMadre::fijarArchivoDatos(CRISOLAN_DAT_PATH);
        crearSinErrores();
    }
    void TearDown() override {
        abrirAjustes()->remove("View");
        ConMadre::TearDown();
        hablar(kIdiomaOriginal);
    }
};

INSTANTIATE_TEST_SUITE_P(Idiomas, PestanasEnIdioma, testing::ValuesIn(kIdiomasDisponibles),
                         [](const testing::TestParamInfo<const char*>& p) {
                             return std::string(p.param);
                         });

// Long words (German, Russian) at the smallest, the designed and the largest zoom: no caption
// of a label is cut, on any page of the properties, with the temperature strip shown.
TEST_P(PestanasEnIdioma, AtHalfWholeAndTripleZoomNoCaptionIsCut) {
    madre->show();
    madre->MostrarElemento(111); // one of the longest names in most languages
    control<QAction>("ColoresEstado")->trigger();
    auto* paginas = control<QTabWidget>("glPageControl1");
    ASSERT_NE(paginas, nullptr);
    TZoomVentana* zoom = zoomDe(madre.get());
    for (const double z : {0.5, 1.0, 3.0}) {
        zoom->fijarZoom(z);
        for (int pagina = 0; pagina < paginas->count(); ++pagina) {
            paginas->setCurrentIndex(pagina);
            QApplication::processEvents();
            for (const TEtiqueta* e : madre->findChildren<TEtiqueta*>()) {
                if (!e->isVisibleTo(madre.get()) || e->Caption().isEmpty() || e->enColumnas())
                    continue;
                EXPECT_LE(QFontMetrics(e->fuenteDibujo()).horizontalAdvance(e->Caption()),
                          e->width())
                    << z << " page " << pagina << " " << e->objectName().toStdString() << ": "
                    << e->Caption().toStdString();
            }
        }
    }
    zoom->fijarZoom(1.0);
}

TEST_P(PestanasEnIdioma, EveryTabLabelShowsWholeAtEveryZoomWithoutScrolling) {
    auto* paginas = control<QTabWidget>("glPageControl1");
    ASSERT_NE(paginas, nullptr);
    QTabBar* barra = paginas->tabBar();
    TZoomVentana* zoom = zoomDe(madre.get());
    for (const int paso : zoom::kPasos) {
        zoom->fijarZoom(paso / 100.0);
        QApplication::processEvents();
        SCOPED_TRACE(std::to_string(paso) + " %");
        // The first tab was scrolled out of sight once: every tab stays where it was laid.
        paginas->setCurrentIndex(paginas->count() - 1);
        QApplication::processEvents();
        const QRect bar = QRect(barra->mapTo(paginas, QPoint()), barra->size());
        EXPECT_TRUE(paginas->rect().contains(bar));
        for (int i = 0; i < barra->count(); ++i) {
            const QRect pestana = barra->tabRect(i);
            const QString texto = barra->tabText(i);
            EXPECT_TRUE(barra->rect().contains(pestana)) << texto.toStdString();
            // The style clips a label to its tab less the space it leaves around it.
            const int espacio =
                barra->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, barra);
            EXPECT_GE(pestana.width() - espacio, barra->fontMetrics().horizontalAdvance(texto))
                << texto.toStdString();
            if (i > 0) {
                EXPECT_LE(barra->tabRect(i - 1).right(), pestana.left()) << texto.toStdString();
            }
        }
        // No scroll arrows.
        for (const QWidget* flecha : barra->findChildren<QWidget*>())
            EXPECT_FALSE(flecha->isVisible()) << flecha->metaObject()->className();
    }
}

// The temperature slider's handle grows with the zoom, as its strip does.
TEST_F(ZoomVentana, TheSlidersHandleFollowsTheZoom) {
    madre->show();
    control<QAction>("ColoresEstado")->trigger();
    auto* deslizador = madre->findChild<QSlider*>();
    ASSERT_NE(deslizador, nullptr);
    const auto asa = [deslizador] {
        QStyleOptionSlider opcion;
        opcion.initFrom(deslizador);
        opcion.orientation = deslizador->orientation();
        opcion.minimum = deslizador->minimum();
        opcion.maximum = deslizador->maximum();
        opcion.sliderPosition = deslizador->value();
        opcion.tickPosition = deslizador->tickPosition();
        opcion.subControls = QStyle::SC_SliderHandle;
        return deslizador->style()
            ->subControlRect(QStyle::CC_Slider, &opcion, QStyle::SC_SliderHandle, deslizador)
            .size();
    };
    zoom->fijarZoom(1.0);
    QApplication::processEvents();
    const QSize antes = asa();
    zoom->fijarZoom(0.5);
    QApplication::processEvents();
    EXPECT_NEAR(asa().height(), antes.height() / 2.0, 2) << antes.height();
    EXPECT_NEAR(asa().width(), antes.width() / 2.0, 2) << antes.width();
    zoom->fijarZoom(1.0);
}

TEST_F(ZoomVentana, EachSelectorsArrowAndTextFollowTheZoom) {
    madre->show();
    control<QAction>("ColoresEstado")->trigger(); // the temperature field
    for (const double z : {0.5, 1.0, 2.0, 3.0}) {
        zoom->fijarZoom(z);
        QApplication::processEvents();
        for (const char* nombre :
             {"PSimboloPrincipal", "PNombrePrincipal", "PNumeroPrincipal", "ListaPesos"}) {
            SCOPED_TRACE(std::string(nombre) + " at " + std::to_string(z));
            auto* selector = control<QComboBox>(nombre);
            QStyleOptionComboBox opcion;
            opcion.initFrom(selector);
            opcion.editable = selector->isEditable();
            opcion.frame = selector->hasFrame();
            opcion.subControls = QStyle::SC_All;
            const QRect flecha = selector->style()->subControlRect(
                QStyle::CC_ComboBox, &opcion, QStyle::SC_ComboBoxArrow, selector);
            // The arrow's button grows with the letters, and leaves the text its room.
            EXPECT_GE(flecha.width(), 8 * z);
            EXPECT_LE(flecha.width(), selector->width() / 2);
            if (QLineEdit* texto = selector->lineEdit()) {
                EXPECT_GE(texto->width(), texto->fontMetrics().horizontalAdvance(texto->text()))
                    << texto->text().toStdString();
                EXPECT_LE(texto->geometry().right(), flecha.left());
            }
            // Its glyph is drawn on the button: dark pixels near the button's middle.
            const QImage dibujo = selector->grab().toImage();
            int oscuros = 0;
            const QRect medio = flecha.adjusted(flecha.width() / 4, flecha.height() / 4,
                                                -flecha.width() / 4, -flecha.height() / 4);
            for (int y = medio.top(); y <= medio.bottom(); ++y)
                for (int x = medio.left(); x <= medio.right(); ++x)
                    oscuros += qGray(dibujo.pixel(x, y)) < 100;
            EXPECT_GE(oscuros, 3 * z * z);
        }
        // The temperature field's arrows too.
        SCOPED_TRACE("Temperatura at " + std::to_string(z));
        auto* campo = control<QAbstractSpinBox>("Temperatura");
        QStyleOptionSpinBox opcion;
        opcion.initFrom(campo);
        opcion.subControls = QStyle::SC_All;
        opcion.frame = campo->hasFrame();
        const QRect arriba = campo->style()->subControlRect(QStyle::CC_SpinBox, &opcion,
                                                            QStyle::SC_SpinBoxUp, campo);
        EXPECT_GE(arriba.width(), std::min(12 * z, campo->width() / 3.0) - 1);
        EXPECT_LE(arriba.width(), campo->width() / 3 + 1);
    }
}

TEST_F(ZoomVentana, TheMenusIconsAndDropDownListsZoomWithTheWindow) {
    madre->show();
    const int menu100 = QFontInfo(madre->menuBar()->font()).pixelSize();
    auto* ver = control<QMenu>("View1");
    const int ver100 = QFontInfo(ver->font()).pixelSize();
    auto* lista = control<QComboBox>("Combolistar");
    const int lista100 = QFontInfo(lista->font()).pixelSize();
    zoom->fijarZoom(3.0);
    EXPECT_NEAR(QFontInfo(madre->menuBar()->font()).pixelSize(), 3 * menu100, 1);
    EXPECT_NEAR(QFontInfo(ver->font()).pixelSize(), 3 * ver100, 1);
    EXPECT_NEAR(QFontInfo(lista->view()->font()).pixelSize(), 3 * lista100, 1);
    // The pictures are drawn as large as their buttons ask, not left at their own size.
    for (const char* nombre : {"JvSpeedItem1", "bacercade", "bmasamolar", "alante", "palante"}) {
        auto* boton = control<QToolButton>(nombre);
        const QSize pedido = boton->iconSize();
        EXPECT_EQ(boton->icon().pixmap(pedido).size(), pedido) << nombre;
        EXPECT_GE(pedido.width(), 3 * 12) << nombre;
    }
    zoom->fijarZoom(1.0);
    EXPECT_EQ(QFontInfo(madre->menuBar()->font()).pixelSize(), menu100);
    EXPECT_EQ(QFontInfo(ver->font()).pixelSize(), ver100);
}

TEST_F(ZoomVentana, AtHalfSizeTheAboutButtonStillShowsItsOwnPicture) {
    madre->show();
    // The About command's picture for menus is the program's, a size the button may ask for.
    for (const double z : {0.5, 0.9, 1.0, 2.0}) {
        zoom->fijarZoom(z);
        auto* boton = control<QToolButton>("bacercade");
        const QSize pedido = boton->iconSize();
        const auto comoImagen = [pedido](const QIcon& icono) {
            return icono.pixmap(pedido).toImage().scaled(pedido).convertToFormat(
                QImage::Format_ARGB32);
        };
        EXPECT_TRUE(comoImagen(boton->icon()) ==
                    comoImagen(iconoEscalable(QIcon(":/ui/resources/about.png"))))
            << z;
    }
}

TEST_F(ZoomVentana, TheProgramsOtherWindowsFollowTheZoom) {
    madre->show();
    menu("MolarMass1");
    menu("ChartOfNuclides1");
    auto* masa = madre->findChild<TMasaMolar*>();
    auto* carta = madre->findChild<TVentanaCarta*>();
    ASSERT_NE(masa, nullptr);
    ASSERT_NE(carta, nullptr);
    const int letraMasa = QFontInfo(masa->font()).pixelSize();
    const int letraCarta = QFontInfo(carta->font()).pixelSize();
    const QSize tamanoMasa = masa->size();
    // The chart's own painted scales too: their strip is as wide as their letters.
    const int escalaCarta = carta->carta()->zonaCeldas().left();
    zoom->fijarZoom(0.5);
    EXPECT_NEAR(QFontInfo(masa->font()).pixelSize(), letraMasa / 2.0, 1);
    EXPECT_NEAR(QFontInfo(carta->font()).pixelSize(), letraCarta / 2.0, 1);
    EXPECT_NEAR(carta->carta()->zonaCeldas().left(), escalaCarta / 2.0, 6);
    EXPECT_LT(masa->width(), tamanoMasa.width());
    zoom->fijarZoom(1.0);
    EXPECT_EQ(QFontInfo(masa->font()).pixelSize(), letraMasa);
    EXPECT_EQ(masa->size(), tamanoMasa);
    // Larger, the chart's legend asks for room for every entry whole: at the size it asks
    // for, nothing is drawn at its right edge.
    zoom->fijarZoom(2.5);
    QApplication::processEvents();
    auto* leyenda = carta->findChild<TLeyendaCarta*>();
    ASSERT_NE(leyenda, nullptr);
    const QImage dibujo = leyenda->grab(QRect(QPoint(), leyenda->sizeHint())).toImage();
    for (int y = 0; y < dibujo.height(); ++y)
        for (int x = dibujo.width() - 4; x < dibujo.width(); ++x)
            ASSERT_EQ(dibujo.pixelColor(x, y), QColor(Qt::white)) << x << ", " << y;
    zoom->fijarZoom(1.0);
    // Opened while zoomed, the About box is already at the zoom.
    zoom->fijarZoom(2.0);
    int letraAcerca = 0;
    {
        fixtures::VigiaModal vigia([&](QWidget* ventana) {
            if (qobject_cast<TAcercaDe*>(ventana))
                letraAcerca = QFontInfo(ventana->font()).pixelSize();
        });
        menu("AboutCrisolan1");
        EXPECT_EQ(vigia.vistas(), 1);
    }
    EXPECT_NEAR(letraAcerca, 2 * QFontInfo(madre->font()).pixelSize(), 2);
}
