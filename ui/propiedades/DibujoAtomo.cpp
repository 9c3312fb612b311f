// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/propiedades/DibujoAtomo.h"

#include "ui/base/Exportar.h"
#include "ui/base/Informe.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QScopeGuard>

namespace crisolan {

TDibujoAtomo::TDibujoAtomo(QWidget* parent) : QWidget(parent) {
    setContextMenuPolicy(Qt::ActionsContextMenu);
    // A Tab stop, so that the keyboard reaches the menu and screen readers the description.
    setFocusPolicy(Qt::TabFocus);
    auto* copia = new QAction(tr("&Copy picture"), this);
    copia->setObjectName("CopiarDibujo");
    auto* guarda = new QAction(tr("&Save picture as..."), this);
    guarda->setObjectName("GuardarDibujo");
    addAction(copia);
    addAction(guarda);
    connect(copia, &QAction::triggered, this, [this] { protegido([this] { copiarDibujo(); }); });
    connect(guarda, &QAction::triggered, this, [this] { protegido([this] { guardarDibujo(); }); });
}

double TDibujoAtomo::escala(int altoDiseno) const {
    return altoDiseno > 0 ? height() / static_cast<double>(altoDiseno) : 1.0;
}

void TDibujoAtomo::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.fillRect(rect(), Qt::white);
    pintor.setPen(QColor(128, 128, 128));
    pintor.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    dibujar(pintor);
    if (hasFocus() && !exportando_) {
        pintor.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        pintor.setBrush(Qt::NoBrush);
        pintor.drawRect(QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5));
    }
}

QByteArray TDibujoAtomo::imagen(FormatoImagen formato) {
    // The focus mark is the screen's, not the picture's.
    exportando_ = true;
    const auto fin = qScopeGuard([this] { exportando_ = false; });
    return imagenDe(this, formato);
}

void TDibujoAtomo::copiarDibujo() {
    auto* datos = new QMimeData;
    datos->setImageData(QImage::fromData(imagen(FormatoImagen::Png), "PNG"));
    datos->setText(accessibleDescription());
    QApplication::clipboard()->setMimeData(datos);
}

void TDibujoAtomo::guardarDibujo() {
    QString filtro;
    const QString archivo = nombreDeImagen(
        pedirArchivo(this, tr("Save picture as"), nombrePropuesto() + QStringLiteral(".png"),
                     tr("PNG image (*.png);;SVG image (*.svg)"), &filtro),
        filtro);
    if (archivo.isEmpty())
        return;
    QString error;
    if (!escribirArchivo(archivo, imagen(formatoDeArchivo(archivo)), error))
        informarError(textoDeError(error));
}

} // namespace crisolan
