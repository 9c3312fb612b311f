// SPDX-License-Identifier: GPL-3.0-or-later
// Between the core's single-byte Windows-1252 texts and the toolkit's strings.
#pragma once

#include <QFont>
#include <QString>
#include <string>

namespace crisolan {

QString desdeAnsi(const std::string& texto);
QString desdeAncho(const std::u16string& texto);
std::string aAnsi(const QString& texto);

// A hint that shows `texto` as it is written. Qt takes a hint that looks like markup for rich
// text, so an element name from the data file such as "<img src=...>" would be rendered; such
// a text is given escaped, and any other as it is.
QString pistaLiteral(const QString& texto);

// A font asked for by family and pixel size. Glyph advances are rounded to whole pixels, as
// on the desktop the layouts were drawn for, so that captions spaced with blanks line up
// with the columns below them.
QFont fuente(const char* familia, int pixeles, bool negrita = false);

// The installed family that stands in for a classic one ("Arial" -> "Liberation Sans"); any
// other name is returned as it is.
const char* familiaInstalada(const char* familia);

// The same mapping for fonts asked for by their classic name elsewhere (a rotated label's
// default "Arial"). The program does it before its first window.
void sustituirFuentes();

} // namespace crisolan
