// SPDX-License-Identifier: GPL-3.0-or-later
#include "PaginaDiferida.h"

#include "Informe.h"
#include "ZoomVentana.h"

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
    // Made on a page already shown, they are shown now, but for those made hidden.
    if (isVisible())
        for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!w->testAttribute(Qt::WA_WState_ExplicitShowHide))
                w->show();
    emit construida(this);
    if (TZoomVentana* zoom = zoomDe(window()))
        zoom->adoptar(this);
}

} // namespace crisolan
