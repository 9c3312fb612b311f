// SPDX-License-Identifier: GPL-3.0-or-later
// The orbital-box diagram of an atom: one box per orbital, grouped by subshell in filling
// order under the subshell's name, with the arrows Hund's rule places. The noble-gas core
// is one folded box ("[Ar]") unless it is asked for whole. The boxes shrink as far as they
// must for every one to fit the widget.
#pragma once

#include "chemistry/Capas.h"
#include "ui/propiedades/DibujoAtomo.h"

#include <vector>

namespace crisolan {

class TDibujoOrbitales : public TDibujoAtomo {
    Q_OBJECT
public:
    explicit TDibujoOrbitales(QWidget* parent);

    static constexpr int kAncho = 302, kAlto = 78;

    void mostrar(const QString& nombre, const Atomo& atomo);
    void mostrarNucleoEntero(bool entero);
    bool nucleoEntero() const { return entero_; }

    // Where each group goes: the folded core (subcapa < 0) or a subshell of `visibles()`,
    // laid out for boxes of side `caja`. The last of them ends lowest.
    struct Lugar {
        int subcapa;
        QRectF cajas; // the boxes, or the folded core's box
    };
    std::vector<Lugar> disponer(double caja) const;
    // The largest side up to the designed one at which every group fits the widget.
    double ladoCaja() const;
    // The subshells drawn: the whole atom's, or those outside the core.
    const std::vector<Subcapa>& visibles() const;

protected:
    QString nombrePropuesto() const override;
    void dibujar(QPainter& pintor) override;

private:
    void describir();
    QString textoNucleo() const;
    double anchoNucleo(double caja) const;
    void dibujarSubcapa(QPainter& pintor, const Subcapa& s, const QRectF& cajas, double caja);

    QString nombre_;
    Atomo atomo_;
    bool entero_ = false;
};

} // namespace crisolan
