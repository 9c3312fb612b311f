// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tabla/PanelTabla.h"

#include "aplicacion/Ficha.h"
#include "aplicacion/Geometria.h"
#include "aplicacion/Zoom.h"
#include "controls/Panel.h"
#include "data/Buscador.h"
#include "data/Conversiones.h"
#include "data/Disposicion.h"
#include "data/Grupos.h"
#include "data/NombresIdioma.h"
#include "ui/base/AjustesUsuario.h"
#include "ui/base/Colores.h"
#include "ui/base/IdiomaVentana.h"
#include "ui/base/Texto.h"
#include "ui/tabla/TablaFichas.h"
#include "ui/ventana/Conectar.h"

#include <QActionGroup>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPalette>
#include <QScopedValueRollback>
#include <QToolButton>
#include <functional>

namespace crisolan {

namespace {

// Where tile n stands in the panel as designed.
QPoint lugarFicha(int n) {
    return TTablaFichas::lugarDiseno(n).topLeft();
}

TEtiqueta* estrella(QWidget* padre, const char* nombre, const char* texto, const QColor& color,
                    int izquierda) {
    auto* e = new TEtiqueta(padre);
    e->setObjectName(QString::fromLatin1(nombre));
    e->SetCaption(QString::fromLatin1(texto));
    e->SetColorFuente(color);
    e->setFont(fuente("Times New Roman", 11));
    e->setGeometry(TTablaFichas::lugarMarca(izquierda));
    return e;
}

QComboBox* selector(QWidget* padre, const char* nombre, const QRect& donde) {
    auto* c = new QComboBox(padre);
    c->setObjectName(QString::fromLatin1(nombre));
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    // Completion would write into the box while the user types, and the box must only
    // ever hold what was typed or picked.
    c->setCompleter(nullptr);
    // Nor may leaving the box pick the item that matches its text: only the user's typing
    // and picking choose an element.
    QObject::disconnect(c->lineEdit(), SIGNAL(editingFinished()), c, nullptr);
    c->setFont(fuente("Verdana", 12, true));
    c->setGeometry(donde);
    c->setMaxVisibleItems(16);
    QPalette pal = c->palette();
    pal.setColor(QPalette::Base, colores::kCara);
    c->setPalette(pal);
    return c;
}

TPanel* cajaBlanca(QWidget* padre, const char* nombre, const QRect& donde, int pixeles) {
    auto* p = new TPanel(padre);
    p->setObjectName(QString::fromLatin1(nombre));
    p->SetColor(Qt::white);
    p->SetBordeSimple(true);
    p->SetBiselExterior(TPanel::Bisel::Ninguno);
    p->SetAlineacion(Qt::AlignLeft | Qt::AlignVCenter);
    p->setFont(fuente("Verdana", pixeles));
    p->setGeometry(donde);
    return p;
}

// Hands the marker's key presses to the panel; what it does not take goes on as usual.
class TFiltroTeclas : public QObject {
public:
    TFiltroTeclas(QObject* padre, std::function<bool(int)> manejar)
        : QObject(padre), manejar_(std::move(manejar)) {}

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() != QEvent::KeyPress)
            return QObject::eventFilter(objeto, evento);
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        if (tecla->modifiers() & ~Qt::KeypadModifier)
            return false;
        return manejar_(tecla->key());
    }

private:
    std::function<bool(int)> manejar_;
};

// The marker: a box with the tile's look, which prints the tile's details over its own when
// the tiles print theirs.
class TMarcador : public TPanel {
public:
    static constexpr int kBisel = 3;
    static constexpr int kMargenMarcador = 1 + kBisel + 2;

    TMarcador(QWidget* padre, const TTablaFichas* tabla) : TPanel(padre), tabla_(tabla) {}

    void seguir(const TFicha* ficha) {
        ficha_ = ficha;
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        TPanel::paintEvent(event);
        if (!ficha_ || !tabla_->conDetalles())
            return;
        QPainter p(this);
        // Clear of the sunken edge and the focus ring inside it, wider than a tile's border.
        TTablaFichas::pintarDetalles(p, rect(), ficha_->numero(), ficha_->Valor(), ColorFuente(),
                                     kMargenMarcador);
    }

private:
    const TTablaFichas* tabla_;
    const TFicha* ficha_ = nullptr;
};

// The dynamic property that marks a selector whose text names no element, and the one that
// keeps its palette and description meanwhile.
const char* const kSinElemento = "sinElemento";
const char* const kComoEra = "comoEraSinMarca";

// The group captions: each label heads the groups from `desde` to `hasta`, one word a group
// (or a run of groups that share a label).
struct CaptionGrupos {
    const char* nombre;
    int desde, hasta;
};
constexpr CaptionGrupos kCaptionsGrupos[] = {
    {"cas1", 1, 1}, {"cas2", 2, 2}, {"cas3", 3, 12}, {"cas4", 13, 17}, {"cas5", 18, 18}};

} // namespace

template <class Emisor, class Senal>
void TPanelTabla::conectar(Emisor* emisor, Senal senal, void (TPanelTabla::*manejador)()) {
    conectarProtegido(this, emisor, senal, manejador);
}

TPanelTabla::TPanelTabla(const TipoLista& porNumero, std::function<int()> mostrado, QWidget* parent)
    : TPanelTitulo(Barra::Arriba, parent), porNumero_(porNumero), mostrado_(std::move(mostrado)) {
    setObjectName("PanelTablaPeriodica");
    SetCaption(tr("Periodic Table"));
    SetFuenteTitulo(fuente("MS Sans Serif", 11, true));
    SetColorFondo(colores::kCara);
    setGeometry(kLugar);
    conectar(this, &TPanelTitulo::clicked, &TPanelTabla::PanelTablaPeriodicaClick);
    crearFichas();
    crearGrupos();
    crearSelectores();
    crearMarcador();
    prepararTeclado();
}

void TPanelTabla::crearFichas() {
    fichas_ = new TTablaFichas(this);
    fichas_->setAccessibleName(tr("Element tiles"));
    connect(fichas_, &TTablaFichas::fichaPulsada, this, [this](TFicha* ficha) {
        protegido([this, ficha] {
            // The arrow keys go on from the tile clicked, not from the control that had the
            // keyboard before.
            Sel->setFocus(Qt::MouseFocusReason);
            ElementoClick(ficha);
        });
    });
}

void TPanelTabla::sobreGrupos(QWidget* widget) {
    sobreGrupos_.emplace_back(widget, widget->geometry());
}

FormaTabla TPanelTabla::forma() const {
    return fichas_->forma();
}

void TPanelTabla::fijarForma(FormaTabla forma) {
    if (forma == fichas_->forma())
        return;
    // Places given at the present zoom, which the zoom takes back to designed units.
    const double z = fichas_->escala();
    const int dx = desplazamientoGrupos(forma);
    const auto aEscala = [z](const QRect& r) {
        const Rectangulo e = zoom::escalar(Rectangulo{r.x(), r.y(), r.width(), r.height()}, z);
        return QRect(e.x, e.y, e.ancho, e.alto);
    };
    fichas_->SetForma(forma);
    for (const auto& [widget, lugar] : sobreGrupos_)
        widget->setGeometry(aEscala(lugar.translated(dx, 0)));
    resize(aEscala(QRect(kLugar.topLeft(), kLugar.size() + QSize(dx, 0))).width(), height());
    if (const int n = mostrado_())
        marcar(n);
}

const TPanelTabla::Fichas& TPanelTabla::fichas() const {
    return fichas_->fichas();
}

void TPanelTabla::crearGrupos() {
    // The captions' texts come with the numbering (rotularGrupos); a caption in columns is
    // sized there, to end before the next column with tiles at its height.
    const auto grupo = [this](const char* nombre, QPoint donde, bool enColumnas) {
        auto* e = new TEtiqueta(this);
        e->setObjectName(QString::fromLatin1(nombre));
        e->setFont(fuente("Arial", 11));
        e->SetColorFuente(colores::kMarino);
        e->move(donde);
        if (!enColumnas) {
            e->resize(25, 14);
            e->SetAlineacion(Qt::AlignCenter);
        }
        return e;
    };
    cas1 = grupo("cas1", {8, 24}, false);
    cas2 = grupo("cas2", {32, 48}, false);
    cas3 = grupo("cas3", {56, 96}, true);
    cas4 = grupo("cas4", {296, 48}, true);
    cas5 = grupo("cas5", {416, 24}, false);
    anchoCas3_ = lugarFicha(13).x() - 1 - cas3->x();
    anchoCas4_ = lugarFicha(2).x() - cas4->x();
    conectar(cas1, &TEtiqueta::clicked, &TPanelTabla::CAS1Click);
    conectar(cas2, &TEtiqueta::clicked, &TPanelTabla::cas2Click);
    conectar(cas4, &TEtiqueta::clicked, &TPanelTabla::cas4Click);
    conectar(cas5, &TEtiqueta::clicked, &TPanelTabla::cas5Click);

    // The bracket under "VIII" spanning its three columns.
    const QRect corchete[4] = {
        {184, 102, 2, 9}, {184, 100, 17, 2}, {224, 100, 17, 2}, {240, 102, 2, 9}};
    for (int k = 0; k < 4; ++k) {
        auto* linea = new QFrame(this);
        linea->setObjectName(QStringLiteral("NL%1").arg(k + 1));
        linea->setFrameShape(corchete[k].width() > corchete[k].height() ? QFrame::HLine
                                                                        : QFrame::VLine);
        linea->setFrameShadow(QFrame::Raised);
        linea->setGeometry(corchete[k]);
        lineasCorchete_[static_cast<std::size_t>(k)] = linea;
        sobreGrupos(linea);
    }
    rotularGrupos();
    // Registered once laid out in columns: the long table moves them by their designed place.
    for (QWidget* e :
         {static_cast<QWidget*>(cas3), static_cast<QWidget*>(cas4), static_cast<QWidget*>(cas5)})
        sobreGrupos(e);
    for (int p = 1; p < kFilaLantanidos; ++p) {
        auto* e = new TEtiqueta(this);
        e->setObjectName(QStringLiteral("periodo%1").arg(p));
        e->setFont(fuente("Arial", 11, true));
        e->SetColorFuente(colores::kMarino);
        e->SetCaption(QString::number(p));
        e->setGeometry(0, 42 + 24 * (p - 1), 7, 14);
    }
}

void TPanelTabla::rotularGrupos() {
    const NumeracionGrupos numeracion = numeracion_;
    for (const CaptionGrupos& c : kCaptionsGrupos) {
        auto* e = findChild<TEtiqueta*>(QLatin1String(c.nombre), Qt::FindDirectChildrenOnly);
        const auto palabras = rotulosGrupos(numeracion, c.desde, c.hasta);
        QStringList textos;
        for (const PalabraGrupos& p : palabras)
            textos << QString::fromStdString(p.texto);
        e->SetCaption(textos.join(' '));
        const int anchoDiseno = e == cas3 ? anchoCas3_ : e == cas4 ? anchoCas4_ : 0;
        if (anchoDiseno == 0)
            continue;
        // Each label over the middle of its columns (the fourth period, K to Kr, fills them
        // all), in the label's designed pixels scaled to its present width: the panel may be
        // zoomed, and the label keeps the place the zoom gave it.
        const QRect lugar = e->geometry();
        const bool colocada = e->enColumnas(); // laid out before, perhaps zoomed since
        const double escala = colocada ? static_cast<double>(lugar.width()) / anchoDiseno : 1.0;
        QList<int> centros;
        for (const PalabraGrupos& p : palabras) {
            const int medio = p.grupos[p.grupos.size() / 2];
            const int centro = lugarFicha(18 + medio).x() + 12 - lugarFicha(18 + c.desde).x();
            centros << static_cast<int>(std::lround(centro * escala));
        }
        e->SetColumnas(centros, colocada ? lugar.width() : anchoDiseno);
        if (colocada)
            e->setGeometry(lugar);
    }
    for (QWidget* linea : lineasCorchete_)
        linea->setVisible(numeracion == NumeracionGrupos::Clasica);
}

void TPanelTabla::crearSelectores() {
    auto* grupoSelectores = new QWidget(this);
    grupoSelectores->setObjectName("PanelSelectores");
    grupoSelectores->setGeometry(64, 25, 225, 65);
    ListaPesos = new QComboBox(grupoSelectores);
    ListaPesos->setObjectName("ListaPesos");
    ListaPesos->setGeometry(0, 32, 85, 21);
    ListaPesos->setFocusPolicy(Qt::NoFocus);
    conectar(ListaPesos, &QComboBox::currentIndexChanged, &TPanelTabla::ListaPesosChange);
    conectar(ListaPesos, &QComboBox::activated, &TPanelTabla::ListaPesosChange);
    PSimboloPrincipal = selector(grupoSelectores, "PSimboloPrincipal", {0, 4, 49, 22});
    PNombrePrincipal = selector(grupoSelectores, "PNombrePrincipal", {56, 4, 113, 22});
    PNumeroPrincipal = selector(grupoSelectores, "PNumeroPrincipal", {176, 4, 49, 22});
    // The number selector's text is the record of the element shown; before the first
    // element is shown it reads the last element's number, as laid out.
    PNumeroPrincipal->setEditText(QString::number(TipoLista::kElementos));
    PSimboloPrincipal->setEditText("H");
    // The first element's name, before the table is read.
    PNombrePrincipal->setEditText(nombreHablado(1).empty()
                                      ? QStringLiteral("Hydrogen")
                                      : QString::fromStdString(nombreHablado(1)));
    const auto cambio = [this](QComboBox* c, void (TPanelTabla::*manejador)()) {
        // Only the user's typing and picking reach the handler; texts set from code do not.
        // While the user types, the box keeps what was typed.
        connect(c->lineEdit(), &QLineEdit::textEdited, this, [this, c, manejador] {
            protegido([this, c, manejador] {
                const QScopedValueRollback<QComboBox*> escribiendo(tecleado_, c);
                (this->*manejador)();
            });
        });
        conectar(c, &QComboBox::activated, manejador);
    };
    cambio(PSimboloPrincipal, &TPanelTabla::PSimboloPrincipalChange);
    cambio(PNombrePrincipal, &TPanelTabla::PNombrePrincipalChange);
    cambio(PNumeroPrincipal, &TPanelTabla::PNumeroPrincipalChange);

    PMasaPrincipal = cajaBlanca(grupoSelectores, "PMasaPrincipal", {0, 32, 67, 21}, 11);
    PEstrElectPrincipal = cajaBlanca(grupoSelectores, "PEstrElectPrincipal", {88, 32, 137, 20}, 9);
    conectar(PMasaPrincipal, &TPanel::clicked, &TPanelTabla::PMasaPrincipalClick);
    conectar(PEstrElectPrincipal, &TPanel::clicked, &TPanelTabla::PEstrElectPrincipalClick);
    auto* rotulo = new TEtiqueta(grupoSelectores);
    rotulo->setObjectName("LabelSelectores");
    rotulo->setFont(fuente("Verdana", 11));
    rotulo->SetCaption(tr("Atomic weight   Electron configuration"));
    rotulo->move(0, 52);
    rotulo->AjustarTamano();
}

void TPanelTabla::crearMarcador() {
    Sel = new TMarcador(this, fichas_);
    Sel->setObjectName("Sel");
    Sel->SetBordeSimple(true);
    Sel->SetBiselExterior(TPanel::Bisel::Hundido, TMarcador::kBisel);
    Sel->SetColor(colores::kPlata);
    Sel->SetCaption("H");
    Sel->setFont(fuente("Times New Roman", 11, true));
    Sel->setGeometry(312, 22, 25, 25);
    I57 = estrella(Sel, "I57", "*", colores::kMarino, 13);
    I58 = estrella(Sel, "I58", "*", Qt::white, 13);
    I89 = estrella(Sel, "I89", "**", colores::kMarino, 8);
    I90 = estrella(Sel, "I90", "**", Qt::white, 8);
    for (TEtiqueta* e : {I57, I58, I89, I90})
        e->hide();
    Sel->raise();
    Sel->setAccessibleName(tr("Periodic table"));
    Sel->setAccessibleDescription(
        tr("Arrow keys move across the table, Home and End go to its ends"));
}

// ---------------------------------------------------------------------------------------

void TPanelTabla::llenarSelector(Selector cual, const QStringList& textos) {
    QComboBox* lista = cual == Selector::Simbolo  ? PSimboloPrincipal
                       : cual == Selector::Nombre ? PNombrePrincipal
                                                  : PNumeroPrincipal;
    // Emptying a selector's list leaves the text it shows.
    const QString visible = lista->currentText();
    lista->clear();
    // In one go: added one by one, the list would be told of each insertion.
    lista->addItems(textos);
    lista->setEditText(visible);
}

void TPanelTabla::nombrarFichas() {
    for (int n = 1; n <= TipoLista::kElementos; ++n) {
        TFicha* ficha = fichas_->ficha(n);
        const TElemento& r = porNumero_[n];
        ficha->setToolTip(QString::number(n) + ' ' + nombreElemento(r) + ' ' +
                          desdeAnsi(r.Simbolo));
        ficha->setAccessibleName(nombreElemento(r) + QStringLiteral(", ") + QString::number(n));
        ficha->setAccessibleDescription(textoTipoElemento(r));
    }
}

void TPanelTabla::mostrar(int n) {
    const TElemento& r = porNumero_[n];
    // Each selector's current entry follows the element on show, so that stepping with the
    // arrow keys or opening the list starts from it; moved from here, it runs no handler.
    // The box being typed in keeps the user's text and cursor: written over, "Tungsten"
    // would read "Wolframio" under the cursor, and the next key would be added to that.
    const auto mostrarEn = [this](QComboBox* selector, const QString& texto) {
        const QSignalBlocker bloqueo(selector);
        const QString escrito = selector->currentText();
        const int cursor = selector->lineEdit()->cursorPosition();
        selector->setCurrentIndex(
            selector->findText(texto, Qt::MatchExactly | Qt::MatchCaseSensitive));
        if (selector == tecleado_) {
            selector->setEditText(escrito);
            selector->lineEdit()->setCursorPosition(cursor);
        } else {
            selector->setEditText(texto);
        }
        marcarSinElemento(selector, false);
    };
    mostrarEn(PNombrePrincipal, nombreElemento(r));
    mostrarEn(PSimboloPrincipal, desdeAnsi(r.Simbolo));
    mostrarEn(PNumeroPrincipal, QString::number(n));
    PMasaPrincipal->SetCaption(desdeAnsi(r.Peso));
    PEstrElectPrincipal->SetCaption(desdeAnsi(r.EstrElect));
}

int TPanelTabla::numeroEscrito() const {
    int n = 0;
    if (!TryStrToInt(aAnsi(PNumeroPrincipal->currentText()), n) || n < 1 ||
        n > TipoLista::kElementos)
        return 0;
    return n;
}

TFicha* TPanelTabla::marcar(int n) {
    for (TEtiqueta* e : {I57, I58, I89, I90})
        e->hide();
    // The long table's tiles carry no stars, nor does the marker over them.
    if (forma() == FormaTabla::Clasica) {
        I57->setVisible(n == 57);
        I58->setVisible(n == 58);
        I89->setVisible(n == 89);
        I90->setVisible(n == 90);
    }
    TFicha* ficha = fichas_->ficha(n);
    if (ficha)
        CambiarSel(ficha);
    return ficha;
}

void TPanelTabla::CambiarSel(const TFicha* ficha) {
    // The marker stays shown while it moves: hidden, it would lose the keyboard focus.
    // A tile a search leaves out keeps its veil under the marker.
    const auto velado = [ficha](QColor c) {
        if (!ficha->Atenuada())
            return c;
        const QColor v = colores::kVelo;
        const auto mezcla = [&v](int a, int b) {
            return (a * (255 - v.alpha()) + b * v.alpha()) / 255;
        };
        return QColor(mezcla(c.red(), v.red()), mezcla(c.green(), v.green()),
                      mezcla(c.blue(), v.blue()));
    };
    Sel->setFont(ficha->font());
    Sel->SetColorFuente(velado(ficha->ColorFuente()));
    Sel->move(ficha->pos());
    Sel->SetCaption(ficha->Caption());
    Sel->SetColor(velado(ficha->Color()));
    Sel->SetTrama(ficha->Trama());
    Sel->setToolTip(pistaLiteral(ficha->toolTip()));
    Sel->setAccessibleName(ficha->accessibleName());
    Sel->setAccessibleDescription(ficha->accessibleDescription());
    static_cast<TMarcador*>(Sel)->seguir(ficha);
    Sel->show();
    Sel->raise();
}

void TPanelTabla::fijarNumeracion(NumeracionGrupos numeracion) {
    if (numeracion == numeracion_)
        return;
    numeracion_ = numeracion;
    rotularGrupos();
}

void TPanelTabla::crearMenuGrupos(QMenu* menuVer) {
    QMenu* menu = menuVer->addMenu(tr("&Group numbers"));
    menu->setObjectName("GroupNumbers1");
    auto* grupo = new QActionGroup(menu);
    grupo->setExclusive(true);
    const struct {
        const char* nombre;
        const char* texto;
        NumeracionGrupos numeracion;
    } kOpciones[] = {
        {"GroupsIupac1", QT_TR_NOOP("&IUPAC (1-18)"), NumeracionGrupos::Iupac},
        {"GroupsClassic1", QT_TR_NOOP("&Classic (IA-VIIIA, IIIB-IIB)"), NumeracionGrupos::Clasica},
    };
    fijarNumeracion(numeracionDeClave(TAjustesUsuario().numeracionGrupos().toStdString()));
    for (const auto& o : kOpciones) {
        QAction* a = menu->addAction(tr(o.texto));
        a->setObjectName(QString::fromLatin1(o.nombre));
        a->setCheckable(true);
        a->setChecked(o.numeracion == numeracion_);
        grupo->addAction(a);
        const NumeracionGrupos numeracion = o.numeracion;
        connect(a, &QAction::triggered, this, [this, numeracion] {
            protegido([this, numeracion] {
                fijarNumeracion(numeracion);
                TAjustesUsuario().fijarNumeracionGrupos(
                    QString::fromLatin1(claveNumeracion(numeracion)));
            });
        });
    }
}

QWidget* TPanelTabla::marcador() const {
    return Sel;
}

QRect TPanelTabla::zonaImagen() const {
    return rect().adjusted(0, rectBarra().bottom() + 1, 0, 0);
}

QList<QWidget*> TPanelTabla::fueraDeImagen() const {
    QWidget* selectores =
        findChild<QWidget*>(QStringLiteral("PanelSelectores"), Qt::FindDirectChildrenOnly);
    return {selectores, Sel, botonCerrar()};
}

std::vector<QWidget*> TPanelTabla::ordenTeclado() const {
    return {PSimboloPrincipal, PNombrePrincipal, PNumeroPrincipal, Sel};
}

// ---------------------------------------------------------------------------------------
// The user's choices

void TPanelTabla::ElementoClick(QObject* sender) {
    // The digits of the control's name, in their order: "e57" and the star "I57" both give 57.
    const QString nombre = sender->objectName();
    QString digitos;
    for (auto i = nombre.size(); i-- > 0;)
        if (nombre[i].isDigit())
            digitos.prepend(nombre[i]);
    emit elementoElegido(StrToInt(aAnsi(digitos)));
}

void TPanelTabla::PSimboloPrincipalChange() {
    traerAlFrente();
    const int n = buscarPorSimbolo(porNumero_, PSimboloPrincipal->currentText().toStdString());
    if (n != 0)
        emit elementoElegido(n);
    else
        marcarSinElemento(PSimboloPrincipal, !empiezaAlguno(PSimboloPrincipal));
}

void TPanelTabla::PNombrePrincipalChange() {
    const int n = numeroDeNombre(porNumero_, PNombrePrincipal->currentText());
    if (n != 0)
        emit elementoElegido(n);
    else
        marcarSinElemento(PNombrePrincipal, !empiezaAlguno(PNombrePrincipal));
    traerAlFrente();
}

bool TPanelTabla::empiezaAlguno(const QComboBox* selector) {
    // A text still being typed ("Iro", "X") is no miss yet; an empty box is none either.
    const QString texto = selector->currentText().trimmed();
    return texto.isEmpty() || selector->findText(texto, Qt::MatchStartsWith) >= 0;
}

void TPanelTabla::marcarSinElemento(QComboBox* selector, bool sinElemento) {
    if (selector->property(kSinElemento).toBool() == sinElemento)
        return;
    selector->setProperty(kSinElemento, sinElemento);
    // The box's own look and what it is for come back with the element; meanwhile a screen
    // reader hears the miss.
    if (sinElemento) {
        selector->setProperty(kComoEra, QVariantList{QVariant::fromValue(selector->palette()),
                                                     selector->accessibleDescription()});
        QPalette pal = selector->palette();
        pal.setColor(QPalette::Base, colores::kFondoError);
        pal.setColor(QPalette::Text, colores::kError);
        selector->setPalette(pal);
        selector->setAccessibleDescription(selector == PSimboloPrincipal
                                               ? tr("No element has this symbol")
                                               : tr("No element has this name"));
    } else {
        const QVariantList comoEra = selector->property(kComoEra).toList();
        selector->setPalette(comoEra.value(0).value<QPalette>());
        selector->setAccessibleDescription(comoEra.value(1).toString());
    }
}

void TPanelTabla::PNumeroPrincipalChange() {
    if (const int n = numeroEscrito())
        emit elementoElegido(n);
    traerAlFrente();
}

void TPanelTabla::enfocoCambiado(QWidget* anterior, QWidget* actual) {
    // Opening a selector's drop-down list, or leaving the program's window, does not
    // leave the control.
    if (!anterior || !actual || actual->window() != window())
        return;
    const auto dentro = [](QWidget* w, QWidget* contenedor) {
        return w == contenedor || contenedor->isAncestorOf(w);
    };
    if (dentro(anterior, PSimboloPrincipal) && !dentro(actual, PSimboloPrincipal))
        PSimboloPrincipalExit();
    else if (dentro(anterior, PNombrePrincipal) && !dentro(actual, PNombrePrincipal))
        PNombrePrincipalExit();
    if (dentro(anterior, this) && !dentro(actual, this))
        PanelTablaPeriodicaExit();
}

void TPanelTabla::PNombrePrincipalExit() {
    const int n = StrToInt(aAnsi(PNumeroPrincipal->currentText()));
    // A number typed outside the table has no record to restore from.
    if (n >= 1 && n <= TipoLista::kElementos) {
        PNombrePrincipal->setEditText(nombreElemento(porNumero_[n]));
        marcarSinElemento(PNombrePrincipal, false);
    }
}

void TPanelTabla::PSimboloPrincipalExit() {
    const int n = StrToInt(aAnsi(PNumeroPrincipal->currentText()));
    if (n >= 1 && n <= TipoLista::kElementos) {
        PSimboloPrincipal->setEditText(desdeAnsi(porNumero_[n].Simbolo));
        marcarSinElemento(PSimboloPrincipal, false);
    }
}

void TPanelTabla::PanelTablaPeriodicaExit() {
    const int n = numeroDeNombre(porNumero_, PNombrePrincipal->currentText());
    if (n != 0)
        PNumeroPrincipal->setEditText(QString::number(n));
}

void TPanelTabla::traerAlFrente() {
    raise();
}

void TPanelTabla::PanelTablaPeriodicaClick() {
    traerAlFrente();
}
void TPanelTabla::PMasaPrincipalClick() {
    traerAlFrente();
}
void TPanelTabla::PEstrElectPrincipalClick() {
    traerAlFrente();
}
void TPanelTabla::ListaPesosChange() {
    traerAlFrente();
}
void TPanelTabla::cas2Click() {
    traerAlFrente();
}
void TPanelTabla::cas4Click() {
    traerAlFrente();
}
void TPanelTabla::cas5Click() {
    traerAlFrente();
}

void TPanelTabla::CAS1Click() {
    traerAlFrente();
    rotularGrupos();
}

// ---------------------------------------------------------------------------------------
// The keyboard: the table is one Tab stop, the marker, whose arrow keys move the selection
// across the table (Home and End to the first and last element), through the same way as a
// click on a tile.

void TPanelTabla::prepararTeclado() {
    // A click on the marker, the tile on show, takes the keyboard as a click on any tile.
    Sel->setFocusPolicy(Qt::StrongFocus);
    Sel->installEventFilter(new TFiltroTeclas(Sel, [this](int tecla) {
        bool hecha = false;
        protegido([&] { hecha = teclaTabla(tecla); });
        return hecha;
    }));
}

bool TPanelTabla::teclaTabla(int tecla) {
    const int actual = mostrado_();
    const auto vecina = [&](Flecha flecha) {
        // The tiles' places, read from the table itself so that every tile it holds counts.
        std::vector<Punto> lugares(static_cast<std::size_t>(TipoLista::kElementos) + 1,
                                   Punto{-1000000, -1000000});
        for (int n = 1; n <= TipoLista::kElementos; ++n)
            lugares[static_cast<std::size_t>(n)] = {fichas_->ficha(n)->x(), fichas_->ficha(n)->y()};
        return fichaVecina(lugares, actual, flecha);
    };
    int destino = 0;
    switch (tecla) {
    case Qt::Key_Left:
        destino = vecina(Flecha::Izquierda);
        break;
    case Qt::Key_Right:
        destino = vecina(Flecha::Derecha);
        break;
    case Qt::Key_Up:
        destino = vecina(Flecha::Arriba);
        break;
    case Qt::Key_Down:
        destino = vecina(Flecha::Abajo);
        break;
    case Qt::Key_Home:
        destino = 1;
        break;
    case Qt::Key_End:
        destino = TipoLista::kElementos;
        break;
    default:
        return false;
    }
    // At an edge of the table the key does nothing, and is still the table's; so it is while
    // no element is on show.
    if (actual != 0 && destino >= 1 && destino <= TipoLista::kElementos && destino != actual)
        ElementoClick(fichas_->ficha(destino));
    return true;
}

} // namespace crisolan
