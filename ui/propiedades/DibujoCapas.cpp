// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/propiedades/DibujoCapas.h"

#include "ui/base/Colores.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>
#include <algorithm>

namespace crisolan {

namespace {

// The shells' letters, as chemistry books name them beside their numbers.
const char kLetrasCapa[kCapas + 1] = "KLMNOPQ";

const QColor kNucleo(255, 216, 176);
const QColor kBordeNucleo(176, 96, 48);
const QColor kAnillo(150, 150, 150);

// Qt takes only pixel sizes above zero, and a very small drawing could round to 0, so the size
// never goes below 1.
QFont fuenteDe(double pixeles, bool negrita = false) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(std::max(1, qRound(pixeles)));
    f.setBold(negrita);
    return f;
}

} // namespace

TDibujoCapas::TDibujoCapas(QWidget* parent) : TDibujoAtomo(parent) {
    setObjectName("DibujoCapas");
    setAccessibleName(tr("Electron shells"));
}

// Keeps copies of what dibujar() needs, since update() only asks for a repaint that comes later.
// The accessible description tells the same in words, with a separate text for one electron so
// that it is never read in the plural.
void TDibujoCapas::mostrar(const QString& nombre, const QString& simbolo, const Atomo& atomo) {
    nombre_ = nombre;
    simbolo_ = simbolo;
    capas_ = atomo.capas;
    ultimaCapa_ = atomo.ultimaCapa;
    if (atomo.empty())
        setAccessibleDescription(tr("%1: no electron configuration").arg(nombre));
    else if (atomo.electrones() == 1)
        setAccessibleDescription(tr("%1: 1 electron").arg(nombre));
    else
        setAccessibleDescription(
            tr("%1: %2 electrons").arg(nombre, QString::fromStdString(textoCapas(atomo))));
    update();
}

QString TDibujoCapas::nombrePropuesto() const {
    return tr("%1 shells").arg(nombre_);
}

void TDibujoCapas::dibujar(QPainter& pintor) {
    // With no occupied shell nothing is drawn, and dibujarAnillos() can count on ultimaCapa_ being
    // above zero when it divides by it.
    if (ultimaCapa_ == 0)
        return;
    const double k = escala(kAlto);
    // The rings get a square on the left, at most 60 % of the width, and the counts take the rest
    // after a gap. At 302 by 140 with k = 1 the side is min(140, 181.2) = 140, which leaves the
    // counts 154.
    const double lado = std::min<double>(height(), width() * 0.6);
    dibujarAnillos(pintor, QRectF(0, (height() - lado) / 2, lado, lado), k);
    dibujarCuentas(pintor, QRectF(lado + 8 * k, 0, width() - lado - 8 * k, height()), k);
}

void TDibujoCapas::dibujarAnillos(QPainter& pintor, const QRectF& cuadro, double k) {
    const QPointF centro = cuadro.center();
    const double exterior = cuadro.width() / 2 - 5 * k;
    const double nucleo = std::max(9 * k, cuadro.width() * 0.13);
    // The rings are evenly spaced and the last one lands on the outer radius. In a square of 140
    // with k = 1, exterior is 65 and nucleo 18.2, so four shells lie 11.7 apart, at 29.9, 41.6,
    // 53.3 and 65.
    const double paso = (exterior - nucleo) / ultimaCapa_;
    for (int c = 0; c < ultimaCapa_; ++c) {
        const double radio = nucleo + paso * (c + 1);
        pintor.setPen(QPen(kAnillo, std::max(1.0, k)));
        pintor.setBrush(Qt::NoBrush);
        pintor.drawEllipse(centro, radio, radio);
        const int electrones = capas_[static_cast<std::size_t>(c)];
        if (electrones == 0)
            continue;
        // Dots no wider than the gap between rings, nor than their share of the ring.
        const double punto = std::min({2.6 * k, paso * 0.3, M_PI * radio / electrones * 0.36});
        // No outline, which would widen the dots beyond the size just worked out. With those four
        // shells, 8 electrons on the second ring keep the full 2.6, while 32 on the third are cut
        // to about 1.9.
        pintor.setPen(Qt::NoPen);
        pintor.setBrush(colores::kMarino);
        for (int e = 0; e < electrones; ++e) {
            // The first dot is at the top, and as y grows downwards the others follow clockwise: 8
            // electrons stand 45 degrees apart.
            const double angulo = -M_PI / 2 + 2 * M_PI * e / electrones;
            pintor.drawEllipse(centro + QPointF(radio * std::cos(angulo), radio * std::sin(angulo)),
                               punto, punto);
        }
    }
    pintor.setPen(QPen(kBordeNucleo, std::max(1.0, k)));
    pintor.setBrush(kNucleo);
    pintor.drawEllipse(centro, nucleo, nucleo);
    // The symbol as large as the nucleus holds it.
    QFont f = fuenteDe(nucleo, true);
    const double ancho = QFontMetricsF(f).horizontalAdvance(simbolo_);
    // Text width grows nearly in proportion to the font size, so one scaling is enough. With
    // nucleo = 18.2 the limit is 29.1, and a symbol 36 wide goes down to 15 pixels.
    if (ancho > nucleo * 1.6)
        f.setPixelSize(std::max(1, qRound(nucleo * nucleo * 1.6 / ancho)));
    pintor.setFont(f);
    pintor.setPen(Qt::black);
    pintor.drawText(QRectF(centro.x() - nucleo, centro.y() - nucleo, 2 * nucleo, 2 * nucleo),
                    Qt::AlignCenter, simbolo_);
}

void TDibujoCapas::dibujarCuentas(QPainter& pintor, const QRectF& zona, double k) {
    // One line per shell from the innermost, as the rings go outwards.
    const double linea = std::min(zona.height() / (kCapas + 0.5), 18 * k);
    // Centres the lines in the height: four lines of 18 in 140 start 34 down.
    const double arriba = zona.top() + (zona.height() - linea * ultimaCapa_) / 2;
    const QFont letra = fuenteDe(11 * k);
    const QFont cuenta = fuenteDe(12 * k, true);
    for (int c = 0; c < ultimaCapa_; ++c) {
        // The label and the count share this one rectangle, aligned to opposite sides, so its
        // fixed width keeps the counts in a column near their labels.
        const QRectF fila(zona.left(), arriba + c * linea, 80 * k, linea);
        pintor.setPen(colores::kApagado);
        pintor.setFont(letra);
        pintor.drawText(fila, Qt::AlignLeft | Qt::AlignVCenter,
                        QStringLiteral("%1 (%2)").arg(c + 1).arg(QLatin1Char(kLetrasCapa[c])));
        pintor.setPen(Qt::black);
        pintor.setFont(cuenta);
        pintor.drawText(fila, Qt::AlignRight | Qt::AlignVCenter,
                        QString::number(capas_[static_cast<std::size_t>(c)]));
    }
}

} // namespace crisolan
