// SPDX-License-Identifier: GPL-3.0-or-later
// The properties panel's Atom page: the shell picture of the element on show above its
// orbital-box diagram, and the choice of the core folded or whole. Its controls are made
// when the page is first shown, at the window's zoom; until then it only keeps what it is
// to show.
#pragma once

#include <QString>
#include <QWidget>
#include <string>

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

    TDibujoCapas* capas();
    TDibujoOrbitales* orbitales();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void construir();
    void actualizar();

    TDibujoCapas* capas_ = nullptr;
    TDibujoOrbitales* orbitales_ = nullptr;
    QCheckBox* nucleoEntero_ = nullptr;
    // The element on show.
    QString nombre_, simbolo_;
    std::string configuracion_;
};

} // namespace crisolan
