// SPDX-License-Identifier: GPL-3.0-or-later
// JPEG pictures decoded with libjpeg, for the splash picture and the About window's logo
// and banner.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace crisolan {

// Decodes a whole JPEG file held in memory. Grayscale, colour and CMYK files give an
// RGB32 image; empty, damaged or truncated data give a null image and print nothing.
QImage decodificarJpeg(const QByteArray& datos);

// Reads a file or Qt resource (":/ui/resources/splash.jpg") and decodes it; a missing
// file gives a null image.
QImage cargarJpeg(const QString& recurso);

} // namespace crisolan
