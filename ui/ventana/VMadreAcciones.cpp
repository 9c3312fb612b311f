// SPDX-License-Identifier: GPL-3.0-or-later
// The window's commands, written once: each one's text with its access key, its key, its
// picture and its handler make one action, which the menus list and the tool bar's buttons
// show. The window's keys work wherever the focus is, and the commands that need an element
// wait for one.
#include "ui/ventana/VMadre.h"

#include "controls/Panel.h"
#include "ui/base/Colores.h"
#include "ui/base/Exportar.h"
#include "ui/base/Texto.h"
#include "ui/buscador/PanelBuscador.h"
#include "ui/herramientas/VAcercaDe.h"
#include "ui/herramientas/VCartaNuclidos.h"
#include "ui/herramientas/VTendencias.h"
#include "ui/propiedades/PanelPropiedades.h"
#include "ui/tabla/BusquedaTabla.h"
#include "ui/tabla/PanelTabla.h"
#include "ui/ventana/PaginaInicio.h"
#include "ui/zoom/Escalador.h"
#include "ui/zoom/ZoomVentana.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace crisolan {

namespace {

// A command: the action's object name (nullptr for a separator), its menu text with the
// access key, its key in portable text ("" for none), its picture, and whether the picture
// shows in the menu as well as on the tool bar.
struct Orden {
    const char* nombre;
    const char* texto;
    const char* atajo;
    QIcon icono;
    bool iconoEnMenu;
    void (TMadre::*manejador)();
};

struct MenuOrdenes {
    const char* nombre;
    const char* titulo;
    std::vector<Orden> ordenes;
};

// A button of the tool bar: the command it runs, its own name and hint (the hint without
// the key, which is added from the command), and whether Tab stops on it. The row without
// a command stands for the home-page link between the two groups of buttons.
struct Boton {
    const char* orden;
    const char* nombre;
    const char* pista;
    Qt::FocusPolicy foco;
};

const Boton kBarra[] = {
    {"OnlineInformation1", "JvSpeedItem1",
     QT_TRANSLATE_NOOP("crisolan::TMadre", "Visit the Crisolan home page"), Qt::TabFocus},
    {"AboutCrisolan1", "bacercade", QT_TRANSLATE_NOOP("crisolan::TMadre", "About"), Qt::TabFocus},
    {"Exit1", "bsalir", QT_TRANSLATE_NOOP("crisolan::TMadre", "Exit"), Qt::TabFocus},
    {"MolarMass1", "bmasamolar", QT_TRANSLATE_NOOP("crisolan::TMadre", "Molar mass"), Qt::TabFocus},
    {nullptr, nullptr, nullptr, Qt::NoFocus},
    {"ExportRanking1", "ExportRanking1Boton",
     QT_TRANSLATE_NOOP("crisolan::TMadre", "Export ranking"), Qt::NoFocus},
    {"SaveChartAs1", "SaveChartAs1Boton", QT_TRANSLATE_NOOP("crisolan::TMadre", "Save chart as"),
     Qt::NoFocus},
    {"SaveTableAs1", "SaveTableAs1Boton", QT_TRANSLATE_NOOP("crisolan::TMadre", "Save table as"),
     Qt::NoFocus},
    {"Copy1", "Copy1Boton", QT_TRANSLATE_NOOP("crisolan::TMadre", "Copy"), Qt::NoFocus},
    {"ChartOfNuclides1", "bcartanuclidos",
     QT_TRANSLATE_NOOP("crisolan::TMadre", "Chart of nuclides"), Qt::NoFocus},
    {"PlotProperties1", "btendencias", QT_TRANSLATE_NOOP("crisolan::TMadre", "Plot properties"),
     Qt::NoFocus},
};

// The commands that work on the element on show or on the loaded tables.
const char* const kConElemento[] = {"ExportRanking1", "Copy1"};

QIcon icono(const char* archivo) {
    return QIcon(QString::fromLatin1(archivo));
}

// The About picture: a small one drawn for menus, a larger one for the tool bar.
QIcon iconoAcercaDe() {
    QIcon i;
    i.addFile(":/ui/resources/aboutmenu.png", QSize(16, 16));
    i.addFile(":/ui/resources/about.png", QSize(18, 18));
    return i;
}

// The About command's picture for menus is the program's own, which a small tool button
// would take too: its button always shows the (i), at any zoom, whatever the action does.
void soloBotonAcercaDe(QToolButton* boton, QAction* orden) {
    const QIcon dibujo = iconoEscalable(QIcon(QStringLiteral(":/ui/resources/about.png")));
    boton->setIcon(dibujo);
    QObject::connect(orden, &QAction::changed, boton, [boton, dibujo] { boton->setIcon(dibujo); });
}

std::vector<MenuOrdenes> menus() {
    const Orden separador{nullptr, nullptr, "", {}, false, nullptr};
    return {
        {"Main1",
         QT_TRANSLATE_NOOP("crisolan::TMadre", "&Main"),
         {{"WebApplication1",
           QT_TRANSLATE_NOOP("crisolan::TMadre", "&Web Application"),
           "",
           {},
           false,
           &TMadre::WebApplication1Click},
          {"MolarMass1", QT_TRANSLATE_NOOP("crisolan::TMadre", "&Molar mass..."), "Ctrl+M",
           icono(":/ui/resources/molarmass.png"), false, &TMadre::MolarMass1Click},
          {"ChartOfNuclides1", QT_TRANSLATE_NOOP("crisolan::TMadre", "Chart of &nuclides..."),
           "Ctrl+Shift+N", iconoCarta(), false, &TMadre::ChartOfNuclides1Click},
          {"PlotProperties1", QT_TRANSLATE_NOOP("crisolan::TMadre", "P&lot properties..."),
           "Ctrl+Shift+P", iconoTendencias(), false, &TMadre::PlotProperties1Click},
          separador,
          {"PrintTable1",
           QT_TRANSLATE_NOOP("crisolan::TMadre", "&Print table..."),
           "Ctrl+P",
           {},
           false,
           &TMadre::PrintTable1Click},
          {"ExportTablePDF1",
           QT_TRANSLATE_NOOP("crisolan::TMadre", "Export table as P&DF..."),
           "",
           {},
           false,
           &TMadre::ExportTablePDF1Click},
          separador,
          {"ExportRanking1", QT_TRANSLATE_NOOP("crisolan::TMadre", "&Export ranking..."), "Ctrl+E",
           iconoExportar(IconoExportar::Ranking), true, &TMadre::ExportRanking1Click},
          // A fixed key: the desktop's own "Save as" key is missing on some desktops.
          {"SaveChartAs1", QT_TRANSLATE_NOOP("crisolan::TMadre", "Save c&hart as..."),
           "Ctrl+Shift+S", iconoExportar(IconoExportar::Grafico), true, &TMadre::SaveChartAs1Click},
          {"SaveTableAs1", QT_TRANSLATE_NOOP("crisolan::TMadre", "Save &table as..."), "Ctrl+T",
           iconoExportar(IconoExportar::Tabla), true, &TMadre::SaveTableAs1Click},
          {"Copy1", QT_TRANSLATE_NOOP("crisolan::TMadre", "&Copy"), "Ctrl+C",
           iconoExportar(IconoExportar::Copiar), true, &TMadre::Copy1Click},
          separador,
          {"Exit1", QT_TRANSLATE_NOOP("crisolan::TMadre", "E&xit"), "",
           icono(":/ui/resources/exit.png"), false, &TMadre::Exit1Click}}},
        {"View1",
         QT_TRANSLATE_NOOP("crisolan::TMadre", "&View"),
         {{"Elementproperties1",
           QT_TRANSLATE_NOOP("crisolan::TMadre", "&Element properties"),
           "",
           {},
           false,
           &TMadre::Elementproperties1Click},
          {"Propertiesfinder1",
           QT_TRANSLATE_NOOP("crisolan::TMadre", "Properties &finder"),
           "",
           {},
           false,
           &TMadre::Propertiesfinder1Click},
          separador,
          {"Periodictable1",
           QT_TRANSLATE_NOOP("crisolan::TMadre", "&Periodic table"),
           "",
           {},
           false,
           &TMadre::Periodictable1Click},
          {"SearchTable1",
           QT_TRANSLATE_NOOP("crisolan::TMadre", "&Search the table"),
           "Ctrl+F",
           {},
           false,
           &TMadre::SearchTable1Click},
          separador,
          {"ResetLayout1",
           QT_TRANSLATE_NOOP("crisolan::TMadre", "&Reset layout"),
           "",
           {},
           false,
           &TMadre::ResetLayout1Click}}},
        {"Help1",
         QT_TRANSLATE_NOOP("crisolan::TMadre", "&Help"),
         {{"OnlineInformation1", QT_TRANSLATE_NOOP("crisolan::TMadre", "Crisolan &Home Page"), "",
           icono(":/ui/resources/home.png"), false, &TMadre::OnlineInformation1Click},
          {"AboutCrisolan1", QT_TRANSLATE_NOOP("crisolan::TMadre", "&About Crisolan..."), "",
           iconoAcercaDe(), true, &TMadre::AboutCrisolan1Click}}},
    };
}

// Whether the key is the copy key and the widget holds selected text it would copy.
bool copiaTextoSeleccionado(QWidget* w, QKeyEvent* tecla) {
    if (!tecla->matches(QKeySequence::Copy))
        return false;
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return combo->lineEdit() && combo->lineEdit()->hasSelectedText();
    if (qobject_cast<QAbstractSpinBox*>(w))
        if (auto* linea = w->findChild<QLineEdit*>())
            return linea->hasSelectedText();
    if (auto* linea = qobject_cast<QLineEdit*>(w))
        return linea->hasSelectedText();
    if (auto* memo = qobject_cast<QTextEdit*>(w))
        return memo->textCursor().hasSelection();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(w))
        return memo->textCursor().hasSelection();
    return false;
}

// Text boxes claim some keys for themselves before the window's shortcuts see them (a line
// edit takes Ctrl+E to go to the end of its line). The window's commands win here, except
// the copy key in a box with selected text, which copies that text as users expect.
class TPrioridadAtajos : public QObject {
public:
    explicit TPrioridadAtajos(QWidget* ventana) : QObject(ventana), ventana_(ventana) {}

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() != QEvent::ShortcutOverride)
            return false;
        auto* w = qobject_cast<QWidget*>(objeto);
        if (!w || w->window() != ventana_)
            return false;
        auto* tecla = static_cast<QKeyEvent*>(evento);
        const QKeySequence pulsada(tecla->keyCombination());
        for (const QAction* a : ventana_->actions())
            if (a->isEnabled() && a->shortcuts().contains(pulsada)) {
                if (copiaTextoSeleccionado(w, tecla))
                    return false;
                evento->ignore();
                return true;
            }
        return false;
    }

private:
    QWidget* ventana_;
};

// Keeps a check item in step with whether a panel is on show, however it was shown or hidden.
class TSeguirPanel : public QObject {
public:
    TSeguirPanel(QWidget* panel, QAction* accion)
        : QObject(accion), panel_(panel), accion_(accion) {
        panel->installEventFilter(this);
        seguir();
    }
    // Hidden by its own hide, not by the window's: a minimised window keeps its marks.
    void seguir() { accion_->setChecked(!panel_->isHidden()); }

protected:
    bool eventFilter(QObject*, QEvent* evento) override {
        if (evento->type() == QEvent::Show || evento->type() == QEvent::Hide)
            seguir();
        return false;
    }

private:
    QWidget* panel_;
    QAction* accion_;
};

} // namespace

void TMadre::marcarEnMenu(TPanelTitulo* panel, QAction* accion) {
    if (!accion)
        return;
    accion->setCheckable(true);
    auto* seguimiento = new TSeguirPanel(panel, accion);
    // Choosing the item always shows the panel, in front, as before it had a mark: the toggle
    // a check item makes is undone once the panel is shown.
    connect(accion, &QAction::triggered, seguimiento, [seguimiento] { seguimiento->seguir(); });
}

void TMadre::crearAcciones() {
    for (const MenuOrdenes& m : menus()) {
        QMenu* menu = menuBar()->addMenu(tr(m.titulo));
        menu->setObjectName(QString::fromLatin1(m.nombre));
        for (const Orden& o : m.ordenes) {
            if (!o.nombre) {
                menu->addSeparator();
                continue;
            }
            auto* a = new QAction(o.icono, tr(o.texto), menu);
            a->setObjectName(QString::fromLatin1(o.nombre));
            a->setShortcut(QKeySequence(QString::fromLatin1(o.atajo)));
            a->setIconVisibleInMenu(o.iconoEnMenu);
            menu->addAction(a);
            // The keys work wherever the focus is in the window, the menu closed.
            addAction(a);
            conectar(a, &QAction::triggered, o.manejador);
        }
    }
    qApp->installEventFilter(new TPrioridadAtajos(this));
    // F10 opens the menu bar, as on other desktops' programs.
    auto* barraMenus = new QAction(this);
    barraMenus->setObjectName("AbrirMenus");
    barraMenus->setShortcut(QKeySequence(Qt::Key_F10));
    addAction(barraMenus);
    connect(barraMenus, &QAction::triggered, this, [this] {
        protegido([this] {
            const auto titulos = menuBar()->actions();
            if (!titulos.isEmpty())
                menuBar()->setActiveAction(titulos.front());
        });
    });
}

void TMadre::crearBotones(QWidget* botones) {
    // One row, laid out so that nothing in it can overlap whatever its fonts and the zoom:
    // the buttons, the home-page link between their two groups, and the temperature strip
    // that the tile colours add before the stretch at its end.
    auto* fila = new QHBoxLayout(botones);
    fila->setContentsMargins(3, 0, 2, 0);
    fila->setSpacing(0);
    for (const Boton& b : kBarra) {
        if (!b.orden) {
            fila->addSpacing(13);
            fila->addWidget(crearEnlace(botones));
            fila->addSpacing(8);
            continue;
        }
        QAction* orden = findChild<QAction*>(QString::fromLatin1(b.orden));
        const QString atajo = orden->shortcut().toString(QKeySequence::NativeText);
        orden->setToolTip(tr(b.pista) + (atajo.isEmpty() ? QString() : " (" + atajo + ')'));
        auto* boton = new QToolButton(botones);
        boton->setObjectName(QString::fromLatin1(b.nombre));
        boton->setDefaultAction(orden);
        if (orden->objectName() == QLatin1String("AboutCrisolan1"))
            soloBotonAcercaDe(boton, orden);
        boton->setFixedSize(24, 23);
        boton->setIconSize(QSize(18, 18));
        boton->setAutoRaise(true);
        boton->setFocusPolicy(b.foco);
        fila->addWidget(boton);
    }
    fila->addSpacing(7);
    fila->addStretch(1);
}

void TMadre::habilitarOrdenes() {
    for (const char* nombre : kConElemento)
        if (auto* a = findChild<QAction*>(QString::fromLatin1(nombre)))
            a->setEnabled(numeroMostrado() != 0);
    // "No graph", or a chart a failed choice emptied, is nothing to save.
    if (auto* a = findChild<QAction*>(QStringLiteral("SaveChartAs1")))
        a->setEnabled(buscador_ && buscador_->conGrafico());
}

// ---------------------------------------------------------------------------------------
// Frame

void TMadre::crearMarco() {
    menuBar()->setObjectName("MainMenu");
    crearAcciones();

    // The tool strip across the top of the client area.
    auto* barra = new TPanel(cliente_);
    barra->setObjectName("JvCoolBar1");
    barra->SetColor(colores::kPlata);
    barra->SetBiselExterior(TPanel::Bisel::Elevado);
    // Across the top of the client area whatever the window's width, as the menu bar is.
    barra->setFixedHeight(33);
    auto* pila = new QVBoxLayout(cliente_);
    pila->setContentsMargins(0, 0, 0, 0);
    pila->setSpacing(0);
    pila->addWidget(barra);
    pila->addStretch();
    auto* botones = new QWidget(barra);
    botones->setObjectName("JvSpeedBar3");
    botones->setGeometry(9, 2, 792, 29);
    botones->setFont(fuente("Tahoma", 11));
    crearBotones(botones);
}

QWidget* TMadre::crearEnlace(QWidget* botones) {
    auto* visita = new TPanel(botones);
    visita->setObjectName("PanelVisita");
    visita->SetColor(colores::kPlata);
    visita->SetBiselExterior(TPanel::Bisel::Ninguno);
    // As high as the buttons, its text a little lower than their middle.
    visita->setFixedHeight(23);
    visita->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* fila = new QHBoxLayout(visita);
    fila->setContentsMargins(9, 5, 4, 0);
    fila->setSpacing(0);
    auto* texto = new TEtiqueta(visita);
    texto->setObjectName("LabelVisita");
    texto->setFont(fuente("MS Sans Serif", 11, true));
    texto->SetCaption(tr("More Free Chemistry Software, visit:"));
    // The link starts at a fixed place, or after the text where a stand-in font is wider.
    texto->setMinimumWidth(std::max(210, texto->sizeHint().width() + 4));
    // Its short form, for a row that also holds the temperature strip.
    auto* corto = new TEtiqueta(visita);
    corto->setObjectName("LabelVisitaCorta");
    corto->setFont(texto->font());
    corto->SetCaption(tr("Visit:"));
    corto->setMinimumWidth(corto->sizeHint().width() + 4);
    corto->hide();
    Label25 = new TEtiqueta(visita);
    Label25->setObjectName("Label25");
    Label25->setFont(fuente("MS Sans Serif", 11, true));
    Label25->SetSubrayado(true);
    Label25->SetColorFuente(colores::kMarino);
    Label25->SetCaption(direccionPaginaInicio());
    Label25->setToolTip(direccionPaginaInicio());
    Label25->setCursor(Qt::PointingHandCursor);
    fila->addWidget(texto, 0, Qt::AlignTop);
    fila->addWidget(corto, 0, Qt::AlignTop);
    fila->addWidget(Label25, 0, Qt::AlignTop);
    conectar(Label25, &TEtiqueta::clicked, &TMadre::Label25Click);
    return visita;
}

void TMadre::acortarEnlace(bool corto) {
    findChild<QWidget*>("LabelVisita")->setVisible(!corto);
    findChild<QWidget*>("LabelVisitaCorta")->setVisible(corto);
}

void TMadre::Exit1Click() {
    close();
}
void TMadre::WebApplication1Click() {
    abrirPaginaInicio();
}
void TMadre::OnlineInformation1Click() {
    abrirPaginaInicio();
}
void TMadre::Label25Click() {
    abrirPaginaInicio();
}
void TMadre::AboutCrisolan1Click() {
    mostrarAcercaDe();
}

void TMadre::abrirPaginaInicio() {
    abrirDireccionOAvisar(this, direccionPaginaInicio());
}

void TMadre::mostrarAcercaDe() {
    // Built for each showing and released when it closes: nothing of it is kept.
    TAcercaDe acercaDe(this);
    zoomDe(this)->seguir(&acercaDe);
    acercaDe.exec();
}

void TMadre::Elementproperties1Click() {
    mostrarPanel(propiedades_);
}

void TMadre::Propertiesfinder1Click() {
    mostrarPanel(buscador_);
}

void TMadre::Periodictable1Click() {
    mostrarPanel(tabla_);
}

void TMadre::SearchTable1Click() {
    mostrarPanel(tabla_);
    busqueda_->enfocar();
}

void TMadre::PanelTablaPeriodicaButtonClick(int) {
    // Presented, the table is all there is: its × gives the window back instead of leaving
    // an empty screen.
    if (TZoomVentana* zoom = zoomDe(this); zoom && zoom->presentando()) {
        zoom->terminarPresentacion();
        return;
    }
    tabla_->hide();
}
void TMadre::PanelPropiedadesButtonClick(int) {
    propiedades_->hide();
}
void TMadre::PanelBuscadorPropiedadesButtonClick(int) {
    buscador_->hide();
}

} // namespace crisolan
