// SPDX-License-Identifier: GPL-3.0-or-later
#include "Panel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace crisolan {

namespace {

// Light on the top and left edges, shadow on the bottom and right: a raised edge; the
// other way round, a lowered one.
void pintarBisel(QPainter& p, QRect r, Bisel bisel, int ancho) {
    if (bisel == Bisel::Ninguno)
        return;
    const QColor luz(255, 255, 255);
    const QColor sombra(128, 128, 128);
    const QColor& arriba = bisel == Bisel::Elevado ? luz : sombra;
    const QColor& abajo = bisel == Bisel::Elevado ? sombra : luz;
    for (int i = 0; i < ancho && r.width() > 1 && r.height() > 1; ++i) {
        p.setPen(arriba);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(abajo);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        r.adjust(1, 1, -1, -1);
    }
}

// What a screen reader is told of a box or a label: its caption is its text.
class TLectorPanel : public QAccessibleWidget {
public:
    explicit TLectorPanel(QWidget* w) : QAccessibleWidget(w, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        const QString caption = captionDe(widget());
        if (t == QAccessible::Value)
            return caption;
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return caption;
        return QAccessibleWidget::text(t);
    }

private:
    static QString captionDe(QWidget* w) {
        if (auto* panel = qobject_cast<TPanel*>(w))
            return panel->Caption();
        if (auto* etiqueta = qobject_cast<TEtiqueta*>(w))
            return etiqueta->Caption();
        return {};
    }
};

QAccessibleInterface* fabricaLector(const QString& clase, QObject* objeto) {
    if (!objeto || !objeto->isWidgetType())
        return nullptr;
    if (clase == QLatin1String(TPanel::staticMetaObject.className()) ||
        clase == QLatin1String(TEtiqueta::staticMetaObject.className()))
        return new TLectorPanel(static_cast<QWidget*>(objeto));
    return nullptr;
}

} // namespace

QRect rectTextoCaja(const QRect& caja, const AspectoCaja& a) {
    QRect r = caja;
    if (a.bordeSimple)
        r.adjust(1, 1, -1, -1);
    if (a.biselExterior != Bisel::Ninguno)
        r.adjust(a.anchoBisel, a.anchoBisel, -a.anchoBisel, -a.anchoBisel);
    return r.adjusted(a.margenInterior + 1, a.margenInterior, -a.margenInterior - 1,
                      -a.margenInterior);
}

QFont fuenteQueCabe(const QFont& fuente, const QString& caption, int ancho) {
    // A value longer than its box is first set tighter, its blanks and then its letters,
    // and only then in smaller letters; it is never cut at both ends.
    QFont f = fuente;
    const auto cabe = [&] { return QFontMetrics(f).horizontalAdvance(caption) <= ancho; };
    if (caption.isEmpty() || cabe())
        return f;
    f.setWordSpacing(-0.6 * QFontMetricsF(f).horizontalAdvance(QLatin1Char(' ')));
    for (int espacio = 95; !cabe() && espacio >= 85; espacio -= 5)
        f.setLetterSpacing(QFont::PercentageSpacing, espacio);
    while (!cabe() && f.pixelSize() > 8) {
        f.setPixelSize(f.pixelSize() - 1);
        f.setWordSpacing(-0.6 * QFontMetricsF(f).horizontalAdvance(QLatin1Char(' ')));
    }
    return f;
}

void pintarCaja(QPainter& p, const QRect& caja, const AspectoCaja& a, const QString& caption,
                const QFont& fuente, const QColor& foco) {
    QRect r = caja;
    p.fillRect(r, a.color);
    if (a.trama) {
        // The lines start at the box's corner wherever the box stands.
        const QPointF origen = p.brushOrigin();
        p.setBrushOrigin(r.topLeft());
        p.fillRect(r, QBrush(a.color.darker(118), Qt::BDiagPattern));
        p.setBrushOrigin(origen);
    }
    if (a.bordeSimple) {
        p.setPen(Qt::black);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        r.adjust(1, 1, -1, -1);
    }
    pintarBisel(p, r.adjusted(0, 0, -1, -1), a.biselExterior, a.anchoBisel);
    if (a.biselExterior != Bisel::Ninguno)
        r.adjust(a.anchoBisel, a.anchoBisel, -a.anchoBisel, -a.anchoBisel);
    if (foco.isValid()) {
        // A dotted ring inside the edge, in the highlight colour, marks the keyboard focus.
        p.setPen(QPen(foco, 1, Qt::DotLine));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.drawRect(r.adjusted(1, 1, -2, -2));
    }
    if (caption.isEmpty())
        return;
    const QRect texto = rectTextoCaja(caja, a);
    p.setPen(a.colorFuente);
    p.setFont(fuenteQueCabe(fuente, caption, texto.width()));
    p.drawText(texto, static_cast<int>(a.alineacion), caption);
}

void instalarLectorPaneles() {
    static bool instalado = false;
    if (!instalado)
        QAccessible::installFactory(fabricaLector);
    instalado = true;
}

// The readers' view is in place before the first box exists, so that no box is ever
// described without it.
TPanel::TPanel(QWidget* parent) : TPulsable(parent) {
    instalarLectorPaneles();
}

void TPanel::SetCaption(const QString& caption) {
    if (caption_ == caption)
        return;
    caption_ = caption;
    update();
}

void TPanel::SetColor(const QColor& color) {
    aspecto_.color = color;
    update();
}

void TPanel::SetTrama(bool trama) {
    if (aspecto_.trama == trama)
        return;
    aspecto_.trama = trama;
    update();
}

void TPanel::SetColorFuente(const QColor& color) {
    aspecto_.colorFuente = color;
    update();
}

void TPanel::SetBordeSimple(bool borde) {
    aspecto_.bordeSimple = borde;
    update();
}

void TPanel::SetBiselExterior(Bisel bisel, int ancho) {
    aspecto_.biselExterior = bisel;
    aspecto_.anchoBisel = ancho;
    update();
}

void TPanel::SetAlineacion(Qt::Alignment alineacion) {
    aspecto_.alineacion = alineacion;
    update();
}

QFont TPanel::fuenteAjustada() const {
    return fuenteQueCabe(font(), caption_, rectTextoCaja(rect(), aspecto_).width());
}

void TPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    pintarCaja(p, rect(), aspecto_, caption_, font(),
               hasFocus() ? palette().color(QPalette::Highlight) : QColor());
}

void TPanel::focusInEvent(QFocusEvent* event) {
    TPulsable::focusInEvent(event);
    update();
}

void TPanel::focusOutEvent(QFocusEvent* event) {
    TPulsable::focusOutEvent(event);
    update();
}

TEtiqueta::TEtiqueta(QWidget* parent) : TPulsable(parent) {
    instalarLectorPaneles();
}

void TEtiqueta::SetCaption(const QString& caption) {
    caption_ = caption;
    updateGeometry();
    update();
}

void TEtiqueta::SetColorFuente(const QColor& color) {
    colorFuente_ = color;
    update();
}

void TEtiqueta::SetAlineacion(Qt::Alignment alineacion) {
    alineacion_ = alineacion;
    update();
}

void TEtiqueta::SetSubrayado(bool subrayado) {
    QFont f = font();
    f.setUnderline(subrayado);
    setFont(f);
}

void TEtiqueta::AjustarTamano(int anchoMaximo) {
    QFont f = font();
    f.setLetterSpacing(QFont::PercentageSpacing, 100);
    const int natural = QFontMetrics(f).horizontalAdvance(caption_);
    if (anchoMaximo > 0 && natural > anchoMaximo) {
        // Spaced-out captions keep their proportions, so their words stay over their columns.
        for (qreal espacio = 100.0 * anchoMaximo / natural;
             QFontMetrics(f).horizontalAdvance(caption_) > anchoMaximo && espacio > 50;
             espacio -= 0.5)
            f.setLetterSpacing(QFont::PercentageSpacing, espacio);
    }
    setFont(f);
    const QFontMetrics fm(f);
    resize(fm.horizontalAdvance(caption_), fm.height());
}

QSize TEtiqueta::sizeHint() const {
    const QFontMetrics fm(font());
    return {fm.horizontalAdvance(caption_), fm.height()};
}

void TEtiqueta::SetColumnas(const QList<int>& centros, int ancho) {
    columnas_ = centros;
    anchoColumnas_ = ancho;
    QFont f = font();
    f.setLetterSpacing(QFont::PercentageSpacing, 100);
    setFont(f);
    resize(ancho, QFontMetrics(f).height());
    update();
}

QFont TEtiqueta::fuenteDibujo() const {
    return fuenteQueCabe(font(), caption_, width());
}

void TEtiqueta::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(colorFuente_);
    p.setFont(font());
    const QStringList palabras = caption_.split(' ', Qt::SkipEmptyParts);
    if (columnas_.isEmpty() || palabras.size() != columnas_.size()) {
        p.setFont(fuenteDibujo());
        p.drawText(rect(), static_cast<int>(alineacion_) | Qt::TextSingleLine, caption_);
        return;
    }
    const QFontMetrics fm(font());
    const int vertical = static_cast<int>(alineacion_ & Qt::AlignVertical_Mask);
    // The columns move with the label when it is drawn larger or smaller than it was laid out.
    const double escala = anchoColumnas_ > 0 ? static_cast<double>(width()) / anchoColumnas_ : 1.0;
    for (qsizetype i = 0; i < palabras.size(); ++i) {
        const int ancho = fm.horizontalAdvance(palabras[i]);
        const int centro = static_cast<int>(std::lround(columnas_[i] * escala));
        const int x = std::clamp(centro - ancho / 2, 0, std::max(0, width() - ancho));
        p.drawText(QRect(x, 0, ancho, height()),
                   vertical | Qt::AlignLeft | Qt::TextSingleLine | Qt::TextDontClip, palabras[i]);
    }
}

void TPulsable::mousePressEvent(QMouseEvent* event) {
    pulsado_ = event->button() == Qt::LeftButton;
}

void TPulsable::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pulsado_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pulsado_ = false;
    if (click)
        emit clicked();
}

} // namespace crisolan
