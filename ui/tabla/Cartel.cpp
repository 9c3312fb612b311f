// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/tabla/Cartel.h"

#include "aplicacion/Cartel.h"
#include "aplicacion/Paletas.h"
#include "controls/Panel.h"
#include "ui/base/Colores.h"
#include "ui/base/Escritura.h"
#include "ui/base/IdiomaVentana.h"
#include "ui/base/Texto.h"
#include "ui/tabla/TablaFichas.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace crisolan {

namespace {

// Letter sizes as parts of the tiles' pitch or of a line's height.
constexpr double kLetraTitulo = 0.7;
constexpr double kLetraTexto = 0.6;
constexpr double kLetraLeyenda = 0.26;
constexpr double kMargenMm = 10;

QRectF qrect(const CajaCartel& c) {
    return {c.x, c.y, c.ancho, c.alto};
}

// Sizes the font in pixels, which here are the painter's own units, so a letter keeps its share of
// the poster at whatever resolution the device has. The size never goes below 1, as Qt takes no
// pixel size of zero: a height of 0.3 rounds to 0 and becomes 1.
QFont letra(double alto, bool negrita = false) {
    QFont f = fuente("Arial", 12, negrita);
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(alto))));
    return f;
}

// The legend's entries worth showing: the "unknown" kinds only where some element is so.
std::vector<EntradaLeyenda> visibles(const Leyenda& l) {
    std::vector<EntradaLeyenda> v;
    for (const EntradaLeyenda& e : l.entradas)
        if (!e.sinValor || e.cuenta > 0)
            v.push_back(e);
    return v;
}

QString textoEntrada(const Leyenda& l, const EntradaLeyenda& e) {
    QString texto = traducirDato(e.texto);
    // The count follows the text when the legend asks for counts or is a scale; an entry without a
    // value shows its count in either case.
    if (l.conCuentas || l.escala || e.sinValor)
        texto += QStringLiteral(": %1").arg(e.cuenta);
    return texto;
}

void pintarMuestra(QPainter& p, const QRectF& r, const EntradaLeyenda& e) {
    p.fillRect(r, qcolor(e.color));
    if (e.sinValor) {
        // The hatch starts from each sample's own corner, so it falls the same way in all of them
        // wherever they lie on the page.
        p.setBrushOrigin(r.topLeft());
        p.fillRect(r, QBrush(qcolor(e.color).darker(140), Qt::BDiagPattern));
    }
    p.setPen(QPen(Qt::black, r.height() / 16));
    p.drawRect(r);
}

// Entries in columns of at most `filas`, each a sample and its text, filling `r`.
void pintarEntradas(QPainter& p, const QRectF& r, const Leyenda& l,
                    const std::vector<EntradaLeyenda>& entradas, double altoFila) {
    const int n = static_cast<int>(entradas.size());
    if (n == 0)
        return;
    // As many rows as fit in the height, but no more than there are entries, and at least one,
    // since the count divides below.
    const int filas = std::max(1, std::min(n, static_cast<int>(r.height() / altoFila)));
    // Rounded up, so that the last, partly filled column counts too: 10 entries in rows of 4 give
    // (10 + 3) / 4 = 3 columns.
    const int columnas = (n + filas - 1) / filas;
    const double ancho = r.width() / columnas;
    const double lado = altoFila * 0.7;
    const QFont f = letra(altoFila * 0.62);
    for (int i = 0; i < n; ++i) {
        // Entries run down a column before the next one starts: with 4 rows, entry 5 lands in
        // column 1, row 1, both counted from 0.
        const QRectF celda(r.left() + (i / filas) * ancho, r.top() + (i % filas) * altoFila, ancho,
                           altoFila);
        const EntradaLeyenda& e = entradas[static_cast<std::size_t>(i)];
        pintarMuestra(p, {celda.left(), celda.center().y() - lado / 2, lado, lado}, e);
        const QRectF texto = celda.adjusted(lado * 1.4, 0, -lado * 0.3, 0);
        const QString t = textoEntrada(l, e);
        p.setPen(Qt::black);
        // The fit starts again from `f` for each entry, so a long text does not change the letter
        // of those after it.
        p.setFont(fuenteQueCabe(f, t, static_cast<int>(texto.width())));
        p.drawText(texto, Qt::AlignLeft | Qt::AlignVCenter, t);
    }
}

void pintarEscala(QPainter& p, const QRectF& barra, const Leyenda& l, double altoFila) {
    p.fillRect(barra, degradadoSecuencial(barra.topLeft(), barra.topRight()));
    p.setPen(QPen(Qt::black, barra.height() / 24));
    p.drawRect(barra);
    p.setFont(letra(altoFila * 0.62));
    // The lowest value, the kind of scale and the highest value share one row right under the bar;
    // pintarLeyenda leaves that row free.
    const QRectF cifras(barra.left(), barra.bottom(), barra.width(), altoFila);
    p.drawText(cifras, Qt::AlignLeft | Qt::AlignVCenter, desdeAnsi(l.minimo));
    p.drawText(cifras, Qt::AlignRight | Qt::AlignVCenter, desdeAnsi(l.maximo));
    p.drawText(cifras, Qt::AlignHCenter | Qt::AlignVCenter,
               l.logaritmica ? QCoreApplication::translate("crisolan::Cartel", "logarithmic scale")
                             : QCoreApplication::translate("crisolan::Cartel", "linear scale"));
}

void pintarLeyenda(QPainter& p, const QRectF& caja, const Leyenda& l, double paso) {
    // The other heights of the legend follow from this row: a pitch of 100 gives 100 * 0.26 * 1.6
    // = 41.6, a title letter of about 31 and an entry letter of about 26.
    const double altoFila = paso * kLetraLeyenda * 1.6;
    QString titulo = traducirSignificado(l.titulo);
    if (!l.unidad.empty())
        titulo += QStringLiteral(" (%1)").arg(traducirDato(l.unidad));
    p.setPen(Qt::black);
    p.setFont(fuenteQueCabe(letra(altoFila * 0.75, true), titulo, static_cast<int>(caja.width())));
    p.drawText(QRectF(caja.left(), caja.top(), caja.width(), altoFila),
               Qt::AlignLeft | Qt::AlignVCenter, titulo);
    QRectF resto = caja.adjusted(0, altoFila * 1.1, 0, 0);
    if (l.escala) {
        const QRectF barra(resto.left(), resto.top(), resto.width(), altoFila);
        pintarEscala(p, barra, l, altoFila);
        // Skips the row of figures pintarEscala writes below the bar, plus a tenth of a row. With
        // a scale the entries thus start 3.2 rows below the top of the box: 1.1 for the title, 1
        // for the bar and 1.1 for its figures.
        resto.setTop(barra.bottom() + altoFila * 1.1);
    }
    pintarEntradas(p, resto, l, visibles(l), altoFila);
}

void pintarFichas(QPainter& p, const PlanoCartel& plano, const TTablaFichas& tabla) {
    // Tiles are drawn in the window's units and enlarged by the painter: a plan whose pitch is
    // twice kPasoFicha doubles lines and letters alike.
    const double escala = plano.paso / kPasoFicha;
    for (int n = 1; n <= TipoLista::kElementos; ++n) {
        const CajaCartel& c = plano.fichas[static_cast<std::size_t>(n)];
        // Saved and restored around each tile, or the shift, scale and clip of one would add to
        // those of the next.
        p.save();
        // The shift comes before the scale, because the plan's positions are already in the
        // poster's units and must not be enlarged.
        p.translate(c.x, c.y);
        p.scale(escala, escala);
        // On paper a line is centred on its edge: the tile ends in the middle of its frame's
        // right and bottom lines, where the next tile's frame lies over it.
        const QSizeF lado = tabla.lugarFicha(n).size();
        // Starting half a unit early keeps the outer half of the left and top lines: a tile 40
        // wide is clipped from -0.5 to 39.5.
        p.setClipRect(QRectF(QPointF(-0.5, -0.5), lado));
        tabla.pintarFichaDiseno(p, n);
        p.restore();
    }
}

void pintarTexto(QPainter& p, const CajaCartel& caja, double alto, bool negrita,
                 Qt::Alignment alineacion, const QString& texto) {
    // An empty text leaves its box blank; nothing moves up, since the plan was made without
    // looking at the texts.
    if (texto.isEmpty())
        return;
    p.setPen(Qt::black);
    p.setFont(fuenteQueCabe(letra(alto, negrita), texto, static_cast<int>(caja.ancho)));
    p.drawText(qrect(caja), static_cast<int>(alineacion), texto);
}

// The one place the replacement dialog is kept: returned by reference, so what
// fijarDialogoImpresion stores is what imprimirCartel reads. While it is empty, Qt's own dialog is
// used.
DialogoImpresion& dialogoActual() {
    static DialogoImpresion dialogo;
    return dialogo;
}

// Shared by the PDF writer and the printer. With these margins set, the device's width and height
// cover only the area inside them, which is why both callers draw from (0, 0).
void prepararPagina(QPagedPaintDevice& destino, QPageSize::PageSizeId papel) {
    destino.setPageLayout(QPageLayout(QPageSize(papel), QPageLayout::Landscape,
                                      QMarginsF(kMargenMm, kMargenMm, kMargenMm, kMargenMm),
                                      QPageLayout::Millimeter));
}

} // namespace

void pintarCartel(QPainter& p, const QRectF& area, const ContenidoCartel& contenido) {
    const PlanoCartel plano =
        planoCartel(area.width(), area.height(),
                    contenido.tabla ? contenido.tabla->forma() : FormaTabla::Clasica);
    // Without a table or a positive pitch nothing is drawn, not even the title. The check also
    // guards the use of `tabla` below, as the plan above accepts a null one.
    if (plano.paso <= 0 || !contenido.tabla)
        return;
    p.save();
    // The plan knows only the size of the area, so its boxes count from (0, 0) and are moved here
    // to the area's corner.
    p.translate(area.topLeft());
    p.setRenderHint(QPainter::Antialiasing);
    pintarTexto(p, plano.titulo, plano.titulo.alto * kLetraTitulo, true, Qt::AlignCenter,
                contenido.titulo);
    pintarTexto(p, plano.detalle, plano.detalle.alto * kLetraTexto, false, Qt::AlignCenter,
                contenido.detalle);
    pintarFichas(p, plano, *contenido.tabla);
    if (contenido.leyenda)
        pintarLeyenda(p, qrect(plano.leyenda), *contenido.leyenda, plano.paso);
    pintarTexto(p, plano.pie, plano.pie.alto * kLetraTexto, false, Qt::AlignLeft | Qt::AlignBottom,
                contenido.pie);
    p.restore();
}

QPageSize::PageSizeId papelPredeterminado() {
    // The country the user lives in, whatever language the window speaks.
    switch (QLocale::system().territory()) {
    case QLocale::UnitedStates:
    case QLocale::Canada:
    case QLocale::Mexico:
    case QLocale::Chile:
    case QLocale::Colombia:
    case QLocale::Venezuela:
    case QLocale::Philippines:
        return QPageSize::Letter;
    default:
        return QPageSize::A4;
    }
}

QByteArray pdfCartel(const ContenidoCartel& contenido, QPageSize::PageSizeId papel) {
    QByteArray datos;
    {
        // The inner block ends the writer first and then its buffer, both before `datos` is
        // returned.
        QBuffer buffer(&datos);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        prepararPagina(pdf, papel);
        pdf.setTitle(contenido.titulo);
        pdf.setCreator(QStringLiteral("Crisolan"));
        QPainter p;
        // A failure returns a new empty array rather than `datos`, which could hold part of a
        // document.
        if (!p.begin(&pdf))
            return {};
        pintarCartel(p, QRectF(0, 0, pdf.width(), pdf.height()), contenido);
        // Ended by hand instead of by the destructor, since this finishes the document and its
        // result tells whether it succeeded.
        if (!p.end())
            return {};
    }
    return datos;
}

void fijarDialogoImpresion(DialogoImpresion dialogo) {
    dialogoActual() = std::move(dialogo);
}

bool imprimirCartel(const ContenidoCartel& contenido, QWidget* padre, QString& error) {
    // Cleared first, so that a false from a cancel cannot carry the message of an earlier attempt.
    error.clear();
    QPrinter impresora(QPrinter::HighResolution);
    // Set before the dialog opens, as a starting point that the user may still change there.
    prepararPagina(impresora, papelPredeterminado());
    impresora.setDocName(contenido.titulo);
    impresora.setCreator(QStringLiteral("Crisolan"));
    // Either dialog works on `impresora` itself, so the choices made are already in it when
    // drawing starts.
    const bool elegida = dialogoActual() ? dialogoActual()(impresora, padre) : [&] {
        QPrintDialog dialogo(&impresora, padre);
        return dialogo.exec() == QDialog::Accepted;
    }();
    if (!elegida)
        return false;
    // Printed to a file, the poster goes where any export may: opening a FIFO would hold the
    // window until something read it, and a device would take the pages.
    if (const QString archivo = impresora.outputFileName(); !archivo.isEmpty()) {
        // Checked before the painter begins, because beginning is what opens the file.
        if (const QString razon = razonParaNoEscribir(archivo); !razon.isEmpty()) {
            error = QCoreApplication::translate("crisolan::Cartel", "Could not print to \"%1\": %2")
                        .arg(QDir::toNativeSeparators(archivo), razon);
            return false;
        }
    }
    QPainter p;
    if (!p.begin(&impresora)) {
        // Names the output file when printing to one, and the printer otherwise.
        error = QCoreApplication::translate("crisolan::Cartel", "Could not print on \"%1\".")
                    .arg(impresora.outputFileName().isEmpty() ? impresora.printerName()
                                                              : impresora.outputFileName());
        return false;
    }
    // The size is read only now, after the dialog, so that the plan follows the paper and
    // orientation chosen there.
    pintarCartel(p, QRectF(0, 0, impresora.width(), impresora.height()), contenido);
    if (!p.end()) {
        error = QCoreApplication::translate("crisolan::Cartel", "Printing failed.");
        return false;
    }
    return true;
}

} // namespace crisolan
