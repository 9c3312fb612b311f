// SPDX-License-Identifier: GPL-3.0-or-later
// What leaves the program: files written whole or not at all, pictures of a panel, and the
// clipboard. The windows choose what to write; this says how.
#pragma once

#include <QByteArray>
#include <QIcon>
#include <QList>
#include <QRect>
#include <QString>
#include <functional>

class QWidget;

namespace crisolan {

// Asks for the name of a file to write; an empty name is a cancel. `filtro` is the filter
// list as QFileDialog takes it and receives the one chosen. Every save dialog goes through
// it: the dialog proposes `propuesto` in the folder last saved in (remembered between
// runs), or at first in the user's Documents folder, or home when there is none. Tests
// replace the dialog, which then gets that whole proposal; an empty function restores it.
using SelectorArchivo =
    std::function<QString(QWidget* padre, const QString& titulo, const QString& propuesto,
                          const QString& filtros, QString* filtro)>;
void fijarSelectorArchivo(SelectorArchivo selector);
QString pedirArchivo(QWidget* padre, const QString& titulo, const QString& propuesto,
                     const QString& filtros, QString* filtro = nullptr);

// Writes `datos` as the whole of `archivo` through a temporary file renamed over it at the
// end, so a failure leaves no partial file and an older one unchanged. On failure returns
// false and tells why in `error` (the system's reason included).
bool escribirArchivo(const QString& archivo, const QByteArray& datos, QString& error);

// The picture of a widget and its children as PNG at twice the screen's resolution, or SVG.
enum class FormatoImagen { Png, Svg };
QByteArray imagenDe(QWidget* origen, FormatoImagen formato);
// ... of the part `zona` of it, without the children `fuera` and what is in them.
QByteArray imagenDe(QWidget* origen, FormatoImagen formato, const QRect& zona,
                    const QList<QWidget*>& fuera);

// The format the file name asks for: SVG for a ".svg" name, PNG otherwise.
FormatoImagen formatoDeArchivo(const QString& archivo);
// The name a picture is saved under, in every window: the name as typed when it ends in
// ".png" or ".svg" (in any case), else with the suffix of the save dialog's chosen filter
// added, so that "plan.jpg" becomes "plan.jpg.png" and never holds a PNG under a JPEG name.
QString nombreDeImagen(const QString& archivo, const QString& filtro);

// Puts a plain-text and an HTML flavour of the same content on the clipboard.
void copiar(const QString& texto, const QString& html);

// The tool bar's pictures for the four commands.
enum class IconoExportar { Ranking, Grafico, Tabla, Copiar };
QIcon iconoExportar(IconoExportar cual);

} // namespace crisolan
