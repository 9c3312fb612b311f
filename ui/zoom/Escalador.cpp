// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/zoom/Escalador.h"

#include "aplicacion/Zoom.h"
#include "controls/PanelTitulo.h"
#include "ui/tabla/TablaFichas.h"
#include "ui/zoom/EstiloZoom.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QIconEngine>
#include <QLabel>
#include <QLayout>
#include <QLegend>
#include <QPainter>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QValueAxis>
#include <QWidget>

namespace crisolan {

namespace {

// The inner parts of Qt's compound widgets (a list's viewport, a selector's text box, a tab
// bar) are laid out by their owners. A tab widget's bar takes its letters from the tab
// widget and sets them tighter where its labels need it: a font kept for it here would undo
// that at the next zoom.
bool parteDeQt(const QWidget* widget) {
    const QWidget* padre = widget->parentWidget();
    if (widget->objectName().startsWith(QLatin1String("qt_")) || !padre)
        return true;
    if (qobject_cast<const QTabBar*>(widget) && qobject_cast<const QTabWidget*>(padre))
        return true;
    if (padre->objectName().startsWith(QLatin1String("qt_")) &&
        !qobject_cast<const QStackedWidget*>(padre))
        return true;
    return qobject_cast<const QAbstractScrollArea*>(padre) ||
           qobject_cast<const QComboBox*>(padre) || qobject_cast<const QAbstractSpinBox*>(padre) ||
           qobject_cast<const QAbstractButton*>(padre) || qobject_cast<const QTabBar*>(padre);
}

bool enDisposicion(const QWidget* widget) {
    const QWidget* padre = widget->parentWidget();
    return padre && padre->layout() && padre->layout()->indexOf(widget) >= 0;
}

int longitud(int diseno, double zoom) {
    // Qt's "no limit" stays no limit.
    if (diseno <= 0 || diseno >= QWIDGETSIZE_MAX)
        return diseno;
    return zoom::escalar(diseno, zoom);
}

QSize tamano(const QSize& diseno, double zoom) {
    return {longitud(diseno.width(), zoom), longitud(diseno.height(), zoom)};
}

// A table's designed row height, kept on its vertical header at the first zoom.
constexpr char kSeccionDisenada[] = "crisolanSeccionDisenada";
// The property that marks an icon already made scalable, on its button or action.
constexpr char kIconoEscalable[] = "crisolanIconoEscalable";

class TMotorEscalable : public QIconEngine {
public:
    explicit TMotorEscalable(QIcon base) : base_(std::move(base)) {}
    void paint(QPainter* pintor, const QRect& rect, QIcon::Mode modo,
               QIcon::State estado) override {
        pintor->drawPixmap(rect, pixmap(rect.size(), modo, estado));
    }
    QPixmap pixmap(const QSize& tamano, QIcon::Mode modo, QIcon::State estado) override {
        QPixmap dibujo = base_.pixmap(tamano, modo, estado);
        if (dibujo.isNull() ||
            (dibujo.width() >= tamano.width() && dibujo.height() >= tamano.height()))
            return dibujo;
        return dibujo.scaled(tamano, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    QSize actualSize(const QSize& tamano, QIcon::Mode modo, QIcon::State estado) override {
        const QSize propio = base_.actualSize(QSize(4096, 4096), modo, estado);
        return propio.isEmpty() ? propio : propio.scaled(tamano, Qt::KeepAspectRatio);
    }
    QList<QSize> availableSizes(QIcon::Mode modo, QIcon::State estado) override {
        return base_.availableSizes(modo, estado);
    }
    QIconEngine* clone() const override { return new TMotorEscalable(base_); }
    QString key() const override { return QStringLiteral("crisolan-escalable"); }

private:
    QIcon base_;
};

// Makes the icon of a button, or of the action it shows, grow with the zoom; once.
void hacerEscalable(QAbstractButton* boton) {
    auto* herramienta = qobject_cast<QToolButton*>(boton);
    QObject* dueno = herramienta && herramienta->defaultAction()
                         ? static_cast<QObject*>(herramienta->defaultAction())
                         : boton;
    if (dueno->property(kIconoEscalable).toBool() || boton->icon().isNull())
        return;
    dueno->setProperty(kIconoEscalable, true);
    if (auto* accion = qobject_cast<QAction*>(dueno))
        accion->setIcon(iconoEscalable(accion->icon()));
    else
        boton->setIcon(iconoEscalable(boton->icon()));
}

} // namespace

QIcon iconoEscalable(const QIcon& icono) {
    return icono.isNull() ? icono : QIcon(new TMotorEscalable(icono));
}

TEscalador::TEscalador(QWidget* raiz, QObject* padre) : QObject(padre), raiz_(raiz) {}

QRect TEscalador::diseno(const QWidget* widget) const {
    const auto d = disenos_.constFind(const_cast<QWidget*>(widget));
    return d != disenos_.constEnd() ? d->lugar : enDiseno(widget->geometry());
}

QRect TEscalador::enDiseno(const QRect& lugar) const {
    const Rectangulo r =
        zoom::escalar(Rectangulo{lugar.x(), lugar.y(), lugar.width(), lugar.height()}, 1 / zoom_);
    return {r.x, r.y, r.ancho, r.alto};
}

QFont TEscalador::fuenteEscalada(const QFont& diseno) const {
    QFont f = diseno;
    if (diseno.pixelSize() > 0)
        f.setPixelSize(std::max(1, zoom::escalar(diseno.pixelSize(), zoom_)));
    else if (diseno.pointSizeF() > 0)
        f.setPointSizeF(diseno.pointSizeF() * zoom_);
    return f;
}

void TEscalador::recordar(QWidget* widget, double zoomDeDiseno) {
    // Recorded at zoomDeDiseno, the designed values are what the widget has now over it.
    const double antes = zoom_;
    zoom_ = zoomDeDiseno;
    Diseno d;
    d.lugar = enDiseno(widget->geometry());
    d.lugarPropio = !enDisposicion(widget) && !widget->isWindow();
    d.fuentePropia = widget == raiz_ || widget->testAttribute(Qt::WA_SetFont);
    if (d.fuentePropia) {
        d.fuente = widget->font();
        if (d.fuente.pixelSize() > 0)
            d.fuente.setPixelSize(std::max(1, zoom::escalar(d.fuente.pixelSize(), 1 / zoom_)));
        else if (d.fuente.pointSizeF() > 0)
            d.fuente.setPointSizeF(d.fuente.pointSizeF() / zoom_);
    }
    d.minimo = tamano(widget->minimumSize(), 1 / zoom_);
    d.maximo = tamano(widget->maximumSize(), 1 / zoom_);
    if (auto* boton = qobject_cast<QAbstractButton*>(widget)) {
        d.icono = tamano(boton->iconSize(), 1 / zoom_);
        hacerEscalable(boton);
    }
    if (auto* etiqueta = qobject_cast<QLabel*>(widget))
        d.contenidoEscalado = etiqueta->hasScaledContents();
    disenos_.insert(widget, d);
    widget->installEventFilter(this);
    connect(widget, &QObject::destroyed, this, [this, widget] { disenos_.remove(widget); });
    if (QLayout* disposicion = widget->layout())
        recordarDisposicion(disposicion, zoomDeDiseno);
    zoom_ = antes;
}

void TEscalador::recordarDisposicion(QLayout* disposicion, double zoomDeDiseno) {
    if (disposiciones_.contains(disposicion))
        return;
    const double inversa = 1 / zoomDeDiseno;
    DisenoDisposicion d;
    const QMargins m = disposicion->contentsMargins();
    d.margenes = {longitud(m.left(), inversa), longitud(m.top(), inversa),
                  longitud(m.right(), inversa), longitud(m.bottom(), inversa)};
    d.espacio = disposicion->spacing() >= 0 ? longitud(disposicion->spacing(), inversa) : -1;
    for (int i = 0; i < disposicion->count(); ++i) {
        QLayoutItem* item = disposicion->itemAt(i);
        if (QSpacerItem* hueco = item->spacerItem())
            d.huecos << tamano(hueco->sizeHint(), inversa);
        else if (QLayout* interior = item->layout())
            recordarDisposicion(interior, zoomDeDiseno);
    }
    disposiciones_.insert(disposicion, d);
    connect(disposicion, &QObject::destroyed, this,
            [this, disposicion] { disposiciones_.remove(disposicion); });
}

void TEscalador::escalarDisposicion(QLayout* disposicion) {
    const auto d = disposiciones_.constFind(disposicion);
    if (d == disposiciones_.constEnd())
        return;
    const QMargins& m = d->margenes;
    disposicion->setContentsMargins(longitud(m.left(), zoom_), longitud(m.top(), zoom_),
                                    longitud(m.right(), zoom_), longitud(m.bottom(), zoom_));
    if (d->espacio >= 0)
        disposicion->setSpacing(longitud(d->espacio, zoom_));
    int n = 0;
    for (int i = 0; i < disposicion->count(); ++i) {
        QLayoutItem* item = disposicion->itemAt(i);
        if (QSpacerItem* hueco = item->spacerItem(); hueco && n < d->huecos.size()) {
            const QSize t = tamano(d->huecos[n++], zoom_);
            hueco->changeSize(t.width(), t.height(), hueco->sizePolicy().horizontalPolicy(),
                              hueco->sizePolicy().verticalPolicy());
        } else if (QLayout* interior = item->layout()) {
            escalarDisposicion(interior);
        }
    }
    disposicion->invalidate();
}

void TEscalador::adoptar(QWidget* widget) {
    if (zoom_ == 1.0 && disenos_.isEmpty())
        return; // never zoomed: the next zoom finds it at its designed size
    aplicando_ = true;
    QList<QWidget*> nuevos{widget};
    nuevos << widget->findChildren<QWidget*>();
    for (QWidget* w : nuevos)
        if (!parteDeQt(w) || w == widget) {
            disenos_.remove(w);
            recordar(w, 1.0);
            escalar(w, disenos_.value(w));
        }
    aplicando_ = false;
}

void TEscalador::aplicar(double zoom) {
    if (!raiz_ || (zoom == zoom_ && disenos_.isEmpty()))
        return;
    aplicando_ = true;
    // Widgets made since the last zoom are taken as laid out at it.
    const QList<QWidget*> widgets = raiz_->findChildren<QWidget*>();
    if (!disenos_.contains(raiz_))
        recordar(raiz_, zoom_);
    QList<QWidget*> propios;
    propios.reserve(widgets.size());
    for (QWidget* w : widgets) {
        if (parteDeQt(w))
            continue;
        propios << w;
        if (!disenos_.contains(w))
            recordar(w, zoom_);
    }
    zoom_ = zoom;
    // Parents before children: a child's explicit font then settles on top of the inherited.
    escalar(raiz_, disenos_.value(raiz_));
    for (QWidget* w : propios)
        escalar(w, disenos_.value(w));
    aplicando_ = false;
}

void TEscalador::escalar(QWidget* widget, const Diseno& d) {
    if (d.fuentePropia)
        widget->setFont(fuenteEscalada(d.fuente));
    widget->setMinimumSize(tamano(d.minimo, zoom_));
    widget->setMaximumSize(tamano(d.maximo, zoom_));
    if (d.lugarPropio && widget != raiz_) {
        const Rectangulo r = zoom::escalar(
            Rectangulo{d.lugar.x(), d.lugar.y(), d.lugar.width(), d.lugar.height()}, zoom_);
        widget->setGeometry(r.x, r.y, r.ancho, r.alto);
    }
    if (auto* boton = qobject_cast<QAbstractButton*>(widget); boton && d.icono.isValid())
        boton->setIconSize(tamano(d.icono, zoom_));
    // Pictures grow with their boxes; at the designed size they are shown as they are.
    if (auto* etiqueta = qobject_cast<QLabel*>(widget))
        etiqueta->setScaledContents(d.contenidoEscalado || zoom_ != 1.0);
    if (auto* panel = qobject_cast<TPanelTitulo*>(widget))
        panel->SetEscala(zoom_);
    if (auto* fichas = qobject_cast<TTablaFichas*>(widget))
        fichas->SetEscala(zoom_);
    if (auto* vista = qobject_cast<QChartView*>(widget))
        escalarGrafico(vista->chart());
    // A selector's drop-down list is a window of its own, which does not inherit the font.
    // A table's headers take letters of their own class, not their table's.
    if (qobject_cast<QAbstractItemView*>(widget)) {
        for (QHeaderView* cabecera :
             widget->findChildren<QHeaderView*>(QString(), Qt::FindDirectChildrenOnly)) {
            cabecera->setFont(zoom_ == 1.0 ? QFont()
                                           : fuenteEscalada(QApplication::font(cabecera)));
            // The rows' height, which the letters do not change once the table is made.
            if (cabecera->orientation() == Qt::Vertical) {
                if (!cabecera->property(kSeccionDisenada).isValid())
                    cabecera->setProperty(kSeccionDisenada, cabecera->defaultSectionSize());
                cabecera->setDefaultSectionSize(
                    longitud(cabecera->property(kSeccionDisenada).toInt(), zoom_));
            }
        }
    }
    if (auto* selector = qobject_cast<QComboBox*>(widget); selector && selector->view()) {
        selector->view()->setFont(selector->font());
        TEstiloZoom::fijarZoom(selector->view()->window(), zoom_);
    }
    if (QLayout* disposicion = widget->layout())
        escalarDisposicion(disposicion);
}

void TEscalador::escalarGrafico(QChart* grafico) {
    if (!grafico)
        return;
    auto d = graficos_.find(grafico);
    if (d == graficos_.end()) {
        // First seen at the zoom it was laid out for, which is the one before this.
        DisenoGrafico nuevo{grafico->titleFont(), grafico->legend()->font(), {}};
        d = graficos_.insert(grafico, nuevo);
    }
    for (QAbstractAxis* eje : grafico->axes()) {
        if (!d->ejes.contains(eje))
            d->ejes.insert(eje, {eje->labelsFont(), eje->titleFont()});
        const auto& [etiquetas, titulo] = d->ejes.value(eje);
        eje->setLabelsFont(fuenteEscalada(etiquetas));
        eje->setTitleFont(fuenteEscalada(titulo));
    }
    grafico->setTitleFont(fuenteEscalada(d->titulo));
    grafico->legend()->setFont(fuenteEscalada(d->leyenda));
}

bool TEscalador::eventFilter(QObject* objeto, QEvent* evento) {
    // A place given while zoomed, by the program or by a drag, is kept in designed units.
    if (!aplicando_ && (evento->type() == QEvent::Move || evento->type() == QEvent::Resize)) {
        auto* widget = static_cast<QWidget*>(objeto);
        auto d = disenos_.find(widget);
        if (d != disenos_.end() && d->lugarPropio) {
            d->lugar = enDiseno(widget->geometry());
        }
    }
    return QObject::eventFilter(objeto, evento);
}

} // namespace crisolan
