// SPDX-License-Identifier: GPL-3.0-or-later
// The periodic table as a poster: printed, or written as a PDF, on one landscape page, the
// tiles drawn as the window draws them. Everything here is built only when a poster is
// asked for; the page plan itself is aplicacion/Cartel.h's.
#pragma once

#include "aplicacion/Coloreado.h"

#include <QByteArray>
#include <QPageSize>
#include <QString>
#include <functional>
#include <optional>

class QPainter;
class QPrinter;
class QRectF;
class QWidget;

namespace crisolan {

class TTablaFichas;

struct ContenidoCartel {
    const TTablaFichas* tabla = nullptr; // the tiles as the window shows them
    std::optional<Leyenda> leyenda;      // none for the silver tiles
    QString titulo;
    QString detalle; // the temperature the colours are for, or empty
    QString pie;     // the data's sources and the date
};

// Draws the poster over `area`, in the painter's units.
void pintarCartel(QPainter& p, const QRectF& area, const ContenidoCartel& contenido);

// The paper a new poster starts on: Letter where the user's country uses it, A4 elsewhere.
QPageSize::PageSizeId papelPredeterminado();

// The poster as a PDF of one landscape page of `papel`; empty when it could not be drawn.
QByteArray pdfCartel(const ContenidoCartel& contenido, QPageSize::PageSizeId papel);

// Asks where and how to print, on `impresora` (already landscape, in the default paper);
// false is a cancel. Tests replace the dialog; an empty function restores it.
using DialogoImpresion = std::function<bool(QPrinter& impresora, QWidget* padre)>;
void fijarDialogoImpresion(DialogoImpresion dialogo);

// Asks for a printer and prints the poster on it. False with `error` set when the printer
// could not be drawn on; false with an empty `error` on a cancel.
bool imprimirCartel(const ContenidoCartel& contenido, QWidget* padre, QString& error);

} // namespace crisolan
