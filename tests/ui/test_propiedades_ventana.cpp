// SPDX-License-Identifier: GPL-3.0-or-later
// The further properties as a user meets them in the window: the card's page, with values,
// units and every oxidation state, the common ones marked for the eye and for screen readers;
// the finder's ranking, chart and CSV export of them; a data file alone or a damaged
// properties file giving missing values, never zeros.
#include "FixtureMadre.h"

#include "data/Idioma.h"
#include "data/PropiedadesExtra.h"
#include "ui/propiedades/PaginaPropiedades.h"
#include "ui/propiedades/PanelPropiedades.h"
#include "ui/zoom/ZoomVentana.h"

#include "controls/ALabel.h"
#include "ui/base/Exportar.h"
#include "ui/base/IdiomaVentana.h"
#include "ui/tabla/LeyendaColores.h"
#include "ui/tabla/TablaFichas.h"

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QSet>
#include <QTabWidget>
#include <fstream>

using namespace crisolan;
using fixtures::ConMadre;

namespace {

class PaginaMas : public ConMadre {
protected:
    // The window on element z, its "More" page on top.
    TPaginaPropiedades* mostrar(int z) {
        crearSinErrores();
        madre->MostrarDatos(z);
        auto* panel = control<TPanelPropiedades>("PanelPropiedades");
        TPaginaPropiedades* pagina = panel->paginaPropiedades();
        control<QTabWidget>("glPageControl1")->setCurrentWidget(pagina);
        return pagina;
    }
    static std::size_t columna(const char* clave) {
        for (std::size_t k = 0; k < kColumnasPropiedades.size(); ++k)
            if (std::string(kColumnasPropiedades[k].clave) == clave)
                return k;
        ADD_FAILURE() << clave;
        return 0;
    }
};

} // namespace

TEST_F(PaginaMas, IronShowsItsValuesWithUnitsAndEveryStateWithTheCommonOnesMarked) {
    ASSERT_TRUE(QFile::copy(CRISOLAN_PROPIEDADES_PATH, kNombreArchivoPropiedades));
    TPaginaPropiedades* pagina = mostrar(26);
    EXPECT_EQ(pagina->elemento(), 26);
    EXPECT_EQ(pagina->valor(columna("electron_affinity_eV"))->text(), "0.151 eV");
    EXPECT_EQ(pagina->valor(columna("vdw_radius_pm"))->text(), "204 pm");
    EXPECT_EQ(pagina->valor(columna("abundance_crust_mg_kg"))->text(), "56300 mg/kg");
    EXPECT_EQ(pagina->valor(columna("critical_pressure_MPa"))->text(), "--");
    const QString estados = pagina->oxidacion()->text();
    EXPECT_TRUE(estados.startsWith(QStringLiteral("\u22124, \u22122, \u22121, 0, +1, <b>+2</b>, "
                                                  "<b>+3</b>, +4")))
        << estados.toStdString();
    EXPECT_TRUE(estados.endsWith(QStringLiteral("+7"))) << estados.toStdString();
    EXPECT_EQ(estados.count(QStringLiteral("<b>")), 2);
    EXPECT_TRUE(pagina->oxidacion()->accessibleDescription().endsWith("; common: +2, +3"))
        << pagina->oxidacion()->accessibleDescription().toStdString();
    EXPECT_FALSE(pagina->aviso()->isVisible());
    // Stepping on with the page on top shows the next element's.
    madre->MostrarDatos(17);
    EXPECT_EQ(pagina->valor(columna("electron_affinity_eV"))->text(), "3.612725 eV");
    EXPECT_EQ(pagina->oxidacion()->accessibleDescription(),
              "\u22121, +1, +2, +3, +4, +5, +6, +7; common: \u22121, +1, +3, +5, +7");
}

TEST_F(PaginaMas, MadeWhenFirstShownInAZoomedWindowThePageTakesTheZoom) {
    ASSERT_TRUE(QFile::copy(CRISOLAN_PROPIEDADES_PATH, kNombreArchivoPropiedades));
    crearSinErrores();
    madre->MostrarDatos(26);
    TZoomVentana* zoom = zoomDe(madre.get());
    zoom->fijarZoom(2.0);
    auto* panel = control<TPanelPropiedades>("PanelPropiedades");
    control<QTabWidget>("glPageControl1")->setCurrentWidget(panel->paginaPropiedades());
    QLabel* valor = panel->paginaPropiedades()->valor(0);
    EXPECT_TRUE(valor->isVisible());
    EXPECT_EQ(valor->font().pixelSize(), 20);
    EXPECT_EQ(valor->text(), "0.151 eV");
    zoom->fijarZoom(1.0);
    EXPECT_EQ(valor->font().pixelSize(), 10);
}

TEST_F(PaginaMas, TheFileIsReadOnlyWhenThePageIsFirstShown) {
    ASSERT_TRUE(QFile::copy(CRISOLAN_PROPIEDADES_PATH, kNombreArchivoPropiedades));
    crearSinErrores();
    madre->MostrarDatos(26);
    // Gone after start-up: a page that had read it at start would still show iron's values.
    ASSERT_TRUE(QFile::remove(kNombreArchivoPropiedades));
    auto* panel = control<TPanelPropiedades>("PanelPropiedades");
    control<QTabWidget>("glPageControl1")->setCurrentWidget(panel->paginaPropiedades());
    EXPECT_EQ(panel->paginaPropiedades()->valor(columna("vdw_radius_pm"))->text(), "--");
}

TEST_F(PaginaMas, AClassicDataFileAloneShowsEveryValueMissingAndNoError) {
    fixtures::escribirDatos({}, TipoLista::kElementosClasicos);
    TPaginaPropiedades* pagina = mostrar(26);
    for (std::size_t k = 0; k < kColumnasPropiedades.size(); ++k)
        EXPECT_EQ(pagina->valor(k)->text(), "--") << kColumnasPropiedades[k].clave;
    EXPECT_EQ(pagina->oxidacion()->text(), "--");
    EXPECT_FALSE(pagina->aviso()->isVisible());
    EXPECT_TRUE(errores.isEmpty()) << errores.join('\n').toStdString();
}

TEST_F(PaginaMas, ADamagedFileIsNamedOnThePageAndTheValuesAreMissing) {
    std::ofstream(kNombreArchivoPropiedades) << "not the column line\n";
    TPaginaPropiedades* pagina = mostrar(26);
    EXPECT_TRUE(pagina->aviso()->isVisible());
    EXPECT_TRUE(pagina->aviso()->text().contains(kNombreArchivoPropiedades))
        << pagina->aviso()->text().toStdString();
    EXPECT_EQ(pagina->valor(0)->text(), "--");
    EXPECT_TRUE(errores.isEmpty()) << errores.join('\n').toStdString();
}

// The oxidation states' tile colours: each tile its common states, coloured by the highest,
// for the teacher's table; remembered like every colouring. A damaged file is said once, in
// the error box, and leaves the tiles without states.
TEST_F(PaginaMas, TheOxidationColoursPrintEachElementsCommonStatesOnItsTile) {
    ASSERT_TRUE(QFile::copy(CRISOLAN_PROPIEDADES_PATH, kNombreArchivoPropiedades));
    crearSinErrores();
    control<QAction>("ColoresOxidacion")->trigger();
    const auto comprobar = [this] {
        EXPECT_EQ(ficha(26)->Valor(), "+2 +3");
        EXPECT_TRUE(ficha(26)->toolTip().endsWith("Common oxidation states: +2, +3"))
            << ficha(26)->toolTip().toStdString();
        EXPECT_EQ(ficha(17)->Valor(), "-1 +1 +3 +5 +7");
        EXPECT_TRUE(ficha(2)->Trama());
        EXPECT_FALSE(ficha(26)->Trama());
        // Iron (+3) and chlorine (+7) in different colours; sodium and potassium (+1) alike.
        EXPECT_NE(ficha(26)->Color(), ficha(17)->Color());
        EXPECT_EQ(ficha(11)->Color(), ficha(19)->Color());
        // Nine classes, which the two corners share.
        const QString leyenda = control<TLeyendaColores>("LeyendaColores")->texto() + '\n' +
                                control<TLeyendaColores>("LeyendaColoresArriba")->texto();
        EXPECT_TRUE(leyenda.contains("+7: 4")) << leyenda.toStdString();
        EXPECT_TRUE(leyenda.contains("Zero or negative: 2")) << leyenda.toStdString();
    };
    comprobar();
    madre.reset();
    crearSinErrores();
    EXPECT_TRUE(control<QAction>("ColoresOxidacion")->isChecked());
    comprobar();
    EXPECT_TRUE(errores.isEmpty()) << errores.join('\n').toStdString();
}

TEST_F(PaginaMas, TheOxidationColoursOfADamagedFileSayWhyOnceAndShowNoStates) {
    std::ofstream(kNombreArchivoPropiedades) << "not the column line\n";
    crearSinErrores();
    control<QAction>("ColoresOxidacion")->trigger();
    ASSERT_EQ(errores.size(), 1);
    EXPECT_TRUE(errores[0].contains(kNombreArchivoPropiedades)) << errores[0].toStdString();
    EXPECT_TRUE(ficha(26)->Trama());
    EXPECT_TRUE(ficha(26)->toolTip().endsWith("Common oxidation states: no value"));
}

namespace {

class BuscadorExtra : public ConMadre {
protected:
    void SetUp() override {
        ConMadre::SetUp();
        ASSERT_TRUE(QFile::copy(CRISOLAN_PROPIEDADES_PATH, kNombreArchivoPropiedades));
        propiedades = leerPropiedades(CRISOLAN_PROPIEDADES_PATH);
        fijarSelectorArchivo([this](QWidget*, const QString&, const QString&, const QString&,
                                    QString*) { return respuesta; });
    }
    void TearDown() override {
        fijarSelectorArchivo({});
        ConMadre::TearDown();
    }
    QSet<int> conValor(std::size_t columna) const {
        QSet<int> r;
        for (int z = 1; z <= TipoLista::kElementos; ++z)
            if (propiedades.de(z).valores[columna].dado)
                r << z;
        return r;
    }

    TablaPropiedades propiedades;
    QString respuesta;
};

constexpr std::size_t kAfinidad = 0; // electron affinity, the file's first column

} // namespace

TEST_F(BuscadorExtra, TheFurtherPropertiesComeAfterTheTwentyOneItems) {
    crearSinErrores();
    auto* combo = control<QComboBox>("Combolistar");
    ASSERT_EQ(combo->count(), kNumeroItems + static_cast<int>(kColumnasPropiedades.size()));
    for (int i = 0; i < kNumeroItems; ++i)
        EXPECT_EQ(combo->itemText(i),
                  QString::fromLatin1(kItems[static_cast<std::size_t>(i)].texto))
            << i;
    EXPECT_EQ(combo->itemText(kNumeroItems), "Electron affinity");
    EXPECT_EQ(combo->itemText(kNumeroItems + 3), "Abundance in sea water");
}

TEST_F(BuscadorExtra, ElectronAffinityRanksOnlyTheElementsWithAValueChlorineAtTheTop) {
    crearSinErrores();
    elegirEnBuscador("Electron affinity");
    auto* lista = control<QListWidget>("ListaEnOrden");
    const QSet<int> dados = conValor(kAfinidad);
    ASSERT_EQ(lista->count(), dados.size());
    ASSERT_LT(dados.size(), TipoLista::kElementos); // some have none: none listed as zero
    EXPECT_EQ(lista->item(lista->count() - 1)->text(), "3.612725");
    EXPECT_EQ(control<TALabel>("LUnidades")->Caption(), "eV");
    // Ascending as every ranking: the six metastable anions' negative values come first.
    EXPECT_TRUE(lista->item(0)->text().startsWith('-')) << lista->item(0)->text().toStdString();
    // A pick of the top entry shows chlorine; a pick on the table selects its entry.
    lista->setCurrentRow(lista->count() - 1);
    EXPECT_EQ(caption("PNumero"), "17");
    pulsar("e26");
    ASSERT_GE(lista->currentRow(), 0);
    EXPECT_EQ(lista->currentItem()->text(), "0.151");
    int sin = 1;
    while (dados.contains(sin))
        ++sin;
    pulsar(fixtures::nombreFicha(sin));
    EXPECT_EQ(lista->currentRow(), -1) << sin;
    // The chart has a point for exactly those elements, at their values.
    const auto* serie = madre->findChild<QChartView*>("Chart2")->chart()->findChild<QLineSeries*>();
    ASSERT_NE(serie, nullptr);
    QSet<int> x;
    for (const QPointF& p : serie->points()) {
        x << static_cast<int>(p.x());
        EXPECT_DOUBLE_EQ(p.y(), propiedades.de(static_cast<int>(p.x())).valores[kAfinidad].valor);
    }
    EXPECT_EQ(x, dados);
    EXPECT_TRUE(errores.isEmpty()) << errores.join('\n').toStdString();
}

TEST_F(BuscadorExtra, TheRankingExportHoldsTheListedRows) {
    crearSinErrores();
    elegirEnBuscador("Van der Waals radius");
    respuesta = QDir::current().filePath("vdw.csv");
    control<QAction>("ExportRanking1")->trigger();
    QFile f(respuesta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lineas = QString::fromUtf8(f.readAll()).split("\r\n");
    auto* lista = control<QListWidget>("ListaEnOrden");
    ASSERT_EQ(lineas.size(), lista->count() + 2);
    for (int i = 0; i < lista->count(); ++i)
        EXPECT_TRUE(lineas[i + 1].endsWith(",pm," + lista->item(i)->text()))
            << lineas[i + 1].toStdString();
    EXPECT_TRUE(lineas.join('\n').contains(",2,He,Helium,140,pm,140"));
    EXPECT_TRUE(errores.isEmpty()) << errores.join('\n').toStdString();
}

TEST_F(BuscadorExtra, TheTilesTakeTheHeatMapOfTheChosenFurtherProperty) {
    crearSinErrores();
    control<QAction>("ColoresPropiedad")->trigger();
    elegirEnBuscador("Abundance in the crust");
    EXPECT_TRUE(ficha(8)->toolTip().endsWith("Abundance in the crust: 461000 mg/kg"))
        << ficha(8)->toolTip().toStdString();
    EXPECT_FALSE(ficha(8)->Trama());
    int sin = 1;
    while (propiedades.de(sin).valores[2].dado)
        ++sin;
    EXPECT_TRUE(ficha(sin)->Trama()) << sin;
    EXPECT_TRUE(ficha(sin)->toolTip().endsWith("Abundance in the crust: no value"))
        << ficha(sin)->toolTip().toStdString();
    // Back to an item of the data file, its own colours.
    elegirEnBuscador("Atomic volume");
    EXPECT_TRUE(ficha(8)->toolTip().contains("Atomic volume")) << ficha(8)->toolTip().toStdString();
}

TEST_F(BuscadorExtra, AChosenFurtherPropertyComesBackWithTheSession) {
    crearSinErrores();
    elegirEnBuscador("Critical temperature");
    madre->close();
    madre.reset();
    crearSinErrores();
    EXPECT_EQ(control<QComboBox>("Combolistar")->currentText(), "Critical temperature");
    EXPECT_EQ(control<QListWidget>("ListaEnOrden")->count(), conValor(4).size());
}

TEST_F(BuscadorExtra, InSpanishTheFinderAndTheTilesNameTheProperty) {
    struct Vuelta {
        ~Vuelta() { hablar(kIdiomaOriginal); }
    } vuelta;
    hablar("es");
    crearSinErrores();
    control<QAction>("ColoresPropiedad")->trigger();
    auto* combo = control<QComboBox>("Combolistar");
    combo->setCurrentIndex(kNumeroItems + 2);
    EXPECT_EQ(combo->currentText(), "Abundancia en la corteza");
    EXPECT_TRUE(ficha(8)->toolTip().endsWith("Abundancia en la corteza: 461000 mg/kg"))
        << ficha(8)->toolTip().toStdString();
}
