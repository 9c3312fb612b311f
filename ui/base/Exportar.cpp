// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/base/Exportar.h"

#include "ui/base/AjustesUsuario.h"
#include "ui/base/Escritura.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QSaveFile>
#include <QStandardPaths>
#include <QSvgGenerator>
#include <QWidget>

namespace crisolan {

namespace {

SelectorArchivo& selectorActual() {
    static SelectorArchivo selector;
    return selector;
}

// The folder the last file was saved in, kept in the settings file between runs; a folder
// given replaces it. The one place where saving reaches the settings.
QString carpetaRecordada(const QString& nueva = QString()) {
    TAjustesUsuario ajustes;
    if (!nueva.isEmpty())
        ajustes.fijarCarpetaGuardado(nueva);
    return ajustes.carpetaGuardado();
}

// Where a save dialog opens: in the folder last saved in while it is there, else in the
// user's Documents folder, else at home; never in the folder the program happens to run in.
QString carpetaInicial() {
    const QString recordada = carpetaRecordada();
    if (!recordada.isEmpty() && QFileInfo(recordada).isDir())
        return recordada;
    const QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documentos.isEmpty() && QFileInfo(documentos).isDir())
        return documentos;
    return QDir::homePath();
}

} // namespace

void fijarSelectorArchivo(SelectorArchivo selector) {
    selectorActual() = std::move(selector);
}

QString pedirArchivo(QWidget* padre, const QString& titulo, const QString& propuesto,
                     const QString& filtros, QString* filtro) {
    const QString inicial = QDir(carpetaInicial()).filePath(propuesto);
    const QString archivo =
        selectorActual() ? selectorActual()(padre, titulo, inicial, filtros, filtro)
                         : QFileDialog::getSaveFileName(padre, titulo, inicial, filtros, filtro);
    return archivo;
}

bool escribirArchivo(const QString& archivo, const QByteArray& datos, QString& error) {
    const auto fallo = [&](const QString& razon) {
        error = QCoreApplication::translate("Exportar", "Could not save \"%1\": %2")
                    .arg(QDir::toNativeSeparators(archivo), razon);
        return false;
    };
    // The new file would be renamed over a device or a FIFO, or over what a link reaches.
    if (const QString razon = razonParaNoEscribir(archivo); !razon.isEmpty())
        return fallo(razon);
    QSaveFile destino(archivo);
    QString razon;
    if (destino.open(QIODevice::WriteOnly) && escribirTodo(destino, datos, razon)) {
        if (destino.commit()) {
            // The next dialog opens where this file went; a failed save is no folder to keep.
            carpetaRecordada(QFileInfo(archivo).absolutePath());
            return true;
        }
        razon = destino.errorString();
    } else if (razon.isEmpty()) {
        razon = destino.errorString();
    }
    destino.cancelWriting();
    return fallo(razon);
}

FormatoImagen formatoDeArchivo(const QString& archivo) {
    return QFileInfo(archivo).suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0
               ? FormatoImagen::Svg
               : FormatoImagen::Png;
}

namespace {

// The widget's part `zona` from the painter's origin: the widget itself, then its children
// bottom to top, leaving out those in `fuera`.
void pintarParte(QPainter& pintor, QWidget* origen, const QRect& zona,
                 const QList<QWidget*>& fuera) {
    if (fuera.isEmpty()) {
        origen->render(&pintor, QPoint(), QRegion(zona));
        return;
    }
    origen->render(&pintor, QPoint(), QRegion(zona), QWidget::DrawWindowBackground);
    for (QObject* objeto : origen->children()) {
        auto* hijo = qobject_cast<QWidget*>(objeto);
        if (!hijo || hijo->isHidden() || hijo->isWindow() || fuera.contains(hijo))
            continue;
        const QRect parte = hijo->geometry() & zona;
        if (parte.isEmpty())
            continue;
        // A child that does not fill its background lets the parent show through, as on
        // the screen.
        QWidget::RenderFlags como = QWidget::DrawChildren;
        if (hijo->autoFillBackground())
            como |= QWidget::DrawWindowBackground;
        hijo->render(&pintor, parte.topLeft() - zona.topLeft(),
                     QRegion(parte.translated(-hijo->pos())), como);
    }
}

} // namespace

QString nombreDeImagen(const QString& archivo, const QString& filtro) {
    if (archivo.isEmpty() || archivo.endsWith(QLatin1String(".png"), Qt::CaseInsensitive) ||
        archivo.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
        return archivo;
    return archivo + (filtro.contains(QLatin1String("*.svg")) ? QLatin1String(".svg")
                                                              : QLatin1String(".png"));
}

QByteArray imagenDe(QWidget* origen, FormatoImagen formato) {
    return imagenDe(origen, formato, origen->rect(), {});
}

QByteArray imagenDe(QWidget* origen, FormatoImagen formato, const QRect& zona,
                    const QList<QWidget*>& fuera) {
    QByteArray datos;
    QBuffer buffer(&datos);
    buffer.open(QIODevice::WriteOnly);
    if (formato == FormatoImagen::Svg) {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(zona.size());
        svg.setViewBox(QRect(QPoint(0, 0), zona.size()));
        svg.setTitle(QStringLiteral("Crisolan"));
        QPainter pintor(&svg);
        pintarParte(pintor, origen, zona, fuera);
    } else {
        const qreal escala = 2 * origen->devicePixelRatioF();
        QImage imagen(zona.size() * escala, QImage::Format_ARGB32_Premultiplied);
        imagen.setDevicePixelRatio(escala);
        imagen.fill(Qt::white);
        {
            QPainter pintor(&imagen);
            pintarParte(pintor, origen, zona, fuera);
        }
        imagen.save(&buffer, "PNG");
    }
    return datos;
}

void copiar(const QString& texto, const QString& html) {
    auto* datos = new QMimeData;
    datos->setText(texto);
    datos->setHtml(html);
    QApplication::clipboard()->setMimeData(datos);
}

QIcon iconoExportar(IconoExportar cual) {
    QPixmap dibujo(18, 18);
    dibujo.fill(Qt::transparent);
    QPainter p(&dibujo);
    p.setRenderHint(QPainter::Antialiasing);
    const QPen trazo(QColor(48, 48, 48), 1);
    const auto hoja = [&](const QRectF& r) {
        p.setPen(trazo);
        p.setBrush(Qt::white);
        p.drawRect(r);
    };
    switch (cual) {
    case IconoExportar::Ranking:
        hoja({3.5, 1.5, 11, 15});
        p.setPen(QPen(QColor(32, 96, 200), 1.5));
        for (int k = 0; k < 4; ++k)
            p.drawLine(QPointF(6, 5 + 3 * k), QPointF(12 - k * 1.5, 5 + 3 * k));
        break;
    case IconoExportar::Grafico: {
        p.setPen(trazo);
        p.drawLine(QPointF(2.5, 1.5), QPointF(2.5, 15.5));
        p.drawLine(QPointF(2.5, 15.5), QPointF(16.5, 15.5));
        QPainterPath linea(QPointF(4, 13));
        linea.lineTo(7, 7);
        linea.lineTo(10, 10);
        linea.lineTo(15, 3);
        p.setPen(QPen(Qt::red, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawPath(linea);
        break;
    }
    case IconoExportar::Tabla: {
        const QColor colores[] = {
            {255, 160, 160}, {160, 200, 255}, {255, 230, 140}, {170, 230, 170}};
        p.setPen(trazo);
        for (int fila = 0; fila < 3; ++fila)
            for (int col = 0; col < 3; ++col) {
                if (fila == 0 && col == 1)
                    continue; // the gap at the top of a periodic table
                p.setBrush(colores[(fila + col) % 4]);
                p.drawRect(QRectF(1.5 + 5 * col, 2.5 + 5 * fila, 4, 4));
            }
        break;
    }
    case IconoExportar::Copiar:
        hoja({1.5, 1.5, 10, 12});
        hoja({6.5, 4.5, 10, 12});
        break;
    }
    return QIcon(dibujo);
}

} // namespace crisolan
