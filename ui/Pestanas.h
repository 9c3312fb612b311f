// SPDX-License-Identifier: GPL-3.0-or-later
// Pages behind tabs that share out the width they have: every tab label shows whole, at any
// zoom and in any language, with no scroll arrows. Where the labels fit with the style's
// own spacing, the tabs are as the style makes them; where not, the space between labels
// shrinks until they do.
#pragma once

#include <QTabBar>
#include <QTabWidget>

namespace crisolan {

class TBarraPestanas : public QTabBar {
public:
    explicit TBarraPestanas(QWidget* parent = nullptr);
    // The space a tab leaves around its label, given the style's own and what the style adds
    // to a tab besides it.
    int espacio(int propio, int extra) const;
};

class TPestanas : public QTabWidget {
public:
    explicit TPestanas(QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* evento) override;

private:
    TBarraPestanas* barra_;
};

} // namespace crisolan
