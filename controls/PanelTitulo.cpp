// SPDX-License-Identifier: GPL-3.0-or-later
#include "PanelTitulo.h"

#include "aplicacion/Zoom.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace crisolan {

namespace {

// The caption bar colour of a classic desktop's active window, blending to a lighter blue.
const QColor kTituloInicio(10, 36, 106);
const QColor kTituloFin(58, 110, 165);

} // namespace

TPanelTitulo::TPanelTitulo(Barra barra, QWidget* parent)
    : QWidget(parent), barra_(barra), botonCerrar_(new QToolButton(this)) {
    botonCerrar_->setObjectName("botonCerrar");
    botonCerrar_->setToolTip(tr("Close"));
    botonCerrar_->setAutoRaise(false);
    botonCerrar_->setFocusPolicy(Qt::NoFocus);
    botonCerrar_->setText(QStringLiteral("\u2715"));
    QFont f = botonCerrar_->font();
    f.setPixelSize(kPixelesCerrar);
    f.setBold(true);
    botonCerrar_->setFont(f);
    botonCerrar_->setStyleSheet(
        "QToolButton { background: #d4d0c8; border: 1px solid; border-color: #ffffff #404040 "
        "#404040 #ffffff; color: black; padding: 0; }"
        "QToolButton:pressed { border-color: #404040 #ffffff #ffffff #404040; }");
    connect(botonCerrar_, &QToolButton::clicked, this, [this] { emit ButtonClick(0); });
    fuenteTitulo_.setBold(true);
    fuenteTitulo_.setPixelSize(11);
}

void TPanelTitulo::SetCaption(const QString& caption) {
    caption_ = caption;
    update(rectBarra());
}

void TPanelTitulo::SetFuenteTitulo(const QFont& fuente) {
    fuenteTitulo_ = fuente;
    update(rectBarra());
}

void TPanelTitulo::SetColorFondo(const QColor& color) {
    colorFondo_ = color;
    update();
}

int TPanelTitulo::altoBarra() const {
    return escala_ == 1.0 ? kAltoBarra : static_cast<int>(std::lround(kAltoBarra * escala_));
}

QRect TPanelTitulo::rectBarra() const {
    if (barra_ == Barra::Arriba)
        return {1, 1, width() - 2, altoBarra()};
    return {1, 1, altoBarra(), height() - 2};
}

void TPanelTitulo::SetEscala(double escala) {
    if (escala == escala_)
        return;
    escala_ = escala;
    QFont f = botonCerrar_->font();
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(kPixelesCerrar * escala_))));
    botonCerrar_->setFont(f);
    resizeEvent(nullptr);
    update();
}

QFont TPanelTitulo::fuenteVisible() const {
    if (escala_ == 1.0 || fuenteTitulo_.pixelSize() <= 0)
        return fuenteTitulo_;
    QFont f = fuenteTitulo_;
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(fuenteTitulo_.pixelSize() * escala_))));
    return f;
}

void TPanelTitulo::resizeEvent(QResizeEvent*) {
    const QRect b = rectBarra();
    const int lado = altoBarra() - 4;
    if (barra_ == Barra::Arriba)
        botonCerrar_->setGeometry(b.right() - lado - 1, b.top() + 2, lado, lado);
    else
        botonCerrar_->setGeometry(b.left() + 2, b.top() + 2, lado, lado);
}

void TPanelTitulo::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), colorFondo_);
    // A thin raised frame around the whole panel.
    p.setPen(QColor(255, 255, 255));
    p.drawLine(0, 0, width() - 1, 0);
    p.drawLine(0, 0, 0, height() - 1);
    p.setPen(QColor(64, 64, 64));
    p.drawLine(0, height() - 1, width() - 1, height() - 1);
    p.drawLine(width() - 1, 0, width() - 1, height() - 1);

    const QRect b = rectBarra();
    QLinearGradient degradado(b.topLeft(), barra_ == Barra::Arriba ? b.topRight() : b.bottomLeft());
    degradado.setColorAt(0, kTituloInicio);
    degradado.setColorAt(1, kTituloFin);
    p.fillRect(b, degradado);
    p.setPen(Qt::white);
    p.setFont(fuenteVisible());
    if (barra_ == Barra::Arriba) {
        p.drawText(b.adjusted(4, 0, -altoBarra(), 0), Qt::AlignLeft | Qt::AlignVCenter, caption_);
        return;
    }
    // The caption reads upwards from the bottom of the bar, clear of the close button.
    p.save();
    p.translate(b.left(), b.bottom());
    p.rotate(-90);
    p.drawText(QRect(4, 0, b.height() - altoBarra() - 4, b.width()),
               Qt::AlignLeft | Qt::AlignVCenter, caption_);
    p.restore();
}

void TPanelTitulo::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    if (!rectBarra().contains(event->position().toPoint())) {
        pulsadoCuerpo_ = true;
        return;
    }
    raise();
    arrastrando_ = true;
    origenRaton_ = event->globalPosition().toPoint();
    origenPanel_ = pos();
}

void TPanelTitulo::mouseMoveEvent(QMouseEvent* event) {
    if (!arrastrando_)
        return;
    move(lugarAlcanzable(origenPanel_ + (event->globalPosition().toPoint() - origenRaton_)));
}

QPoint TPanelTitulo::lugarAlcanzable(QPoint deseado) const {
    const QWidget* padre = parentWidget();
    if (!padre)
        return deseado;
    const QRect b = rectBarra();
    const Punto p =
        zoom::lugarAlcanzable({deseado.x(), deseado.y()}, {b.x(), b.y(), b.width(), b.height()},
                              {padre->width(), padre->height()});
    return {p.x, p.y};
}

void TPanelTitulo::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    arrastrando_ = false;
    const bool click = pulsadoCuerpo_ && rect().contains(event->position().toPoint());
    pulsadoCuerpo_ = false;
    if (click)
        emit clicked();
}

} // namespace crisolan
