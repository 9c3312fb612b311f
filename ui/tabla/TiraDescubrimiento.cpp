// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tabla/TiraDescubrimiento.h"

#include "aplicacion/Descubrimiento.h"
#include "ui/base/Informe.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace crisolan {

TTiraDescubrimiento::TTiraDescubrimiento(int agnoActual, QWidget* padre)
    : QWidget(padre), agnoActual_(std::max(agnoActual, kAntiguedadControl + 1)) {
    setObjectName("PanelDescubrimiento");
    auto* fila = new QHBoxLayout(this);
    fila->setContentsMargins(0, 0, 0, 0);
    fila->setSpacing(4);
    auto* rotulo = new QLabel(tr("&Year"), this);
    campo_ = new QSpinBox(this);
    campo_->setObjectName("AgnoDescubrimiento");
    campo_->setRange(kAntiguedadControl, agnoActual_);
    campo_->setSpecialValueText(tr("Antiquity"));
    campo_->setValue(agnoActual_);
    campo_->setKeyboardTracking(false);
    campo_->setAccessibleName(tr("Year of the table"));
    campo_->setToolTip(tr("The table as it was known in this year; "
                          "the first value is antiquity"));
    rotulo->setBuddy(campo_);
    deslizador_ = new QSlider(Qt::Horizontal, this);
    deslizador_->setObjectName("DeslizadorAgno");
    deslizador_->setRange(kAntiguedadControl, agnoActual_);
    deslizador_->setValue(agnoActual_);
    deslizador_->setPageStep(10);
    deslizador_->setTickPosition(QSlider::TicksBelow);
    deslizador_->setTickInterval(100);
    // The field and the count go first where the strip is short; the slider takes the rest.
    deslizador_->setMinimumWidth(24);
    deslizador_->setAccessibleName(tr("Year slider"));
    deslizador_->setToolTip(tr("From antiquity, at the left, to this year; "
                               "a tick at each century"));
    // The media player's symbols, which take the strip's little room; the button's text is
    // its name for screen readers and its hint.
    boton_ = new QToolButton(this);
    boton_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    boton_->setObjectName("ReproducirAgno");
    cuenta_ = new QLabel(this);
    cuenta_->setObjectName("CuentaConocidos");
    reloj_ = new QTimer(this);
    reloj_->setObjectName("RelojAgno");
    reloj_->setInterval(kMsPorPaso);
    fila->addWidget(rotulo);
    fila->addWidget(campo_);
    fila->addWidget(boton_);
    fila->addWidget(deslizador_, 1);
    fila->addWidget(cuenta_);
    mostrarBoton();

    connect(campo_, &QSpinBox::valueChanged, this,
            [this](int a) { protegido([&] { cambiar(a); }); });
    connect(deslizador_, &QSlider::valueChanged, this,
            [this](int a) { protegido([&] { cambiar(a); }); });
    connect(boton_, &QToolButton::clicked, this,
            [this] { protegido([&] { reproduciendo() ? pausar() : reproducir(); }); });
    connect(reloj_, &QTimer::timeout, this, [this] { protegido([&] { avanzar(); }); });
}

int TTiraDescubrimiento::agno() const {
    return campo_->value();
}

int TTiraDescubrimiento::agnoTabla() const {
    const int a = agno();
    return a == kAntiguedadControl ? kAntiguedad : a >= agnoActual_ ? kHoy : a;
}

void TTiraDescubrimiento::fijarAgno(int agno) {
    agno = std::clamp(agno, kAntiguedadControl, agnoActual_);
    const QSignalBlocker b1(campo_), b2(deslizador_);
    campo_->setValue(agno);
    deslizador_->setValue(agno);
}

void TTiraDescubrimiento::cambiar(int agno) {
    if (agno == campo_->value() && agno == deslizador_->value())
        return;
    fijarAgno(agno);
    emit agnoCambiado(agno);
}

QString TTiraDescubrimiento::textoCuenta() const {
    return cuenta_->accessibleName();
}

void TTiraDescubrimiento::mostrarCuenta(int conocidos) {
    const QString texto = agno() == kAntiguedadControl
                              ? tr("%1 elements known in antiquity").arg(conocidos)
                              : tr("%1 elements known in %2").arg(conocidos).arg(agno());
    // The strip is short of room at small zooms: the year stands beside the count in the
    // field, and the whole sentence is the label's hint and its name for screen readers.
    cuenta_->setText(tr("%1 known").arg(conocidos));
    cuenta_->setToolTip(texto);
    // Said where the focus is as well as on the label: moving the slider or typing a year
    // tells how many elements the table then had.
    cuenta_->setAccessibleName(texto);
    campo_->setAccessibleDescription(texto);
    deslizador_->setAccessibleDescription(texto);
}

bool TTiraDescubrimiento::reproduciendo() const {
    return reloj_->isActive();
}

void TTiraDescubrimiento::reproducir() {
    // From the start again once the sweep has reached this year.
    if (agno() >= agnoActual_)
        cambiar(kAntiguedadControl);
    reloj_->start();
    mostrarBoton();
}

void TTiraDescubrimiento::pausar() {
    reloj_->stop();
    mostrarBoton();
}

void TTiraDescubrimiento::avanzar() {
    const int siguiente =
        agno() == kAntiguedadControl ? kAntiguedadControl + 1 : agno() + kAgnosPorPaso;
    cambiar(std::min(siguiente, agnoActual_));
    if (agno() >= agnoActual_)
        pausar();
}

void TTiraDescubrimiento::mostrarBoton() {
    const bool enMarcha = reproduciendo();
    boton_->setText(enMarcha ? tr("Pause") : tr("Play"));
    boton_->setIcon(style()->standardIcon(enMarcha ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
    boton_->setToolTip(
        boton_->text() + QStringLiteral(": ") +
        (enMarcha ? tr("stop at this year") : tr("sweep the years from here to today")));
}

} // namespace crisolan
