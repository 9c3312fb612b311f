// SPDX-License-Identifier: GPL-3.0-or-later
// A page whose controls are made the first time it is shown, or asked for, in the window's
// language and at its zoom: a start that never shows it makes none of them.
#pragma once

#include <QWidget>
#include <functional>

namespace crisolan {

class TPaginaDiferida : public QWidget {
    Q_OBJECT
public:
    // `construir` makes the page's controls on the page it is given, at their designed size.
    explicit TPaginaDiferida(std::function<void(QWidget*)> construir, QWidget* parent = nullptr);

    bool hecha() const { return hecha_; }
    // Makes the controls now, if they are not made yet.
    void construir();

signals:
    // The controls were just made, and take the zoom.
    void construida(QWidget* pagina);

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void encadenarFoco();

    std::function<void(QWidget*)> construir_;
    bool hecha_ = false;
};

} // namespace crisolan
