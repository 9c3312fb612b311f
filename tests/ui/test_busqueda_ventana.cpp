// SPDX-License-Identifier: GPL-3.0-or-later
// The table's search field: typing dims exactly the tiles left out, in the tiles' state and
// their pixels, through a zoom step, the presented table and a saved picture; Enter and the
// arrows step through the matches, Esc clears, and a query that cannot be read says so
// beside the field without an error box.
#include "FixtureMadre.h"

#include "controls/Panel.h"
#include "controls/PanelTitulo.h"
#include "data/Idioma.h"
#include "data/Isotopos.h"
#include "ui/base/Exportar.h"
#include "ui/base/IdiomaVentana.h"
#include "ui/tabla/TablaFichas.h"
#include "ui/zoom/ZoomVentana.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <set>

using namespace crisolan;
using fixtures::ConPaneles;

namespace {

// The elements whose English names or symbols hold "ne".
const std::set<int> kConNe = {9, 10, 12, 17, 25, 35, 43, 53, 60, 85, 93, 109, 117, 118};

std::set<int> todas() {
    std::set<int> s;
    for (int n = 1; n <= TipoLista::kElementos; ++n)
        s.insert(n);
    return s;
}

} // namespace

class BusquedaVentana : public ConPaneles {
protected:
    void SetUp() override {
        ConPaneles::SetUp();
        campo = control<QLineEdit>("Busqueda");
        cuenta = control<QLabel>("BusquedaCuenta");
        fichas = tabla->findChild<TTablaFichas*>("Fichas");
        ASSERT_NE(fichas, nullptr);
    }
    // A test may speak another language: the next one starts in English again.
    void TearDown() override {
        ConPaneles::TearDown();
        hablar(kIdiomaOriginal);
    }

    void escribir(const QString& texto) const {
        campo->clear();
        fixtures::teclear(campo, texto);
    }

    // A point inside tile n clear of its symbol and bevel, in the tiles' widget.
    QPoint dentro(int n) const {
        const QRect r = fichas->rectFicha(n);
        return r.topLeft() + QPoint(r.width() / 6 + 2, r.height() - r.height() / 6 - 2);
    }

    // Every tile's state and pixels say dimmed exactly for the elements outside `bright`.
    void soloBrillan(const std::set<int>& brillan) const {
        const QImage imagen = fichas->grab().toImage();
        const double dpr = imagen.devicePixelRatio();
        for (int n = 1; n <= TipoLista::kElementos; ++n) {
            const bool atenuada = brillan.count(n) == 0;
            EXPECT_EQ(ficha(n)->Atenuada(), atenuada) << n;
            // Silver (192) under the white veil is far lighter.
            const int rojo = qRed(imagen.pixel(dentro(n) * dpr));
            if (atenuada)
                EXPECT_GT(rojo, 225) << n;
            else
                EXPECT_EQ(rojo, 192) << n;
        }
    }

    std::set<int> brillan() const {
        std::set<int> s;
        for (int n = 1; n <= TipoLista::kElementos; ++n)
            if (!ficha(n)->Atenuada())
                s.insert(n);
        return s;
    }

    QLineEdit* campo = nullptr;
    QLabel* cuenta = nullptr;
    TTablaFichas* fichas = nullptr;
};

TEST_F(BusquedaVentana, TypingDimsExactlyTheTilesLeftOutAndTellsTheCount) {
    control<QAction>("SearchTable1")->trigger();
    escribir("ne");
    soloBrillan(kConNe);
    EXPECT_EQ(cuenta->text(), "14 elements");
    // Screen readers hear the count from the field itself.
    EXPECT_EQ(campo->accessibleDescription(), "14 elements");
    escribir("neon");
    soloBrillan({10});
    EXPECT_EQ(cuenta->text(), "1 element");
    // The marker over hydrogen, left out, is veiled as its tile; over neon it is not.
    auto* marcador = control<TPanel>("Sel");
    EXPECT_GT(marcador->Color().red(), 225);
    QTest::keyClick(campo, Qt::Key_Return);
    EXPECT_EQ(marcador->Color(), ficha(10)->Color());
}

TEST_F(BusquedaVentana, DimmingSurvivesAZoomStepThePresentedTableAndASavedPicture) {
    escribir("ne");
    TZoomVentana* zoom = zoomDe(madre.get());
    ASSERT_NE(zoom, nullptr);
    // A step the small test screen has room for: Zoom in stops where the window fits.
    zoom->fijarZoom(0.75);
    ASSERT_NE(zoom->zoom(), 1.0);
    soloBrillan(kConNe);
    zoom->presentar();
    soloBrillan(kConNe);
    zoom->terminarPresentacion();
    soloBrillan(kConNe);

    // Save table as draws the panel, veil and all.
    const QImage dibujo = QImage::fromData(imagenDe(tabla, FormatoImagen::Png));
    ASSERT_FALSE(dibujo.isNull());
    const double escala = dibujo.width() / static_cast<double>(tabla->width());
    const auto rojo = [&](int n) {
        const QPoint p = fichas->mapTo(tabla, dentro(n));
        return qRed(dibujo.pixel((QPointF(p) * escala).toPoint()));
    };
    EXPECT_EQ(rojo(10), 192);
    EXPECT_GT(rojo(26), 225);
}

// The poster draws each tile as designed, for print: a search's veil goes on paper too.
TEST_F(BusquedaVentana, ThePostersTilesKeepTheSearchsDimming) {
    escribir("ne");
    const auto rojoEnCartel = [this](int n) {
        QImage dibujo(fichas->lugarDiseno(n).size(), QImage::Format_RGB32);
        dibujo.fill(Qt::black);
        QPainter p(&dibujo);
        fichas->pintarFichaDiseno(p, n);
        p.end();
        return qRed(
            dibujo.pixel(dibujo.width() / 6 + 2, dibujo.height() - dibujo.height() / 6 - 2));
    };
    EXPECT_EQ(rojoEnCartel(10), 192);
    EXPECT_GT(rojoEnCartel(26), 225);
}

TEST_F(BusquedaVentana, EnterAndTheArrowsStepThroughTheMatchesAndEscClears) {
    const auto mostrado = [this] { return control<QComboBox>("PNumeroPrincipal")->currentText(); };
    escribir("ne");
    QTest::keyClick(campo, Qt::Key_Return);
    EXPECT_EQ(mostrado(), "9");
    QTest::keyClick(campo, Qt::Key_Return);
    EXPECT_EQ(mostrado(), "10");
    QTest::keyClick(campo, Qt::Key_Down);
    EXPECT_EQ(mostrado(), "12");
    QTest::keyClick(campo, Qt::Key_Up);
    QTest::keyClick(campo, Qt::Key_Up);
    EXPECT_EQ(mostrado(), "9");
    // Before the first, the last.
    QTest::keyClick(campo, Qt::Key_Up);
    EXPECT_EQ(mostrado(), "118");

    QTest::keyClick(campo, Qt::Key_Escape);
    EXPECT_TRUE(campo->text().isEmpty());
    EXPECT_TRUE(cuenta->text().isEmpty());
    soloBrillan(todas());
}

TEST_F(BusquedaVentana, AnUnreadableQuerySaysSoBesideTheFieldAndDimsNothing) {
    escribir("ne");
    escribir("halogen xyz");
    EXPECT_EQ(cuenta->toolTip(), "unknown word 'xyz' at 9");
    EXPECT_EQ(campo->accessibleDescription(), "unknown word 'xyz' at 9");
    soloBrillan(todas());
    escribir("melting point <");
    EXPECT_EQ(cuenta->toolTip(), "a number is expected after '<' at 15");
    EXPECT_TRUE(errores.isEmpty()) << errores.join('\n').toStdString();
}

TEST_F(BusquedaVentana, APropertyIsTakenByTheNameItsCardGivesItInEveryLanguageSpoken) {
    escribir("density > 5");
    const std::set<int> densos = brillan();
    ASSERT_FALSE(densos.empty());
    ASSERT_LT(densos.size(), static_cast<std::size_t>(TipoLista::kElementos));
    for (const IdiomaDelPrograma& idioma : kIdiomasDelPrograma) {
        if (std::string(idioma.codigo) == kIdiomaOriginal)
            continue;
        hablar(idioma.codigo);
        const QString consulta = traducirDato("Density") + QStringLiteral(" > 5");
        escribir(consulta);
        EXPECT_NE(consulta, QStringLiteral("Density > 5")) << idioma.codigo;
        EXPECT_EQ(brillan(), densos) << idioma.codigo << ' ' << consulta.toStdString();
    }
    EXPECT_TRUE(errores.isEmpty()) << errores.join('\n').toStdString();
}

// ... over the shipped data and nuclides, whose halogens, liquids and radioactive elements
// are known.
class BusquedaEnDatosReales : public BusquedaVentana {
protected:
    void antesDeCrear() override {
        BusquedaVentana::antesDeCrear();
        TMadre::fijarArchivoDatos(CRISOLAN_DAT_PATH);
        fijarArchivoIsotopos(CRISOLAN_ISOTOPOS_PATH);
    }
};

// Each language spoken gives the search's own words forms of its own: the first it gives for
// "halogen" lights up group 17.
TEST_F(BusquedaEnDatosReales, TheWordForHalogenLightsUpTheHalogensInEveryLanguageSpoken) {
    const std::set<int> halogenos = {9, 17, 35, 53, 85, 117};
    escribir("halogen");
    ASSERT_EQ(brillan(), halogenos);
    for (const IdiomaDelPrograma& idioma : kIdiomasDelPrograma) {
        if (std::string(idioma.codigo) == kIdiomaOriginal)
            continue;
        hablar(idioma.codigo);
        const QString formas = QCoreApplication::translate("Busqueda", "halogen|halogens");
        EXPECT_NE(formas, QStringLiteral("halogen|halogens")) << idioma.codigo;
        const QString primera = formas.section(QLatin1Char('|'), 0, 0);
        escribir(primera);
        EXPECT_EQ(brillan(), halogenos) << idioma.codigo << ' ' << primera.toStdString();
    }
    EXPECT_TRUE(errores.isEmpty()) << errores.join('\n').toStdString();
}

// The examples the field's hint quotes are queries the search reads in that language, each
// singling out some elements.
TEST_F(BusquedaEnDatosReales, EveryExampleTheHintQuotesIsReadInItsLanguage) {
    // The field was made in English: its hint is the source of the translated ones.
    const QByteArray fuente = campo->toolTip().toUtf8();
    // Straight quotes, guillemets, German and Chinese quotation marks.
    const QRegularExpression citas(
        QStringLiteral("[\"\u00ab\u201e\u201c]\u00a0?([^\"\u00bb\u201c\u201d]+?)"
                       "\u00a0?[\"\u00bb\u201c\u201d]"));
    for (const IdiomaDelPrograma& idioma : kIdiomasDelPrograma) {
        hablar(idioma.codigo);
        const QString pista = QCoreApplication::translate("crisolan::TBusquedaTabla", fuente);
        int ejemplos = 0;
        for (auto cita = citas.globalMatch(pista); cita.hasNext(); ++ejemplos) {
            const QString ejemplo = cita.next().captured(1);
            escribir(ejemplo);
            const std::set<int> encendidas = brillan();
            EXPECT_EQ(cuenta->palette().color(QPalette::WindowText), QColor(Qt::white))
                << idioma.codigo << ' ' << ejemplo.toStdString() << ": "
                << cuenta->toolTip().toStdString();
            EXPECT_FALSE(encendidas.empty()) << idioma.codigo << ' ' << ejemplo.toStdString();
            EXPECT_LT(encendidas.size(), static_cast<std::size_t>(TipoLista::kElementos))
                << idioma.codigo << ' ' << ejemplo.toStdString();
        }
        EXPECT_GE(ejemplos, 7) << idioma.codigo << ' ' << pista.toStdString();
    }
    EXPECT_TRUE(errores.isEmpty()) << errores.join('\n').toStdString();
}

// In every language spoken, a kind, block or state named as the legend names it is a word of
// the search, as the field's hint says ("\u5364\u7d20", "p \u533a", "\u6db2\u6001").
TEST_F(BusquedaVentana, KindsAreTakenByTheNamesTheLegendGivesThemInEveryLanguageSpoken) {
    const std::pair<const char*, const char*> casos[] = {
        {"halogen", "Halogen"}, {"noble gas", "Noble gas"}, {"alkali metal", "Alkali metal"}};
    std::vector<std::set<int>> enIngles;
    for (const auto& [ingles, leyenda] : casos) {
        escribir(QString::fromLatin1(ingles));
        enIngles.push_back(brillan());
        ASSERT_FALSE(enIngles.back().empty()) << ingles;
        ASSERT_LT(enIngles.back().size(), static_cast<std::size_t>(TipoLista::kElementos));
    }
    for (const IdiomaDelPrograma& idioma : kIdiomasDelPrograma) {
        if (std::string(idioma.codigo) == kIdiomaOriginal)
            continue;
        hablar(idioma.codigo);
        for (std::size_t k = 0; k < std::size(casos); ++k) {
            // A language may share the word ("Halogen" in German); most do not.
            const QString palabra = traducirDato(casos[k].second);
            escribir(palabra);
            EXPECT_EQ(brillan(), enIngles[k]) << idioma.codigo << ' ' << palabra.toStdString()
                                              << ": " << cuenta->text().toStdString();
            // The English words still work in the language spoken.
            escribir(QString::fromLatin1(casos[k].first));
            EXPECT_EQ(brillan(), enIngles[k]) << idioma.codigo << ' ' << casos[k].first;
        }
    }
    EXPECT_TRUE(errores.isEmpty()) << errores.join('\n').toStdString();
}
