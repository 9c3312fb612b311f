// SPDX-License-Identifier: GPL-3.0-or-later
// What the two pictures of an atom share: a white ground drawn to the widget's own size
// (so a zoom, which resizes it, redraws it at the new size), and a context menu that copies
// the picture or saves it as PNG or SVG.
#pragma once

#include "ui/base/Exportar.h"

#include <QWidget>

class QPainter;

namespace crisolan {

class TDibujoAtomo : public QWidget {
    Q_OBJECT
public:
    explicit TDibujoAtomo(QWidget* parent);

    // The picture on the clipboard, with its description as the text flavour.
    void copiarDibujo();
    // Asks for a file and writes the picture to it; a failure is reported to the user.
    void guardarDibujo();

protected:
    // The name the save dialog proposes, without its suffix ("Iron shells").
    virtual QString nombrePropuesto() const = 0;
    // Scale of the picture against the size it was designed at: 1 at 100 %.
    double escala(int altoDiseno) const;
    void paintEvent(QPaintEvent* evento) override;
    // Draws the picture over the white ground.
    virtual void dibujar(QPainter& pintor) = 0;

private:
    QByteArray imagen(FormatoImagen formato);

    bool exportando_ = false;
};

} // namespace crisolan
