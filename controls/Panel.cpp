#include "Panel.h"

#include <QMouseEvent>
#include <QPainter>

namespace crisolan {

namespace {

// Light on the top and left edges, shadow on the bottom and right: a raised edge; the
// other way round, a lowered one.
void pintarBisel(QPainter& p, QRect r, TPanel::Bisel bisel, int ancho) {
    if (bisel == TPanel::Bisel::Ninguno)
        return;
    const QColor luz(255, 255, 255);
    const QColor sombra(128, 128, 128);
    const QColor& arriba = bisel == TPanel::Bisel::Elevado ? luz : sombra;
    const QColor& abajo = bisel == TPanel::Bisel::Elevado ? sombra : luz;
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

} // namespace

TPanel::TPanel(QWidget* parent) : TPulsable(parent) {}

void TPanel::SetCaption(const QString& caption) {
    if (caption_ == caption)
        return;
    caption_ = caption;
    update();
}

void TPanel::SetColor(const QColor& color) {
    color_ = color;
    update();
}

void TPanel::SetColorFuente(const QColor& color) {
    colorFuente_ = color;
    update();
}

void TPanel::SetBordeSimple(bool borde) {
    bordeSimple_ = borde;
    update();
}

void TPanel::SetBiselExterior(Bisel bisel, int ancho) {
    biselExterior_ = bisel;
    anchoBisel_ = ancho;
    update();
}

void TPanel::SetMargenInterior(int margen) {
    margenInterior_ = margen;
    update();
}

void TPanel::SetAlineacion(Qt::Alignment alineacion) {
    alineacion_ = alineacion;
    update();
}

void TPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QRect r = rect();
    p.fillRect(r, color_);
    if (bordeSimple_) {
        p.setPen(Qt::black);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        r.adjust(1, 1, -1, -1);
    }
    pintarBisel(p, r.adjusted(0, 0, -1, -1), biselExterior_, anchoBisel_);
    if (biselExterior_ != Bisel::Ninguno)
        r.adjust(anchoBisel_, anchoBisel_, -anchoBisel_, -anchoBisel_);
    r.adjust(margenInterior_ + 1, margenInterior_, -margenInterior_ - 1, -margenInterior_);
    if (caption_.isEmpty())
        return;
    p.setPen(colorFuente_);
    // A value longer than its box is drawn a little smaller rather than cut at both ends.
    QFont f = font();
    while (f.pixelSize() > 8 && QFontMetrics(f).horizontalAdvance(caption_) > r.width())
        f.setPixelSize(f.pixelSize() - 1);
    p.setFont(f);
    p.drawText(r, static_cast<int>(alineacion_), caption_);
}

TEtiqueta::TEtiqueta(QWidget* parent) : TPulsable(parent) {}

void TEtiqueta::SetCaption(const QString& caption) {
    caption_ = caption;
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

void TEtiqueta::AjustarTamano() {
    const QFontMetrics fm(font());
    resize(fm.horizontalAdvance(caption_), fm.height());
}

void TEtiqueta::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(colorFuente_);
    p.setFont(font());
    p.drawText(rect(), static_cast<int>(alineacion_) | Qt::TextSingleLine, caption_);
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
