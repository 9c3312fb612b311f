// SPDX-License-Identifier: GPL-3.0-or-later
// Pages behind tabs that share out the width they have: every tab label shows whole, at any
// zoom and in any language, with no scroll arrows. Where the labels fit with the style's
// own spacing, the tabs are as the style makes them; where not, the space between labels
// shrinks until they do, and where even the least space is too much (many pages at a small
// zoom), the labels are set tighter, as a box sets a caption that does not fit.
#pragma once

#include <QTabBar>
#include <QTabWidget>

class QStyleOption;

namespace crisolan {

class TBarraPestanas : public QTabBar {
public:
    explicit TBarraPestanas(QWidget* parent = nullptr);
    // The space a tab leaves around its label, given the style's own and the tab's option.
    // The labels are read once: they are set as the pages are added.
    int espacio(int propio, const QStyleOption* opcion) const;
    // Gives the bar the tab widget's letters, or tighter ones where the labels would not fit
    // with the least space around them.
    void ajustarLetra();

protected:
    void changeEvent(QEvent* evento) override;
    void tabInserted(int indice) override;
    void tabRemoved(int indice) override;

private:
    int anchoDisponible() const;
    // Whether the labels fit the bar in `fuente` with the least space around each.
    bool cabenCon(const QFont& fuente) const;

    mutable int textos_ = -1; // the labels' widths in the bar's letters
    mutable int extra_ = -1;  // what the style adds to a tab besides the space
};

class TPestanas : public QTabWidget {
public:
    explicit TPestanas(QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* evento) override;
    void changeEvent(QEvent* evento) override;

private:
    TBarraPestanas* barra_;
};

} // namespace crisolan
