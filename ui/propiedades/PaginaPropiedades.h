// SPDX-License-Identifier: GPL-3.0-or-later
// The "More" page of the properties panel: the further properties of one element (electron
// affinity, van der Waals radius, abundances ...) with their units, and every oxidation state
// with the common ones in bold. Its controls are made, and the properties file read, the first
// time the page is shown or asked to show an element: the window starts on another page.
#pragma once

#include "data/Propiedades.h"

#include <QWidget>
#include <array>

class QLabel;

namespace crisolan {

class TPaginaPropiedades : public QWidget {
    Q_OBJECT
public:
    explicit TPaginaPropiedades(QWidget* parent = nullptr);

    // Shows element z's properties, reading the file the first time.
    void mostrarElemento(int z);
    int elemento() const { return z_; }

    // The boxes, for the window's tests and screen readers: value k of kColumnasPropiedades,
    // the states, and the line that says why the page is empty.
    QLabel* valor(std::size_t k);
    QLabel* oxidacion();
    QLabel* aviso();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void construir();

    int z_ = 0;
    std::array<QLabel*, kColumnasPropiedades.size()> valores_{};
    QLabel* oxidacion_ = nullptr;
    QLabel* aviso_ = nullptr; // none until the controls are made
};

} // namespace crisolan
