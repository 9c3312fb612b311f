// SPDX-License-Identifier: GPL-3.0-or-later
#include "FixtureMadre.h"

#include "Fixtures.h"

#include "aplicacion/Ordenes.h"
#include "controls/Panel.h"
#include "controls/PanelTitulo.h"
#include "data/Conversiones.h"
#include "ui/base/Ajustes.h"
#include "ui/ventana/PaginaInicio.h"

#include <QAbstractButton>
#include <QAction>
#include <QChartView>
#include <QComboBox>
#include <QLineSeries>
#include <QTest>
#include <fstream>
#include <vector>

namespace fixtures {

const char* const kNombres[crisolan::TipoLista::kElementos + 1] = {
    "",           "Hydrogen",     "Helium",        "Lithium",     "Beryllium",   "Boron",
    "Carbon",     "Nitrogen",     "Oxygen",        "Fluorine",    "Neon",        "Sodium",
    "Magnesium",  "Aluminium",    "Silicon",       "Phosphorus",  "Sulfur",      "Chlorine",
    "Argon",      "Potassium",    "Calcium",       "Scandium",    "Titanium",    "Vanadium",
    "Chromium",   "Manganese",    "Iron",          "Cobalt",      "Nickel",      "Copper",
    "Zinc",       "Gallium",      "Germanium",     "Arsenic",     "Selenium",    "Bromine",
    "Krypton",    "Rubidium",     "Strontium",     "Yttrium",     "Zirconium",   "Niobium",
    "Molybdenum", "Technetium",   "Ruthenium",     "Rhodium",     "Palladium",   "Silver",
    "Cadmium",    "Indium",       "Tin",           "Antimony",    "Tellurium",   "Iodine",
    "Xenon",      "Caesium",      "Barium",        "Lanthanum",   "Cerium",      "Praseodymium",
    "Neodymium",  "Promethium",   "Samarium",      "Europium",    "Gadolinium",  "Terbium",
    "Dysprosium", "Holmium",      "Erbium",        "Thulium",     "Ytterbium",   "Lutetium",
    "Hafnium",    "Tantalum",     "Tungsten",      "Rhenium",     "Osmium",      "Iridium",
    "Platinum",   "Gold",         "Mercury",       "Thallium",    "Lead",        "Bismuth",
    "Polonium",   "Astatine",     "Radon",         "Francium",    "Radium",      "Actinium",
    "Thorium",    "Protactinium", "Uranium",       "Neptunium",   "Plutonium",   "Americium",
    "Curium",     "Berkelium",    "Californium",   "Einsteinium", "Fermium",     "Mendelevium",
    "Nobelium",   "Lawrencium",   "Rutherfordium", "Dubnium",     "Seaborgium",  "Bohrium",
    "Hassium",    "Meitnerium",   "Darmstadtium",  "Roentgenium", "Copernicium", "Nihonium",
    "Flerovium",  "Moscovium",    "Livermorium",   "Tennessine",  "Oganesson"};

const char* const kSimbolos[crisolan::TipoLista::kElementos + 1] = {
    "",   "H",  "He", "Li", "Be", "B",  "C",  "N",  "O",  "F",  "Ne", "Na", "Mg", "Al", "Si",
    "P",  "S",  "Cl", "Ar", "K",  "Ca", "Sc", "Ti", "V",  "Cr", "Mn", "Fe", "Co", "Ni", "Cu",
    "Zn", "Ga", "Ge", "As", "Se", "Br", "Kr", "Rb", "Sr", "Y",  "Zr", "Nb", "Mo", "Tc", "Ru",
    "Rh", "Pd", "Ag", "Cd", "In", "Sn", "Sb", "Te", "I",  "Xe", "Cs", "Ba", "La", "Ce", "Pr",
    "Nd", "Pm", "Sm", "Eu", "Gd", "Tb", "Dy", "Ho", "Er", "Tm", "Yb", "Lu", "Hf", "Ta", "W",
    "Re", "Os", "Ir", "Pt", "Au", "Hg", "Tl", "Pb", "Bi", "Po", "At", "Rn", "Fr", "Ra", "Ac",
    "Th", "Pa", "U",  "Np", "Pu", "Am", "Cm", "Bk", "Cf", "Es", "Fm", "Md", "No", "Lr", "Rf",
    "Db", "Sg", "Bh", "Hs", "Mt", "Ds", "Rg", "Cn", "Nh", "Fl", "Mc", "Lv", "Ts", "Og"};

std::string lineaMadre(int n, const Cambios& cambios) {
    std::vector<std::string> c(crisolan::kColumnas + 1);
    const std::string ns = std::to_string(n);
    c[1] = ns;
    c[2] = kNombres[n];
    c[3] = kSimbolos[n];
    c[4] = "Year" + ns;
    c[5] = "Discoverer " + ns;
    c[8] = " Description of " + std::string(kNombres[n]) + " ";
    c[9] = "Sources " + ns;
    c[10] = "Uses " + ns;
    c[11] = "Origin " + ns;
    c[12] = "3";
    c[13] = "7";
    c[14] = std::to_string(n % 8);
    c[15] = n % 3 == 0 ? "6" : "1";
    // Weights rise with the number; the heavy ones are written in parentheses.
    c[16] = n <= 83 ? std::to_string(2 * n) + ".0123" : "(" + std::to_string(2 * n + 40) + ")";
    // Melting points fall with the number and are missing above 100.
    c[17] = n <= 100 ? std::to_string(2000 - 10 * n) + " \xb0"
                                                       "C"
                     : "--";
    c[18] = std::to_string(3000 + n) + ".5";
    c[19] = n % 10 == 0 ? "--" : std::to_string(n % 7) + "." + ns;
    c[20] = "~" + std::to_string(n % 13) + "." + ns;
    c[21] = std::to_string(n % 9);
    c[23] = "1, 2";
    c[24] = "2, 8";
    c[25] = n == 1 ? "1s1" : n == 26 ? "[Ar] 3d6 4s2" : "[He] 2s1";
    for (int k = 26; k <= 37; ++k)
        c[k] = n > 104 ? "--" : std::to_string(k * 10 + n) + ".25";
    c[32] = n > 109 ? "--" : std::to_string(n) + ".75"; // atomic volume: the start-up list
    c[41] = "(" + std::to_string(n) + ")";
    c[42] = std::to_string(crisolan::TipoLista::kElementos - n);
    c[50] = "1.5";
    c[52] = "Basic";
    for (const auto& [clave, texto] : cambios)
        if (clave.first == n)
            c[clave.second] = texto;
    return unirCampos(c);
}

void escribirDatos(const Cambios& cambios, int lineas) {
    std::ofstream f("crisolan.dat", std::ios::binary | std::ios::trunc);
    for (int n = 1; n <= lineas; ++n)
        f << lineaMadre(n, cambios) << "\r\n";
}

void ConMadre::SetUp() {
    // Every window starts from no remembered session (in the test's own settings folder).
    crisolan::abrirAjustes()->clear();
    crisolan::fijarSeparadorDecimal('.');
    // Nor does a data file named by an earlier test carry over.
    crisolan::TMadre::fijarArchivoDatos(crisolan::kArchivoDatos);
    crisolan::fijarInformador([this](const QString& texto) { errores << texto; });
    escribirDatos();
}

void ConMadre::TearDown() {
    madre.reset();
    crisolan::fijarInformador({});
}

void ConMadre::crear() {
    madre = std::make_unique<crisolan::TMadre>();
    madre->fijarEsperaBuscador(0);
    madre->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(madre.get()));
    // Focus moves, and the exit handlers run, only in the active window.
    madre->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(madre.get()));
}

QString ConMadre::caption(const char* nombre) const {
    auto* p = control<crisolan::TPanel>(nombre);
    return p ? p->Caption() : QString();
}

crisolan::TFicha* ConMadre::ficha(int n) const {
    return control<crisolan::TFicha>(nombreFicha(n));
}

QList<QPointF> ConMadre::puntosGrafico() const {
    auto* vista = control<QChartView>("Chart2");
    if (!vista)
        return {};
    const auto series = vista->chart()->series();
    auto* linea = series.isEmpty() ? nullptr : qobject_cast<QLineSeries*>(series.front());
    return linea ? linea->points() : QList<QPointF>{};
}

void ConMadre::pulsar(const QString& nombre) const {
    if (auto* f = madre->findChild<crisolan::TFicha*>(nombre)) {
        auto* tabla = static_cast<crisolan::TTablaFichas*>(f->parent());
        QTest::mouseClick(tabla, Qt::LeftButton, {}, tabla->rectFicha(f->numero()).center());
    } else if (auto* w = control<QWidget>(nombre)) {
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }
}

void ConMadre::elegirEnBuscador(const QString& item) const {
    auto* combo = control<QComboBox>("Combolistar");
    ASSERT_NE(combo, nullptr);
    const int i = combo->findText(item);
    ASSERT_GE(i, 0) << item.toStdString();
    combo->setCurrentIndex(i);
}

void ConMadre::crearSinErrores() {
    crear();
    ASSERT_TRUE(errores.isEmpty()) << errores.join('\n').toStdString();
}

void ConMadreAbierta::SetUp() {
    ConMadre::SetUp();
    antesDeCrear();
    crearSinErrores();
}

void ConPaneles::SetUp() {
    ASSERT_NO_FATAL_FAILURE(ConMadreAbierta::SetUp());
    tabla = control<crisolan::TPanelTitulo>("PanelTablaPeriodica");
    propiedades = control<crisolan::TPanelTitulo>("PanelPropiedades");
    buscador = control<crisolan::TPanelTitulo>("PanelBuscadorPropiedades");
}

void ConPaneles::TearDown() {
    crisolan::fijarAbridor({});
    ConMadreAbierta::TearDown();
}

void ConPaneles::antesDeCrear() {
    crisolan::fijarAbridor([this](const QString& direccion) {
        abiertas << direccion;
        return abre;
    });
}

void ConPaneles::menu(const char* accion) const {
    if (auto* a = control<QAction>(accion))
        a->trigger();
}

} // namespace fixtures
