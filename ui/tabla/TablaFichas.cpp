// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tabla/TablaFichas.h"

#include "aplicacion/Zoom.h"
#include "data/Disposicion.h"
#include "ui/base/Colores.h"
#include "ui/base/Texto.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

namespace crisolan {

namespace {

// Tile numbers are int while the arrays index by size_t. The cast checks nothing, so n must
// already lie in 0 to kElementos; a negative number would become a huge index.
constexpr std::size_t indice(int n) {
    return static_cast<std::size_t>(n);
}

// Goes through Rectangulo because zoom::escalar works on that type. Layout, painting and hit
// testing here share this one conversion, so they round alike.
QRect escalado(const QRect& r, double zoom) {
    const Rectangulo e = zoom::escalar(Rectangulo{r.x(), r.y(), r.width(), r.height()}, zoom);
    return {e.x, e.y, e.ancho, e.alto};
}

// Darmstadtium's tile and those after it are set in regular weight, the others in bold.
constexpr bool enNegrita(int n) {
    return n < 110;
}

// Works on its own copy of the font. The size must have been set in pixels, since pixelSize()
// gives -1 for a font set in points. The floor of 1 is there because QFont refuses a pixel size of
// zero or less.
QFont aEscala(QFont f, double zoom) {
    f.setPixelSize(std::max(1, zoom::escalar(f.pixelSize(), zoom)));
    return f;
}

// The stars that tie the lanthanum and actinium places in the table to their rows below it,
// drawn in the tile's top right corner.
struct Marca {
    int numero;
    const char* texto;
    QColor color;
    int izquierda; // from the tile's left edge
};
// Offsets are in designed units, before zoom. The double star starts 5 units further left than the
// single one (8 against 13), which leaves room for its second character.
const Marca kMarcas[] = {{57, "*", colores::kMarino, 13},
                         {89, "**", colores::kMarino, 8},
                         {58, "*", Qt::white, 13},
                         {90, "**", Qt::white, 8}};

// A tile as screen readers know it: a button named for its element, which a press chooses.
class TLectorFicha : public QAccessibleObject, public QAccessibleActionInterface {
public:
    explicit TLectorFicha(TFicha* ficha) : QAccessibleObject(ficha) {}

    // The query returns the interface Qt keeps for the table, made by fabricaLector on first use,
    // so the tile neither creates nor owns its parent.
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(tabla());
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::Button; }

    QAccessible::State state() const override {
        QAccessible::State estado;
        // A tile is a plain QObject with no visibility of its own, so it follows the widget that
        // draws it.
        estado.invisible = !tabla()->isVisible();
        return estado;
    }

    // Screen readers expect global coordinates, while rectFicha answers in the table's. Only the
    // corner needs mapping, as the size is the same in both.
    QRect rect() const override {
        const QRect r = tabla()->rectFicha(ficha()->numero());
        return {tabla()->mapToGlobal(r.topLeft()), r.size()};
    }

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            // Until a tile is given an accessible name, it is announced by its symbol.
            return ficha()->accessibleName().isEmpty() ? ficha()->Caption()
                                                       : ficha()->accessibleName();
        case QAccessible::Description:
            return ficha()->accessibleDescription();
        case QAccessible::Value:
            return ficha()->Caption();
        default:
            return {};
        }
    }

    void* interface_cast(QAccessible::InterfaceType tipo) override {
        // Qt finds the press action only through this cast. The static_cast has to come before the
        // conversion to void*, because the action interface is a second base and lies at another
        // address within the object.
        return tipo == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& accion) override {
        // Emits the same signal as a mouse click, so a press from a screen reader takes the same
        // path as one on the tile.
        if (accion == pressAction())
            emit tabla()->fichaPulsada(ficha());
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    TFicha* ficha() const { return static_cast<TFicha*>(object()); }
    // The unchecked cast relies on the TFicha constructor, which makes the table the tile's
    // QObject parent. A tile must never be given another parent.
    TTablaFichas* tabla() const { return static_cast<TTablaFichas*>(ficha()->parent()); }
};

// The tiles' widget for screen readers: a group with one child per tile.
class TLectorTabla : public QAccessibleWidget {
public:
    explicit TLectorTabla(QWidget* w) : QAccessibleWidget(w, QAccessible::Grouping) {}

    int childCount() const override { return TipoLista::kElementos; }
    QAccessibleInterface* child(int i) const override {
        // Children count from 0 and elements from 1: child 0 is tile 1, and child 56 is tile 57.
        // indexOfChild and childAt take the 1 off again.
        TFicha* f = tabla()->ficha(i + 1);
        return f ? QAccessible::queryAccessibleInterface(f) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* hijo) const override {
        const auto* f = hijo ? qobject_cast<const TFicha*>(hijo->object()) : nullptr;
        // The parent check keeps out a tile of another table, which would otherwise give a
        // plausible index here. A null interface or a foreign object gives -1.
        return f && f->parent() == widget() ? f->numero() - 1 : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const int n = tabla()->fichaEn(tabla()->mapFromGlobal(QPoint(x, y)));
        return n ? child(n - 1) : nullptr;
    }

private:
    TTablaFichas* tabla() const { return static_cast<TTablaFichas*>(widget()); }
};

// Qt calls this with an object's class name and then with those of its base classes, until a
// factory answers. Returning nullptr for other classes lets Qt go on to its other factories. What
// is returned passes to Qt, which deletes it.
QAccessibleInterface* fabricaLector(const QString& clase, QObject* objeto) {
    if (!objeto)
        return nullptr;
    if (clase == QLatin1String(TTablaFichas::staticMetaObject.className()))
        return new TLectorTabla(static_cast<QWidget*>(objeto));
    if (clase == QLatin1String(TFicha::staticMetaObject.className()))
        return new TLectorFicha(static_cast<TFicha*>(objeto));
    return nullptr;
}

} // namespace

// ---------------------------------------------------------------------------------------

TFicha::TFicha(int numero, TTablaFichas* tabla) : QObject(tabla), numero_(numero), tabla_(tabla) {
    setObjectName(QStringLiteral("e%1").arg(numero));
}

void TFicha::repintar() const {
    // update() only schedules painting, so several changes to a tile in one go end in a single
    // paint.
    tabla_->update(tabla_->rectFicha(numero_));
}

// Shared by the setters whose field is always drawn. An equal value returns early, so setting the
// whole table again repaints just the tiles that differ.
template <class T> void TFicha::cambiar(T& campo, const T& valor) {
    if (campo == valor)
        return;
    campo = valor;
    repintar();
}

void TFicha::SetCaption(const QString& caption) {
    cambiar(caption_, caption);
}

void TFicha::SetColor(const QColor& color) {
    cambiar(aspecto_.color, color);
}

void TFicha::SetTrama(bool trama) {
    cambiar(aspecto_.trama, trama);
}

void TFicha::SetColorFuente(const QColor& color) {
    cambiar(aspecto_.colorFuente, color);
}

void TFicha::SetValor(const QString& valor) {
    if (valor_ == valor)
        return;
    valor_ = valor;
    // The value is stored either way, but it appears on the tile only with the details, so without
    // them there is nothing to repaint.
    if (tabla_->conDetalles())
        repintar();
}

bool TFicha::Atenuada() const {
    // Dimming is kept in the table's array, not in the tile, so that SetAtenuadas can replace it
    // for the whole table with one repaint.
    return tabla_->atenuadas_[indice(numero_)];
}

QFont TFicha::font() const {
    return tabla_->fuenteFicha(numero_);
}

QRect TFicha::geometry() const {
    // In the panel's coordinates, as if the tile were a widget placed on the panel; rectFicha
    // gives the same place in the table widget's own.
    return tabla_->enPanel(numero_);
}

// ---------------------------------------------------------------------------------------

QRect TTablaFichas::lugarDiseno(int n, FormaTabla forma) {
    const Rectangulo r = fichaEnForma(forma, n);
    return {r.x, r.y, r.ancho, r.alto};
}

QRect TTablaFichas::lugarTabla(FormaTabla forma) {
    // A null rectangle adds nothing to a union, so the result is exactly the box around the tiles.
    QRect r;
    for (int n = 1; n <= TipoLista::kElementos; ++n)
        r |= lugarDiseno(n, forma);
    return r;
}

TTablaFichas::TTablaFichas(QWidget* panel)
    : QWidget(panel), negrita_(fuente("Times New Roman", 11, true)),
      normal_(fuente("Times New Roman", 11)), marca_(fuente("Times New Roman", 11)) {
    static const bool instalado = [] {
        // The static initialiser runs once per process, with the first table built, and before its
        // tiles exist.
        QAccessible::installFactory(fabricaLector);
        return true;
    }();
    (void)instalado;
    setObjectName("Fichas");
    setGeometry(lugarTabla());
    const QColor texto = panel->window()->palette().color(QPalette::WindowText);
    for (int n = 1; n <= TipoLista::kElementos; ++n) {
        // The table owns the tile as its QObject parent; fichas_ only points to it. The fields
        // below are written directly because the setters would ask for a repaint of a tile not yet
        // entered in fichas_.
        auto* f = new TFicha(n, this);
        f->caption_ = QString::fromLatin1(kSimbolos[n]);
        f->aspecto_.bordeSimple = true;
        f->aspecto_.color = colores::kPlata;
        f->aspecto_.colorFuente = esTierraRara(n) ? colores::kTierraRara : texto;
        // Replaces the colour chosen just above, so tile 3 starts black whatever the window's
        // palette says.
        if (n == 3)
            f->aspecto_.colorFuente = Qt::black;
        if (esTierraRara(n))
            f->aspecto_.margenInterior = 1;
        fichas_[indice(n)] = f;
    }
}

TFicha* TTablaFichas::ficha(int n) const {
    // Position 0 of the array is never handed out: 0 stands for no element and gives nullptr, as
    // does a number past the last.
    return n >= 1 && n <= TipoLista::kElementos ? fichas_[indice(n)] : nullptr;
}

void TTablaFichas::SetAtenuadas(const std::array<bool, TipoLista::kElementos + 1>& atenuadas) {
    if (atenuadas_ == atenuadas)
        return;
    atenuadas_ = atenuadas;
    update();
}

void TTablaFichas::QuitarAtenuado() {
    // The empty braces make an array of false, which means no tile is dimmed.
    SetAtenuadas({});
}

void TTablaFichas::SetEscala(double escala) {
    if (escala_ == escala)
        return;
    // Changes how the tiles are scaled but not the widget's own geometry. rectFicha subtracts
    // pos(), so the tiles fall in place only once the widget itself stands at the same zoom.
    escala_ = escala;
    update();
}

void TTablaFichas::SetForma(FormaTabla forma) {
    if (forma_ == forma)
        return;
    forma_ = forma;
    // Given at the present zoom, the place is taken back to designed units by the zoom.
    setGeometry(escalado(lugarTabla(forma_), escala_));
    update();
}

void TTablaFichas::SetPresentando(bool presentando) {
    if (presentando_ == presentando)
        return;
    presentando_ = presentando;
    update();
}

void TTablaFichas::pintarDetalles(QPainter& p, const QRect& r, int numero, const QString& valor,
                                  const QColor& color, int margen) {
    // Within the border, in the margins the centred symbol leaves above and below it.
    const QRect dentro = r.adjusted(margen + 1, margen, -margen - 1, -margen);
    // 22 % of the tile's height in whole pixels: a tile 40 high gives 880 / 100 = 8. The floor of
    // 1 matters below a height of 5, where the division gives 0.
    const int alto = std::max(1, r.height() * 22 / 100);
    QFont letra = fuente("Arial", alto);
    p.setPen(color);
    p.setFont(letra);
    p.drawText(dentro, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, QString::number(numero));
    if (valor.isEmpty())
        return;
    // The number keeps the common size; only the value's font is fitted, to the width left inside
    // the margins.
    p.setFont(fuenteQueCabe(letra, valor, dentro.width()));
    p.drawText(dentro, Qt::AlignHCenter | Qt::AlignBottom | Qt::TextSingleLine, valor);
}

QRect TTablaFichas::enPanel(int n) const {
    return escalado(lugarFicha(n), escala_);
}

QRect TTablaFichas::rectFicha(int n) const {
    if (!ficha(n))
        return {};
    // The tile is scaled in panel coordinates first and the widget's position taken off
    // afterwards. Scaling the distance between the two instead could round to another pixel and
    // part the tile from what enPanel reports. An unknown n gives a null rectangle, which contains
    // no point.
    return enPanel(n).translated(-pos());
}

int TTablaFichas::fichaEn(const QPoint& punto) const {
    // Neighbouring tiles share an edge line; the later one is drawn over it.
    for (int n = TipoLista::kElementos; n >= 1; --n)
        if (rectFicha(n).contains(punto))
            return n;
    return 0;
}

QFont TTablaFichas::aEscalaDe(const QFont& diseno) const {
    // As a font given to a widget: what it does not set comes from the widget's own.
    return aEscala(diseno, escala_).resolve(font());
}

// Has to choose as paintEvent does, since TFicha::font() reports this as the font the symbol is
// drawn in.
QFont TTablaFichas::fuenteFicha(int n) const {
    return aEscalaDe(enNegrita(n) ? negrita_ : normal_);
}

void TTablaFichas::pintarMarca(QPainter& p, int n, const QRect& ficha, double escala) const {
    // The long form has no stars, as the f-block then stands in the table itself and needs no tie
    // to rows below.
    if (forma_ == FormaTabla::Larga)
        return;
    for (const Marca& m : kMarcas) {
        if (m.numero != n)
            continue;
        // lugarMarca is relative to the tile, so it is scaled first and then moved to the tile's
        // corner. `ficha` must already be at the same scale as `escala`.
        const QRect r = escalado(lugarMarca(m.izquierda), escala).translated(ficha.topLeft());
        p.setClipRect(r & ficha);
        p.setPen(m.color);
        p.setFont(aEscala(marca_, escala).resolve(font()));
        p.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                   QString::fromLatin1(m.texto));
    }
}

void TTablaFichas::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    // Two fonts draw every symbol: made once a paint, not once a tile.
    const QFont negrita = aEscalaDe(negrita_);
    const QFont normal = aEscalaDe(normal_);
    const bool detalles = conDetalles();
    // In order of number, each within its own rectangle, so that a later tile covers the
    // edge it shares with an earlier one.
    for (int n = 1; n <= TipoLista::kElementos; ++n) {
        const QRect r = rectFicha(n);
        if (!event->rect().intersects(r))
            continue;
        const TFicha* f = fichas_[indice(n)];
        p.setClipRect(r);
        pintarCaja(p, r, f->aspecto_, f->caption_, enNegrita(n) ? negrita : normal);
        pintarMarca(p, n, r, escala_);
        if (detalles) {
            // A star leaves the clip at its own small rectangle, so the tile's clip is set again
            // before the details, and once more before the veil.
            p.setClipRect(r);
            pintarDetalles(p, r, n, f->valor_, f->aspecto_.colorFuente);
        }
        // The veil goes on last, to lie over symbol, star and details alike.
        if (atenuadas_[indice(n)]) {
            p.setClipRect(r);
            p.fillRect(r, colores::kVelo);
        }
    }
}

void TTablaFichas::pintarFichaDiseno(QPainter& p, int n) const {
    const TFicha* f = ficha(n);
    if (!f)
        return;
    // Drawn in designed units with the tile's corner at the painter's origin, whatever the
    // window's zoom; the caller moves and scales the painter.
    const QRect r(QPoint(0, 0), lugarFicha(n).size());
    const QFont letra = aEscala(enNegrita(n) ? negrita_ : normal_, 1.0).resolve(font());
    p.save();
    p.setClipRect(r, p.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    pintarCaja(p, r, f->aspecto_, f->caption_, letra);
    pintarMarca(p, n, r, 1.0);
    // A poster of a search keeps its dimming, as the window shows it.
    if (atenuadas_[indice(n)])
        p.fillRect(r, colores::kVelo);
    p.restore();
}

void TTablaFichas::mousePressEvent(QMouseEvent* event) {
    // Another button pressed while the left one is held sets this to 0, which cancels the click
    // under way.
    pulsada_ = event->button() == Qt::LeftButton ? fichaEn(event->position().toPoint()) : 0;
    // Between the tiles the press is the panel's, as on its face.
    if (!pulsada_)
        event->ignore();
}

void TTablaFichas::mouseReleaseEvent(QMouseEvent* event) {
    // A click: pressed and released over the same tile.
    const int n = pulsada_;
    // Cleared before the signal goes out, so a handler that runs its own event loop finds no press
    // pending. The release is tested against the pressed tile, not through fichaEn: pressed on 5
    // and released on the edge it shares with 6, it still chooses 5.
    pulsada_ = 0;
    if (n && event->button() == Qt::LeftButton &&
        rectFicha(n).contains(event->position().toPoint()))
        emit fichaPulsada(fichas_[indice(n)]);
}

bool TTablaFichas::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto* ayuda = static_cast<QHelpEvent*>(event);
    const int n = fichaEn(ayuda->pos());
    if (n && !fichas_[indice(n)]->toolTip().isEmpty()) {
        // Given the tile's rectangle, Qt hides the hint when the mouse leaves that tile, although
        // the widget under it stays the same.
        QToolTip::showText(ayuda->globalPos(), pistaLiteral(fichas_[indice(n)]->toolTip()), this,
                           rectFicha(n));
    } else {
        // Takes down a hint left from another tile; ignoring the event then offers it to the
        // panel, which may have a hint of its own.
        QToolTip::hideText();
        event->ignore();
    }
    return true;
}

} // namespace crisolan
