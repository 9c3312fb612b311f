// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tabla/DeslizadorTemperatura.h"

#include "aplicacion/Temperatura.h"
#include "data/Conversiones.h"
#include "ui/base/Texto.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

#include <cmath>

namespace crisolan {

// Slider positions are whole steps from 0 to kPasos. Every conversion passes the same kPasos and
// maximoK_, so the range set here must stay equal to kPasos.
TDeslizadorTemperatura::TDeslizadorTemperatura(double maximoK, QWidget* padre)
    : QSlider(Qt::Horizontal, padre), maximoK_(maximoK) {
    setRange(0, kPasos);
    setSingleStep(5);
    setPageStep(50);
}

double TDeslizadorTemperatura::kelvin() const {
    return kelvinDePaso(value(), kPasos, maximoK_);
}

void TDeslizadorTemperatura::fijarKelvin(double kelvin) {
    // With signals blocked, moving the knob from code emits no valueChanged, so a listener does
    // not take it for the user's move.
    const QSignalBlocker bloqueo(this);
    setValue(pasoDeKelvin(kelvin, kPasos, maximoK_));
}

void TDeslizadorTemperatura::fijarMarcas(std::vector<Marca> marcas) {
    marcas_ = std::move(marcas);
    QStringList lineas;
    // Temperatures are rounded to hundredths for the hint: 1234.567 reads 1234.57.
    for (const Marca& m : marcas_)
        lineas
            << tr("%1 K: %2").arg(desdeAnsi(FloatToStr(std::round(m.kelvin * 100) / 100)), m.texto);
    setToolTip(pistaLiteral(tr("Temperature; the ticks mark:") + QLatin1Char('\n') +
                            lineas.join(QLatin1Char('\n'))));
    update();
}

QSize TDeslizadorTemperatura::sizeHint() const {
    const QSize propia = QSlider::sizeHint();
    return {std::max(propia.width(), fontMetrics().horizontalAdvance(QLatin1Char('0')) * 16),
            propia.height()};
}

// The knob's centre travels from half its width to the same distance before the right end. With a
// width of 210 and a knob of 10, step 500 of 1000 gives 100 + 5 = 105.
int TDeslizadorTemperatura::xDeKelvin(double kelvin) const {
    QStyleOptionSlider opcion;
    initStyleOption(&opcion);
    const QRect asa =
        style()->subControlRect(QStyle::CC_Slider, &opcion, QStyle::SC_SliderHandle, this);
    const int recorrido = width() - asa.width();
    return QStyle::sliderPositionFromValue(minimum(), maximum(),
                                           pasoDeKelvin(kelvin, kPasos, maximoK_), recorrido) +
           asa.width() / 2;
}

void TDeslizadorTemperatura::paintEvent(QPaintEvent* evento) {
    {
        // Short strokes above and below the groove, first, so that the knob lies over them.
        QPainter pintor(this);
        pintor.setPen(palette().color(QPalette::WindowText));
        // A fifth of the height, but at least 2 pixels; drawLine includes both ends, hence the -1.
        const int alto = std::max(2, height() / 5);
        for (const Marca& m : marcas_) {
            const int x = xDeKelvin(m.kelvin);
            pintor.drawLine(x, 0, x, alto - 1);
            pintor.drawLine(x, height() - alto, x, height() - 1);
        }
    }
    // The block above has already destroyed its painter, because the base class opens its own on
    // this widget.
    QSlider::paintEvent(evento);
}

} // namespace crisolan
