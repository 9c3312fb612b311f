// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/propiedades/PaginaDiferida.h"

#include "ui/base/Informe.h"
#include "ui/zoom/ZoomVentana.h"

#include <QTabWidget>

namespace crisolan {

TPaginaDiferida::TPaginaDiferida(std::function<void(QWidget*)> construir, QWidget* parent)
    : QWidget(parent), construir_(std::move(construir)) {}

void TPaginaDiferida::showEvent(QShowEvent* evento) {
    protegido([this] { construir(); });
    QWidget::showEvent(evento);
}

void TPaginaDiferida::construir() {
    if (hecha_)
        return;
    // Marked first: what the page is filled with may ask for it again.
    hecha_ = true;
    construir_(this);
    encadenarFoco();
    // Made on a page already shown, they are shown now, but for those made hidden.
    if (isVisible())
        for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!w->testAttribute(Qt::WA_WState_ExplicitShowHide))
                w->show();
    emit construida(this);
    if (TZoomVentana* zoom = zoomDe(window()))
        zoom->adoptar(this);
}

void TPaginaDiferida::encadenarFoco() {
    // Made with the page, its controls would follow its tab bar in the focus chain; made now,
    // they would come last in the window's, and Tab would leave the page for the window's
    // first control.
    QWidget* anterior = parentWidget();
    while (anterior && !qobject_cast<QTabWidget*>(anterior))
        anterior = anterior->parentWidget();
    if (!anterior)
        return;
    for (QWidget* w : findChildren<QWidget*>()) {
        if (w->focusPolicy() == Qt::NoFocus)
            continue;
        // A control's own parts go with it.
        bool parte = false;
        for (QWidget* p = w->parentWidget(); p != this && !parte; p = p->parentWidget())
            parte = p->focusPolicy() != Qt::NoFocus;
        if (parte)
            continue;
        QWidget::setTabOrder(anterior, w);
        anterior = w;
    }
}

} // namespace crisolan
