// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/base/Jpeg.h"

#include <QFile>

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace crisolan {

namespace {

// Larger pictures are taken for damaged headers: nothing the program shows comes near.
constexpr JDIMENSION ladoMaximo = 16384;
constexpr unsigned long long pixelesMaximos = 32ull * 1024 * 1024;

struct ErrorJpeg {
    jpeg_error_mgr base;
    std::jmp_buf salto;
};

// libjpeg's own handler ends the process; jumping back lets the caller give up cleanly.
[[noreturn]] void abandonar(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorJpeg*>(info->err)->salto, 1);
}

// Warnings are what libjpeg says when it patches over damaged or missing data (it pads a
// truncated file with gray); a half-gray picture is worse than none, so they end decoding.
// Trace messages are dropped: with both handlers replaced nothing reaches stderr.
void avisar(j_common_ptr info, int nivel) {
    if (nivel < 0)
        abandonar(info);
}

// Adobe's programs, which write nearly all CMYK JPEG files, store the inks inverted and
// mark the file with their APP14 segment.
void cmykARgb(uchar* fila, JDIMENSION ancho, bool invertido) {
    auto* salida = reinterpret_cast<QRgb*>(fila);
    for (JDIMENSION x = 0; x < ancho; ++x) {
        const uchar* p = fila + 4 * x;
        int c = p[0], m = p[1], y = p[2], k = p[3];
        if (!invertido) {
            c = 255 - c;
            m = 255 - m;
            y = 255 - y;
            k = 255 - k;
        }
        salida[x] = qRgb(c * k / 255, m * k / 255, y * k / 255);
    }
}

// Everything that must outlive a jump lives in the caller, and this frame holds no object
// with a destructor, so longjmp never skips one.
bool leer(jpeg_decompress_struct& info, ErrorJpeg& error, const uchar* datos, unsigned long tamano,
          QImage& imagen) {
    info.err = jpeg_std_error(&error.base);
    error.base.error_exit = abandonar;
    error.base.emit_message = avisar;
    if (setjmp(error.salto))
        return false;

    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, datos, tamano);
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK)
        return false;

    bool cmyk = false;
    switch (info.jpeg_color_space) {
    case JCS_GRAYSCALE:
    case JCS_YCbCr:
    case JCS_RGB:
        // Written straight into the QRgb words of the image, whose byte order follows the
        // machine's.
        info.out_color_space = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;
        break;
    case JCS_CMYK:
    case JCS_YCCK:
        info.out_color_space = JCS_CMYK;
        cmyk = true;
        break;
    default:
        return false;
    }
    if (info.image_width > ladoMaximo || info.image_height > ladoMaximo ||
        static_cast<unsigned long long>(info.image_width) * info.image_height > pixelesMaximos)
        return false;

    jpeg_start_decompress(&info);
    if (info.output_components != 4)
        return false;
    imagen = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                    QImage::Format_RGB32);
    if (imagen.isNull())
        return false;
    const bool invertido = info.saw_Adobe_marker;
    while (info.output_scanline < info.output_height) {
        uchar* fila = imagen.scanLine(static_cast<int>(info.output_scanline));
        if (jpeg_read_scanlines(&info, &fila, 1) != 1)
            return false;
        if (cmyk)
            cmykARgb(fila, info.output_width, invertido);
    }
    jpeg_finish_decompress(&info);
    return true;
}

} // namespace

QImage decodificarJpeg(const QByteArray& datos) {
    if (datos.isEmpty())
        return {};
    jpeg_decompress_struct info{};
    ErrorJpeg error{};
    QImage imagen;
    const bool bien = leer(info, error, reinterpret_cast<const uchar*>(datos.constData()),
                           static_cast<unsigned long>(datos.size()), imagen);
    jpeg_destroy_decompress(&info);
    return bien ? imagen : QImage();
}

QImage cargarJpeg(const QString& recurso) {
    QFile archivo(recurso);
    if (!archivo.open(QIODevice::ReadOnly))
        return {};
    return decodificarJpeg(archivo.readAll());
}

} // namespace crisolan
