// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/herramientas/VCartaNuclidos.h"

#include "data/Conversiones.h"
#include "ui/base/Colores.h"
#include "ui/base/Exportar.h"
#include "ui/base/IdiomaVentana.h"
#include "ui/base/Informe.h"
#include "ui/base/Texto.h"

#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace crisolan {

namespace {

// Shows the nuclides as a chart to pan and zoom, neutrons across and protons up, in a window with
// a legend, a hint line and picture export. The chart's constructor indexes the nuclide table into
// a flat grid and works out both colourings, so painting and finding the cell under the pointer
// are lookups. What is shown follows from one view, an origin and a cell side, which wheel, drag,
// keys and buttons replace through fijarVista or verTodo. If the table cannot be read, the chart
// shows the error instead and the window disables colouring and export.
constexpr int kColumnasRejilla = kNMaximoCarta + 1;
// One wheel notch or one Ctrl+/- zooms by this much.
constexpr double kPasoZoom = 1.25;
// Below this side the cells lose their one-pixel gap; from the next ones on they get text.
constexpr double kLadoConHueco = 5;
// Cell sides in pixels: at 30 a cell shows its nuclide's name, at 46 the half-life on a second
// line as well.
constexpr double kLadoConNombre = 30;
constexpr double kLadoConVida = 46;

// The choice of colour is the core's; QColor gives channels from 0 to 255, so the casts lose
// nothing.
QColor colorTextoSobre(const QColor& fondo) {
    const ColorRGB c = colorTexto(ColorRGB{static_cast<std::uint8_t>(fondo.red()),
                                           static_cast<std::uint8_t>(fondo.green()),
                                           static_cast<std::uint8_t>(fondo.blue())});
    return qcolor(c);
}

QRectF rectangulo(const RectanguloCarta& r) {
    return {r.x, r.y, r.ancho, r.alto};
}

} // namespace

TCartaNuclidos::TCartaNuclidos(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("CartaNuclidos"));
    setAccessibleName(tr("Chart of nuclides"));
    setAccessibleDescription(
        tr("Neutrons across, protons up. Arrow keys pan, plus and minus zoom (with Ctrl or "
           "without), Ctrl+0 shows the whole chart."));
    // Without tracking, moves with no button held would not arrive, and the hint line lives on
    // them.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer clears the background, so paintEvent must fill the whole widget itself, as it
    // does first of all.
    setAttribute(Qt::WA_OpaquePaintEvent);
    try {
        // If this throws, `tabla_` is not assigned and the grid stays empty; paintEvent, nuclidoEn
        // and rotulosEjes test the pointer before they use either.
        tabla_ = &isotoposDelPrograma();
    } catch (const std::exception& e) {
        error_ = tr("The nuclide data could not be read: %1").arg(textoDeError(e));
        return;
    }
    const auto& todos = tabla_->todos();
    rejilla_.assign(static_cast<std::size_t>((kZMaximoCarta + 1) * kColumnasRejilla), -1);
    for (auto& c : colores_)
        c.reserve(todos.size());
    for (std::size_t i = 0; i < todos.size(); ++i) {
        const Nuclido& n = todos[i];
        // A nuclide beyond the chart's edges gets no cell; without this test it would write
        // outside the grid or into another row.
        if (n.z <= kZMaximoCarta && n.n() >= 0 && n.n() <= kNMaximoCarta)
            rejilla_[static_cast<std::size_t>(n.z * kColumnasRejilla + n.n())] =
                static_cast<int>(i);
        // Added for nuclides outside the grid too, so that colour `i` is always that of nuclide
        // `i`. List 0 is by half-life and list 1 by decay, the order pintarCeldas counts on.
        colores_[0].push_back(qcolor(colorNuclido(n, ColoreadoCarta::VidaMedia)));
        colores_[1].push_back(qcolor(colorNuclido(n, ColoreadoCarta::Desintegracion)));
    }
}

// Five pixels a cell, the smallest side at which the cells are still drawn with a gap.
QSize TCartaNuclidos::sizeHint() const {
    return {kColumnasRejilla * 5, (kZMaximoCarta + 1) * 5};
}

// Both colourings are ready since construction, so a change costs only a repaint.
void TCartaNuclidos::fijarColoreado(ColoreadoCarta coloreado) {
    coloreado_ = coloreado;
    update();
}

// A number with no nuclides in the table is accepted; pintarResaltado then draws no frame.
void TCartaNuclidos::resaltarElemento(int z) {
    resaltado_ = z;
    update();
}

// Zooming and panning end here. Clearing `vistaInicial_` makes later resizes keep the user's view
// instead of fitting the chart again.
void TCartaNuclidos::fijarVista(const VistaCarta& vista) {
    vista_ = vista;
    vistaInicial_ = false;
    update();
}

// vistaCompleta knows only a width and a height, so its view is moved by the corner of the cells'
// area to clear the left margin. The view is set directly, not with fijarVista, which would clear
// the flag that makes resizes fit the chart again.
void TCartaNuclidos::verTodo() {
    const QRect zona = zonaCeldas();
    vista_ = vistaCompleta(zona.width(), zona.height());
    vista_.x0 += zona.x();
    vista_.y0 += zona.y();
    vistaInicial_ = true;
    update();
}

void TCartaNuclidos::ampliarCentro(double factor) {
    // The middle of the cells, not of the widget, whose left and bottom margins would put it off
    // centre.
    const QPointF centro = QRectF(zonaCeldas()).center();
    fijarVista(ampliar(vista_, factor, centro.x(), centro.y()));
}

// Scales a size by the ratio of the widget's letters to the application's: with letters of 15
// against 12, 11 becomes 13.75 and so 14. A size that is not positive gives no ratio and leaves
// the number alone; the result is at least 1, as a font's pixel size must be above 0.
int TCartaNuclidos::pixelesAlZoom(int pixeles) const {
    // The window's letters are the application's at the zoom it is shown at.
    const int propia = QFontInfo(font()).pixelSize();
    const int base = QFontInfo(QApplication::font()).pixelSize();
    if (propia <= 0 || base <= 0)
        return pixeles;
    return std::max(1, static_cast<int>(std::lround(pixeles * static_cast<double>(propia) / base)));
}

QFont TCartaNuclidos::letraEjes(bool negrita) const {
    QFont letra = font();
    letra.setPixelSize(pixelesAlZoom(11));
    letra.setBold(negrita);
    return letra;
}

// Measured in bold on a long row text, so that the bold labels of the closed shells have room as
// well.
int TCartaNuclidos::margenIzquierdo() const {
    return QFontMetrics(letraEjes(true)).horizontalAdvance(QStringLiteral("Og 118")) + 8;
}

// The letters' height and six pixels, three of which enColumna leaves above the text.
int TCartaNuclidos::margenInferior() const {
    return QFontMetrics(letraEjes(true)).height() + 6;
}

// The part of the widget left to the cells, which reaches the top and right edges. Clipping, hit
// tests, fitting and both scales use it, so a change of margin moves them together.
QRect TCartaNuclidos::zonaCeldas() const {
    return rect().adjusted(margenIzquierdo(), 0, 0, -margenInferior());
}

// Null over an axis, outside the chart or on an empty cell. The area is tested first because a
// panned cell can lie underneath a margin, where it is not seen. The pointer refers into the
// table, which keeps the nuclide.
const Nuclido* TCartaNuclidos::nuclidoEn(QPoint punto) const {
    int n = 0, z = 0;
    if (!tabla_ || !zonaCeldas().contains(punto) ||
        !nuclidoEnPunto(vista_, punto.x(), punto.y(), n, z))
        return nullptr;
    const int i = rejilla_[static_cast<std::size_t>(z * kColumnasRejilla + n)];
    return i < 0 ? nullptr : &tabla_->todos()[static_cast<std::size_t>(i)];
}

// An empty text means no nuclide there, which clears the hint line and hides the tooltip.
QString TCartaNuclidos::pistaEn(QPoint punto) const {
    const Nuclido* n = nuclidoEn(punto);
    if (!n)
        return QString();
    // As the core words it, in the language spoken.
    const std::string vida = textoVidaMedia(*n, separadorDecimal());
    QString pista =
        tr("%1 (Z %2, N %3)").arg(QString::fromStdString(nombreNuclido(*n))).arg(n->z).arg(n->n());
    // The core's own word is compared before translation: empty is unknown, "stable" is stable,
    // and only a real half-life goes through traducirVidaMedia.
    pista += vida.empty()       ? tr(": half-life unknown")
             : vida == "stable" ? tr(": stable")
                                : tr(": half-life %1").arg(traducirVidaMedia(vida));
    const std::string modos = textoModos(*n, separadorDecimal());
    if (!modos.empty())
        pista += tr("; decays by %1").arg(QString::fromStdString(modos));
    pista += tr("; atomic mass %1 u")
                 .arg(QString::fromStdString(textoMasaNuclido(*n, separadorDecimal())));
    if (!n->espin.empty())
        pista += tr("; spin %1").arg(QString::fromStdString(textoEspin(*n)));
    // One note covers both values: it appears if either the mass or the spin is an estimate.
    if (n->masaEstimada || n->espinEstimado)
        pista += tr(" (# estimate from systematics)");
    return pista;
}

void TCartaNuclidos::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.fillRect(rect(), Qt::white);
    if (!tabla_) {
        pintor.setPen(Qt::black);
        pintor.drawText(rect().adjusted(20, 20, -20, -20), Qt::AlignCenter | Qt::TextWordWrap,
                        error_);
        return;
    }
    // Taken for the whole widget, margins included; the clip below cuts what falls outside the
    // cells' area.
    const RangoCarta rango = rangoVisible(vista_, width(), height());
    pintor.save();
    pintor.setClipRect(zonaCeldas());
    pintarCeldas(pintor, rango);
    pintarMagicos(pintor, rango);
    pintarResaltado(pintor);
    // Lifts the clip, since the axes are written in the margins that it shuts out.
    pintor.restore();
    pintarEjes(pintor);
}

void TCartaNuclidos::pintarCeldas(QPainter& pintor, const RangoCarta& rango) const {
    const std::vector<QColor>& colores = colores_[coloreado_ == ColoreadoCarta::VidaMedia ? 0 : 1];
    // The gap comes off the right and bottom of each cell: at side 5 the fill is 4 pixels wide and
    // the white background shows as a grid line. On smaller cells it would take too much of the
    // colour.
    const double hueco = vista_.lado >= kLadoConHueco ? 1 : 0;
    const bool conNombre = vista_.lado >= kLadoConNombre;
    QFont letra = font();
    // A fifth of the side but never under 8: a side of 30 gives 6 and so 8, a side of 60 gives 12.
    letra.setPixelSize(std::max(8, static_cast<int>(vista_.lado * 0.2)));
    pintor.setFont(letra);
    // The grid is read without a check here, so the range must lie within the chart.
    for (int z = rango.zMin; z <= rango.zMax; ++z) {
        for (int n = rango.nMin; n <= rango.nMax; ++n) {
            const int i = rejilla_[static_cast<std::size_t>(z * kColumnasRejilla + n)];
            if (i < 0)
                continue;
            const QRectF celda =
                rectangulo(celdaCarta(vista_, n, z)).adjusted(0, 0, -hueco, -hueco);
            const QColor& fondo = colores[static_cast<std::size_t>(i)];
            pintor.fillRect(celda, fondo);
            // With small cells many nuclides are in view, and this spares building a text for
            // each.
            if (!conNombre)
                continue;
            const Nuclido& nuclido = tabla_->todos()[static_cast<std::size_t>(i)];
            QString texto = QString::fromStdString(nombreNuclido(nuclido));
            if (vista_.lado >= kLadoConVida)
                texto += QLatin1Char('\n') +
                         traducirVidaMedia(textoVidaMedia(nuclido, separadorDecimal()));
            // Chosen cell by cell, because the backgrounds run from light to black.
            pintor.setPen(colorTextoSobre(fondo));
            pintor.drawText(celda, Qt::AlignCenter, texto);
        }
    }
}

void TCartaNuclidos::pintarMagicos(QPainter& pintor, const RangoCarta& rango) const {
    if (rango.nMin > rango.nMax || rango.zMin > rango.zMax)
        return;
    QPen pluma(QColor(90, 90, 90));
    pluma.setWidthF(vista_.lado >= 8 ? 1.5 : 1);
    pluma.setStyle(Qt::DashLine);
    pintor.setPen(pluma);
    // The chart's top left and bottom right cells, as Z grows upward. The lines run across the
    // whole chart and the painter's clip trims them.
    const RectanguloCarta arriba = celdaCarta(vista_, 0, kZMaximoCarta);
    const RectanguloCarta abajo = celdaCarta(vista_, kNMaximoCarta, 0);
    const double izquierda = arriba.x, derecha = abajo.x + abajo.ancho;
    const double techo = arriba.y, suelo = abajo.y + abajo.alto;
    // The closed shells' columns and rows, each between two lines; their numbers are the
    // scales' (rotulosEjes).
    for (int m : kNumerosMagicos) {
        // Left edge of column `m`; the second line is one side further. With x0 at 40 and a side
        // of 10, column 20 lies between 240 and 250.
        const double x = vista_.x0 + m * vista_.lado;
        pintor.drawLine(QPointF(x, techo), QPointF(x, suelo));
        pintor.drawLine(QPointF(x + vista_.lado, techo), QPointF(x + vista_.lado, suelo));
        // No element has 126 protons yet: that shell is marked for neutrons only.
        if (m > kZMaximoCarta)
            continue;
        const double y = celdaCarta(vista_, 0, m).y;
        pintor.drawLine(QPointF(izquierda, y), QPointF(derecha, y));
        pintor.drawLine(QPointF(izquierda, y + vista_.lado), QPointF(derecha, y + vista_.lado));
    }
}

QString TCartaNuclidos::textoFila(int z) const {
    const std::vector<const Nuclido*> nuclidos = tabla_->de(z);
    QString simbolo;
    // Row 0 holds the free neutron alone, which has no element's symbol.
    if (z > 0 && !nuclidos.empty()) {
        // The symbol is what stands before the hyphen in the name of the row's first nuclide,
        // giving texts such as "Og 118". A row without nuclides keeps its number alone.
        const QString nombre = QString::fromStdString(nombreNuclido(*nuclidos.front()));
        simbolo = nombre.left(nombre.indexOf(QLatin1Char('-'))) + QLatin1Char(' ');
    }
    return simbolo + QString::number(z);
}

// Where a row's text would go: ending just short of the axis and centred on the row's height. It
// may fall outside the strip; rotulosEjes decides whether it is kept.
QRect TCartaNuclidos::enFila(int z, const QString& texto, const QFontMetrics& medidas,
                             const QRect& izquierda) const {
    const RectanguloCarta c = celdaCarta(vista_, 0, z);
    const int alto = medidas.height();
    return QRect(izquierda.right() - 3 - medidas.horizontalAdvance(texto),
                 static_cast<int>(std::lround(c.y + c.alto / 2 - alto / 2.0)),
                 medidas.horizontalAdvance(texto), alto);
}

// The counterpart for a column: centred on it, three pixels below the cells, again with no check
// that it fits.
QRect TCartaNuclidos::enColumna(int n, const QString& texto, const QFontMetrics& medidas,
                                const QRect& abajo) const {
    const RectanguloCarta c = celdaCarta(vista_, n, 0);
    const int ancho = medidas.horizontalAdvance(texto);
    return QRect(static_cast<int>(std::lround(c.x + c.ancho / 2 - ancho / 2.0)), abajo.top() + 3,
                 ancho, medidas.height());
}

// The smallest round step whose labels have `espacio` pixels each. With a side of 6 and 20 pixels
// needed, 1 gives 6, 2 gives 12 and 5 gives 30, so every fifth is labelled; if even 50 is too
// tight, every hundredth.
int TCartaNuclidos::pasoRotulos(double espacio) const {
    for (int k : {1, 2, 5, 10, 20, 50})
        if (k * vista_.lado >= espacio)
            return k;
    return 100;
}

std::vector<TCartaNuclidos::RotuloEje> TCartaNuclidos::rotulosEjes() const {
    std::vector<RotuloEje> rotulos;
    if (!tabla_)
        return rotulos;
    const QRect zona = zonaCeldas();
    // QRect's bottom is the last row inside it, hence the + 1. The two strips leave out the corner
    // where the axes meet, so no label is put there.
    const QRect izquierda(0, 0, zona.left(), zona.bottom() + 1);
    const QRect abajo(zona.left(), zona.bottom() + 1, zona.width(), height() - zona.bottom() - 1);
    const QFontMetrics normal(letraEjes(false)), negrita(letraEjes(true));
    // Keeps a text only if its whole box fits in the strip and stays clear of those already
    // placed, with two pixels to spare at the sides and one above and below. The order of the
    // calls is therefore the order of priority.
    const auto poner = [&](const QRect& franja, QRect caja, const QString& texto, bool magico) {
        if (!franja.contains(caja))
            return;
        for (const RotuloEje& r : rotulos)
            if (r.caja.adjusted(-2, -1, 2, 1).intersects(caja))
                return;
        rotulos.push_back({caja, texto, magico});
    };
    // The axis's name at the bottom right, then the closed shells, then the scale's steps,
    // each left out where an earlier text has its place.
    const QString neutrones = tr("N (neutrons) \u2192");
    poner(abajo,
          QRect(abajo.right() - 4 - normal.horizontalAdvance(neutrones), abajo.top() + 3,
                normal.horizontalAdvance(neutrones), normal.height()),
          neutrones, false);
    for (int m : kNumerosMagicos) {
        // A shell beyond the last row, such as 126, gets its label on the neutron scale only.
        if (m <= kZMaximoCarta) {
            const QString texto = QStringLiteral("Z=%1").arg(m);
            poner(izquierda, enFila(m, texto, negrita, izquierda), texto, true);
        }
        const QString texto = QStringLiteral("N=%1").arg(m);
        poner(abajo, enColumna(m, texto, negrita, abajo), texto, true);
    }
    // The columns' numbers are wider than the rows' texts are tall.
    const int pasoZ = pasoRotulos(normal.height() + 2);
    for (int z = 0; z <= kZMaximoCarta; z += pasoZ) {
        const QString texto = textoFila(z);
        poner(izquierda, enFila(z, texto, normal, izquierda), texto, false);
    }
    // Room for three digits, the widest number on this scale, and a gap.
    const int pasoN = pasoRotulos(normal.horizontalAdvance(QStringLiteral("000")) + 6);
    for (int n = 0; n <= kNMaximoCarta; n += pasoN) {
        const QString texto = QString::number(n);
        poner(abajo, enColumna(n, texto, normal, abajo), texto, false);
    }
    return rotulos;
}

// Frames the element's row from its first nuclide to its last, gaps between them included. This
// relies on the table listing an element's nuclides by rising N.
void TCartaNuclidos::pintarResaltado(QPainter& pintor) const {
    const std::vector<const Nuclido*> nuclidos = tabla_->de(resaltado_);
    if (nuclidos.empty())
        return;
    const RectanguloCarta primera = celdaCarta(vista_, nuclidos.front()->n(), resaltado_);
    const RectanguloCarta ultima = celdaCarta(vista_, nuclidos.back()->n(), resaltado_);
    const QRectF fila(QPointF(primera.x, primera.y),
                      QPointF(ultima.x + ultima.ancho, ultima.y + ultima.alto));
    // Black outside and white inside, seen on every cell colour, black included.
    pintor.setBrush(Qt::NoBrush);
    // Three pixels wide and set two outside, black covers from 0.5 to 3.5 pixels beyond the row.
    // White then covers from 0 to 1, partly over it, so it must come second.
    pintor.setPen(QPen(Qt::black, 3));
    pintor.drawRect(fila.adjusted(-2, -2, 2, 2));
    pintor.setPen(QPen(Qt::white, 1));
    pintor.drawRect(fila.adjusted(-0.5, -0.5, 0.5, 0.5));
}

void TCartaNuclidos::pintarEjes(QPainter& pintor) const {
    const QRect zona = zonaCeldas();
    pintor.fillRect(QRect(0, 0, zona.left(), height()), Qt::white);
    pintor.fillRect(QRect(0, zona.bottom() + 1, width(), height() - zona.bottom() - 1), Qt::white);
    pintor.setPen(QColor(160, 160, 160));
    pintor.drawLine(zona.bottomLeft(), zona.topLeft());
    pintor.drawLine(zona.bottomLeft(), zona.bottomRight());
    pintor.setPen(Qt::black);
    for (const RotuloEje& r : rotulosEjes()) {
        pintor.setFont(letraEjes(r.magico));
        pintor.drawText(r.caja, Qt::AlignCenter, r.texto);
    }
    // The other axis's name, on the cells' top left corner, where no nuclide lies.
    QFont letra = font();
    letra.setPixelSize(pixelesAlZoom(13));
    pintor.setFont(letra);
    const QString protones = tr("Z (protons) \u2191");
    const QFontMetrics medidas = pintor.fontMetrics();
    const QRect arriba(zona.left() + 4, 4, medidas.horizontalAdvance(protones) + 8,
                       medidas.height() + 2);
    // Nearly opaque, so the name stays readable when cells are panned beneath it.
    pintor.fillRect(arriba, QColor(255, 255, 255, 220));
    pintor.drawText(arriba, Qt::AlignCenter, protones);
}

void TCartaNuclidos::resizeEvent(QResizeEvent*) {
    // The chart is fitted to the new size only while the view is still verTodo's; one the user has
    // moved or zoomed stays.
    if (vistaInicial_)
        verTodo();
}

void TCartaNuclidos::wheelEvent(QWheelEvent* evento) {
    // Qt counts 120 for one notch. Finer devices send less: 60 is half a step, a zoom of about
    // 1.12. A purely sideways scroll gives 0 and changes nothing.
    const double pasos = evento->angleDelta().y() / 120.0;
    if (pasos == 0)
        return;
    const QPointF p = evento->position();
    // Zooms about the pointer, so the user can aim at a nuclide.
    fijarVista(ampliar(vista_, std::pow(kPasoZoom, pasos), p.x(), p.y()));
    evento->accept();
}

void TCartaNuclidos::mousePressEvent(QMouseEvent* evento) {
    if (evento->button() != Qt::LeftButton)
        return;
    pulsado_ = true;
    arrastrando_ = false;
    inicioArrastre_ = evento->position().toPoint();
    // A drag is reckoned from the view at the press, not from the last move, so the chart follows
    // the pointer without adding up errors.
    vistaArrastre_ = vista_;
}

void TCartaNuclidos::mouseMoveEvent(QMouseEvent* evento) {
    const QPoint p = evento->position().toPoint();
    if (pulsado_) {
        const QPoint d = p - inicioArrastre_;
        // Over four pixels, across and down added, a press becomes a drag: 3 and 2 are enough, 2
        // and 2 are not. Once a drag it remains one, so coming back to the start does not turn it
        // into a click.
        arrastrando_ = arrastrando_ || d.manhattanLength() > 4;
        if (arrastrando_) {
            VistaCarta v = vistaArrastre_;
            v.x0 += d.x();
            v.y0 += d.y();
            fijarVista(v);
            setCursor(Qt::ClosedHandCursor);
        }
        return;
    }
    // Sent with an empty text as well, which clears the hint when the pointer leaves a nuclide.
    emit pistaCambiada(pistaEn(p));
}

void TCartaNuclidos::mouseReleaseEvent(QMouseEvent* evento) {
    if (evento->button() != Qt::LeftButton || !pulsado_)
        return;
    pulsado_ = false;
    unsetCursor();
    // The end of a drag chooses nothing; only a press and release nearly in place does.
    if (arrastrando_)
        return;
    protegido([&] {
        if (const Nuclido* n = nuclidoEn(evento->position().toPoint())) {
            // The element is announced before the nuclide, so a listener to both hears them in
            // that order; an empty cell announces neither.
            emit elementoElegido(n->z);
            emit nuclidoElegido(n->z, n->a);
        }
    });
}

void TCartaNuclidos::keyPressEvent(QKeyEvent* evento) {
    // Three cells, but at least 40 pixels: a side of 5 moves by 40, a side of 20 by 60.
    const double paso = std::max(40.0, 3 * vista_.lado);
    VistaCarta v = vista_;
    // Plus often shares its key with the equals sign, so Ctrl and that key zoom in without Shift.
    if (evento->matches(QKeySequence::ZoomIn) ||
        (evento->modifiers() & Qt::ControlModifier && evento->key() == Qt::Key_Equal)) {
        ampliarCentro(kPasoZoom);
        return;
    }
    if (evento->matches(QKeySequence::ZoomOut)) {
        ampliarCentro(1 / kPasoZoom);
        return;
    }
    switch (evento->key()) {
    case Qt::Key_Left:
        // The chart moves right so that what lies to the left comes into view; the other arrows
        // work likewise.
        v.x0 += paso;
        break;
    case Qt::Key_Right:
        v.x0 -= paso;
        break;
    case Qt::Key_Up:
        v.y0 += paso;
        break;
    case Qt::Key_Down:
        v.y0 -= paso;
        break;
    case Qt::Key_Home:
        verTodo();
        return;
    case Qt::Key_0:
        if (evento->modifiers() & Qt::ControlModifier) {
            verTodo();
            return;
        }
        // A 0 without Ctrl is no command here and goes to the base class with the other unused
        // keys.
        [[fallthrough]];
    default:
        QWidget::keyPressEvent(evento);
        return;
    }
    // Reached by the arrow keys alone, the other cases having returned.
    fijarVista(v);
}

bool TCartaNuclidos::event(QEvent* evento) {
    if (evento->type() == QEvent::ToolTip) {
        auto* ayuda = static_cast<QHelpEvent*>(evento);
        const QString texto = pistaEn(ayuda->pos());
        // With no nuclide under the pointer, a tip left from the last cell is taken down.
        if (texto.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(ayuda->globalPos(), pistaLiteral(texto), this);
        return true;
    }
    return QWidget::event(evento);
}

TLeyendaCarta::TLeyendaCarta(QWidget* parent) : QWidget(parent) {
    setAccessibleName(tr("Legend"));
    fijarColoreado(ColoreadoCarta::VidaMedia);
}

// A new colouring has other entries and so another size, which the layout must be told of. The
// texts are also joined for screen readers, which cannot read what is painted.
void TLeyendaCarta::fijarColoreado(ColoreadoCarta coloreado) {
    entradas_ = leyendaCarta(coloreado);
    QStringList textos;
    for (const EntradaLeyendaCarta& e : entradas_)
        textos << traducirVidaMedia(e.texto);
    setAccessibleDescription(textos.join(QStringLiteral(", ")));
    updateGeometry();
    update();
}

QSize TLeyendaCarta::sizeHint() const {
    int ancho = 0;
    for (const EntradaLeyendaCarta& e : entradas_)
        ancho = std::max(ancho, fontMetrics().horizontalAdvance(traducirVidaMedia(e.texto)));
    // The sample grows with the letters: the room beside it, as paintEvent lays it out.
    const int alto = fontMetrics().height() + 6;
    // With letters 15 pixels high a row takes 21 and its sample 13; a text of 100 gives 8 + 13 + 8
    // + 100 + 10 = 139 across, and ten entries give 218 down. Keep it in step with paintEvent.
    return {8 + (alto - 8) + 8 + ancho + 10, static_cast<int>(entradas_.size()) * alto + 8};
}

void TLeyendaCarta::changeEvent(QEvent* evento) {
    QWidget::changeEvent(evento);
    // The size is worked out from the letters, so the layout must ask for it again.
    if (evento->type() == QEvent::FontChange)
        updateGeometry();
}

void TLeyendaCarta::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.fillRect(rect(), Qt::white);
    const int alto = fontMetrics().height() + 6;
    int y = 6;
    for (const EntradaLeyendaCarta& e : entradas_) {
        const QRect muestra(8, y + 2, alto - 8, alto - 8);
        pintor.fillRect(muestra, qcolor(e.color));
        pintor.setPen(QColor(120, 120, 120));
        // drawRect's line falls one pixel beyond the rectangle's right and bottom; the adjustment
        // keeps the outline on the sample.
        pintor.drawRect(muestra.adjusted(0, 0, -1, -1));
        pintor.setPen(Qt::black);
        pintor.drawText(QRect(muestra.right() + 8, y, width() - muestra.right() - 10, alto),
                        Qt::AlignLeft | Qt::AlignVCenter, traducirVidaMedia(e.texto));
        y += alto;
    }
}

// The widgets are made without a parent: the layouts hand the chart and the legend to the frame,
// and the rest to the window, which then own them. The controls and the frame must therefore be
// built before they are added and connected.
TVentanaCarta::TVentanaCarta(QWidget* parent)
    : QWidget(parent, Qt::Window), carta_(new TCartaNuclidos), leyenda_(new TLeyendaCarta),
      coloreado_(new QComboBox), pista_(new QLabel) {
    setObjectName(QStringLiteral("VentanaCarta"));
    setWindowTitle(tr("Chart of nuclides"));
    const Mandos m = crearMandos();
    QWidget* marco = crearMarco();
    pista_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The nuclide's texts come from its file: never taken for markup.
    pista_->setTextFormat(Qt::PlainText);
    pista_->setMinimumHeight(fontMetrics().height() + 4);
    auto* capas = new QVBoxLayout(this);
    capas->addLayout(m.fila);
    capas->addWidget(marco, 1);
    capas->addWidget(pista_);

    conectar(m);
    // Without data there is nothing to colour or to draw in a picture.
    if (carta_->sinDatos()) {
        coloreado_->setEnabled(false);
        m.exportar->setEnabled(false);
    }
    resize(1100, 760);
    // Arrow keys pan at once, with no click on the chart first.
    carta_->setFocus();
}

TVentanaCarta::Mandos TVentanaCarta::crearMandos() {
    // The order matters: conectar takes entry 0 as the half-life and the other as the decay mode.
    coloreado_->addItem(tr("Half-life"));
    coloreado_->addItem(tr("Main decay mode"));
    auto* etiqueta = new QLabel(tr("&Colour by:"));
    // The label's shortcut letter moves the focus to the list.
    etiqueta->setBuddy(coloreado_);
    const auto boton = [this](const QString& texto, const QString& ayuda) {
        auto* b = new QToolButton(this);
        b->setText(texto);
        b->setToolTip(ayuda);
        b->setAccessibleName(ayuda);
        return b;
    };
    QToolButton* acercar = boton(QStringLiteral("+"), tr("Zoom in (Ctrl++)"));
    QToolButton* alejar = boton(QStringLiteral("\u2212"), tr("Zoom out (Ctrl+-)"));
    QToolButton* todo = boton(tr("Whole chart"), tr("Whole chart (Ctrl+0)"));
    auto* exportar = new QPushButton(tr("&Export picture..."));

    const Mandos m{new QHBoxLayout, acercar, alejar, todo, exportar};
    m.fila->addWidget(etiqueta);
    m.fila->addWidget(coloreado_);
    m.fila->addSpacing(12);
    m.fila->addWidget(acercar);
    m.fila->addWidget(alejar);
    m.fila->addWidget(todo);
    m.fila->addStretch();
    m.fila->addWidget(exportar);
    return m;
}

QWidget* TVentanaCarta::crearMarco() {
    // What the picture export draws: the chart with its legend.
    auto* marco = new QWidget;
    marco->setObjectName(QStringLiteral("MarcoCarta"));
    auto* centro = new QHBoxLayout(marco);
    centro->setContentsMargins(0, 0, 0, 0);
    centro->setSpacing(0);
    centro->addWidget(carta_, 1);
    // The legend says how the hint's decay modes are named, NUBASE's way, which reads
    // otherwise as if delayed emissions were direct ones.
    auto* nombres = new QLabel(
        tr("Decay modes as NUBASE2020 names them: \u03B2+ is \u03B2+ and electron capture "
           "together (EC and e+ are its parts when given apart); \u03B2\u2212n, "
           "\u03B2\u2212"
           "2n, \u03B2+p, \u03B2+2p: particles emitted after a \u03B2 decay; "
           "n, 2n, p, 2p: emitted directly; 2\u03B2\u2212: double \u03B2 decay; 24Ne+26Ne: "
           "either cluster. ?: possible, not observed. # estimate from systematics."));
    nombres->setObjectName(QStringLiteral("NombresModos"));
    nombres->setWordWrap(true);
    nombres->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // About thirty letters wide, so that the long note wraps in a column instead of taking the
    // chart's room.
    nombres->setMaximumWidth(nombres->fontMetrics().averageCharWidth() * 30);
    // A label does not paint its background by itself; filled with white, it matches the chart and
    // the legend in the exported picture.
    nombres->setAutoFillBackground(true);
    QPalette blanco = nombres->palette();
    blanco.setColor(QPalette::Window, Qt::white);
    nombres->setPalette(blanco);
    nombres->setContentsMargins(8, 4, 4, 4);
    auto* columna = new QVBoxLayout;
    columna->setContentsMargins(0, 0, 0, 0);
    columna->setSpacing(0);
    columna->addWidget(leyenda_);
    // The note takes the height left over, so the legend stays compact at the top.
    columna->addWidget(nombres, 1);
    centro->addLayout(columna);
    return marco;
}

void TVentanaCarta::conectar(const Mandos& m) {
    // Chart and legend change together, so the legend explains the colours on view. Connected
    // after the list is filled, as adding its first entry already changes the current index.
    connect(coloreado_, &QComboBox::currentIndexChanged, this, [this](int i) {
        const ColoreadoCarta c =
            i == 0 ? ColoreadoCarta::VidaMedia : ColoreadoCarta::Desintegracion;
        carta_->fijarColoreado(c);
        leyenda_->fijarColoreado(c);
    });
    connect(m.acercar, &QToolButton::clicked, carta_, [this] { carta_->ampliarCentro(1.25); });
    // 0.8 is 1 / 1.25, so one click out undoes one click in.
    connect(m.alejar, &QToolButton::clicked, carta_, [this] { carta_->ampliarCentro(0.8); });
    connect(m.todo, &QToolButton::clicked, carta_, &TCartaNuclidos::verTodo);
    // The zoom keys work wherever the focus is in the window, as the buttons' hints say,
    // with or without Ctrl, the keypad's too.
    const auto teclas = [this](std::initializer_list<QKeySequence> secuencias,
                               QToolButton* destino) {
        for (const QKeySequence& s : secuencias) {
            auto* atajo = new QShortcut(s, this);
            // Goes through the button, so that a key and a click do the same thing.
            connect(atajo, &QShortcut::activated, destino, &QToolButton::click);
        }
    };
    teclas({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal),
            QKeySequence(Qt::Key_Plus), QKeySequence(Qt::KeypadModifier | Qt::Key_Plus),
            QKeySequence(Qt::Key_Equal)},
           m.acercar);
    teclas({QKeySequence::ZoomOut, QKeySequence(Qt::Key_Minus),
            QKeySequence(Qt::KeypadModifier | Qt::Key_Minus)},
           m.alejar);
    teclas({QKeySequence(Qt::CTRL | Qt::Key_0)}, m.todo);
    connect(m.exportar, &QPushButton::clicked, this,
            [this] { protegido([this] { this->exportar(); }); });
    connect(carta_, &TCartaNuclidos::pistaCambiada, pista_, &QLabel::setText);
    // Passed on as the window's own signals, so a listener needs to know only the window.
    connect(carta_, &TCartaNuclidos::elementoElegido, this, &TVentanaCarta::elementoElegido);
    connect(carta_, &TCartaNuclidos::nuclidoElegido, this, &TVentanaCarta::nuclidoElegido);
    auto* cerrar = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(cerrar, &QShortcut::activated, this, &QWidget::close);
}

// The chart's parent is the frame from crearMarco, so the picture includes the legend and the
// note; moving the chart to another parent changes what is exported. The format follows the file's
// name.
bool TVentanaCarta::guardarImagen(const QString& archivo, QString& error) {
    return escribirArchivo(archivo, imagenDe(carta_->parentWidget(), formatoDeArchivo(archivo)),
                           error);
}

void TVentanaCarta::exportar() {
    QString filtro;
    const QString archivo = nombreDeImagen(
        pedirArchivo(this, tr("Export chart of nuclides"), tr("Chart of nuclides.png"),
                     tr("PNG image (*.png);;SVG image (*.svg)"), &filtro),
        filtro);
    // No name means the user cancelled, which is not an error.
    if (archivo.isEmpty())
        return;
    QString error;
    if (!guardarImagen(archivo, error))
        informarError(textoDeError(error));
}

QIcon iconoCarta() {
    // Stable black cells along a rising band, short-lived neighbours on either side.
    QPixmap dibujo(18, 18);
    dibujo.fill(Qt::transparent);
    QPainter p(&dibujo);
    const QColor vecinos[2] = {qcolor(okabe_ito::kAzul), qcolor(okabe_ito::kBermellon)};
    for (int k = 0; k < 5; ++k) {
        // Each step goes three pixels right and three up, from (1, 13) to (13, 1), so the black
        // squares touch at their corners and the coloured strips fill the sides of the band.
        const int x = 1 + 3 * k, y = 13 - 3 * k;
        p.fillRect(x, y, 3, 3, Qt::black);
        p.fillRect(x + 3, y, 2, 3, vecinos[0]);
        if (y + 3 < 18)
            p.fillRect(x, y + 3, 3, 2, vecinos[1]);
    }
    return QIcon(dibujo);
}

} // namespace crisolan
