// SPDX-License-Identifier: GPL-3.0-or-later
// The shell (Bohr) picture of an atom: the nucleus with the element's symbol, one ring per
// shell with its electrons as dots, and each shell's count beside it.
#pragma once

#include "chemistry/Capas.h"
#include "ui/propiedades/DibujoAtomo.h"

namespace crisolan {

class TDibujoCapas : public TDibujoAtomo {
    Q_OBJECT
public:
    explicit TDibujoCapas(QWidget* parent);

    // The designed size, at 100 %.
    static constexpr int kAncho = 302, kAlto = 140;

    void mostrar(const QString& nombre, const QString& simbolo, const Atomo& atomo);

protected:
    QString nombrePropuesto() const override;
    void dibujar(QPainter& pintor) override;

private:
    void dibujarAnillos(QPainter& pintor, const QRectF& cuadro, double k);
    void dibujarCuentas(QPainter& pintor, const QRectF& zona, double k);

    QString nombre_, simbolo_;
    std::array<int, kCapas> capas_{};
    int ultimaCapa_ = 0;
};

} // namespace crisolan
