// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ventana/VPresentacion.h"

#include "controls/Panel.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace crisolan {

// Builds a fixed-size, frameless window that stays on top, with the picture inside a raised panel;
// it needs a running QApplication, and its child widgets are deleted with it.
TPresentacion::TPresentacion(const QImage& imagen, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName("Presentacion");
    setFixedSize(396, 155);
    auto* marco = new TPanel(this);
    marco->setObjectName("PanelPresentacion");
    marco->SetBiselExterior(TPanel::Bisel::Elevado);
    marco->setGeometry(0, 0, 396, 155);
    auto* dibujo = new QLabel(marco);
    dibujo->setObjectName("ImagenPresentacion");
    dibujo->setGeometry(2, 2, 391, 148);
    dibujo->setPixmap(QPixmap::fromImage(imagen));
    // On a 1920x1080 screen at the origin, (959, 539) less (197, 77) puts the corner at (762,
    // 462).
    if (const QScreen* pantalla = QGuiApplication::primaryScreen())
        move(pantalla->geometry().center() - rect().center());
}

} // namespace crisolan
