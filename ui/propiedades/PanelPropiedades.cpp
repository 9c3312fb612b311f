// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/propiedades/PanelPropiedades.h"

#include "aplicacion/Ficha.h"
#include "chemistry/UUtils.h"
#include "controls/Panel.h"
#include "data/Buscador.h"
#include "data/Conversiones.h"
#include "data/NombresIdioma.h"
#include "data/Tipografia.h"
#include "data/UnitPesos.h"
#include "ui/base/Colores.h"
#include "ui/base/IdiomaVentana.h"
#include "ui/base/Informe.h"
#include "ui/base/Texto.h"
#include "ui/propiedades/PaginaAtomo.h"
#include "ui/propiedades/PaginaDiferida.h"
#include "ui/propiedades/PaginaIsotopos.h"
#include "ui/propiedades/PaginaPropiedades.h"
#include "ui/propiedades/Pestanas.h"
#include "ui/tabla/TablaFichas.h"
#include "ui/ventana/Conectar.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <algorithm>

namespace crisolan {

namespace {

// The values index paginas_ and the name and title arrays in crearPaginas(), and they are also the
// tab positions, since the tabs are added in this order. SpeedButton1Click() relies on Electronica
// being 2.
enum Pagina { General, Fisica, Electronica, Historia, Otros, kPaginas };

// One value box: the field it shows as stored, the caption beneath it and its place.
struct CajaValor {
    const char* nombre;
    // A pointer to member lets one loop fill every box, reading r.*campo from whichever element is
    // on show.
    std::string TElemento::*campo;
    Pagina pagina;
    int x, y, ancho;
    // Beneath the box, for a field no property's row shows (a row has its own caption);
    // nullptr when the box has none of its own.
    const char* rotulo;
};

// Three columns of 98 pixels with gaps of 4: 4 + 98 + 4 = 106, and 106 + 98 + 4 = 208.
constexpr int kC0 = 4, kC1 = 106, kC2 = 208, kAncho = 98;

// crearCajas() makes the boxes page by page and keeps each one's index into this table, through
// which its field, caption and page are found again. PShells is 17 pixels narrower than its column
// to leave room for the shells button. The three ionization boxes start at 40, clear of their
// ordinals.
const CajaValor kCajas[] = {
    {"PMasa", &TElemento::Peso, General, kC0, 48, kAncho, nullptr},
    {"PShells", &TElemento::Shells, General, kC1, 48, kAncho - 17,
     QT_TRANSLATE_NOOP("crisolan::TPanelPropiedades", "Shells")},
    {"PVolumen", &TElemento::Volumen, General, kC2, 48, kAncho, nullptr},
    {"PDensidad", &TElemento::Densidad, General, kC0, 92, kAncho, nullptr},
    {"PElectroneg", &TElemento::Electroneg, General, kC1, 92, kAncho, nullptr},
    {"PValencia", &TElemento::Valencia, General, kC2, 92, kAncho,
     QT_TRANSLATE_NOOP("crisolan::TPanelPropiedades", "Valence")},
    {"PacidoBase", &TElemento::AcidoBase, General, kC0, 136, kAncho,
     QT_TRANSLATE_NOOP("crisolan::TPanelPropiedades", "Acid/Base")},
    {"PCEspecific", &TElemento::CEspecific, General, kC1, 136, kAncho, nullptr},
    {"PPtoFusion", &TElemento::PtoFusion, General, kC2, 136, kAncho, nullptr},
    {"PPtoEbull", &TElemento::PtoEbull, General, kC0, 180, kAncho, nullptr},
    {"PCVaporiza", &TElemento::CVaporiza, General, kC1, 180, kAncho, nullptr},
    {"PCFusion", &TElemento::CFusion, General, kC2, 180, kAncho, nullptr},
    {"PIP1", &TElemento::EI1, Fisica, 40, 22, 80, nullptr},
    {"PIP2", &TElemento::EI2, Fisica, 40, 44, 80, nullptr},
    {"PIP3", &TElemento::EI3, Fisica, 40, 66, 80, nullptr},
    {"PRatomico", &TElemento::Ratomico, Fisica, kC2, 4, kAncho, nullptr},
    {"PRCovalente", &TElemento::RCovalente, Fisica, kC2, 48, kAncho, nullptr},
    {"PRionico", &TElemento::Rionico, Fisica, kC2, 92, kAncho,
     QT_TRANSLATE_NOOP("crisolan::TPanelPropiedades", "Ionic radius (%1)")},
    {"PCTermica", &TElemento::CTermica, Fisica, kC0, 136, kAncho, nullptr},
    {"PCElectrica", &TElemento::CElectrica, Fisica, kC1, 136, kAncho, nullptr},
    {"pcexpansion", &TElemento::CExpansion, Fisica, kC2, 136, kAncho, nullptr},
    {"pmelesticidad", &TElemento::ModElas, Fisica, kC0, 194, kAncho, nullptr},
    {"Pgravedad", &TElemento::Gravedad, Fisica, kC1, 194, kAncho,
     QT_TRANSLATE_NOOP("crisolan::TPanelPropiedades", "Specific gravity")},
    {"PEstrElect", &TElemento::EstrElect, Electronica, 4, 4, 302,
     QT_TRANSLATE_NOOP("crisolan::TPanelPropiedades", "Electron configuration")},
    {"PAgno", &TElemento::Agno, Historia, 40, 92, 120, nullptr},
};

// Each structure's picture; its name, the picture's hint, is the core's (nombreEstructura).
struct Cristal {
    // Compared with the element's Estructura field.
    const char* codigo;
    // Used twice: as the object name of the hidden label that keeps the picture, and as the base
    // name of the resource file.
    const char* imagen;
};

// Code "8" has no row: mostrarCristal() hides the picture for it.
const Cristal kCristales[] = {
    {"0", "cub"},   {"1", "ccc"}, {"2", "cci"}, {"3", "ort"},
    {"4", "romb1"}, {"5", "mon"}, {"6", "tet"}, {"7", "exa"},
};

// The order of the cells within a shell, so 's' is column 0 and 'f' column 3. There is no closing
// null, so it must be searched by its length and not as a string.
const char kSubcapas[4] = {'s', 'p', 'd', 'f'};

// For the functions outside the class, where tr() is not at hand: the context must be the class's
// full name, the one under which its marked texts are filed.
QString traducir(const char* texto) {
    return QCoreApplication::translate("crisolan::TPanelPropiedades", texto);
}

// A caption with the unit of `campo` in place of its %1, if it has one.
QString conUnidad(const char* texto, std::string TElemento::*campo,
                  const char* contexto = "crisolan::TPanelPropiedades") {
    // The text is translated before the unit goes in, as the translation table holds it with its
    // %1. "Ionic radius (%1)" gets the unit of its field between the brackets, while "Shells"
    // comes back merely translated. A field without a measure leaves the text as it is.
    const QString rotulo = QCoreApplication::translate(contexto, texto);
    const ItemBuscador* item = medidaDeCampo(campo);
    return rotulo.contains(QLatin1String("%1")) && item ? rotulo.arg(desdeAnsi(unidadItem(*item)))
                                                        : rotulo;
}

// The caption beneath box c: its property row's, else its own; nullptr for none.
const char* rotuloDe(const CajaValor& c) {
    // A property row wins over the box's own caption, so the rotulo in kCajas counts only for a
    // field without a row.
    const ItemBuscador* fila = itemDeCampo(c.campo);
    return fila ? fila->rotulo : c.rotulo;
}

// The box's name for screen readers: its row's where the row has one, else its caption.
QString nombreCaja(const CajaValor& c) {
    // The row's reader text is looked up in the TMadre context, unlike the captions. A caption
    // used instead may hold a line break, which becomes a space so that the name reads as one
    // line. With neither, the name is empty and crearCajas() sets none.
    const ItemBuscador* fila = itemDeCampo(c.campo);
    if (fila && fila->lector)
        return conUnidad(fila->lector, c.campo, "crisolan::TMadre");
    const char* rotulo = rotuloDe(c);
    return rotulo ? conUnidad(rotulo, c.campo).replace('\n', ' ') : QString();
}

TPanel* caja(QWidget* padre, const QString& nombre, const QRect& donde) {
    auto* p = new TPanel(padre);
    p->setObjectName(nombre);
    p->SetColor(Qt::white);
    p->SetBordeSimple(true);
    p->SetBiselExterior(TPanel::Bisel::Ninguno);
    p->setGeometry(donde);
    return p;
}

QLabel* rotulo(QWidget* padre, const QString& texto, const QRect& donde,
               Qt::Alignment alineacion = Qt::AlignHCenter | Qt::AlignTop) {
    auto* l = new QLabel(texto, padre);
    l->setFont(fuente("MS Sans Serif", 10));
    l->setGeometry(donde);
    l->setAlignment(alineacion);
    l->setWordWrap(true);
    return l;
}

QLabel* rotuloIzquierda(QWidget* padre, const char* texto, const QRect& donde) {
    return rotulo(padre, traducir(texto), donde, Qt::AlignLeft | Qt::AlignTop);
}

// The alignment and wrapping are set on the document as its default and not on a paragraph, so
// they also hold for the text that setPlainText() puts in later.
QTextEdit* memo(QWidget* padre, const char* nombre, const QRect& donde,
                Qt::Alignment alineacion = Qt::AlignHCenter) {
    auto* m = new QTextEdit(padre);
    m->setObjectName(QString::fromLatin1(nombre));
    m->setReadOnly(true);
    m->setFont(fuente("Verdana", 11));
    m->setGeometry(donde);
    QTextOption opcion(alineacion);
    opcion.setWrapMode(QTextOption::WordWrap);
    m->document()->setDefaultTextOption(opcion);
    return m;
}

// The strip sets only x; size and height within it are the same for each button. The focus policy
// given here is replaced by the panel's constructor, which makes the stepping buttons Tab stops.
QToolButton* botonTitulo(QWidget* padre, const char* nombre, const QString& pista,
                         const char* dibujo, int x) {
    auto* b = new QToolButton(padre);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setToolTip(pista);
    b->setIcon(QIcon(QString::fromLatin1(dibujo)));
    b->setIconSize(QSize(12, 12));
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setGeometry(x, 1, 18, 18);
    return b;
}

} // namespace

// The panel's click handlers are all connected through here, so that each runs by way of
// conectarProtegido() and not by a bare connect().
template <class Emisor, class Senal>
void TPanelPropiedades::conectar(Emisor* emisor, Senal senal,
                                 void (TPanelPropiedades::*manejador)()) {
    conectarProtegido(this, emisor, senal, manejador);
}

// The order matters at the end: crearTitulo() makes the four stepping buttons and crearPaginas(),
// through the General page, the shells button. The focus loop uses all five pointers, so it must
// come after both.
TPanelPropiedades::TPanelPropiedades(QWidget* parent) : TPanelTitulo(Barra::Arriba, parent) {
    setObjectName("PanelPropiedades");
    SetCaption(tr("Element properties"));
    SetFuenteTitulo(fuente("MS Sans Serif", 11, true));
    SetColorFondo(colores::kCara);
    setGeometry(kLugar);
    crearSimbolo();
    crearTitulo();
    crearPaginas();
    crearCristales();
    // The stepping buttons and the shells button are Tab stops.
    for (QToolButton* b : {patras, atras, alante, palante, SpeedButton1})
        b->setFocusPolicy(Qt::TabFocus);
}

// The number, weight, symbol and name are transparent panels laid over Panel, so the colour and
// pattern that tomarColores() gives it show through behind them.
void TPanelPropiedades::crearSimbolo() {
    Panel = new TPanel(this);
    Panel->setObjectName("Panel");
    Panel->SetColor(Qt::white);
    Panel->SetBordeSimple(true);
    Panel->SetBiselExterior(TPanel::Bisel::Ninguno);
    Panel->setGeometry(4, 22, 120, 100);
    const auto etiqueta = [this](const char* nombre, const char* pista, const QRect& donde,
                                 const QFont& f, Qt::Alignment alineacion) {
        auto* e = new TPanel(Panel);
        e->setObjectName(QString::fromLatin1(nombre));
        e->setToolTip(traducir(pista));
        e->SetColor(Qt::transparent);
        e->SetBiselExterior(TPanel::Bisel::Ninguno);
        e->setFont(f);
        e->SetAlineacion(alineacion);
        e->setGeometry(donde);
        return e;
    };
    // More than a label: numero() reads the element on show back from this caption, so it must
    // hold the bare number and nothing else.
    PNumero = etiqueta("PNumero", QT_TR_NOOP("Atomic number"), {3, 2, 40, 15},
                       fuente("Arial", 12, true), Qt::AlignLeft | Qt::AlignVCenter);
    PMasa2 = etiqueta("PMasa2", QT_TR_NOOP("Atomic weight"), {44, 2, 73, 15}, fuente("Arial", 11),
                      Qt::AlignRight | Qt::AlignVCenter);
    Psimbolo = etiqueta("Psimbolo", QT_TR_NOOP("Symbol"), {3, 22, 68, 52},
                        fuente("Times New Roman", 40, true), Qt::AlignCenter);
    PNombre = etiqueta("PNombre", QT_TR_NOOP("Name"), {2, 78, 116, 19}, fuente("Arial", 12, true),
                       Qt::AlignCenter);
    Dibujo = new QLabel(Panel);
    Dibujo->setObjectName("Dibujo");
    Dibujo->setGeometry(72, 27, 41, 41);
    Dibujo->setScaledContents(true);
    Dibujo->setAttribute(Qt::WA_TranslucentBackground);

    auto* marcoDescripcion = new QGroupBox(this);
    marcoDescripcion->setObjectName("FrameDescripcion");
    marcoDescripcion->setGeometry(128, 20, 190, 102);
    PDescripcion = new QLabel(marcoDescripcion);
    PDescripcion->setObjectName("PDescripcion");
    PDescripcion->setGeometry(5, 4, 180, 95);
    PDescripcion->setWordWrap(true);
    // The description comes from a file: a text that looks like markup is shown as written.
    PDescripcion->setTextFormat(Qt::PlainText);
    PDescripcion->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PDescripcion->setFont(fuente("Verdana", 10));
}

void TPanelPropiedades::crearTitulo() {
    TituloPropiedades = new TPanel(this);
    TituloPropiedades->setObjectName("TituloPropiedades");
    TituloPropiedades->SetColor(colores::kTitulo);
    TituloPropiedades->SetColorFuente(Qt::white);
    TituloPropiedades->SetBiselExterior(TPanel::Bisel::Ninguno);
    TituloPropiedades->setFont(fuente("MS Sans Serif", 11, true));
    TituloPropiedades->setGeometry(4, 126, 314, 20);
    // The first and last elements' names, before the table is read.
    const auto nombre = [](int z, const char* ingles) {
        // Where no spoken name is to be had, the hint falls back to the English name given.
        return nombreHablado(z).empty() ? QString::fromLatin1(ingles)
                                        : QString::fromStdString(nombreHablado(z));
    };
    patras = botonTitulo(TituloPropiedades, "patras", nombre(1, "Hydrogen"),
                         ":/ui/resources/first.png", 2);
    atras = botonTitulo(TituloPropiedades, "atras", tr("Prior element"), ":/ui/resources/prior.png",
                        21);
    alante = botonTitulo(TituloPropiedades, "alante", tr("Next element"), ":/ui/resources/next.png",
                         275);
    palante = botonTitulo(TituloPropiedades, "palante", nombre(TipoLista::kElementos, "Oganesson"),
                          ":/ui/resources/last.png", 294);
    // Nothing is on show yet, so there is nothing to go back to. fijarNavegacion() sets all four
    // buttons once an element is known.
    patras->setEnabled(false);
    atras->setEnabled(false);
    conectar(patras, &QToolButton::clicked, &TPanelPropiedades::patrasClick);
    conectar(atras, &QToolButton::clicked, &TPanelPropiedades::atrasClick);
    conectar(alante, &QToolButton::clicked, &TPanelPropiedades::alanteClick);
    conectar(palante, &QToolButton::clicked, &TPanelPropiedades::palanteClick);
}

// Each page is stored in paginas_ before anything is put on it, because crearPagina() and
// crearCajas() find their parent there. General is made at once; each of the others gets a builder
// that calls crearPagina() with its own number.
void TPanelPropiedades::crearPaginas() {
    glPageControl1 = new TPestanas(this);
    glPageControl1->setObjectName("glPageControl1");
    glPageControl1->setTabPosition(QTabWidget::South);
    glPageControl1->setGeometry(4, 148, 314, 274);
    glPageControl1->setFont(fuente("MS Sans Serif", 11));
    // Indexed by Pagina. These are object names and not positions: the third tab is TabSheet9 and
    // the fourth TabSheet3.
    const char* const nombresPagina[kPaginas] = {"TabSheet1", "TabSheet2", "TabSheet9", "TabSheet3",
                                                 "TabSheet4"};
    const char* const titulosPagina[kPaginas] = {QT_TR_NOOP("General"), QT_TR_NOOP("Physical"),
                                                 QT_TR_NOOP("Electron"), QT_TR_NOOP("History"),
                                                 QT_TR_NOOP("Others")};
    // The first page is the one the window starts on; the others are made when first shown.
    for (std::size_t k = 0; k < paginas_.size(); ++k) {
        if (k == static_cast<std::size_t>(General)) {
            paginas_[k] = new QWidget;
        } else {
            // k is captured by value: the builder runs long after the loop has ended.
            auto* pagina =
                new TPaginaDiferida([this, k](QWidget*) { crearPagina(static_cast<int>(k)); });
            connect(pagina, &TPaginaDiferida::construida, this,
                    &TPanelPropiedades::paginaConstruida);
            paginas_[k] = pagina;
        }
        paginas_[k]->setObjectName(QString::fromLatin1(nombresPagina[k]));
        glPageControl1->addTab(paginas_[k], tr(titulosPagina[k]));
    }
    crearIsotopos();
    crearPagina(General);
}

// Boxes come first, then the page's other controls, then the values. A page made after an element
// was shown catches up here from mostrado_; one made before the first mostrar() stays empty until
// that call fills it.
void TPanelPropiedades::crearPagina(int k) {
    crearCajas(k);
    switch (k) {
    case General:
        crearGeneral();
        break;
    case Fisica:
        crearFisica();
        break;
    case Electronica:
        crearElectronica();
        break;
    case Historia:
        crearHistoria();
        break;
    case Otros:
        crearOtros();
        break;
    default:
        break;
    }
    if (!hayMostrado_)
        return;
    llenarPagina(k);
    // The cells are not among the boxes that llenarPagina() writes. Their texts were already
    // worked out by mostrarElectrones() and are only copied in.
    if (k == Electronica)
        llenarElectrones();
}

// A page that is not a TPaginaDiferida, as General is not, counts as made from the start.
bool TPanelPropiedades::paginaHecha(int k) const {
    const auto* diferida =
        qobject_cast<const TPaginaDiferida*>(paginas_.at(static_cast<std::size_t>(k)));
    return !diferida || diferida->hecha();
}

// Makes what would otherwise wait until it is looked at, for callers that need the controls of all
// pages to exist.
void TPanelPropiedades::construirPaginas() {
    for (QWidget* pagina : paginas_)
        if (auto* diferida = qobject_cast<TPaginaDiferida*>(pagina))
            diferida->construir();
    atomo_->capas();
    isotopos_->vista();
    // Called for its side effect: aviso() makes the page's controls before it returns the label,
    // and the label is not used here.
    masPropiedades_->aviso();
}

// Adds three tabs and not one: Isotopes at position 5, Atom at 6 and the further properties at 7,
// after the five pages numbered 0 to 4.
void TPanelPropiedades::crearIsotopos() {
    // After the five pages; the nuclide file is read when the page is first looked at.
    isotopos_ = new TPaginaIsotopos;
    isotopos_->setObjectName("TabIsotopos");
    glPageControl1->addTab(isotopos_, tr("Isotopes"));
    // Last, so that the pages before it keep their places.
    atomo_ = new TPaginaAtomo;
    atomo_->setObjectName("TabAtomo");
    glPageControl1->addTab(atomo_, tr("Atom"));
    // The further properties, read from their own file when the page is first looked at.
    // Seven labels fill the bar at the smallest zoom: this one takes a single mark, and its
    // hint and its name for screen readers say what it holds.
    masPropiedades_ = new TPaginaPropiedades;
    const int indice = glPageControl1->addTab(masPropiedades_, QStringLiteral("\u2026"));
    glPageControl1->setTabToolTip(indice, tr("More properties and every oxidation state"));
    glPageControl1->tabBar()->setAccessibleTabName(indice, tr("More properties"));
    // Fills the Isotopes or the further properties page as it comes to the front. mostrar() covers
    // the other case, a new element while one of them is already in front. With no element on show
    // numero() is 0 and the page is left alone.
    connect(glPageControl1, &QTabWidget::currentChanged, this, [this] {
        if (glPageControl1->currentWidget() == isotopos_ && numero() > 0)
            protegido([this] { isotopos_->mostrarElemento(numero()); });
        if (glPageControl1->currentWidget() == masPropiedades_ && numero() > 0)
            protegido([this] { masPropiedades_->mostrarElemento(numero()); });
    });
}

TPaginaPropiedades* TPanelPropiedades::paginaPropiedades() const {
    return masPropiedades_;
}

// The tab must change first. Changing it runs the currentChanged handler, which shows the panel's
// own element on the page; done after the selection, that would put the panel's element in place
// of nuclide z, a.
void TPanelPropiedades::mostrarNuclido(int z, int a) {
    glPageControl1->setCurrentWidget(isotopos_);
    isotopos_->seleccionarNuclido(z, a);
}

void TPanelPropiedades::crearCajas(int k) {
    for (const CajaValor& c : kCajas) {
        if (c.pagina != k)
            continue;
        QWidget* pagina = paginas_[c.pagina];
        TPanel* p = caja(pagina, QString::fromLatin1(c.nombre), {c.x, c.y, c.ancho, 18});
        if (const QString nombre = nombreCaja(c); !nombre.isEmpty())
            p->setAccessibleName(nombre);
        // The distance from the start of kCajas is the row number. llenarPagina() and
        // mostrarUnidades() use it to get from a box back to its field and texts.
        cajasValor_.push_back({p, static_cast<std::size_t>(&c - kCajas)});
        // The caption starts one pixel below the box, which is 18 high, and sticks out 3 on each
        // side: a box at 4, 48 and 98 wide has its caption at 1, 67 and 104 wide. The Physical
        // page allows 40 pixels of height, the others 26.
        if (const char* texto = rotuloDe(c))
            rotuloConUnidad(pagina, texto, c.campo,
                            {c.x - 3, c.y + 19, c.ancho + 6, c.pagina == Fisica ? 40 : 26});
    }
}

// A caption whose source text holds %1 is remembered with that text and its field, so that
// mostrarUnidades() can translate it and put the unit in afresh. The label's own text would not
// do, as its %1 is already gone.
QLabel* TPanelPropiedades::rotuloConUnidad(QWidget* padre, const char* texto,
                                           std::string TElemento::*campo, const QRect& donde,
                                           Qt::Alignment alineacion) {
    QLabel* l = rotulo(padre, conUnidad(texto, campo), donde, alineacion);
    if (QLatin1String(texto).contains(QLatin1String("%1")))
        rotulosUnidad_.push_back({l, texto, campo});
    return l;
}

// Rewrites the captions and spoken names that carry a unit, on the pages made so far. The numbers
// in the boxes are not touched here; llenarPagina() writes those.
void TPanelPropiedades::mostrarUnidades() {
    for (const RotuloUnidad& r : rotulosUnidad_)
        r.rotulo->setText(conUnidad(r.texto, r.campo));
    // The boxes' names carry the unit too, and their descriptions the names.
    for (const CajaMostrada& m : cajasValor_) {
        const QString nombre = nombreCaja(kCajas[m.fila]);
        TPanel* p = m.caja;
        // A box without a name, or whose name has not changed, needs nothing: its description
        // still fits.
        if (nombre.isEmpty() || nombre == p->accessibleName())
            continue;
        p->setAccessibleName(nombre);
        // An empty description means describirCajas() has not reached this box yet, and it will
        // build one from the new name.
        if (!p->accessibleDescription().isEmpty())
            p->setAccessibleDescription(tr("%1 of the element on show").arg(nombre));
    }
}

void TPanelPropiedades::crearGeneral() {
    QWidget* general = paginas_[General];
    // These boxes stand outside kCajas, whose rows can point only to string fields. They are
    // filled by name in the General case of llenarPagina().
    const auto cajaGeneral = [general](const char* nombre, int x, int y, const char* texto) {
        TPanel* p = caja(general, QString::fromLatin1(nombre), {x, y, kAncho, 18});
        p->setAccessibleName(traducir(texto));
        rotulo(general, traducir(texto), {x - 3, y + 19, kAncho + 6, 26});
        return p;
    };
    PPeriodo = cajaGeneral("PPeriodo", kC0, 4, QT_TR_NOOP("Period"));
    PGrupo = cajaGeneral("PGrupo", kC1, 4, QT_TR_NOOP("IUPAC group"));
    Ptipoelemento = cajaGeneral("Ptipoelemento", kC2, 4, QT_TR_NOOP("Element type"));
    // Shares the exact place of Ptipoelemento and is hidden, so the two never overlap on screen.
    // llenarPagina() still keeps its caption up to date.
    pestado = caja(general, "pestado", {kC2, 4, kAncho, 18});
    pestado->hide();
    // One caption under two boxes, PCVaporiza and PCFusion: it starts at the second column and is
    // 2 * 98 + 4 = 200 wide, up to the end of the third. The unit is taken from the vaporization
    // field and stands for both.
    rotuloConUnidad(general, QT_TR_NOOP("Heats of vaporization and fusion (%1)"),
                    &TElemento::CVaporiza, {kC1, 199, 2 * kAncho + 4, 26});
    SpeedButton1 = new QToolButton(general);
    SpeedButton1->setObjectName("SpeedButton1");
    SpeedButton1->setToolTip(tr("Electron configuration table"));
    SpeedButton1->setIcon(QIcon(":/ui/resources/shells.png"));
    SpeedButton1->setIconSize(QSize(12, 12));
    // Starts at 106 + 98 - 16 = 188, one pixel after the shortened PShells box, which ends at 106
    // + 81 = 187.
    SpeedButton1->setGeometry(kC1 + kAncho - 16, 48, 17, 18);
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    conectar(SpeedButton1, &QToolButton::clicked, &TPanelPropiedades::SpeedButton1Click);
}

void TPanelPropiedades::crearFisica() {
    QWidget* fisica = paginas_[Fisica];
    rotuloConUnidad(fisica, QT_TR_NOOP("Ionization Potentials (%1)"), &TElemento::EI1,
                    {4, 4, 150, 14}, Qt::AlignLeft | Qt::AlignTop);
    const char* const ordinales[3] = {QT_TR_NOOP("1 st"), QT_TR_NOOP("2 nd"), QT_TR_NOOP("3 rd")};
    // The ordinals stand at heights 24, 46 and 68, two pixels below the tops of the ionization
    // boxes that kCajas places at 22, 44 and 66.
    for (int k = 0; k < 3; ++k)
        rotuloIzquierda(fisica, ordinales[k], {8, 24 + 22 * k, 30, 14});
}

// Makes the text of the complete configuration and a grid of seven shells by four subshells with a
// total for each. The configuration box above them comes from kCajas.
void TPanelPropiedades::crearElectronica() {
    QWidget* pagina = paginas_[Electronica];
    auto* completa = new QGroupBox(tr("Complete"), pagina);
    completa->setGeometry(4, 46, 302, 58);
    mconfeleccompleta = memo(completa, "mconfeleccompleta", {6, 16, 290, 36});
    mconfeleccompleta->setFont(fuente("Verdana", 10));
    auto* tablaElectrones = new QGroupBox(tr("Electron configuration table"), pagina);
    tablaElectrones->setObjectName("FrameTablaElectrones");
    tablaElectrones->setGeometry(4, 106, 302, 138);
    const char* const cabeceras[5] = {"S", "P", "D", "F", QT_TR_NOOP("Total")};
    // Headings are 52 pixels apart, at 30, 82, 134, 186 and 238. The cells below use the same
    // step, and the totals stand at 238 under the fifth.
    for (int k = 0; k < 5; ++k)
        rotulo(tablaElectrones, tr(cabeceras[k]), {30 + 52 * k, 15, 50, 13});
    for (int capa = 0; capa < 7; ++capa) {
        // Rows are 15 high and touch one another: the first is at 29 and the seventh at 119,
        // ending at 134 within the frame's 138.
        const int y = 29 + 15 * capa;
        rotulo(tablaElectrones, QString::number(capa + 1), {8, y + 1, 16, 13});
        for (int k = 0; k < 4; ++k) {
            // Names count shells from 1 while the arrays count from 0: the cell ce3d is
            // celdas_[2][2].
            TPanel* celda =
                caja(tablaElectrones, QStringLiteral("ce%1%2").arg(capa + 1).arg(kSubcapas[k]),
                     {30 + 52 * k, y, 50, 15});
            celda->setFont(fuente("Verdana", 10));
            celdas_[static_cast<std::size_t>(capa)][static_cast<std::size_t>(k)] = celda;
        }
        TPanel* total =
            caja(tablaElectrones, QStringLiteral("ce%1total").arg(capa + 1), {238, y, 50, 15});
        total->setFont(fuente("Verdana", 10, true));
        // describirCajas() takes a total that is set as the sign that its shell's cells exist, so
        // it is stored after the four of them.
        totales_[static_cast<std::size_t>(capa)] = total;
    }
}

// Paragraphs of running text read best left-aligned, as their captions are.
void TPanelPropiedades::crearHistoria() {
    const Qt::Alignment texto = Qt::AlignLeft;
    QWidget* historia = paginas_[Historia];
    rotuloIzquierda(historia, QT_TR_NOOP("Discovered by"), {4, 2, 302, 14});
    PPersonaje = memo(historia, "PPersonaje", {4, 17, 302, 70}, texto);
    // The year's box stands to the right of this caption, at 40, 92, and comes from kCajas.
    rotuloIzquierda(historia, QT_TR_NOOP("Year"), {4, 94, 34, 14});
    rotuloIzquierda(historia, QT_TR_NOOP("Name origin"), {4, 114, 302, 14});
    POrigenNom = memo(historia, "POrigenNom", {4, 129, 302, 112}, texto);
}

void TPanelPropiedades::crearOtros() {
    const Qt::Alignment texto = Qt::AlignLeft;
    QWidget* otros = paginas_[Otros];
    rotuloIzquierda(otros, QT_TR_NOOP("Uses"), {4, 2, 302, 14});
    PAplicacion = memo(otros, "PAplicacion", {4, 17, 302, 104}, texto);
    rotuloIzquierda(otros, QT_TR_NOOP("Sources"), {4, 124, 302, 14});
    PObtencion = memo(otros, "PObtencion", {4, 139, 302, 104}, texto);
}

void TPanelPropiedades::crearCristales() {
    // The crystal pictures live on a hidden holder; the one shown is copied from it. Each is
    // read the first time it is shown: start-up needs one of the eight.
    Panel1 = new QWidget(this);
    Panel1->setObjectName("Panel1");
    Panel1->hide();
    // The labels are made empty and carry only a name, by which mostrarCristal() finds them.
    for (const Cristal& c : kCristales) {
        auto* imagen = new QLabel(Panel1);
        imagen->setObjectName(QString::fromLatin1(c.imagen));
    }
}

// ---------------------------------------------------------------------------------------

void TPanelPropiedades::mostrar(const TElemento& r, int n) {
    // A copy, because pages not made yet are filled from it later, when the caller's element may
    // be gone. Both members are set before any page is filled, as llenarPagina() reads mostrado_
    // and not r.
    mostrado_ = r;
    hayMostrado_ = true;
    TituloPropiedades->SetCaption(QString::number(r.Numero) + " - " + nombreElemento(r) + " - " +
                                  desdeAnsi(r.Simbolo));
    PMasa2->SetCaption(desdeAnsi(pesoMostrado(r.Peso)));
    PNombre->SetCaption(nombreElemento(r));
    Psimbolo->SetCaption(desdeAnsi(r.Simbolo));
    // The number the caller gives, and not r.Numero, is the one numero() reads back for stepping
    // and for the pages with their own files.
    PNumero->SetCaption(QString::number(n));
    PDescripcion->setText(desdeAncho(Trim(r.Descripcion)));
    // Pages not made yet have no controls to fill; crearPagina() fills them when their turn comes.
    for (int k = 0; k < kPaginas; ++k)
        if (paginaHecha(k))
            llenarPagina(k);
    mostrarCristal(r);
    // Filled only while in front, so that stepping through elements on another tab does not read
    // the nuclide file. The currentChanged handler catches up when the tab is chosen.
    if (glPageControl1->currentWidget() == isotopos_)
        isotopos_->mostrarElemento(n);
    if (glPageControl1->currentWidget() == masPropiedades_)
        masPropiedades_->mostrarElemento(n);
    // A count that is no number makes this call fail. It comes after the title, the boxes and the
    // crystal, which by then show the new element.
    mostrarElectrones(r);
    atomo_->mostrar(r);
}

// Writes the values of page k from mostrado_, which must be set, and needs the page's controls to
// exist. Its callers see to both: mostrar() asks paginaHecha() first, and crearPagina() calls it
// after making the controls.
void TPanelPropiedades::llenarPagina(int k) {
    const TElemento& r = mostrado_;
    for (const CajaMostrada& m : cajasValor_)
        if (const CajaValor& c = kCajas[m.fila]; c.pagina == k) {
            // A field with a measure goes through valorItem(), which gives the text to show for
            // it; one without is taken as stored. Both then pass through traducirValor().
            const ItemBuscador* medida = medidaDeCampo(c.campo);
            m.caja->SetCaption(traducirValor(medida ? valorItem(*medida, r.*c.campo) : r.*c.campo));
        }
    // Setting a memo's text empties it first; emptying it apart would lay it out once more.
    const auto llenarMemo = [](QTextEdit* m, const std::u16string& texto) {
        m->setPlainText(desdeAncho(unirCifrasYUnidades(Trim(texto))));
    };
    switch (k) {
    case General: {
        PPeriodo->SetCaption(QString::number(r.Periodo));
        PGrupo->SetCaption(QString::number(r.Grupo));
        // A kind or a state the core does not know leaves the one shown before.
        const QString tipo = textoTipoElemento(r);
        if (!tipo.isEmpty())
            Ptipoelemento->SetCaption(tipo);
        if (const char* caracter = nombreCaracterMetalico(r.Estado))
            pestado->SetCaption(traducirDato(caracter));
        break;
    }
    case Historia:
        llenarMemo(PPersonaje, r.Personaje);
        llenarMemo(POrigenNom, r.OrigenNom);
        break;
    case Otros:
        llenarMemo(PAplicacion, r.Aplicacion);
        llenarMemo(PObtencion, r.Obtencion);
        break;
    default:
        break;
    }
}

void TPanelPropiedades::mostrarCristal(const TElemento& r) {
    // The codes in the table are all different, so at most one row matches and the loop needs no
    // early exit.
    for (const Cristal& c : kCristales)
        if (r.Estructura == c.codigo) {
            if (auto* imagen = Panel1->findChild<QLabel*>(QString::fromLatin1(c.imagen))) {
                // The hidden label serves as the cache: its picture is loaded once, and later
                // elements with the same structure reuse it.
                if (imagen->pixmap().isNull())
                    imagen->setPixmap(
                        QPixmap(QStringLiteral(":/ui/resources/%1.png").arg(c.imagen)));
                Dibujo->setPixmap(imagen->pixmap());
            }
            Dibujo->setToolTip(traducirDato(nombreEstructura(c.codigo)));
        }
    Dibujo->setVisible(r.Estructura != "8");
}

void TPanelPropiedades::mostrarElectrones(const TElemento& r) {
    // Worked out even while the page is not made, so that a count that is no number fails
    // here, as it does on the page, with the cells before it written.
    const bool hecha = paginaHecha(Electronica);
    // Expands the stored configuration into the complete one, from which each cell's count is then
    // read. The results go into members first, so that a page made later can be filled without
    // working them out again.
    const std::string completa = obtenerConfiguracionElectronicaCompleta(Trim(r.EstrElect));
    configuracionCompleta_ = desdeAnsi(completa);
    if (hecha)
        mconfeleccompleta->setPlainText(configuracionCompleta_);
    // By subshell letter first, as the cells are written in that order when one fails.
    for (char letra : {'s', 'd', 'p', 'f'}) {
        // The loop's order is not the columns' order: 'd' is tried second but belongs in column 2,
        // so the column is looked up.
        const auto k =
            static_cast<std::size_t>(std::find(kSubcapas, kSubcapas + 4, letra) - kSubcapas);
        for (std::size_t capa = 0; capa < textosCeldas_.size(); ++capa) {
            QString& texto = textosCeldas_[capa][k];
            // The shell is passed as a digit character counted from 1: index 0 gives '1' and index
            // 6 gives '7'.
            texto =
                desdeAnsi(obtenerNumeroElectrones(static_cast<char>('1' + capa), letra, completa));
            if (hecha)
                celdas_[capa][k]->SetCaption(texto);
        }
    }
    // The totals have a loop of their own, so all the cells are written before a sum can fail in
    // StrToInt(). An empty cell counts as nothing: "2", "6" and two empty texts add up to 8.
    for (std::size_t capa = 0; capa < textosCeldas_.size(); ++capa) {
        int suma = 0;
        for (const QString& texto : textosCeldas_[capa])
            if (!texto.isEmpty())
                suma += StrToInt(aAnsi(texto));
        textosTotales_[capa] = QString::number(suma);
        if (hecha)
            totales_[capa]->SetCaption(textosTotales_[capa]);
    }
}

// Copies the texts kept by mostrarElectrones() into the cells, with no counting or conversion. It
// is for a page made after its element was shown, so crearElectronica() must have run.
void TPanelPropiedades::llenarElectrones() {
    mconfeleccompleta->setPlainText(configuracionCompleta_);
    for (std::size_t capa = 0; capa < celdas_.size(); ++capa) {
        for (std::size_t k = 0; k < 4; ++k)
            celdas_[capa][k]->SetCaption(textosCeldas_[capa][k]);
        totales_[capa]->SetCaption(textosTotales_[capa]);
    }
}

// The number is read from the caption and not kept apart, so it always agrees with what the panel
// shows. It is 0 when the caption is empty, is no number or lies outside 1 to kElementos, and
// callers take 0 to mean that no element is on show.
int TPanelPropiedades::numero() const {
    bool esNumero = false;
    const int n = PNumero->Caption().toInt(&esNumero);
    return esNumero && n >= 1 && n <= TipoLista::kElementos ? n : 0;
}

QString TPanelPropiedades::titulo() const {
    return TituloPropiedades->Caption();
}

// At the first element both backward buttons go off, and at the last both forward ones. An n of 0
// acts like the first element: only going forward is possible.
void TPanelPropiedades::fijarNavegacion(int n) {
    patras->setEnabled(n > 1);
    atras->setEnabled(n > 1);
    palante->setEnabled(n < TipoLista::kElementos);
    alante->setEnabled(n < TipoLista::kElementos);
}

// The symbol box takes on the look of the element's tile. The weight is left out of the loop and
// keeps its own text colour. The tile is read without a test, so it must not be null.
void TPanelPropiedades::tomarColores(const TFicha* ficha) {
    Panel->SetColor(ficha->Color());
    Panel->SetTrama(ficha->Trama());
    for (TPanel* etiqueta : {PNombre, Psimbolo, PNumero})
        etiqueta->SetColorFuente(ficha->ColorFuente());
}

void TPanelPropiedades::describirCajas() {
    // The value boxes take their description from their name, given by their caption or
    // by the window.
    const auto describir = [](TPanel* p) {
        p->setAccessibleDescription(tr("%1 of the element on show").arg(p->accessibleName()));
    };
    // Boxes already described are passed over, so this can be called again after more pages are
    // made. Names must be set beforehand, as the description is built from them.
    for (const CajaMostrada& c : cajasValor_)
        if (c.caja->accessibleDescription().isEmpty())
            describir(c.caja);
    // Described anew on each call, unlike the boxes above, so a name changed since then is taken
    // up.
    for (TPanel* p : {PPeriodo, PGrupo, Ptipoelemento, pestado})
        describir(p);
    // The Electron page's cells, once it is made.
    for (std::size_t capa = 0; capa < celdas_.size() && totales_[capa]; ++capa) {
        const char subcapas[] = "spdf";
        for (std::size_t k = 0; k < 4; ++k) {
            celdas_[capa][k]->setAccessibleName(
                tr("Shell %1, %2 electrons").arg(capa + 1).arg(subcapas[k]));
            celdas_[capa][k]->setAccessibleDescription(
                tr("Electrons of the element on show in this subshell"));
        }
        totales_[capa]->setAccessibleName(tr("Shell %1, total").arg(capa + 1));
        totales_[capa]->setAccessibleDescription(
            tr("Electrons of the element on show in this shell"));
    }
}

// The shells button comes after the tab control because it sits on that control's first page.
std::vector<QWidget*> TPanelPropiedades::ordenTeclado() const {
    return {patras, atras, alante, palante, glPageControl1, SpeedButton1};
}

// The step buttons only announce the element wanted. The panel itself changes when mostrar() is
// called with it.
void TPanelPropiedades::patrasClick() {
    emit elementoElegido(1);
}

void TPanelPropiedades::palanteClick() {
    emit elementoElegido(TipoLista::kElementos);
}

void TPanelPropiedades::atrasClick() {
    // Nothing to step from while no element is on show.
    if (const int n = numero(); n > 1)
        emit elementoElegido(n - 1);
}

void TPanelPropiedades::alanteClick() {
    // Zero must be ruled out by name here: it is below kElementos, so without that test a click
    // with no element on show would ask for element 1.
    if (const int n = numero(); n != 0 && n < TipoLista::kElementos)
        emit elementoElegido(n + 1);
}

void TPanelPropiedades::SpeedButton1Click() {
    // Position 2 is the Electron page. If it was not made yet, coming to the front makes it and
    // fills it with the element on show.
    glPageControl1->setCurrentIndex(2);
}

} // namespace crisolan
