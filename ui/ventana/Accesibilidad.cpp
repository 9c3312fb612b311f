// SPDX-License-Identifier: GPL-3.0-or-later
// Names and descriptions for screen readers: every tile ("Iron, 26" and its type), every
// button and every value box, so that the window can be used without seeing it.
#include "ui/ventana/VMadre.h"

#include "controls/PanelTitulo.h"
#include "ui/propiedades/PanelPropiedades.h"

#include <QToolButton>

namespace crisolan {

namespace {

// One row of the table below: a widget's object name and the texts a screen reader gets for it.
// The rows hold plain literals that QT_TRANSLATE_NOOP only marks for translation; the lookup comes
// later, in nombrarEn, so the context written in each row must stay that of the tr() called there.
struct Nombre {
    // Compared with the widget's objectName() as a whole and with regard to case: "PNombre" does
    // not find "PNombrePrincipal". A widget renamed elsewhere loses its texts without any error.
    const char* control;
    const char* nombre;
    // Null where the name is enough, as for "PAgno" and "pestado".
    const char* descripcion;
};

// The controls whose name no caption of theirs gives.
const Nombre kNombres[] = {
    {"JvSpeedItem1", QT_TRANSLATE_NOOP("crisolan::TMadre", "Home page"),
     QT_TRANSLATE_NOOP("crisolan::TMadre", "Visit the Crisolan home page in the web browser")},
    {"bacercade", QT_TRANSLATE_NOOP("crisolan::TMadre", "About"),
     QT_TRANSLATE_NOOP("crisolan::TMadre", "About Crisolan")},
    {"bsalir", QT_TRANSLATE_NOOP("crisolan::TMadre", "Exit"),
     QT_TRANSLATE_NOOP("crisolan::TMadre", "Close Crisolan")},
    {"bmasamolar", QT_TRANSLATE_NOOP("crisolan::TMadre", "Molar mass"),
     QT_TRANSLATE_NOOP("crisolan::TMadre", "Work out the molar mass of a chemical formula")},
    {"Label25", QT_TRANSLATE_NOOP("crisolan::TMadre", "Home page address"),
     QT_TRANSLATE_NOOP("crisolan::TMadre", "Open this address in the web browser")},
    {"PSimboloPrincipal", QT_TRANSLATE_NOOP("crisolan::TMadre", "Symbol"),
     QT_TRANSLATE_NOOP("crisolan::TMadre", "Choose an element by its symbol")},
    {"PNombrePrincipal", QT_TRANSLATE_NOOP("crisolan::TMadre", "Name"),
     QT_TRANSLATE_NOOP("crisolan::TMadre", "Choose an element by its name")},
    {"PNumeroPrincipal", QT_TRANSLATE_NOOP("crisolan::TMadre", "Atomic number"),
     QT_TRANSLATE_NOOP("crisolan::TMadre", "Choose an element by its atomic number")},
    {"PMasaPrincipal", QT_TRANSLATE_NOOP("crisolan::TMadre", "Atomic weight"),
     QT_TRANSLATE_NOOP("crisolan::TMadre", "Atomic weight of the element on show")},
    {"PEstrElectPrincipal", QT_TRANSLATE_NOOP("crisolan::TMadre", "Electron configuration"),
     QT_TRANSLATE_NOOP("crisolan::TMadre", "Electron configuration of the element on show")},
    {"patras", QT_TRANSLATE_NOOP("crisolan::TMadre", "First element"),
     QT_TRANSLATE_NOOP("crisolan::TMadre", "Show the first element of the table")},
    {"atras", QT_TRANSLATE_NOOP("crisolan::TMadre", "Prior element"),
     QT_TRANSLATE_NOOP("crisolan::TMadre", "Show the element before this one")},
    {"alante", QT_TRANSLATE_NOOP("crisolan::TMadre", "Next element"),
     QT_TRANSLATE_NOOP("crisolan::TMadre", "Show the element after this one")},
    {"palante", QT_TRANSLATE_NOOP("crisolan::TMadre", "Last element"),
     QT_TRANSLATE_NOOP("crisolan::TMadre", "Show the last element of the table")},
    {"SpeedButton1", QT_TRANSLATE_NOOP("crisolan::TMadre", "Electron configuration table"),
     QT_TRANSLATE_NOOP("crisolan::TMadre", "Show the electron configuration page")},
    {"TituloPropiedades", QT_TRANSLATE_NOOP("crisolan::TMadre", "Element on show"),
     QT_TRANSLATE_NOOP("crisolan::TMadre", "Number, name and symbol of the element on show")},
    {"PNumero", QT_TRANSLATE_NOOP("crisolan::TMadre", "Atomic number"),
     QT_TRANSLATE_NOOP("crisolan::TMadre", "Atomic number of the element on show")},
    {"Psimbolo", QT_TRANSLATE_NOOP("crisolan::TMadre", "Symbol"),
     QT_TRANSLATE_NOOP("crisolan::TMadre", "Symbol of the element on show")},
    {"PNombre", QT_TRANSLATE_NOOP("crisolan::TMadre", "Name"),
     QT_TRANSLATE_NOOP("crisolan::TMadre", "Name of the element on show")},
    {"PMasa2", QT_TRANSLATE_NOOP("crisolan::TMadre", "Atomic weight, rounded"),
     QT_TRANSLATE_NOOP("crisolan::TMadre", "Rounded atomic weight of the element on show")},
    {"PAgno", QT_TRANSLATE_NOOP("crisolan::TMadre", "Year of discovery"), nullptr},
    {"pestado", QT_TRANSLATE_NOOP("crisolan::TMadre", "State"), nullptr},
    {"Combolistar", QT_TRANSLATE_NOOP("crisolan::TMadre", "Property"),
     QT_TRANSLATE_NOOP("crisolan::TMadre", "Rank the elements by this property")},
    {"PListar", QT_TRANSLATE_NOOP("crisolan::TMadre", "Ranked by"),
     QT_TRANSLATE_NOOP("crisolan::TMadre", "The property the list is ranked by")},
    {"ListaEnOrden", QT_TRANSLATE_NOOP("crisolan::TMadre", "Ranked elements"),
     QT_TRANSLATE_NOOP("crisolan::TMadre", "The elements in order of the chosen property")},
    {"Chart2", QT_TRANSLATE_NOOP("crisolan::TMadre", "Chart"),
     QT_TRANSLATE_NOOP("crisolan::TMadre", "The chosen property plotted against atomic number")},
};

} // namespace

// Names what lies below `raiz`, which is the whole window at first and then a single page each
// time one is built. It can run again over the same widgets, since it only sets the same texts
// anew.
void TMadre::nombrarEn(QWidget* raiz) {
    for (const Nombre& n : kNombres) {
        // The search goes down through all levels of children but does not test `raiz` itself.
        QWidget* w = raiz->findChild<QWidget*>(QString::fromLatin1(n.control));
        // A missing widget is normal here: when `raiz` is one page, the rows for the rest of the
        // window find nothing, and a page not yet built has no widgets to find.
        if (!w)
            continue;
        w->setAccessibleName(tr(n.nombre));
        // Without a description in the row, the widget keeps whatever one it already has.
        if (n.descripcion)
            w->setAccessibleDescription(tr(n.descripcion));
    }
    // The value boxes not named above take their name from the caption beneath them.
    propiedades_->describirCajas();
}

// Needs the panels and `disposicion_` in place. Call it once: each call adds another connection,
// and every later page would then be named once per connection.
void TMadre::nombrarParaLectores() {
    nombrarEn(this);
    // A page made later is named as it is made.
    connect(propiedades_, &TPanelPropiedades::paginaConstruida, this,
            [this](QWidget* pagina) { nombrarEn(pagina); });
    // Only the panel of each pair matters here; its place serves the layout code. The caption is
    // read now, so a caption changed afterwards does not reach these texts by itself.
    for (const auto& [panel, lugar] : disposicion_) {
        panel->setAccessibleName(panel->Caption());
        // All the close buttons share this short name, so the description has to tell which panel
        // each one hides.
        panel->botonCerrar()->setAccessibleName(tr("Close"));
        panel->botonCerrar()->setAccessibleDescription(
            tr("Hide the %1 panel; the View menu shows it again").arg(panel->Caption()));
    }
}

} // namespace crisolan
