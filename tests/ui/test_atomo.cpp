// SPDX-License-Identifier: GPL-3.0-or-later
// The Atom page: its pictures follow the element on show and the zoom, tell screen readers
// what they show, and are copied and saved like the other pictures.
#include "FixtureMadre.h"

#include "chemistry/Capas.h"
#include "ui/base/Exportar.h"
#include "ui/propiedades/DibujoCapas.h"
#include "ui/propiedades/DibujoOrbitales.h"
#include "ui/propiedades/PaginaAtomo.h"
#include "ui/zoom/ZoomVentana.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QTabWidget>

using namespace crisolan;
using fixtures::ConMadre;

namespace {

// The smallest rectangle holding every pixel that is not the white ground, inside the
// picture's frame.
QRect dibujado(const QImage& imagen) {
    // Starts null, and uniting a null rectangle with another gives the other, so the first dark
    // pixel sets it. With no dark pixel it is returned null, and the callers read isValid() as
    // "something was drawn".
    QRect r;
    // A lightness of 200 or more counts as ground, so the palest fringes of smoothed lines do not
    // widen the result.
    for (int y = 2; y < imagen.height() - 2; ++y)
        for (int x = 2; x < imagen.width() - 2; ++x)
            if (imagen.pixelColor(x, y).lightness() < 200)
                r |= QRect(x, y, 1, 1);
    return r;
}

// Renders the widget as it stands, its focus mark included, which the copy test relies on.
QImage foto(QWidget* w) {
    return w->grab().toImage();
}

} // namespace

// Builds a window for each test and answers the file chooser from the members below, so that
// saving opens no dialog. A fatal failure in SetUp skips the test's body, while TearDown still
// runs.
class PaginaAtomo : public ConMadre {
protected:
    void SetUp() override {
        ConMadre::SetUp();
        crearSinErrores();
        madre->show();
        // Not made before the page is first shown.
        EXPECT_EQ(madre->findChild<TDibujoCapas*>(), nullptr);
        // Must come after the check above. No tab is switched here, yet the page and both pictures
        // have to be there once they are asked for.
        pagina = control<TPaginaAtomo>("TabAtomo");
        ASSERT_NE(pagina, nullptr);
        capas = pagina->capas();
        orbitales = pagina->orbitales();
        ASSERT_NE(capas, nullptr);
        ASSERT_NE(orbitales, nullptr);
        // Stands in for the file dialog: it notes the name proposed, picks the filter if the
        // caller takes one, and returns the path set by the test.
        fijarSelectorArchivo([this](QWidget*, const QString&, const QString& propuesto,
                                    const QString&, QString* filtro) {
            propuestos << propuesto;
            if (filtro)
                *filtro = filtroElegido;
            return respuesta;
        });
    }
    void TearDown() override {
        // The chooser holds this fixture's address, so it is taken out before the fixture goes.
        fijarSelectorArchivo({});
        ConMadre::TearDown();
    }
    // Brings the page to the front, then runs the pending events so that its layout has settled
    // before a picture is taken.
    void verPagina() {
        auto* paginas = control<QTabWidget>("glPageControl1");
        paginas->setCurrentWidget(control<QWidget>("TabAtomo"));
        QCoreApplication::processEvents();
    }

    // These three belong to the window and dangle after madre.reset(). Tests that make a second
    // window look its widgets up again by name.
    TPaginaAtomo* pagina = nullptr;
    TDibujoCapas* capas = nullptr;
    TDibujoOrbitales* orbitales = nullptr;
    // An empty answer, the initial one, is a cancel.
    QString respuesta, filtroElegido = "PNG image (*.png)";
    QStringList propuestos;
};

TEST_F(PaginaAtomo, ThePicturesFollowTheElementOnShowAndSayWhatTheyShow) {
    auto* paginas = control<QTabWidget>("glPageControl1");
    // After the pages that were there before it, which keep their places.
    EXPECT_EQ(paginas->indexOf(control<QWidget>("TabAtomo")), 6);
    EXPECT_EQ(paginas->tabText(6), "Atom");
    EXPECT_EQ(paginas->indexOf(control<QWidget>("TabSheet9")), 2);
    auto* entero = control<QCheckBox>("NucleoEntero");
    madre->MostrarDatos(26);
    // Electrons by shell: the third holds 3s2 3p6 3d6, which is 14, and 4s2 makes the fourth.
    EXPECT_EQ(capas->accessibleDescription(), "Iron: 2, 8, 14, 2 electrons");
    // Six electrons in the five 3d orbitals make one pair and leave four unpaired.
    EXPECT_EQ(orbitales->accessibleDescription(),
              "[Ar] core; 4s: 2 electrons, 0 unpaired; 3d: 6 electrons, 4 unpaired");
    EXPECT_TRUE(entero->isEnabled());
    // The tick alone must redraw and describe anew, with no second MostrarDatos.
    entero->setChecked(true);
    EXPECT_TRUE(orbitales->accessibleDescription().startsWith(
        "1s: 2 electrons, 0 unpaired; 2s: 2 electrons, 0 unpaired; 2p: 6 electrons"));
    EXPECT_TRUE(orbitales->accessibleDescription().endsWith("3d: 6 electrons, 4 unpaired"));
    // The choice stays with the next element; hydrogen has no core to show or fold.
    madre->MostrarDatos(1);
    EXPECT_EQ(capas->accessibleDescription(), "Hydrogen: 1 electron");
    EXPECT_EQ(orbitales->accessibleDescription(), "1s: 1 electron, 1 unpaired");
    EXPECT_FALSE(entero->isEnabled());
    // Hydrogen disabled the box without clearing its tick, so lithium comes up unfolded.
    madre->MostrarDatos(3);
    EXPECT_EQ(capas->accessibleDescription(), "Lithium: 2, 1 electrons");
    EXPECT_TRUE(orbitales->accessibleDescription().startsWith("1s: 2 electrons"));
    entero->setChecked(false);
    EXPECT_EQ(orbitales->accessibleDescription(), "[He] core; 2s: 1 electron, 1 unpaired");
    EXPECT_TRUE(errores.isEmpty());
}

TEST_F(PaginaAtomo, AConfigurationThatCannotBeDrawnLeavesThePicturesEmpty) {
    fixtures::escribirDatos({{{26, 25}, "[Fe] 4s2"}});
    // The window from SetUp was made before these data were written, so a new one is needed to
    // show them.
    madre.reset();
    crearSinErrores();
    madre->show();
    madre->MostrarDatos(26);
    verPagina();
    auto* c = control<TDibujoCapas>("DibujoCapas");
    EXPECT_EQ(c->accessibleDescription(), "Iron: no electron configuration");
    // A null rectangle means that nothing dark was drawn within the frame.
    EXPECT_FALSE(dibujado(foto(c)).isValid());
    EXPECT_TRUE(errores.isEmpty());
}

TEST_F(PaginaAtomo, ThePicturesAreDrawnToTheZoomedSize) {
    madre->MostrarDatos(26);
    verPagina();
    const QImage capas1 = foto(capas);
    const QImage orbitales1 = foto(orbitales);
    const QRect anillos1 = dibujado(capas1), cajas1 = dibujado(orbitales1);
    ASSERT_TRUE(anillos1.isValid());
    ASSERT_TRUE(cajas1.isValid());
    zoomDe(madre.get())->fijarZoom(2.0);
    QCoreApplication::processEvents();
    EXPECT_EQ(capas->size(), 2 * capas1.size());
    const QRect anillos2 = dibujado(foto(capas)), cajas2 = dibujado(foto(orbitales));
    for (const auto& [antes, ahora] : {std::pair{anillos1, anillos2}, std::pair{cajas1, cajas2}}) {
        // The drawing itself must grow, not just its widget. Six pixels allow for rounding of
        // lines and edges: a drawing 200 wide may come out from 394 to 406.
        EXPECT_NEAR(ahora.width(), 2 * antes.width(), 6);
        EXPECT_NEAR(ahora.height(), 2 * antes.height(), 6);
        EXPECT_NEAR(ahora.left(), 2 * antes.left(), 6);
    }
    zoomDe(madre.get())->fijarZoom(1.0);
    EXPECT_EQ(capas->size(), capas1.size());
}

TEST_F(PaginaAtomo, MadeWhenFirstShownThePageTakesTheWindowsZoom) {
    madre.reset();
    crearSinErrores();
    madre->show();
    madre->MostrarDatos(26);
    // The zoom is set before this window's page is first shown, so the page cannot rely on hearing
    // of a later change.
    zoomDe(madre.get())->fijarZoom(2.0);
    verPagina();
    auto* c = control<TDibujoCapas>("DibujoCapas");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->geometry(), QRect(8, 8, 2 * TDibujoCapas::kAncho, 2 * TDibujoCapas::kAlto));
    EXPECT_TRUE(c->isVisible());
    EXPECT_EQ(c->accessibleDescription(), "Iron: 2, 8, 14, 2 electrons");
    // Beneath both pictures, as designed, twice as far down and twice as large.
    const int y = 10 + TDibujoCapas::kAlto + TDibujoOrbitales::kAlto;
    EXPECT_EQ(control<QWidget>("NucleoEntero")->geometry(), QRect(8, 2 * y, 2 * 302, 2 * 18));
    // Going back shows that the size kept as the design's is the unzoomed one, although the page
    // was made at twice that.
    zoomDe(madre.get())->fijarZoom(1.0);
    EXPECT_EQ(c->size(), QSize(TDibujoCapas::kAncho, TDibujoCapas::kAlto));
}

TEST_F(PaginaAtomo, CopyAndSaveGiveThePictureAsShown) {
    madre->MostrarDatos(26);
    verPagina();
    // Taken before the picture has the focus, to compare with the focused one below.
    const QImage dibujoSinFoco = foto(capas);
    control<QAction>("CopiarDibujo")->trigger();
    const QMimeData* copia = QApplication::clipboard()->mimeData();
    ASSERT_NE(copia, nullptr);
    EXPECT_EQ(copia->text(), "Iron: 2, 8, 14, 2 electrons");
    // An image of its own, which outlives the clipboard's contents when the second copy replaces
    // them.
    const QImage copiada = qvariant_cast<QImage>(copia->imageData());
    // Copies are made at twice the size on screen: 300 by 200 device pixels would give 600 by 400.
    EXPECT_EQ(copiada.size(), 2 * capas->size() * capas->devicePixelRatioF());
    // The keyboard reaches the picture; the mark of its focus stays on the screen.
    capas->activateWindow();
    capas->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(capas->hasFocus());
    EXPECT_NE(foto(capas), dibujoSinFoco) << "no focus mark on the screen";
    control<QAction>("CopiarDibujo")->trigger();
    // The clipboard is asked again, since the second copy may have done away with the data that
    // copia points to.
    EXPECT_EQ(qvariant_cast<QImage>(QApplication::clipboard()->mimeData()->imageData()), copiada);

    // Searched for under the orbitals' picture, so that this one is saved and not the shells'.
    QAction* guardar = orbitales->findChild<QAction*>("GuardarDibujo");
    ASSERT_NE(guardar, nullptr);
    // Given without an extension: the filter chosen decides between cajas.png here and cajas.svg
    // below.
    respuesta = QDir::current().filePath("cajas");
    guardar->trigger();
    ASSERT_EQ(propuestos.size(), 1);
    EXPECT_TRUE(propuestos[0].endsWith("/Iron orbitals.png")) << propuestos[0].toStdString();
    const QImage png("cajas.png");
    EXPECT_EQ(png.size(), 2 * orbitales->size() * orbitales->devicePixelRatioF());
    EXPECT_EQ(dibujado(png).isValid(), true);

    filtroElegido = "SVG image (*.svg)";
    guardar->trigger();
    QFile svg("cajas.svg");
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QByteArray texto = svg.readAll();
    EXPECT_TRUE(texto.contains("<svg")) << texto.left(200).toStdString();
    // The subshells' names stay text.
    EXPECT_TRUE(texto.contains(">3d<")) << "no 3d label";
    EXPECT_TRUE(errores.isEmpty());

    // A cancel writes nothing; a failure says so once and leaves no file.
    respuesta.clear();
    // The answer is empty, so this is the cancel. The count of one error below covers both
    // attempts, which shows that the cancel raised none.
    guardar->trigger();
    respuesta = QDir::current().filePath("no-such-folder/cajas.png");
    guardar->trigger();
    ASSERT_EQ(errores.size(), 1);
    EXPECT_TRUE(errores[0].contains("no-such-folder")) << errores[0].toStdString();
    EXPECT_FALSE(QFile::exists(respuesta));
}

TEST(DibujoOrbitales, EveryBoxFitsAndShrinksOnlyWhenItMust) {
    TDibujoOrbitales dibujo(nullptr);
    // There is no window to lay it out, so the size the boxes must fit is given by hand.
    dibujo.resize(TDibujoOrbitales::kAncho, TDibujoOrbitales::kAlto);
    // The heaviest case: 118 electrons fill 59 boxes when unfolded, against 16 beside the folded
    // core.
    const crisolan::Atomo og = atomoDeConfiguracion("[Rn] 5f14 6d10 7s2 7p6");
    dibujo.mostrar("Oganesson", og);
    const double plegado = dibujo.ladoCaja();
    dibujo.mostrarNucleoEntero(true);
    const double entero = dibujo.ladoCaja();
    EXPECT_LT(entero, plegado);
    const auto lugares = dibujo.disponer(entero);
    // One place for each subshell and none for a core, so each subcapa can index og.todas below.
    ASSERT_EQ(lugares.size(), og.todas.size());
    for (const auto& l : lugares) {
        EXPECT_TRUE(QRectF(dibujo.rect()).contains(l.cajas)) << l.subcapa;
        // One box per orbital, side by side: 5f takes seven sides.
        EXPECT_EQ(l.cajas.width(),
                  og.todas[static_cast<std::size_t>(l.subcapa)].orbitales() * entero);
    }
    // No two groups share a place.
    for (std::size_t i = 0; i < lugares.size(); ++i)
        for (std::size_t j = i + 1; j < lugares.size(); ++j)
            EXPECT_FALSE(lugares[i].cajas.intersects(lugares[j].cajas)) << i << " " << j;
    // Iron folded fits at the largest size; one size larger would not be larger still.
    dibujo.mostrarNucleoEntero(false);
    dibujo.mostrar("Iron", atomoDeConfiguracion("[Ar] 3d6 4s2"));
    // Six boxes beside the core need no more room than oganesson's sixteen, so they may not be
    // smaller.
    EXPECT_GE(dibujo.ladoCaja(), plegado);
    // The core has no entry in todas, and -1 marks its place.
    EXPECT_EQ(dibujo.disponer(dibujo.ladoCaja()).front().subcapa, -1) << "the core comes first";
}
