// SPDX-License-Identifier: GPL-3.0-or-later
// The tool bar's temperature slider: a scale even in the logarithm of the temperature
// (aplicacion/Temperatura.h), with a tick at each temperature a class looks for, which its
// hint names.
#pragma once

#include <QSlider>
#include <QString>
#include <vector>

namespace crisolan {

class TDeslizadorTemperatura : public QSlider {
    Q_OBJECT
public:
    static constexpr int kPasos = 1000;

    TDeslizadorTemperatura(double maximoK, QWidget* padre);

    double kelvin() const;
    // Moves the knob to the temperature, or as near as the scale goes; says nothing.
    void fijarKelvin(double kelvin);

    struct Marca {
        double kelvin;
        QString texto; // what happens there: "water boils"
    };
    void fijarMarcas(std::vector<Marca> marcas);
    const std::vector<Marca>& marcas() const { return marcas_; }
    // Where a tick stands across the slider, in its pixels.
    int xDeKelvin(double kelvin) const;

    // Long where the row has room, in proportion to the font, which follows the zoom; as
    // short as any slider where it has none.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    double maximoK_;
    std::vector<Marca> marcas_;
};

} // namespace crisolan
