// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/base/Jpeg.h"

#include <QFile>
#include <QImageReader>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

using namespace crisolan;

namespace {

QByteArray leerRecurso(const QString& ruta) {
    QFile archivo(ruta);
    return archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray();
}

qsizetype coloresDistintos(const QImage& imagen) {
    QSet<QRgb> colores;
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x)
            colores.insert(imagen.pixel(x, y));
    return colores.size();
}

int diferencia(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

// Decodes and checks that nothing reached stderr on the way.
QImage decodificarCallado(const QByteArray& datos) {
    testing::internal::CaptureStderr();
    QImage imagen = decodificarJpeg(datos);
    const std::string salida = testing::internal::GetCapturedStderr();
    EXPECT_EQ(salida, "");
    return imagen;
}

struct Muestra {
    const char* nombre;
    J_COLOR_SPACE entrada;  // components handed to libjpeg
    J_COLOR_SPACE guardado; // colour space stored in the file
    int componentes;
    std::array<uchar, 4> izquierda, derecha;
    QRgb esperadoIzquierda, esperadoDerecha;
    bool progresivo = false;
    bool marcaAdobe = true; // only read for CMYK
};

// A picture split into two flat halves, written by libjpeg itself. Its odd size leaves
// partial blocks on the right and bottom edges.
constexpr int anchoMuestra = 37, altoMuestra = 23;

QByteArray codificar(const Muestra& m) {
    jpeg_compress_struct info{};
    jpeg_error_mgr error{};
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    unsigned char* memoria = nullptr;
    unsigned long tamano = 0;
    jpeg_mem_dest(&info, &memoria, &tamano);
    info.image_width = anchoMuestra;
    info.image_height = altoMuestra;
    info.input_components = m.componentes;
    info.in_color_space = m.entrada;
    jpeg_set_defaults(&info);
    jpeg_set_colorspace(&info, m.guardado);
    jpeg_set_quality(&info, 95, TRUE);
    if (m.progresivo)
        jpeg_simple_progression(&info);
    info.write_Adobe_marker = m.marcaAdobe && m.componentes == 4;
    jpeg_start_compress(&info, TRUE);
    std::vector<uchar> fila(static_cast<size_t>(anchoMuestra * m.componentes));
    for (int x = 0; x < anchoMuestra; ++x)
        for (int c = 0; c < m.componentes; ++c)
            fila[static_cast<size_t>(x * m.componentes + c)] =
                (x < 16 ? m.izquierda : m.derecha)[static_cast<size_t>(c)];
    while (info.next_scanline < info.image_height) {
        JSAMPROW puntero = fila.data();
        jpeg_write_scanlines(&info, &puntero, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray datos(reinterpret_cast<const char*>(memoria), static_cast<qsizetype>(tamano));
    std::free(memoria);
    return datos;
}

// CMYK files with Adobe's marker follow Adobe's habit of storing the inks inverted (255 is
// no ink); without it they hold plain ink amounts.
// clang-format off
const Muestra muestras[] = {
    // name, input, stored, components, left half, right half, expected left, expected right
    {"YCbCr", JCS_RGB, JCS_YCbCr, 3, {200, 40, 30, 0}, {20, 90, 220, 0},
     qRgb(200, 40, 30), qRgb(20, 90, 220)},
    {"Progressive", JCS_RGB, JCS_YCbCr, 3, {200, 40, 30, 0}, {20, 90, 220, 0},
     qRgb(200, 40, 30), qRgb(20, 90, 220), true},
    {"PlainRGB", JCS_RGB, JCS_RGB, 3, {250, 200, 10, 0}, {10, 60, 120, 0},
     qRgb(250, 200, 10), qRgb(10, 60, 120)},
    {"Grayscale", JCS_GRAYSCALE, JCS_GRAYSCALE, 1, {50, 0, 0, 0}, {210, 0, 0, 0},
     qRgb(50, 50, 50), qRgb(210, 210, 210)},
    {"CMYK", JCS_CMYK, JCS_CMYK, 4, {0, 255, 255, 255}, {255, 255, 255, 127},
     qRgb(0, 255, 255), qRgb(127, 127, 127)},
    {"YCCK", JCS_CMYK, JCS_YCCK, 4, {255, 0, 255, 255}, {255, 255, 0, 200},
     qRgb(255, 0, 255), qRgb(200, 200, 0)},
    {"CMYKWithoutAdobeMarker", JCS_CMYK, JCS_CMYK, 4, {255, 0, 0, 0}, {0, 0, 0, 128},
     qRgb(0, 255, 255), qRgb(127, 127, 127), false, false},
};
// clang-format on

QByteArray muestraColor() {
    return codificar(muestras[0]);
}

} // namespace

TEST(JpegResources, ShippedPicturesDecodeAtTheirSizeAndMatchQtsReader) {
    const struct {
        const char* ruta;
        QSize tamano;
    } casos[] = {
        {":/ui/resources/splash.jpg", {391, 148}},
        {":/ui/resources/logo.jpg", {391, 148}},
        {":/ui/resources/banner.jpg", {217, 89}},
    };
    const bool qtLeeJpeg = QImageReader::supportedImageFormats().contains("jpeg");
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.ruta);
        const QImage imagen = cargarJpeg(caso.ruta);
        ASSERT_FALSE(imagen.isNull());
        EXPECT_EQ(imagen.size(), caso.tamano);
        EXPECT_EQ(imagen.format(), QImage::Format_RGB32);
        EXPECT_GT(coloresDistintos(imagen), 500);

        // Qt's own reader is also built on libjpeg: the same file must give the same
        // picture, channel for channel.
        if (!qtLeeJpeg)
            continue;
        const QImage deQt =
            QImage::fromData(leerRecurso(caso.ruta), "JPG").convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(deQt.size(), imagen.size());
        int peor = 0;
        for (int y = 0; y < imagen.height(); ++y)
            for (int x = 0; x < imagen.width(); ++x)
                peor = std::max(peor, diferencia(imagen.pixel(x, y), deQt.pixel(x, y)));
        EXPECT_LE(peor, 2);
    }
}

TEST(JpegResources, MissingResourceGivesNullImage) {
    EXPECT_TRUE(cargarJpeg(":/ui/resources/nothing-here.jpg").isNull());
}

TEST(JpegColourSpaces, EveryKindOfFileDecodesToItsColours) {
    for (const Muestra& m : muestras) {
        SCOPED_TRACE(m.nombre);
        const QImage imagen = decodificarCallado(codificar(m));
        ASSERT_FALSE(imagen.isNull());
        EXPECT_EQ(imagen.size(), QSize(anchoMuestra, altoMuestra));
        EXPECT_EQ(imagen.format(), QImage::Format_RGB32);
        // Away from the seam between the halves, where the compression blurs.
        for (int y : {0, altoMuestra / 2, altoMuestra - 1}) {
            EXPECT_LE(diferencia(imagen.pixel(4, y), m.esperadoIzquierda), 6) << "y " << y;
            EXPECT_LE(diferencia(imagen.pixel(anchoMuestra - 1, y), m.esperadoDerecha), 6)
                << "y " << y;
        }
    }
}

TEST(JpegDamagedInput, EmptyAndForeignDataGiveNullImage) {
    const QByteArray comienzo("\xff\xd8", 2);
    const QByteArray casos[] = {
        QByteArray(), QByteArray("not a picture at all"), QByteArray(3000, '\xff'),
        comienzo,     comienzo + QByteArray(500, '\0'),   leerRecurso(":/ui/resources/about.png"),
    };
    for (const QByteArray& datos : casos) {
        SCOPED_TRACE(datos.left(24).toHex().toStdString());
        EXPECT_TRUE(decodificarCallado(datos).isNull());
    }
}

TEST(JpegDamagedInput, EveryTruncationGivesNullImage) {
    for (const QByteArray& entera : {muestraColor(), leerRecurso(":/ui/resources/banner.jpg")}) {
        ASSERT_FALSE(decodificarJpeg(entera).isNull());
        for (qsizetype largo = 1; largo < entera.size(); largo += largo < 64 ? 1 : 61) {
            // A copy of exactly the kept bytes, so a read past the end is caught by the
            // sanitizers instead of landing in the rest of the original.
            const QByteArray cortada(entera.constData(), largo);
            EXPECT_TRUE(decodificarCallado(cortada).isNull()) << "kept " << largo;
        }
        for (int falta = 1; falta <= 4; ++falta) {
            const QByteArray cortada(entera.constData(), entera.size() - falta);
            EXPECT_TRUE(decodificarCallado(cortada).isNull()) << "missing " << falta;
        }
    }
}

TEST(JpegDamagedInput, CorruptBytesNeverCrashOrPrint) {
    const QByteArray entera = leerRecurso(":/ui/resources/banner.jpg");
    ASSERT_FALSE(entera.isEmpty());
    quint32 estado = 12345;
    int nulas = 0;
    for (int prueba = 0; prueba < 300; ++prueba) {
        QByteArray danada = entera;
        for (int k = 0; k < 1 + prueba % 8; ++k) {
            estado = estado * 1664525u + 1013904223u;
            const qsizetype sitio = 2 + static_cast<qsizetype>(estado >> 8) % (entera.size() - 2);
            danada[sitio] = static_cast<char>(danada[sitio] ^ (1 + (estado & 0xfe)));
        }
        const QImage imagen = decodificarCallado(danada);
        if (imagen.isNull())
            ++nulas;
        else
            EXPECT_EQ(imagen.size(), QSize(217, 89)) << "trial " << prueba;
    }
    // Most damage lands in the entropy-coded data, where libjpeg notices it.
    EXPECT_GT(nulas, 0);
}
