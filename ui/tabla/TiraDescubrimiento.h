// SPDX-License-Identifier: GPL-3.0-or-later
// The tool bar's year control for the tiles coloured by discovery: a field and a slider from
// antiquity to this year, Play and Pause to sweep the years at a pace a class can follow,
// and the count of the elements known in the year shown, which screen readers read too.
#pragma once

#include <QWidget>

class QLabel;
class QToolButton;
class QSlider;
class QSpinBox;
class QTimer;

namespace crisolan {

class TTiraDescubrimiento : public QWidget {
    Q_OBJECT
public:
    // The control's first value stands for antiquity; the years run on from the next one, so
    // that the slider's ticks fall on the turns of the centuries.
    static constexpr int kAntiguedadControl = 1600;
    // Play's pace: the whole span in about eight seconds.
    static constexpr int kAgnosPorPaso = 2;
    static constexpr int kMsPorPaso = 40;

    TTiraDescubrimiento(int agnoActual, QWidget* padre);

    // The year shown: kAntiguedadControl for antiquity, up to this year.
    int agno() const;
    // The year the table is coloured for: kAntiguedad (aplicacion/Descubrimiento.h) at the
    // start, kHoy at this year, so that an element without a year shows as known today.
    int agnoTabla() const;
    // Brought into the control's range; says nothing.
    void fijarAgno(int agno);
    void mostrarCuenta(int conocidos);
    // "63 elements known in 1869".
    QString textoCuenta() const;

    bool reproduciendo() const;
    void reproducir();
    void pausar();
    // One step of Play: on by kAgnosPorPaso years, and stopping at this year.
    void avanzar();

signals:
    // The user or Play moved the year.
    void agnoCambiado(int agno);

private:
    void cambiar(int agno);
    void mostrarBoton();

    int agnoActual_;
    QSpinBox* campo_ = nullptr;
    QSlider* deslizador_ = nullptr;
    QToolButton* boton_ = nullptr;
    QLabel* cuenta_ = nullptr;
    QTimer* reloj_ = nullptr;
};

} // namespace crisolan
