// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/zoom/ZoomVentana.h"

#include "aplicacion/Zoom.h"
#include "controls/PanelTitulo.h"
#include "ui/base/AjustesUsuario.h"
#include "ui/base/Informe.h"
#include "ui/zoom/EstiloZoom.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QWheelEvent>
#include <cmath>

namespace crisolan {

namespace {

// One notch of an ordinary mouse wheel; touch pads send fractions of it.
constexpr int kMuesca = 120;
// The presented table has the whole screen: no step limits it, a projector's 4K included.
constexpr double kZoomPresentacion = 100.0;
// The designed height of the strip under the presented table: two rows of the legend.
constexpr int kAltoPie = 22;
// How long the way out of the presentation is shown on entering it.
constexpr int kMilisegundosAviso = 3000;
// Zooms this close count as equal, as the steps do.
constexpr double kHolgura = 0.005;
// How far the menu bar's letters at a zoom may stand from the window's grown in proportion.
constexpr int kMargenLetra = 6;

Punto comoPunto(const QSize& tamano) {
    return {tamano.width(), tamano.height()};
}

QFont fuenteAZoom(QFont f, double z) {
    if (f.pixelSize() > 0)
        f.setPixelSize(std::max(1, zoom::escalar(f.pixelSize(), z)));
    else
        f.setPointSizeF(f.pointSizeF() * z);
    return f;
}

bool esReal(double z) {
    return std::abs(z - 1.0) < kHolgura;
}

} // namespace

TZoomVentana::TZoomVentana(QMainWindow* ventana, QWidget* cliente,
                           std::vector<TPanelTitulo*> paneles, TPanelTitulo* tabla,
                           QWidget* teclado)
    : QObject(ventana), ventana_(ventana), cliente_(cliente), paneles_(std::move(paneles)),
      tabla_(tabla), teclado_(teclado), escalador_(cliente), pedido_(ventana->size()) {
    crearAcciones();
    // The window is at its designed size when the zoom is given to it.
    disenoCliente_ = ventana_->size() - marco();
    cliente_->installEventFilter(this);
    qApp->installEventFilter(this);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), ventana_);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, [this] {
        if (presentando_)
            terminarPresentacion();
    });
    actualizarAcciones();
}

void TZoomVentana::crearAcciones() {
    const auto accion = [this](const char* nombre, const char* texto, QList<QKeySequence> teclas) {
        auto* a = new QAction(tr(texto), ventana_);
        a->setObjectName(QString::fromLatin1(nombre));
        a->setShortcuts(teclas);
        // The window's keys work wherever the focus is, a text box included.
        a->setShortcutContext(Qt::WindowShortcut);
        ventana_->addAction(a);
        return a;
    };
    acercar_ =
        accion("ZoomIn1", QT_TR_NOOP("Zoom &in"),
               {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    alejar_ = accion("ZoomOut1", QT_TR_NOOP("Zoom &out"), {QKeySequence(Qt::CTRL | Qt::Key_Minus)});
    real_ = accion("ActualSize1", QT_TR_NOOP("&Actual size"), {QKeySequence(Qt::CTRL | Qt::Key_0)});
    presentar_ = accion("PresentTable1", QT_TR_NOOP("Present &table"), {QKeySequence(Qt::Key_F11)});
    presentar_->setCheckable(true);
    actual_ = new QAction(ventana_);
    actual_->setObjectName(QStringLiteral("CurrentZoom1"));
    actual_->setSeparator(true);
    connect(acercar_, &QAction::triggered, this,
            [this] { fijarZoom(zoom::pasoSiguiente(zoom())); });
    connect(alejar_, &QAction::triggered, this, [this] { fijarZoom(zoom::pasoAnterior(zoom())); });
    connect(real_, &QAction::triggered, this, [this] { fijarZoom(1.0); });
    connect(presentar_, &QAction::triggered, this, [this](bool activa) {
        if (activa)
            presentar();
        else
            terminarPresentacion();
    });
}

QSize TZoomVentana::marco() const {
    // What does not scale around the client area: the menu bar. Read from the bar itself,
    // since the client area is laid out only after the window has taken a new size.
    const QWidget* menu = ventana_->menuWidget();
    return {0, menu && !menu->isHidden() ? menu->sizeHint().height() : 0};
}

QRect TZoomVentana::areaUtil() const {
    QScreen* pantalla = ventana_->screen();
    if (!pantalla)
        pantalla = QGuiApplication::primaryScreen();
    if (!pantalla)
        return {};
    // The frame the window manager adds stays on the screen too.
    const QRect util = pantalla->availableGeometry();
    const QMargins borde(ventana_->geometry().left() - ventana_->frameGeometry().left(),
                         ventana_->geometry().top() - ventana_->frameGeometry().top(),
                         ventana_->frameGeometry().right() - ventana_->geometry().right(),
                         ventana_->frameGeometry().bottom() - ventana_->geometry().bottom());
    return util.marginsRemoved(borde);
}

void TZoomVentana::aplicar(double z) {
    TEstiloZoom::fijarZoom(ventana_, z);
    escalarMenus(z);
    escalador_.aplicar(z);
    actualizarAcciones();
    emit zoomCambiado(z);
}

void TZoomVentana::escalarMenus(double z) {
    // The menu bar and its menus stand outside the client area; at 100 % they take the
    // window's and the system's letters, as they did before any zoom.
    const bool real = esReal(z);
    if (QWidget* menu = ventana_->menuWidget())
        menu->setFont(real ? QFont() : fuenteAZoom(ventana_->font(), z));
    for (QMenu* m : ventana_->findChildren<QMenu*>()) {
        m->setFont(real ? QFont() : fuenteAZoom(QApplication::font(m), z));
        // A menu is a window of its own: its pictures and check marks are drawn at its zoom.
        TEstiloZoom::fijarZoom(m, z);
    }
}

int TZoomVentana::marcoMenu() const {
    const QWidget* menu = ventana_->menuWidget();
    if (!menu || menu->isHidden())
        return -1;
    return menu->sizeHint().height() - QFontMetrics(menu->font()).height();
}

int TZoomVentana::altoMenu(double z, int marco) const {
    if (marco < 0)
        return 0;
    // The bar is as tall as its letters and a frame that stays as it is.
    const QFont letra = esReal(z) ? ventana_->font() : fuenteAZoom(ventana_->font(), z);
    return marco + QFontMetrics(letra).height();
}

bool TZoomVentana::cabeConMenu(const QSize& diseno, const QSize& disponible, int milesimas,
                               int marco) const {
    const double z = milesimas / 1000.0;
    if (zoom::escalar(diseno.width(), z) > disponible.width())
        return false;
    const int sobra = disponible.height() - zoom::escalar(diseno.height(), z);
    // Letters at a zoom are within a few pixels of the window's grown in proportion: only a
    // near call is worth the font of that size, which a window far from its screen's edge
    // need not make.
    if (marco >= 0) {
        const int estimado =
            marco + static_cast<int>(std::lround(QFontMetrics(ventana_->font()).height() * z));
        if (estimado + kMargenLetra <= sobra)
            return true;
        if (estimado - kMargenLetra > sobra)
            return false;
    }
    return altoMenu(z, marco) <= sobra;
}

double TZoomVentana::zoomQueCabeConMenu(const QSize& diseno, const QSize& disponible) const {
    // The largest thousandth at which the content and the menu bar over it, which grow by
    // different rules, fit. The bar's frame is measured once: its size hint lays out every
    // menu's title.
    const int marco = marcoMenu();
    const auto cabe = [&](int milesimas) {
        return cabeConMenu(diseno, disponible, milesimas, marco);
    };
    int bajo = static_cast<int>(std::lround(zoom::kMinimo * 1000));
    int alto = static_cast<int>(std::lround(zoom::kMaximo * 1000));
    if (cabe(alto))
        return zoom::kMaximo;
    if (!cabe(bajo))
        return zoom::kMinimo;
    while (alto - bajo > 1) {
        const int medio = (bajo + alto) / 2;
        (cabe(medio) ? bajo : alto) = medio;
    }
    return bajo / 1000.0;
}

bool TZoomVentana::cabeEnPantalla(double z) const {
    // One zoom tried, not a search over them: letters of a size not yet used cost a font of
    // their own.
    const int milesimas = std::max(static_cast<int>(std::ceil(z * 1000 - 1e-6)),
                                   static_cast<int>(std::lround(zoom::kMinimo * 1000)));
    if (ventana_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return cabeConMenu(contenidoDisenado(), ventana_->size(), milesimas, marcoMenu());
    const QRect util = areaUtil();
    return !util.isValid() || cabeConMenu(disenoCliente_, util.size(), milesimas, marcoMenu());
}

void TZoomVentana::actualizarAcciones() {
    const double z = zoom();
    actual_->setText(tr("Zoom: %1 %").arg(std::lround(z * 100)));
    real_->setEnabled(!presentando_);
    alejar_->setEnabled(!presentando_ && z > zoom::kMinimo + kHolgura);
    const bool hayMas = z < zoom::kMaximo - kHolgura;
    const bool cabe = !hayMas || cabeEnPantalla(zoom::pasoSiguiente(z) - kHolgura);
    acercar_->setEnabled(!presentando_ && hayMas && cabe);
    // Why it cannot be chosen, where the menu shows it.
    QString porque;
    if (!presentando_ && hayMas && !cabe)
        porque = tr("Zoom in: the window would not fit on the screen at the next step");
    acercar_->setStatusTip(porque);
    acercar_->setToolTip(porque); // none: the command's name, which the menu does not repeat
}

void TZoomVentana::fijarZoom(double z) {
    z = zoom::acotar(z);
    if (presentando_)
        return;
    aplicar(z);
    if (ventana_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    QSize tamano =
        QSize(zoom::escalar(disenoCliente_.width(), z), zoom::escalar(disenoCliente_.height(), z)) +
        marco();
    const QRect util = areaUtil();
    if (util.isValid())
        tamano = tamano.boundedTo(util.size());
    pedido_ = tamano;
    zoomPedido_ = z;
    ventana_->resize(tamano);
    // Grown past the screen's edge: back onto it.
    if (util.isValid() && !util.contains(ventana_->geometry())) {
        const Punto lugar =
            colocarVentana({ventana_->x(), ventana_->y()}, tamano.width(), tamano.height(),
                           {util.x(), util.y(), util.width(), util.height()});
        ventana_->move(lugar.x - (ventana_->geometry().x() - ventana_->frameGeometry().x()),
                       lugar.y - (ventana_->geometry().y() - ventana_->frameGeometry().y()));
    }
}

void TZoomVentana::ajustarAlArrancar() {
    zoomLeido_ = zoomRecordado();
    // Before the window manager has framed the window its title bar is not known: the fit
    // is made again once it is.
    encajarFrameDesconocido_ = ventana_->frameGeometry() == ventana_->geometry();
    const double leido = zoomLeido_;
    encajar(leido);
    // Lowered to fit this screen, it is no choice of the user's: the remembered zoom stays
    // for the next start, perhaps on a larger screen.
    if (zoom() < leido)
        zoomLeido_ = zoom();
}

bool TZoomVentana::marcoConocido() const {
    return ventana_->frameGeometry() != ventana_->geometry();
}

void TZoomVentana::encajar(double deseado) {
    const QRect util = areaUtil();
    double z = deseado;
    // The search for the largest zoom that fits only where the one wished for does not.
    if (util.isValid() &&
        !cabeConMenu(disenoCliente_, util.size(),
                     static_cast<int>(std::floor(deseado * 1000 + 1e-6)), marcoMenu()))
        z = std::min(z, zoomQueCabeConMenu(disenoCliente_, util.size()));
    if (z != zoom())
        fijarZoom(z);
    if (!util.isValid())
        return;
    const QRect todo = ventana_->frameGeometry();
    const QRect pantalla = ventana_->screen()->availableGeometry();
    if (!pantalla.contains(todo)) {
        const Punto lugar =
            colocarVentana({todo.x(), todo.y()}, todo.width(), todo.height(),
                           {pantalla.x(), pantalla.y(), pantalla.width(), pantalla.height()});
        ventana_->move(lugar.x, lugar.y);
    }
}

void TZoomVentana::seguir(QWidget* otra) {
    if (!otra || otra->findChild<TEscalador*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    auto* escalador = new TEscalador(otra, otra);
    const QSize diseno = otra->size();
    const auto aplicarA = [this, otra, escalador, diseno](double z) {
        if (presentando_)
            return;
        TEstiloZoom::fijarZoom(otra, z);
        escalador->aplicar(z);
        if (otra->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
            return;
        QSize tamano(zoom::escalar(diseno.width(), z), zoom::escalar(diseno.height(), z));
        if (const QScreen* pantalla = otra->screen())
            tamano = tamano.boundedTo(pantalla->availableGeometry().size());
        otra->resize(tamano.expandedTo(otra->minimumSizeHint()));
    };
    connect(this, &TZoomVentana::zoomCambiado, otra, aplicarA);
    if (!esReal(zoom()))
        aplicarA(zoom());
}

QSize TZoomVentana::contenidoDisenado() const {
    QRect todo;
    for (TPanelTitulo* panel : paneles_) {
        if (panel->isVisibleTo(cliente_))
            todo |= escalador_.diseno(panel);
    }
    return {std::max(1, todo.right() + 1), std::max(1, todo.bottom() + 1)};
}

void TZoomVentana::ajustarAVentana() {
    // The window's whole inside, which the menu bar's growth does not change.
    const double z = zoomQueCabeConMenu(contenidoDisenado(), ventana_->size());
    if (z == zoom())
        return;
    aplicar(z);
}

double TZoomVentana::zoomRecordado() const {
    const auto z = TAjustesUsuario().zoom();
    return z ? zoom::acotar(*z) : 1.0;
}

void TZoomVentana::guardar() {
    // The zoom the window has, not the presentation's; written only when the user changed it
    // since it was read, as the rest of the session is.
    const double z = presentando_ ? antes_.zoom : zoom();
    if (z != zoomLeido_)
        TAjustesUsuario().fijarZoom(z);
    zoomLeido_ = z;
}

void TZoomVentana::presentar() {
    if (presentando_)
        return;
    antes_ = {};
    antes_.geometria = ventana_->geometry();
    antes_.estado = ventana_->windowState();
    antes_.zoom = zoom();
    for (TPanelTitulo* panel : paneles_)
        antes_.paneles.emplace_back(panel->isVisible(), panel->geometry());
    if (QWidget* menu = ventana_->menuWidget()) {
        antes_.menu = menu->isVisible();
        menu->hide();
    }
    for (QObject* hijo : cliente_->children()) {
        auto* w = qobject_cast<QWidget*>(hijo);
        if (w && w != tabla_ && !w->isWindow()) {
            antes_.otros.emplace_back(w, w->isVisible());
            w->hide();
        }
    }
    presentando_ = true;
    presentar_->setChecked(true);
    QScreen* pantalla = ventana_->screen();
    const QSize area = pantalla ? pantalla->geometry().size() : ventana_->size();
    emit presentacionCambiada(true);
    const bool conPie = pie_ && hayPie_ && hayPie_();
    const QSize diseno = escalador_.diseno(tabla_).size() + QSize(0, conPie ? kAltoPie : 0);
    const double z = zoom::zoomQueCabe(comoPunto(diseno), comoPunto(area), {}, kZoomPresentacion);
    aplicar(z);
    tabla_->show();
    tabla_->raise();
    const int altoPie = conPie ? zoom::escalar(kAltoPie, z) : 0;
    tabla_->move((area.width() - tabla_->width()) / 2,
                 (area.height() - tabla_->height() - altoPie) / 2);
    if (conPie) {
        // Under the table, as wide, in letters at the table's zoom.
        pie_->setFont(fuenteAZoom(letraPie_, z));
        const QPoint bajo = cliente_->mapTo(ventana_, tabla_->geometry().bottomLeft());
        pie_->setGeometry(bajo.x(), bajo.y() + 1, tabla_->width(), altoPie);
        pie_->raise();
    }
    // The focus may have been in a panel now hidden: the arrow keys walk the table.
    teclado_->setFocus(Qt::OtherFocusReason);
    ventana_->showFullScreen();
    mostrarAviso();
}

void TZoomVentana::fijarPie(QWidget* pie, std::function<bool()> hay) {
    pie_ = pie;
    letraPie_ = pie->font();
    hayPie_ = std::move(hay);
}

void TZoomVentana::mostrarAviso() {
    if (!aviso_) {
        // Over the client area, not in it: the zoom and the presentation leave it alone.
        aviso_ = new QLabel(tr("Esc to leave"), ventana_);
        aviso_->setObjectName(QStringLiteral("AvisoPresentacion"));
        aviso_->setAlignment(Qt::AlignCenter);
        aviso_->setAutoFillBackground(true);
        aviso_->setFrameShape(QFrame::Box);
        finAviso_ = new QTimer(this);
        finAviso_->setSingleShot(true);
        finAviso_->setInterval(kMilisegundosAviso);
        connect(finAviso_, &QTimer::timeout, aviso_, &QWidget::hide);
    }
    // Read from across the room: a line's height of the table's tiles.
    QFont letra = aviso_->font();
    letra.setPixelSize(std::max(12, tabla_->height() / 30));
    aviso_->setFont(letra);
    aviso_->adjustSize();
    aviso_->resize(aviso_->width() + letra.pixelSize() * 2, aviso_->height() + letra.pixelSize());
    const QSize area =
        ventana_->screen() ? ventana_->screen()->geometry().size() : ventana_->size();
    aviso_->move((area.width() - aviso_->width()) / 2, letra.pixelSize());
    aviso_->show();
    aviso_->raise();
    finAviso_->start();
}

void TZoomVentana::terminarPresentacion() {
    if (!presentando_)
        return;
    presentando_ = false;
    presentar_->setChecked(false);
    if (aviso_) {
        finAviso_->stop();
        aviso_->hide();
    }
    ventana_->setWindowState(antes_.estado);
    if (!(antes_.estado & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        ventana_->setGeometry(antes_.geometria);
    pedido_ = antes_.geometria.size();
    zoomPedido_ = antes_.zoom;
    aplicar(antes_.zoom);
    for (std::size_t i = 0; i < paneles_.size() && i < antes_.paneles.size(); ++i) {
        paneles_[i]->setGeometry(antes_.paneles[i].second);
        paneles_[i]->setVisible(antes_.paneles[i].first);
    }
    for (const auto& [w, visible] : antes_.otros)
        w->setVisible(visible);
    if (QWidget* menu = ventana_->menuWidget())
        menu->setVisible(antes_.menu);
    emit presentacionCambiada(false);
}

bool TZoomVentana::ruedaConControl(QObject* objeto, QEvent* evento) {
    auto* rueda = static_cast<QWheelEvent*>(evento);
    auto* widget = qobject_cast<QWidget*>(objeto);
    if (!(rueda->modifiers() & Qt::ControlModifier) || !widget || widget->window() != ventana_ ||
        presentando_)
        return false;
    ruedaAcumulada_ += rueda->angleDelta().y();
    // The wheel goes as far as the View menu's commands do.
    while (ruedaAcumulada_ >= kMuesca) {
        ruedaAcumulada_ -= kMuesca;
        if (acercar_->isEnabled())
            acercar_->trigger();
    }
    while (ruedaAcumulada_ <= -kMuesca) {
        ruedaAcumulada_ += kMuesca;
        if (alejar_->isEnabled())
            alejar_->trigger();
    }
    return true;
}

bool TZoomVentana::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::Wheel)
        return ruedaConControl(objeto, evento);
    // The frame, first known once the window shows, is fitted too.
    if (objeto == ventana_ && encajarFrameDesconocido_ && ventana_->isVisible() &&
        marcoConocido() && !presentando_ &&
        !(ventana_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        encajarFrameDesconocido_ = false;
        protegido([this] {
            const bool elegido = zoom() != zoomLeido_;
            encajar(zoom());
            if (!elegido)
                zoomLeido_ = zoom();
        });
    }
    // Another screen, or a window maximised or restored, may fit another step.
    if (objeto == ventana_ &&
        (evento->type() == QEvent::Move || evento->type() == QEvent::WindowStateChange ||
         evento->type() == QEvent::ScreenChangeInternal))
        actualizarAcciones();
    // The client area resized by the user, not by a zoom asked for here: the zoom follows.
    if (objeto == cliente_ && evento->type() == QEvent::Resize && !presentando_ &&
        ventana_->isVisible()) {
        // Back at the size a zoom asked for, as a window restored from maximised is: that zoom.
        if (ventana_->size() != pedido_)
            ajustarAVentana();
        else if (zoom() != zoomPedido_)
            aplicar(zoomPedido_);
    }
    return QObject::eventFilter(objeto, evento);
}

TZoomVentana* instalarZoom(QMainWindow* ventana, QWidget* cliente,
                           std::vector<TPanelTitulo*> paneles, TPanelTitulo* tabla,
                           QWidget* teclado) {
    auto* zoom = new TZoomVentana(ventana, cliente, std::move(paneles), tabla, teclado);
    zoom->setObjectName(QStringLiteral("ZoomVentana"));
    if (QMenu* ver = ventana->findChild<QMenu*>(QStringLiteral("View1"))) {
        // The zoom on show heads its commands, as the separator's caption.
        ver->addActions({zoom->accionZoomActual(), zoom->accionAcercar(), zoom->accionAlejar(),
                         zoom->accionTamanoReal()});
        // Zoom in says why it cannot be chosen.
        ver->setToolTipsVisible(true);
        ver->addSeparator();
        ver->addAction(zoom->accionPresentar());
    }
    return zoom;
}

TZoomVentana* zoomDe(const QWidget* ventana) {
    return ventana->findChild<TZoomVentana*>(QStringLiteral("ZoomVentana"),
                                             Qt::FindDirectChildrenOnly);
}

} // namespace crisolan
