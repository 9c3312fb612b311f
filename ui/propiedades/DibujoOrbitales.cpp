// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/propiedades/DibujoOrbitales.h"

#include "ui/base/Colores.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <algorithm>

namespace crisolan {

namespace {

// Lays out and paints an atom's orbitals as groups of boxes that wrap into rows, and describes
// them in words for screen readers. The atom and the folded-or-whole choice are the state behind
// it all: visibles() turns them into the list of subshells that the layout, the painting and the
// description share. To paint, dibujar() asks ladoCaja() for a box size, which tries disponer() at
// smaller and smaller sizes, and then lays out once more at the size found. Nothing of the layout
// is stored, so it follows the widget's current size.
constexpr double kMargen = 5;        // around the whole, at 100 %
constexpr double kCajaMayor = 22;    // a box's side at 100 % when everything fits
constexpr double kCajaMenor = 3;     // below this the arrows could not be told apart
constexpr double kEntreGrupos = 0.6; // the gap between groups, in boxes
constexpr double kRotulo = 0.85;     // the height of a subshell's name under it, in boxes

// Both anchoNucleo() and dibujar() take the font from here, so the folded core's box is measured
// with the font its text is painted in.
QFont fuenteRotulo(double caja) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(std::max(1, qRound(caja * 0.7)));
    return f;
}

// An arrow from `desde` to `hasta` with a head at `hasta`.
void flecha(QPainter& pintor, QPointF desde, QPointF hasta, double punta) {
    pintor.drawLine(desde, hasta);
    // y grows downwards, so an arrow pointing up has its tip at the smaller y and its barbs must
    // go back down from it, and the reverse for one pointing down.
    const double sentido = hasta.y() < desde.y() ? 1 : -1;
    pintor.drawLine(hasta, hasta + QPointF(-punta, sentido * punta));
    pintor.drawLine(hasta, hasta + QPointF(punta, sentido * punta));
}

} // namespace

TDibujoOrbitales::TDibujoOrbitales(QWidget* parent) : TDibujoAtomo(parent) {
    setObjectName("DibujoOrbitales");
    setAccessibleName(tr("Orbital diagram"));
}

void TDibujoOrbitales::mostrar(const QString& nombre, const Atomo& atomo) {
    nombre_ = nombre;
    atomo_ = atomo;
    describir();
    update();
}

// The choice belongs to the widget and not to the atom, so it stays in force for the atoms shown
// afterwards.
void TDibujoOrbitales::mostrarNucleoEntero(bool entero) {
    entero_ = entero;
    describir();
    update();
}

const std::vector<Subcapa>& TDibujoOrbitales::visibles() const {
    // An atom without a core has nothing to fold and shows all its subshells whatever the choice.
    // The indices in Lugar refer to this list, so they hold only until the atom or the choice
    // changes.
    return entero_ || atomo_.nucleo.empty() ? atomo_.todas : atomo_.fuera;
}

QString TDibujoOrbitales::textoNucleo() const {
    return QStringLiteral("[%1]").arg(QString::fromStdString(atomo_.nucleo));
}

// Reads both atomo_ and entero_, so whoever changes either must store it before calling this. The
// parts follow the order of the drawing, with the folded core first.
void TDibujoOrbitales::describir() {
    if (atomo_.empty()) {
        setAccessibleDescription(tr("%1: no electron configuration").arg(nombre_));
        return;
    }
    QStringList partes;
    if (!entero_ && !atomo_.nucleo.empty())
        partes << tr("%1 core").arg(textoNucleo());
    for (const Subcapa& s : visibles()) {
        const QString nombre = QString::fromStdString(s.nombre());
        partes << (s.electrones == 1
                       ? tr("%1: 1 electron, %2 unpaired").arg(nombre).arg(s.desapareados())
                       : tr("%1: %2 electrons, %3 unpaired")
                             .arg(nombre)
                             .arg(s.electrones)
                             .arg(s.desapareados()));
    }
    setAccessibleDescription(partes.join(QStringLiteral("; ")));
}

QString TDibujoOrbitales::nombrePropuesto() const {
    return tr("%1 orbitals").arg(nombre_);
}

double TDibujoOrbitales::anchoNucleo(double caja) const {
    // The extra 0.8 of a box leaves 0.4 on each side of the centred text.
    return QFontMetricsF(fuenteRotulo(caja)).horizontalAdvance(textoNucleo()) + caja * 0.8;
}

std::vector<TDibujoOrbitales::Lugar> TDibujoOrbitales::disponer(double caja) const {
    const double margen = kMargen * escala(kAlto);
    const double derecha = width() - margen;
    const double alto = caja * (1 + kRotulo);
    std::vector<Lugar> lugares;
    double x = margen, y = margen;
    const auto colocar = [&](int subcapa, double ancho) {
        // A group that already starts its row is not moved even if it is too wide, as that would
        // only leave an empty row above it. It then passes the right edge, and ladoCaja() rejects
        // the size.
        if (x > margen && x + ancho > derecha) {
            x = margen;
            y += alto + caja * 0.3;
        }
        lugares.push_back({subcapa, QRectF(x, y, ancho, caja)});
        x += ancho + caja * kEntreGrupos;
    };
    if (!entero_ && !atomo_.nucleo.empty())
        colocar(-1, anchoNucleo(caja));
    const std::vector<Subcapa>& subcapas = visibles();
    for (std::size_t i = 0; i < subcapas.size(); ++i)
        colocar(static_cast<int>(i), subcapas[i].orbitales() * caja);
    return lugares;
}

// Goes down from the designed side in half-unit steps, because wrapping makes the fit jump rather
// than change smoothly. At k = 1 and a height of 78, one row at 22 ends at 45.7, within the limit
// of 73, but a second would end at 93. Two rows fit only from about 17 down. If no side fits, the
// smallest is returned and the drawing may overflow.
double TDibujoOrbitales::ladoCaja() const {
    const double k = escala(kAlto);
    const double abajo = height() - kMargen * k;
    const double derecha = width() - kMargen * k;
    for (double caja = kCajaMayor * k; caja > kCajaMenor * k; caja -= 0.5 * k) {
        const std::vector<Lugar> lugares = disponer(caja);
        const bool cabe = std::all_of(lugares.begin(), lugares.end(), [&](const Lugar& l) {
            return l.cajas.bottom() + caja * kRotulo <= abajo && l.cajas.right() <= derecha;
        });
        if (cabe)
            return caja;
    }
    return kCajaMenor * k;
}

void TDibujoOrbitales::dibujar(QPainter& pintor) {
    if (atomo_.empty())
        return;
    const double caja = ladoCaja();
    const std::vector<Subcapa>& subcapas = visibles();
    pintor.setFont(fuenteRotulo(caja));
    // Centred from top to bottom: the room left over goes half above, half below.
    const std::vector<Lugar> lugares = disponer(caja);
    if (lugares.empty())
        return;
    const double bajo = lugares.back().cajas.bottom() + caja * kRotulo;
    // One row at 22 ends at 45.7, so in a height of 78 at k = 1 it moves down 13.65. The floor of
    // 0 keeps a diagram too tall for the widget from being pushed off the top.
    pintor.translate(0, std::max(0.0, (height() - kMargen * escala(kAlto) - bajo) / 2));
    for (const Lugar& l : lugares) {
        if (l.subcapa < 0) {
            pintor.setPen(QPen(colores::kApagado, std::max(1.0, caja / 14)));
            pintor.setBrush(QColor(236, 236, 236));
            pintor.drawRoundedRect(l.cajas, caja * 0.2, caja * 0.2);
            pintor.setPen(Qt::black);
            pintor.drawText(l.cajas, Qt::AlignCenter, textoNucleo());
        } else {
            dibujarSubcapa(pintor, subcapas[static_cast<std::size_t>(l.subcapa)], l.cajas, caja);
        }
    }
}

void TDibujoOrbitales::dibujarSubcapa(QPainter& pintor, const Subcapa& s, const QRectF& cajas,
                                      double caja) {
    const double trazo = std::max(1.0, caja / 14);
    // The folded core, drawn before the subshells, leaves its grey brush set, and the boxes would
    // be filled with it.
    pintor.setBrush(Qt::NoBrush);
    for (int k = 0; k < s.orbitales(); ++k) {
        const QRectF c(cajas.left() + k * caja, cajas.top(), caja, caja);
        pintor.setPen(QPen(Qt::black, trazo));
        pintor.drawRect(c);
        const double alto = caja * 0.36, punta = caja * 0.14;
        const int flechas = s.flechas(k);
        pintor.setPen(QPen(colores::kMarino, trazo * 1.2, Qt::SolidLine, Qt::RoundCap));
        if (flechas >= 1) {
            // A lone arrow stands in the middle of its box. A pair goes to either side of it, the
            // one up at 0.32 of the width and the one down at 0.68.
            const double x = c.left() + caja * (flechas == 2 ? 0.32 : 0.5);
            flecha(pintor, {x, c.center().y() + alto}, {x, c.center().y() - alto}, punta);
        }
        if (flechas == 2) {
            const double x = c.left() + caja * 0.68;
            flecha(pintor, {x, c.center().y() - alto}, {x, c.center().y() + alto}, punta);
        }
    }
    // The arrows leave the pen navy, and the name is written in black.
    pintor.setPen(Qt::black);
    pintor.drawText(QRectF(cajas.left(), cajas.bottom(), cajas.width(), caja * kRotulo),
                    Qt::AlignHCenter | Qt::AlignTop, QString::fromStdString(s.nombre()));
}

} // namespace crisolan
