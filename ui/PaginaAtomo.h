// SPDX-License-Identifier: GPL-3.0-or-later
// The properties panel's Atom page: the shell picture of the element on show above its
// orbital-box diagram, and the choice of the core folded or whole.
#pragma once

#include <QWidget>

class QCheckBox;

namespace crisolan {

struct TElemento;
class TDibujoCapas;
class TDibujoOrbitales;

class TPaginaAtomo : public QWidget {
    Q_OBJECT
public:
    explicit TPaginaAtomo(QWidget* parent = nullptr);

    void mostrar(const TElemento& r);

    TDibujoCapas* capas() const { return capas_; }
    TDibujoOrbitales* orbitales() const { return orbitales_; }

private:
    TDibujoCapas* capas_ = nullptr;
    TDibujoOrbitales* orbitales_ = nullptr;
    QCheckBox* nucleoEntero_ = nullptr;
};

} // namespace crisolan
