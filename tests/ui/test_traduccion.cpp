// SPDX-License-Identifier: GPL-3.0-or-later
// The window in Spanish: no text of the main window and its dialogs is left in English, the
// elements are named, found and sorted in Spanish, and the language chosen in the View menu
// is remembered for the next start.
#include "FixtureMadre.h"
#include "HablandoIdioma.h"
#include "VigiaModal.h"

#include "chemistry/TextoFormula.h"
#include "controls/Panel.h"
#include "controls/PanelTitulo.h"
#include "data/Idioma.h"
#include "data/Isotopos.h"
#include "data/NombresIdioma.h"
#include "data/TextosIdioma.h"
#include "ui/base/Ajustes.h"
#include "ui/base/AjustesUsuario.h"
#include "ui/base/Exportar.h"
#include "ui/base/IdiomaVentana.h"
#include "ui/base/Jpeg.h"
#include "ui/buscador/GraficoBuscador.h"
#include "ui/herramientas/VAcercaDe.h"
#include "ui/herramientas/VCartaNuclidos.h"
#include "ui/herramientas/VMasaMolar.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QCollator>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>

#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include <sys/stat.h>

using namespace crisolan;
using fixtures::ConMadre;

namespace {

// The words of palabras_compartidas.tsv that `idioma` writes as English does.
QSet<QString> palabrasCompartidas(const std::string& idioma) {
    QSet<QString> r;
    QFile archivo(QStringLiteral(CRISOLAN_PALABRAS_COMPARTIDAS));
    if (!archivo.open(QIODevice::ReadOnly | QIODevice::Text))
        ADD_FAILURE() << "cannot read " << CRISOLAN_PALABRAS_COMPARTIDAS;
    const QString codigo = QString::fromStdString(idioma);
    for (const QString& linea : QString::fromUtf8(archivo.readAll()).split('\n')) {
        if (linea.startsWith('#') || linea.section('\t', 0, 0) != codigo)
            continue;
        for (const QString& palabra : linea.section('\t', 1).split(' ', Qt::SkipEmptyParts))
            r.insert(palabra);
    }
    return r;
}

// Words that give an English text away and are no words of `idioma`: the vocabulary of the
// window's own texts, less the words the language shares with English, and the English
// names of the elements where the language writes them otherwise. Units, symbols, numbers,
// the program's name, addresses and the name "English" in the language menu (each language
// named in itself) hold none.
const QSet<QString>& palabrasInglesas(const std::string& idioma) {
    static std::map<std::string, QSet<QString>> porIdioma;
    if (const auto it = porIdioma.find(idioma); it != porIdioma.end())
        return it->second;
    QSet<QString>& palabras = porIdioma[idioma];
    palabras = [&idioma] {
        QSet<QString> p;
        for (const char* w : {"the",         "of",          "and",        "to",

                              "by",          "on",          "with",       "for",
                              "this",        "element",     "elements",   "atomic",
                              "weight",      "number",      "name",       "symbol",
                              "chart",       "table",       "save",       "export",
                              "copy",        "close",       "show",       "file",
                              "files",       "image",       "properties", "property",
                              "finder",      "view",        "help",       "main",
                              "about",       "zoom",        "layout",     "colour",
                              "colours",     "temperature", "state",      "block",
                              "type",        "unknown",     "value",      "mass",

                              "formula",     "half",        "life",       "decay",
                              "nuclide",     "nuclides",    "nature",     "occurs",
                              "page",        "home",        "visit",      "free",

                              "chemistry",   "more",        "exit",       "prior",
                              "next",        "first",       "last",       "group",
                              "shell",       "electron",    "electrons",  "configuration",
                              "density",     "point",       "melting",    "boiling",
                              "heat",        "radius",      "volume",     "uses",
                              "sources",     "year",        "discovered", "origin",
                              "others",      "history",     "physical",   "complete",
                              "legend",      "scale",       "linear",     "logarithmic",
                              "ranked",      "rank",        "graph",      "could",
                              "read",        "data",        "solid",      "liquid",

                              "transition",  "alkali",      "earth",      "halogen",
                              "metalloid",   "lanthanide",  "actinide",   "stable",
                              "emission",    "fission",     "language",   "system",

                              "silver",      "reset",

                              "application", "present",     "actual",     "size",
                              "whole",       "count",       "percent",    "composition",
                              "message",     "click",       "press",      "ancient",
                              "unknown",     "period",      "valence",    "acidic",
                              "basic",       "amphoteric",  "cubic",      "hexagonal",
                              "team",        "written",     "drawn",      "built",
                              "licence",     "license",     "authors"})
            p.insert(QString::fromLatin1(w));
        p.subtract(palabrasCompartidas(idioma));
        const std::string archivo = archivoIdioma(CRISOLAN_DAT_PATH, idioma);
        const NombresIdioma propios = QFile::exists(QString::fromStdString(archivo))
                                          ? leerArchivoIdioma(archivo).nombres
                                          : NombresIdioma{};
        for (int z = 1; z <= TipoLista::kElementos; ++z) {
            const QString ingles = QString::fromLatin1(fixtures::kNombres[z]).toLower();
            if (ingles !=
                QString::fromStdString(propios.nombre[static_cast<std::size_t>(z - 1)]).toLower())
                p.insert(ingles);
        }
        return p;
    }();
    return palabras;
}

// The words of `texto` that are English for a reader of `idioma`, with what the word is;
// empty when none is.
QString ingles(const QString& texto, const std::string& idioma = "es") {
    // Addresses and the names of files and formats are the same in every language.
    QString limpio = texto;
    limpio.remove(QRegularExpression(QStringLiteral("https?://\\S+")));
    limpio.remove(QLatin1Char('&'));
    QStringList halladas;
    static const QRegularExpression noLetras(QStringLiteral("[^\\p{L}]+"));
    for (const QString& palabra : limpio.split(noLetras, Qt::SkipEmptyParts))
        if (palabrasInglesas(idioma).contains(palabra.toLower()))
            halladas << palabra;
    return halladas.join(QLatin1Char(' '));
}

// Every text a user can see or hear of `raiz` and the widgets in it: captions, labels,
// buttons, titles, menu entries, list entries, headers, hints and screen-reader names.
std::map<QString, QString> textos(QWidget* raiz) {
    std::map<QString, QString> t; // text -> where it was found
    const auto anotar = [&t](const QString& texto, const QObject* donde, const char* que) {
        if (!texto.trimmed().isEmpty())
            t.emplace(texto, donde->objectName() + QLatin1Char('/') + QLatin1String(que));
    };
    QList<QWidget*> widgets = raiz->findChildren<QWidget*>();
    widgets.prepend(raiz);
    for (QWidget* w : widgets) {
        anotar(w->windowTitle(), w, "title");
        anotar(w->toolTip(), w, "hint");
        anotar(w->accessibleName(), w, "name");
        anotar(w->accessibleDescription(), w, "description");
        if (auto* p = qobject_cast<TPanel*>(w))
            anotar(p->Caption(), w, "caption");
        if (auto* p = qobject_cast<TEtiqueta*>(w))
            anotar(p->Caption(), w, "caption");
        if (auto* p = qobject_cast<TPanelTitulo*>(w))
            anotar(p->Caption(), w, "caption");
        if (auto* l = qobject_cast<QLabel*>(w))
            anotar(l->text(), w, "text");
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            anotar(b->text(), w, "text");
        if (auto* g = qobject_cast<QGroupBox*>(w))
            anotar(g->title(), w, "title");
        if (auto* e = qobject_cast<QLineEdit*>(w))
            anotar(e->placeholderText(), w, "placeholder");
        if (auto* m = qobject_cast<QTextEdit*>(w))
            anotar(m->toPlainText(), w, "text");
        if (auto* c = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i)
                anotar(c->itemText(i), w, "item");
        if (auto* p = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < p->count(); ++i)
                anotar(p->tabText(i), w, "tab");
        if (auto* l = qobject_cast<QListWidget*>(w))
            for (int i = 0; i < l->count(); ++i)
                anotar(l->item(i)->text(), w, "entry");
        if (auto* v = qobject_cast<QAbstractItemView*>(w); v && v->model())
            for (int c = 0; c < v->model()->columnCount(); ++c)
                anotar(v->model()->headerData(c, Qt::Horizontal).toString(), w, "header");
        if (auto* g = qobject_cast<QChartView*>(w)) {
            anotar(g->chart()->title(), w, "chart title");
            for (const QAbstractAxis* eje : g->chart()->axes())
                anotar(eje->titleText(), w, "axis");
        }
        for (QAction* a : w->actions()) {
            anotar(a->text(), a, "action");
            anotar(a->toolTip(), a, "action hint");
            if (a->menu())
                anotar(a->menu()->title(), a->menu(), "menu");
        }
    }
    // The table's tiles are drawn by one widget, each told by an object of its own.
    for (const TFicha* f : raiz->findChildren<TFicha*>()) {
        anotar(f->toolTip(), f, "hint");
        anotar(f->accessibleName(), f, "name");
        anotar(f->accessibleDescription(), f, "description");
    }
    return t;
}

// Each text with English words in it, with where it was found.
QStringList dejadosEnIngles(QWidget* raiz, const std::string& idioma = "es") {
    QStringList r;
    for (const auto& [texto, donde] : textos(raiz))
        if (const QString palabras = ingles(texto, idioma); !palabras.isEmpty())
            r << donde + QStringLiteral(": \"") + texto + QStringLiteral("\" (") + palabras + ')';
    return r;
}

} // namespace

// The main window over the real data file and its Spanish texts, speaking Spanish.
class EnEspanol : public ConMadre {
protected:
    void SetUp() override {
        ConMadre::SetUp();
        hablar("es");
        TMadre::fijarArchivoDatos(CRISOLAN_DAT_PATH);
        fijarArchivoIsotopos(CRISOLAN_ISOTOPOS_PATH);
        crearSinErrores();
    }
    void TearDown() override {
        ConMadre::TearDown();
        hablar(kIdiomaOriginal);
    }
    void elegirElemento(int n) {
        madre->MostrarElemento(n);
        QCoreApplication::processEvents();
    }
};

// The same over the real data file and the texts of each language spoken but English, in
// that language.
class EnCadaIdioma : public ConMadre, public testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        ConMadre::SetUp();
        hablar(GetParam());
        TMadre::fijarArchivoDatos(CRISOLAN_DAT_PATH);
        fijarArchivoIsotopos(CRISOLAN_ISOTOPOS_PATH);
        crearSinErrores();
    }
    void TearDown() override {
        ConMadre::TearDown();
        hablar(kIdiomaOriginal);
    }
    QStringList dejados(QWidget* raiz) const { return dejadosEnIngles(raiz, GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(Idiomas, EnCadaIdioma, testing::ValuesIn(fixtures::idiomasTraducidos()),
                         [](const testing::TestParamInfo<std::string>& p) { return p.param; });

TEST(DetectorDeIngles, FindsEnglishWordsAndElementNamesAndLetsSpanishThrough) {
    EXPECT_EQ(ingles(QStringLiteral("Save c&hart as...")), QStringLiteral("Save chart"));
    EXPECT_EQ(ingles(QStringLiteral("26 Iron Fe")), QStringLiteral("Iron"));
    EXPECT_EQ(ingles(QStringLiteral("Guardar &gráfico como... (Ctrl+Shift+S)")), QString());
    EXPECT_EQ(ingles(QStringLiteral("Masa molar: 98,08 g/mol")), QString());
    EXPECT_EQ(ingles(QStringLiteral("Crisolan - https://blends.debian.org/debichem/")), QString());
}

// A word a language shares with English passes in that language only; an English element
// name passes where the language's own name is the same.
TEST(DetectorDeIngles, LetsThroughOnlyTheWordsTheLanguageShares) {
    EXPECT_EQ(ingles(QStringLiteral("Element Name"), "de"), QString());
    EXPECT_EQ(ingles(QStringLiteral("Element Name"), "es"), QStringLiteral("Element Name"));
    EXPECT_EQ(ingles(QStringLiteral("Element Name"), "ru"), QStringLiteral("Element Name"));
    EXPECT_EQ(ingles(QStringLiteral("Table des types"), "fr"), QString());
    EXPECT_EQ(ingles(QStringLiteral("Show table"), "fr"), QStringLiteral("Show"));
    EXPECT_EQ(ingles(QStringLiteral("Iron Gold"), "xx"), QStringLiteral("Iron Gold"));
    EXPECT_EQ(ingles(QStringLiteral("Radio"), "es"), QString());
    EXPECT_EQ(ingles(QStringLiteral("Radium"), "es"), QStringLiteral("Radium"));
}

TEST_P(EnCadaIdioma, NoTextOfTheMainWindowIsLeftInEnglish) {
    madre->MostrarElemento(26);
    QCoreApplication::processEvents();
    // Every page of the properties, the tile colours with their legends and hints, and the
    // finder's chart with its titles.
    auto* paginas = control<QTabWidget>("glPageControl1");
    ASSERT_NE(paginas, nullptr);
    QStringList dejados;
    for (int i = 0; i < paginas->count(); ++i) {
        paginas->setCurrentIndex(i);
        QCoreApplication::processEvents();
    }
    for (const char* modo : {"ColoresTipo", "ColoresBloque", "ColoresEstado",
                             "ColoresDescubrimiento", "ColoresPropiedad", "ColoresPlata"}) {
        control<QAction>(modo)->trigger();
        dejados << this->dejados(madre.get());
    }
    for (int item : {3, 9, 20}) {
        control<QComboBox>("Combolistar")->setCurrentIndex(item);
        dejados << this->dejados(madre.get());
    }
    dejados.removeDuplicates();
    EXPECT_TRUE(dejados.isEmpty()) << dejados.join('\n').toStdString();
}

// The finder's list by name holds each element's name as the language writes it, once, in
// that language's alphabetical order: Cyrillic and Chinese names came out as question marks.
TEST_P(EnCadaIdioma, TheFinderListsTheLanguagesNamesInItsAlphabeticalOrder) {
    control<QComboBox>("Combolistar")->setCurrentIndex(1);
    const auto* lista = control<QListWidget>("ListaEnOrden");
    ASSERT_EQ(lista->count(), TipoLista::kElementos);
    QStringList esperados;
    for (const std::string& nombre : fixtures::nombresDe(GetParam()).nombre)
        esperados << QString::fromStdString(nombre);
    QStringList mostrados;
    for (int i = 0; i < lista->count(); ++i)
        mostrados << lista->item(i)->text();
    QCollator orden{QLocale(QString::fromStdString(GetParam()))};
    for (int i = 1; i < mostrados.size(); ++i)
        EXPECT_LE(orden.compare(mostrados[i - 1], mostrados[i]), 0)
            << mostrados[i - 1].toStdString() << " before " << mostrados[i].toStdString();
    esperados.sort();
    mostrados.sort();
    EXPECT_EQ(mostrados, esperados);
}

// A name of the language's own file, typed in capitals, and the English name both find the
// element, which the card then names in the language.
TEST_P(EnCadaIdioma, ANameTypedInTheLanguageOrInEnglishFindsTheElement) {
    const NombresIdioma propios = fixtures::nombresDe(GetParam());
    auto* nombres = control<QComboBox>("PNombrePrincipal");
    ASSERT_NE(nombres, nullptr);
    for (const int z : {8, 79, 111}) {
        const QString propio =
            QString::fromStdString(propios.nombre[static_cast<std::size_t>(z - 1)]);
        for (const QString& escrito :
             {propio.toUpper(), QString::fromLatin1(fixtures::kNombres[z]).toLower()}) {
            madre->MostrarElemento(1);
            nombres->setFocus();
            nombres->lineEdit()->selectAll();
            fixtures::teclear(nombres->lineEdit(), escrito);
            QCoreApplication::processEvents();
            EXPECT_EQ(caption("PNombre"), propio) << escrito.toStdString();
        }
    }
}

TEST_P(EnCadaIdioma, NoTextOfTheDialogsIsLeftInEnglish) {
    TAcercaDe acercaDe(madre.get());
    TMasaMolar masaMolar(madre->ListaNumero);
    TVentanaCarta carta;
    for (QWidget* dialogo : std::initializer_list<QWidget*>{&acercaDe, &masaMolar, &carta}) {
        const QStringList dejados = this->dejados(dialogo);
        EXPECT_TRUE(dejados.isEmpty()) << dejados.join('\n').toStdString();
    }
    // A result in the molar mass window, and the chart coloured by decay mode.
    auto* formula = masaMolar.findChild<QComboBox*>("Formula");
    ASSERT_NE(formula, nullptr);
    QTest::keyClicks(formula->lineEdit(), QStringLiteral("UO2"));
    QCoreApplication::processEvents();
    if (auto* coloreado = carta.findChild<QComboBox*>())
        coloreado->setCurrentIndex(1);
    for (QWidget* dialogo : std::initializer_list<QWidget*>{&masaMolar, &carta}) {
        const QStringList dejados = this->dejados(dialogo);
        EXPECT_TRUE(dejados.isEmpty()) << dejados.join('\n').toStdString();
    }
    const QString masa = TMasaMolar::tr("Molar mass: %1 g/mol").section(QStringLiteral("%1"), 0, 0);
    EXPECT_NE(masa, QStringLiteral("Molar mass: "));
    EXPECT_TRUE(masaMolar.findChild<QLabel*>("Masa")->text().startsWith(masa));
    // The hints of the chart's cells: a stable nuclide and one that decays.
    carta.resize(1100, 760);
    carta.show();
    QCoreApplication::processEvents();
    auto* nuclidos = carta.findChild<TCartaNuclidos*>();
    ASSERT_NE(nuclidos, nullptr);
    QStringList pistas;
    for (int y = 0; y < nuclidos->height(); y += 7)
        for (int x = 0; x < nuclidos->width(); x += 7)
            if (const QString p = nuclidos->pistaEn({x, y}); !p.isEmpty())
                pistas << p;
    ASSERT_FALSE(pistas.isEmpty());
    const QString estable = TCartaNuclidos::tr(": stable");
    const QString desintegra =
        TCartaNuclidos::tr("; decays by %1").section(QStringLiteral("%1"), 0, 0);
    EXPECT_NE(estable, QStringLiteral(": stable"));
    EXPECT_FALSE(pistas.filter(estable).isEmpty());
    EXPECT_FALSE(pistas.filter(desintegra).isEmpty());
    for (const QString& p : pistas)
        EXPECT_EQ(ingles(p, GetParam()), QString()) << p.toStdString();
}

// The molar mass window heads its columns with the words the terminal's table uses.
TEST_F(EnEspanol, TheMolarMassWindowHeadsItsColumnsAsTheTerminalDoes) {
    TMasaMolar masaMolar(madre->ListaNumero);
    auto* tabla = masaMolar.findChild<QTableWidget*>("Composicion");
    ASSERT_NE(tabla, nullptr);
    ASSERT_EQ(static_cast<std::size_t>(tabla->columnCount()), kCabecerasComposicion.size());
    const auto delCatalogo = [](const char* contexto, const char* plantilla) {
        return QCoreApplication::translate(contexto, plantilla).toStdString();
    };
    for (std::size_t k = 0; k < kCabecerasComposicion.size(); ++k) {
        const std::string terminal =
            traducido(Mensaje(Plantilla{"TextoFormula", kCabecerasComposicion[k]}), delCatalogo);
        const QString ventana = tabla->horizontalHeaderItem(static_cast<int>(k))->text();
        EXPECT_EQ(ventana.toStdString(), terminal);
        EXPECT_NE(ventana, QLatin1String(kCabecerasComposicion[k])) << "not translated";
    }
}

TEST_F(EnEspanol, TheChartOfNuclidesWritesYearsAsSpanishDoesAndNamesTheHalfLifeOnce) {
    TVentanaCarta carta;
    carta.resize(1100, 760);
    carta.show();
    QCoreApplication::processEvents();
    auto* leyenda = carta.findChild<TLeyendaCarta*>();
    ASSERT_NE(leyenda, nullptr);
    const QString entradas = leyenda->accessibleDescription();
    for (const char* unidad : {"\u2265 1 Ga", "1 Ma", "1 a"})
        EXPECT_TRUE(entradas.contains(QString::fromUtf8(unidad))) << entradas.toStdString();
    for (const char* ingles : {"Gy", "My", "1 y"})
        EXPECT_FALSE(entradas.contains(QLatin1String(ingles))) << entradas.toStdString();
    // The hint of uranium-238 names the half-life as the colouring choice does.
    TCartaNuclidos* nuclidos = carta.carta();
    const RectanguloCarta u238 = celdaCarta(nuclidos->vista(), 146, 92);
    const QString pista =
        nuclidos->pistaEn(QPoint(int(u238.x + u238.ancho / 2), int(u238.y + u238.alto / 2)));
    EXPECT_TRUE(pista.startsWith(QStringLiteral("U-238"))) << pista.toStdString();
    EXPECT_TRUE(pista.contains(QRegularExpression(QStringLiteral("semivida 4[.,]\\d+ Ga;"))))
        << pista.toStdString();
    auto* coloreado = carta.findChild<QComboBox*>();
    ASSERT_NE(coloreado, nullptr);
    EXPECT_EQ(coloreado->itemText(0), QStringLiteral("Semivida"));
}

// Every language spoken with a row of words in traducciones/rotulos.tsv has its own
// pictures, drawn from that row and built into the program; any other has the English ones.
TEST(DibujoConPalabras, ThePictureOfTheLanguageWhereThereIsOneElseTheEnglish) {
    QFile tabla(QStringLiteral(CRISOLAN_ROTULOS));
    ASSERT_TRUE(tabla.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList conPalabras;
    for (const QString& linea : QString::fromUtf8(tabla.readAll()).split('\n'))
        if (!linea.isEmpty() && !linea.startsWith('#'))
            conPalabras << linea.section('\t', 0, 0);
    ASSERT_TRUE(conPalabras.contains(QStringLiteral("es")));
    for (const char* nombre : {"splash", "logo", "banner"}) {
        const QString ingles = QStringLiteral(":/ui/resources/%1.jpg").arg(nombre);
        EXPECT_EQ(dibujoConPalabras(nombre, "en"), ingles);
        EXPECT_EQ(dibujoConPalabras(nombre, "xx"), ingles);
        for (const char* codigo : kIdiomasDisponibles) {
            const QString idioma = QString::fromLatin1(codigo);
            if (idioma == QLatin1String(kIdiomaOriginal) || !conPalabras.contains(idioma))
                continue;
            SCOPED_TRACE(std::string(nombre) + " " + codigo);
            EXPECT_EQ(dibujoConPalabras(nombre, codigo),
                      QStringLiteral(":/ui/resources/%1-%2.jpg").arg(nombre, idioma));
            EXPECT_FALSE(cargarJpeg(dibujoConPalabras(nombre, codigo)).isNull());
        }
    }
}

// The About box's pictures with words on them are the Spanish ones.
TEST_F(EnEspanol, TheAboutBoxShowsItsPicturesWithSpanishWords) {
    TAcercaDe acercaDe(madre.get());
    for (const auto& [nombre, recurso] : {std::pair{"Image1", ":/ui/resources/logo-es.jpg"},
                                          std::pair{"Image2", ":/ui/resources/banner-es.jpg"}}) {
        const auto* dibujo = acercaDe.findChild<QLabel*>(nombre);
        ASSERT_NE(dibujo, nullptr) << nombre;
        const QImage espanol = cargarJpeg(recurso);
        ASSERT_FALSE(espanol.isNull()) << recurso;
        EXPECT_EQ(dibujo->pixmap().toImage().convertToFormat(espanol.format()), espanol) << nombre;
    }
}

TEST_F(EnEspanol, TheMolarMassWindowTellsTheReadersMistakesInSpanish) {
    TMasaMolar masaMolar(madre->ListaNumero);
    auto* formula = masaMolar.findChild<QComboBox*>("Formula");
    ASSERT_NE(formula, nullptr);
    for (const auto& [escrito, esperado] :
         {std::pair{"NaXq", "elemento desconocido \u00abXq\u00bb en la posici\u00f3n 3"},
          std::pair{"nacl", "\u00bfquer\u00eda decir NaCl?"}}) {
        formula->lineEdit()->clear();
        QTest::keyClicks(formula->lineEdit(), QString::fromLatin1(escrito));
        QCoreApplication::processEvents();
        const QString nota = masaMolar.findChild<QLabel*>("Nota")->text();
        EXPECT_NE(nota.indexOf(QString::fromUtf8(esperado)), -1) << nota.toStdString();
        EXPECT_EQ(ingles(nota), QString()) << nota.toStdString();
    }
}

TEST_F(EnEspanol, TheElementsAreNamedInSpanishWithTheirSpanishTexts) {
    elegirElemento(26);
    EXPECT_EQ(caption("PNombre"), QStringLiteral("Hierro"));
    EXPECT_EQ(caption("TituloPropiedades"), QStringLiteral("26 - Hierro - Fe"));
    EXPECT_EQ(ficha(74)->toolTip().section('\n', 0, 0), QStringLiteral("74 Wolframio W"));
    auto* nombres = control<QComboBox>("PNombrePrincipal");
    ASSERT_NE(nombres, nullptr);
    EXPECT_EQ(nombres->currentText(), QStringLiteral("Hierro"));
    EXPECT_NE(nombres->findText(QStringLiteral("Oro")), -1);
    EXPECT_EQ(nombres->findText(QStringLiteral("Gold")), -1);
    // The finder's chart names the element under the mouse in Spanish, with a decimal comma
    // where the locale writes one.
    control<QComboBox>("Combolistar")->setCurrentIndex(7); // density
    auto* grafico = control<TGraficoBuscador>("Chart2");
    ASSERT_NE(grafico, nullptr);
    const auto* serie = qobject_cast<QLineSeries*>(grafico->chart()->series().front());
    ASSERT_NE(serie, nullptr);
    for (int i = 0; i < serie->count(); ++i)
        if (grafico->numeroDePunto(i) == 26) {
            const QPoint donde = grafico->posicionDePunto(i).toPoint();
            QMouseEvent e(QEvent::MouseMove, donde, grafico->viewport()->mapToGlobal(donde),
                          Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(grafico->viewport(), &e);
            break;
        }
    EXPECT_TRUE(grafico->pista().startsWith(QStringLiteral("26 Fe Hierro: ")))
        << grafico->pista().toStdString();
    // The description comes from the Spanish texts file.
    const TextosIdioma es = leerTextosIdioma(archivoIdioma(CRISOLAN_DAT_PATH, "es"));
    EXPECT_EQ(control<QLabel>("PDescripcion")->text(),
              QString::fromStdU16String(es[25][1]).trimmed());
}

TEST_F(EnEspanol, ANameTypedInEitherLanguageFindsTheElement) {
    auto* nombres = control<QComboBox>("PNombrePrincipal");
    ASSERT_NE(nombres, nullptr);
    // "Tungsten" names the element before the last key: the box must keep what is typed.
    const std::pair<const char*, const char*> casos[] = {
        {"hierro", "Hierro"},      {"Iron", "Hierro"},         {"iron", "Hierro"},
        {"NIQUEL", "N\u00edquel"}, {"tungsteno", "Wolframio"}, {"Tungsteno", "Wolframio"},
        {"aluminum", "Aluminio"}};
    for (const auto& [escrito, esperado] : casos) {
        elegirElemento(74);
        nombres->setFocus();
        nombres->lineEdit()->selectAll();
        QTest::keyClicks(nombres->lineEdit(), QString::fromUtf8(escrito));
        QCoreApplication::processEvents();
        EXPECT_EQ(caption("PNombre"), QString::fromUtf8(esperado)) << escrito;
        EXPECT_EQ(nombres->currentText(), QString::fromUtf8(escrito));
        // Left, the box names the element in the language spoken.
        control<QWidget>("Combolistar")->setFocus();
        EXPECT_EQ(nombres->currentText(), QString::fromUtf8(esperado)) << escrito;
    }
}

TEST_F(EnEspanol, TheFinderListsTheNamesInSpanishOrderAndPicksTheElementListed) {
    control<QComboBox>("Combolistar")->setCurrentIndex(1);
    auto* lista = control<QListWidget>("ListaEnOrden");
    ASSERT_NE(lista, nullptr);
    ASSERT_EQ(lista->count(), TipoLista::kElementos);
    const auto fila = [lista](const char* nombre) {
        const auto hallados = lista->findItems(QString::fromUtf8(nombre), Qt::MatchExactly);
        return hallados.isEmpty() ? -1 : lista->row(hallados.front());
    };
    for (const char* nombre :
         {"Niobio", "N\u00edquel", "Nitr\u00f3geno", "F\u00f3sforo", "Francio"})
        ASSERT_GE(fila(nombre), 0) << nombre;
    EXPECT_LT(fila("Niobio"), fila("N\u00edquel"));
    EXPECT_LT(fila("N\u00edquel"), fila("Nitr\u00f3geno"));
    EXPECT_LT(fila("F\u00f3sforo"), fila("Francio"));
    EXPECT_EQ(lista->item(0)->text(), QStringLiteral("Actinio"));
    // A pick in the list shows the element it names, and the list marks the one on show.
    lista->setCurrentRow(fila("N\u00edquel"));
    QCoreApplication::processEvents();
    EXPECT_EQ(caption("PNombre"), QStringLiteral("N\u00edquel"));
    elegirElemento(15);
    EXPECT_EQ(lista->currentRow(), fila("F\u00f3sforo"));
}

TEST_F(EnEspanol, CopyAndTheRankingFileSayWhatTheWindowShows) {
    elegirElemento(26);
    control<QAction>("Copy1")->trigger();
    const QString copiado = QApplication::clipboard()->text();
    EXPECT_NE(copiado.indexOf(QStringLiteral("Nombre\tHierro")), -1) << copiado.toStdString();
    EXPECT_NE(copiado.indexOf(QStringLiteral("Tipo de elemento\t")), -1);
    EXPECT_EQ(ingles(copiado), QString()) << copiado.toStdString();

    control<QComboBox>("Combolistar")->setCurrentIndex(1); // by name
    const QString archivo = QDir::current().filePath(QStringLiteral("nombres.csv"));
    fijarSelectorArchivo([&](QWidget*, const QString&, const QString&, const QString&, QString*) {
        return archivo;
    });
    control<QAction>("ExportRanking1")->trigger();
    fijarSelectorArchivo({});
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lineas = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"));
    // The headers stay the same for programs that read the file; the rows are the list's.
    EXPECT_EQ(lineas[0], "Rank,Atomic number,Symbol,Name,Value,Unit,Value as shown");
    EXPECT_EQ(lineas[1], "1,89,Ac,Actinio,,,Actinio");
    const auto* lista = control<QListWidget>("ListaEnOrden");
    for (int i = 0; i < lista->count(); ++i)
        EXPECT_TRUE(lineas[i + 1].endsWith(',' + lista->item(i)->text())) << i;
}

// A FIFO in the Spanish texts' place held the window's start for ever, and a file saved in
// Windows-1252 was taken with every accented letter lost: each is one box in Spanish, and
// the window opens with the English texts.
TEST_F(ConMadre, ASpanishTextsFileThatCannotBeUsedIsOneBoxAndTheEnglishTextsStay) {
    hablar("es");
    const struct Vuelta {
        ~Vuelta() { hablar(kIdiomaOriginal); }
    } vuelta;
    // Beside the test's data file, crisolan.dat.
    const std::string archivo = "crisolan-es.dat";
    const std::pair<std::function<void()>, QString> casos[] = {
        {[&] { ASSERT_EQ(::mkfifo(archivo.c_str(), 0600), 0); },
         QStringLiteral("crisolan-es.dat: No es un archivo normal.")},
        {[&] { std::ofstream(archivo, std::ios::binary) << "26\tcaf\xe9\t\t\t\t\t\n"; },
         QStringLiteral(
             "crisolan-es.dat, l\u00ednea 1: el texto no es UTF-8 (byte 7); el archivo "
             "debe guardarse en UTF-8, no en otra codificaci\u00f3n como Windows-1252.")},
    };
    for (const auto& [preparar, error] : casos) {
        std::remove(archivo.c_str());
        preparar();
        errores.clear();
        crear();
        EXPECT_EQ(errores, QStringList{error});
        EXPECT_EQ(control<QLabel>("PDescripcion")->text(),
                  QStringLiteral("Description of Hydrogen"));
        madre.reset();
    }
    std::remove(archivo.c_str());
}

// In English a Spanish name finds its element too, and an English name in any case.
// In English the names are the English ones, in any case; another language's name finds
// nothing and the element on show stays.
TEST_F(ConMadre, InEnglishEnglishNamesInAnyCaseFindTheElementAndNoOtherLanguagesNames) {
    crearSinErrores();
    auto* nombres = control<QComboBox>("PNombrePrincipal");
    ASSERT_NE(nombres, nullptr);
    const std::pair<const char*, const char*> casos[] = {
        {"IRON", "Iron"},   {"Iron", "Iron"},       {"tungsten", "Tungsten"},
        {"radon", "Radon"}, {"hierro", "Hydrogen"}, {"wolframio", "Hydrogen"}};
    for (const auto& [escrito, esperado] : casos) {
        madre->MostrarElemento(1);
        QCoreApplication::processEvents();
        nombres->lineEdit()->selectAll();
        QTest::keyClicks(nombres->lineEdit(), QString::fromUtf8(escrito));
        QCoreApplication::processEvents();
        EXPECT_EQ(caption("PNombre"), QString::fromUtf8(esperado)) << escrito;
    }
}

class Idioma : public ConMadre {
protected:
    void TearDown() override {
        ConMadre::TearDown();
        TAjustesUsuario().fijarIdioma(QString());
    }
};

TEST_F(Idioma, TheChoiceInTheViewMenuIsRememberedAndSpokenAtTheNextStart) {
    crearSinErrores();
    auto* menu = control<QMenu>("Language1");
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(control<QAction>("IdiomaSistema")->isChecked());
    // An environment that asks for English, whatever the machine's.
    const LectorEntorno ingles = [](const char* nombre) -> const char* {
        return std::string(nombre) == "LANG" ? "en_GB.UTF-8" : nullptr;
    };
    const LectorEntorno espanol = [](const char* nombre) -> const char* {
        return std::string(nombre) == "LANG" ? "es_ES.UTF-8" : nullptr;
    };
    const struct {
        const char* accion;
        const char* guardado;
        const char* conIngles;
        const char* conEspanol;
    } casos[] = {{"IdiomaEspanol", "es", "es", "es"},
                 {"IdiomaIngles", "en", "en", "en"},
                 {"IdiomaSistema", "", "en", "es"}};
    for (const auto& caso : casos) {
        // The user is told that the choice takes effect at the next start.
        QString aviso;
        fixtures::VigiaModal vigia([&aviso](QWidget* ventana) {
            if (auto* caja = qobject_cast<QMessageBox*>(ventana))
                aviso = caja->text();
        });
        control<QAction>(caso.accion)->trigger();
        EXPECT_TRUE(aviso.contains(QStringLiteral("next time"))) << caso.accion;
        const QString guardado = TAjustesUsuario().idioma();
        EXPECT_EQ(guardado, QString::fromLatin1(caso.guardado)) << caso.accion;
        EXPECT_EQ(idiomaElegido(guardado.toStdString(), ingles), caso.conIngles) << caso.accion;
        EXPECT_EQ(idiomaElegido(guardado.toStdString(), espanol), caso.conEspanol) << caso.accion;
    }
    // The next window shows the remembered choice checked.
    {
        fixtures::VigiaModal vigia([](QWidget*) {});
        control<QAction>("IdiomaEspanol")->trigger();
    }
    madre.reset();
    crearSinErrores();
    EXPECT_TRUE(control<QAction>("IdiomaEspanol")->isChecked());
    EXPECT_FALSE(control<QAction>("IdiomaSistema")->isChecked());
}

// The menu offers every language the build speaks, in the table's order, each by its name in
// itself; a choice of any of them is remembered.
TEST_F(Idioma, TheMenuListsEveryLanguageOfTheBuildByItsOwnName) {
    crearSinErrores();
    auto* menu = control<QMenu>("Language1");
    ASSERT_NE(menu, nullptr);
    QStringList nombres, textos;
    for (QAction* a : menu->actions()) {
        nombres << a->objectName();
        textos << a->text();
    }
    QStringList esperados = {QStringLiteral("IdiomaSistema")};
    QStringList textosEsperados = {QStringLiteral("&System")};
    for (const IdiomaDelPrograma& idioma : kIdiomasDelPrograma) {
        const QString codigo = QString::fromLatin1(idioma.codigo);
        esperados << (codigo == QLatin1String("en")   ? QStringLiteral("IdiomaIngles")
                      : codigo == QLatin1String("es") ? QStringLiteral("IdiomaEspanol")
                                                      : QStringLiteral("Idioma_") + codigo);
        textosEsperados << QString::fromUtf8(idioma.nombre);
    }
    EXPECT_EQ(nombres, esperados);
    EXPECT_EQ(textos, textosEsperados);
    EXPECT_TRUE(textos.contains(QStringLiteral("Es&pa\u00f1ol")));
    const QString ultimo = esperados.last();
    fixtures::VigiaModal vigia([](QWidget*) {});
    control<QAction>(ultimo)->trigger();
    EXPECT_EQ(TAjustesUsuario().idioma(),
              QString::fromLatin1(std::end(kIdiomasDelPrograma)[-1].codigo));
}

TEST_F(Idioma, AnUnknownRememberedLanguageFollowsTheSystem) {
    abrirAjustes()->setValue(QStringLiteral("Language"), QStringLiteral("xx"));
    EXPECT_EQ(TAjustesUsuario().idioma(), QString());
    crearSinErrores();
    EXPECT_TRUE(control<QAction>("IdiomaSistema")->isChecked());
}
