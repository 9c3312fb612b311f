#include "VPresentacion.h"

#include "Jpeg.h"
#include "controls/Panel.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace crisolan {

TPresentacion::TPresentacion(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName("Presentacion");
    setFixedSize(396, 155);
    auto* marco = new TPanel(this);
    marco->setObjectName("PanelPresentacion");
    marco->SetBiselExterior(TPanel::Bisel::Elevado);
    marco->setGeometry(0, 0, 396, 155);
    auto* imagen = new QLabel(marco);
    imagen->setObjectName("ImagenPresentacion");
    imagen->setGeometry(2, 2, 391, 148);
    imagen->setPixmap(QPixmap::fromImage(cargarJpeg(":/ui/resources/splash.jpg")));
    if (const QScreen* pantalla = QGuiApplication::primaryScreen())
        move(pantalla->geometry().center() - rect().center());
}

} // namespace crisolan
