// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tabla/LeyendaColores.h"

#include "ui/base/Colores.h"
#include "ui/base/IdiomaVentana.h"
#include "ui/base/Texto.h"

#include <QPainter>

namespace crisolan {

namespace {

// The legend's letters, and its rows and colour samples at that size; at another size (the
// window's zoom) the rows and samples follow the letters.
constexpr int kLetra = 9;
constexpr int kAltoFila = 10;
// Two pixels less than a row, so that samples in neighbouring rows do not touch.
constexpr int kMuestra = 8;

// Scales a length given for 9-pixel letters, rounding to the nearest pixel: 8 at 12-pixel letters
// is (96 + 4) / 9 = 11. A font sized in points reports a pixel size of -1 and counts as the
// designed size.
int aEscala(int pixeles, const QFont& fuente) {
    const int letra = fuente.pixelSize() > 0 ? fuente.pixelSize() : kLetra;
    return letra == kLetra ? pixeles : (pixeles * letra + kLetra / 2) / kLetra;
}

} // namespace

// Fills each line greedily, starting a new one when the next word would pass `ancho`. A single
// word wider than that still gets a line of its own and sticks out.
QStringList lineasNombre(const QString& nombre, const QString& unidad, const QFont& fuente,
                         int ancho) {
    const QFontMetrics fm(fuente);
    // Qt's own word wrap breaks after a slash, and would split "MS/m" or "cm³/mol".
    QStringList palabras = nombre.split(' ', Qt::SkipEmptyParts);
    // The unit joins the list as one word after the split, so a space inside it cannot become a
    // break.
    if (!unidad.isEmpty())
        palabras << QStringLiteral("(%1)").arg(unidad);
    QStringList lineas;
    for (const QString& palabra : palabras) {
        if (!lineas.isEmpty() && fm.horizontalAdvance(lineas.back() + ' ' + palabra) <= ancho)
            lineas.back() += ' ' + palabra;
        else
            lineas << palabra;
    }
    return lineas;
}

// Stays hidden until mostrar() gives it something to draw.
TLeyendaColores::TLeyendaColores(Parte parte, QWidget* parent) : QWidget(parent), parte_(parte) {
    setFont(fuente("Arial", 9));
    setAccessibleName(parte == Parte::Arriba ? tr("Colour scale") : tr("Colour legend"));
    hide();
}

// Keeps its own copy of the legend and builds the visible list and the text from it. The branches
// below must choose the same content as tramo() and paintEvent(), or the hint would describe
// something other than what is drawn.
void TLeyendaColores::mostrar(const Leyenda& leyenda) {
    leyenda_ = leyenda;
    visibles_.clear();
    // A no-value entry with a count of zero is dropped, while ordinary categories stay even at
    // zero. Later indexes refer to this filtered list, not to leyenda.entradas.
    for (const EntradaLeyenda& e : leyenda.entradas)
        if (!e.sinValor || e.cuenta > 0)
            visibles_.push_back(e);

    QStringList lineas;
    // Follows the same rule for counts as textoEntrada(), but with the long text, since the hint
    // has room for it.
    const auto linea = [&](const EntradaLeyenda& e) {
        lineas << traducirDato(e.texto) + (leyenda.conCuentas || leyenda.escala || e.sinValor
                                               ? QStringLiteral(": %1").arg(e.cuenta)
                                               : QString());
    };
    const int n = static_cast<int>(visibles_.size());
    if (parte_ == Parte::Entera) {
        if (leyenda.escala) {
            lineas << traducirSignificado(leyenda.titulo);
            if (!leyenda.unidad.empty())
                lineas << traducirDato(leyenda.unidad);
            lineas << (leyenda.logaritmica ? tr("%1 to %2, logarithmic scale")
                                           : tr("%1 to %2, linear scale"))
                          .arg(desdeAnsi(leyenda.minimo), desdeAnsi(leyenda.maximo));
        }
        for (const EntradaLeyenda& e : visibles_)
            linea(e);
    } else if (parte_ == Parte::Arriba) {
        // Three cases: a scale gives its range here; a list that fits below leaves this part just
        // the title; a longer list continues here. With 10 visible entries, the lower part takes
        // indexes 0 to 6 and this one 7 to 9.
        if (leyenda.escala) {
            lineas << (leyenda.logaritmica ? tr("%1 to %2, logarithmic scale")
                                           : tr("%1 to %2, linear scale"))
                          .arg(desdeAnsi(leyenda.minimo), desdeAnsi(leyenda.maximo));
        } else if (n <= kFilasAbajo) {
            lineas << traducirSignificado(leyenda.titulo);
        } else {
            for (int i = kFilasAbajo; i < n; ++i)
                linea(visibles_[static_cast<std::size_t>(i)]);
        }
    } else {
        if (leyenda.escala) {
            lineas << traducirSignificado(leyenda.titulo);
            if (!leyenda.unidad.empty())
                lineas << traducirDato(leyenda.unidad);
        }
        for (int i = 0; i < std::min(n, kFilasAbajo); ++i)
            linea(visibles_[static_cast<std::size_t>(i)]);
    }
    texto_ = lineas.join('\n');
    setToolTip(texto_);
    setAccessibleDescription(texto_);
    update();
    show();
}

// The short text as painted. The widths in columnasEnteras() and pintarEscalaEntera() are measured
// on this same string, so a change here moves the layout too.
QString TLeyendaColores::textoEntrada(const EntradaLeyenda& e) const {
    QString texto = traducirDato(e.corto);
    if (leyenda_.conCuentas || leyenda_.escala || e.sinValor)
        texto += QStringLiteral(" %1").arg(e.cuenta);
    return texto;
}

// Column width is the widest entry plus its sample, a gap of 3 and another sample's width as
// spacing. At the designed size, a 41-pixel text needs 60, so a width of 400 holds 6 columns, or
// fewer if there are fewer entries. Starting at 1 avoids dividing by zero when the list is empty.
int TLeyendaColores::columnasEnteras() const {
    const QFontMetrics fm(font());
    int ancho = 1;
    for (const EntradaLeyenda& e : visibles_)
        ancho = std::max(ancho, aEscala(kMuestra + 3 + kMuestra, font()) +
                                    fm.horizontalAdvance(textoEntrada(e)));
    return std::clamp(width() / ancho, 1, std::max(1, static_cast<int>(visibles_.size())));
}

// The one place that decides which entries a part lists; painting and lugarEntrada() both use it.
// The range excludes `ultima`, and an empty range still has one column because filas() divides by
// the column count.
TLeyendaColores::Tramo TLeyendaColores::tramo() const {
    const int n = static_cast<int>(visibles_.size());
    if (parte_ == Parte::Entera)
        return leyenda_.escala ? Tramo{0, 0, 1} : Tramo{0, n, columnasEnteras()};
    if (parte_ == Parte::Arriba)
        return leyenda_.escala || n <= kFilasAbajo ? Tramo{0, 0, 1} : Tramo{kFilasAbajo, n, 2};
    return leyenda_.escala ? Tramo{0, n, 1} : Tramo{0, std::min(n, kFilasAbajo), 1};
}

TLeyendaColores::Filas TLeyendaColores::filas(int cuantas, int columnas) const {
    // Rows rounded up: 7 entries in 2 columns make (7 + 1) / 2 = 4. At least one row, so that the
    // height below is never divided by zero.
    const int n = std::max(1, (cuantas + columnas - 1) / columnas);
    const int alto = std::min(aEscala(kAltoFila, font()), height() / n);
    // When rows must shrink, the letters shrink with them: 7 rows in a height of 56 are 8 pixels
    // each, so the letters become 8 * 9 / 10 = 7 and the sample 6. The floor of 1 is needed
    // because Qt rejects a pixel size of zero.
    QFont letra = font();
    if (alto < aEscala(kAltoFila, font()))
        letra.setPixelSize(std::max(1, alto * kLetra / kAltoFila));
    const int lado = aEscala(kMuestra, letra);
    // A single column stands on the legend's bottom, under the tiles.
    const int arriba = columnas == 1 ? height() - n * alto : 0;
    return {alto, lado, arriba, letra};
}

// `k` counts from the first entry this part lists, not from the start of visibles_. Pixels left
// over by the division stay unused at the right.
QRect TLeyendaColores::celda(const Filas& f, int k, int columnas) const {
    const int ancho = width() / columnas;
    return {(k % columnas) * ancho, f.arriba + (k / columnas) * f.alto, ancho, f.alto};
}

// Uses the same rows and cells as pintarEntradas(), so the answer matches the drawing; an index
// outside the part's list gives an empty rectangle.
QRect TLeyendaColores::lugarEntrada(int i) const {
    const Tramo t = tramo();
    if (i < 0 || i >= t.ultima - t.primera)
        return {};
    return celda(filas(t.ultima - t.primera, t.columnas), i, t.columnas);
}

QFont TLeyendaColores::letraEntradas() const {
    const Tramo t = tramo();
    return filas(t.ultima - t.primera, t.columnas).letra;
}

void TLeyendaColores::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(font());
    p.setPen(Qt::black);
    const int n = static_cast<int>(visibles_.size());
    const Tramo t = tramo();
    if (parte_ == Parte::Entera) {
        if (leyenda_.escala)
            pintarEscalaEntera(p);
        else
            pintarEntradas(p, t.primera, t.ultima, t.columnas);
        return;
    }
    if (parte_ == Parte::Arriba) {
        if (leyenda_.escala)
            pintarEscala(p);
        else if (n <= kFilasAbajo)
            p.drawText(rect(), Qt::AlignCenter, traducirSignificado(leyenda_.titulo));
        else
            pintarEntradas(p, t.primera, t.ultima, t.columnas);
        return;
    }
    // From here on it is the lower part. Without a scale it is a plain list; with one, the name of
    // the quantity goes above the entries.
    if (!leyenda_.escala) {
        pintarEntradas(p, t.primera, t.ultima, t.columnas);
        return;
    }
    // What the scale measures over the counts of the elements off the scale.
    const QRect nombre(0, 0, width(), filas(n, 1).arriba - 1);
    // Drawn before the entries, because pintarEntradas() leaves the painter with its own, possibly
    // smaller, font.
    p.drawText(nombre, Qt::AlignLeft | Qt::AlignBottom,
               lineasNombre(traducirSignificado(leyenda_.titulo), traducirDato(leyenda_.unidad),
                            font(), width())
                   .join('\n'));
    pintarEntradas(p, t.primera, t.ultima, t.columnas);
}

void TLeyendaColores::pintarEscala(QPainter& p) const {
    const QFontMetrics fm(font());
    // The figures take one line of text at the top and the bar gets the rest, less a pixel between
    // them.
    const QRect barra(0, fm.height() + 1, width(), height() - fm.height() - 1);
    p.fillRect(barra, degradadoSecuencial(barra.topLeft(), barra.topRight()));
    p.setPen(Qt::black);
    // A one-pixel outline is drawn one pixel beyond the rectangle's width and height, so the -1
    // keeps it inside the bar.
    p.drawRect(barra.adjusted(0, 0, -1, -1));
    const QRect cifras(0, 0, width(), fm.height());
    p.drawText(cifras, Qt::AlignLeft | Qt::AlignVCenter, desdeAnsi(leyenda_.minimo));
    p.drawText(cifras, Qt::AlignRight | Qt::AlignVCenter, desdeAnsi(leyenda_.maximo));
    // On the bar, where long figures such as 0.0000000001 leave it room.
    if (leyenda_.logaritmica) {
        // The word stands at the middle of the bar, so its colour is chosen against the colour
        // found there.
        p.setPen(qcolor(colorTexto(colorSecuencial(0.5))));
        p.drawText(barra, Qt::AlignCenter, QStringLiteral("log"));
    }
}

// In one row: what the scale measures, its bar with the figures at its ends, and the counts
// of the elements off the scale.
void TLeyendaColores::pintarEscalaEntera(QPainter& p) const {
    // Name from the left, counts from the right, and the bar in whatever lies between, so both
    // ends must be placed before the bar.
    const QFontMetrics fm(font());
    const int aire = aEscala(6, font());
    const QString nombre = lineasNombre(traducirSignificado(leyenda_.titulo),
                                        traducirDato(leyenda_.unidad), font(), width())
                               .join(' ');
    int izquierda = fm.horizontalAdvance(nombre) + aire;
    p.drawText(QRect(0, 0, izquierda, height()), Qt::AlignLeft | Qt::AlignVCenter, nombre);
    // The counts at the right end, each a sample and its text.
    const int lado = aEscala(kMuestra, font());
    int derecha = width();
    // Walks the list backwards while moving left, so the entries read in list order from left to
    // right. At the designed size with a width of 400, a 20-pixel text starts at 380, its sample
    // at 380 - 11 = 369, and the next item ends at 363.
    for (auto e = visibles_.rbegin(); e != visibles_.rend(); ++e) {
        const QString texto = textoEntrada(*e);
        derecha -= fm.horizontalAdvance(texto);
        p.drawText(QRect(derecha, 0, fm.horizontalAdvance(texto), height()),
                   Qt::AlignLeft | Qt::AlignVCenter, texto);
        derecha -= lado + aEscala(3, font());
        const QRect muestra(derecha, (height() - lado) / 2, lado, lado);
        p.fillRect(muestra, qcolor(e->color));
        if (e->sinValor)
            p.fillRect(muestra, QBrush(qcolor(e->color).darker(140), Qt::BDiagPattern));
        p.drawRect(muestra.adjusted(0, 0, -1, -1));
        derecha -= aire;
    }
    const int alto = std::min(height(), fm.height() + aEscala(2, font()));
    // If the name and the counts meet or overlap, the bar keeps one pixel of width instead of a
    // negative one.
    const QRect barra(izquierda, (height() - alto) / 2, std::max(1, derecha - izquierda), alto);
    p.fillRect(barra, degradadoSecuencial(barra.topLeft(), barra.topRight()));
    p.setPen(Qt::black);
    p.drawRect(barra.adjusted(0, 0, -1, -1));
    const QRect cifras = barra.adjusted(aEscala(3, font()), 0, -aEscala(3, font()), 0);
    // Here the figures lie on the bar itself, so each takes a text colour suited to its end of the
    // scale.
    p.setPen(qcolor(colorTexto(colorSecuencial(0))));
    p.drawText(cifras, Qt::AlignLeft | Qt::AlignVCenter, desdeAnsi(leyenda_.minimo));
    p.setPen(qcolor(colorTexto(colorSecuencial(1))));
    p.drawText(cifras, Qt::AlignRight | Qt::AlignVCenter, desdeAnsi(leyenda_.maximo));
    if (leyenda_.logaritmica) {
        p.setPen(qcolor(colorTexto(colorSecuencial(0.5))));
        p.drawText(barra, Qt::AlignCenter, QStringLiteral("log"));
    }
}

// Entries from `primera` up to `ultima` (excluded), row by row in `columnas` columns, from the
// bottom of the legend upwards when it is a single column, so that they sit under the tiles.
void TLeyendaColores::pintarEntradas(QPainter& p, int primera, int ultima, int columnas) const {
    // The layout is computed for the number of entries drawn, hence the shift by `primera` when
    // asking for a cell: in the upper part, entry 7 goes in cell 0.
    const Filas f = filas(ultima - primera, columnas);
    p.setFont(f.letra);
    for (int i = primera; i < ultima; ++i) {
        const EntradaLeyenda& e = visibles_[static_cast<std::size_t>(i)];
        const QRect c = celda(f, i - primera, columnas);
        const QRect muestra(c.left(), c.top() + (f.alto - f.lado) / 2, f.lado, f.lado);
        p.fillRect(muestra, qcolor(e.color));
        // Hatching over the fill sets entries without a value apart from a category of similar
        // colour.
        if (e.sinValor)
            p.fillRect(muestra, QBrush(qcolor(e.color).darker(140), Qt::BDiagPattern));
        p.setPen(Qt::black);
        p.drawRect(muestra.adjusted(0, 0, -1, -1));
        // The gap after the sample scales with the letters actually used, which may be smaller
        // than the widget's font.
        p.drawText(c.adjusted(f.lado + aEscala(3, f.letra), 0, 0, 0),
                   Qt::AlignLeft | Qt::AlignVCenter, textoEntrada(e));
    }
}

} // namespace crisolan
