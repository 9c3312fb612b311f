// SPDX-License-Identifier: GPL-3.0-or-later
// Draws every picture Crisolan shows and writes it into ui/resources (or the folder given as
// the first argument). Everything is painted from code, so a picture is changed here and
// written again, never edited by hand.
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>
#include <QVector3D>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include <jpeglib.h>

#include "data/Disposicion.h"

namespace {

// ---------------------------------------------------------------------------------------
// Writing

QString carpetaSalida;
// The desktop theme's icons, which the install and the package take from here.
QString carpetaIconos;
// Counts pictures that could not be written and also unreadable or malformed rows of the label
// table. Drawing goes on after a failure; main turns a nonzero count into exit status 1.
int fallos = 0;

// Both writers end here, so the console gets one line per picture and main's exit status follows
// from what was reported.
void informar(const QString& nombre, bool bien) {
    std::printf("%s %s\n", bien ? "wrote " : "FAILED", qPrintable(nombre));
    if (!bien)
        ++fallos;
}

// Qt's PNG writer stores no time or host data, so the same drawing gives the same bytes.
void guardarPng(const QImage& imagen, const QString& nombre,
                const QString& carpeta = carpetaSalida) {
    // The canvases hold premultiplied colour, while PNG stores straight alpha, hence the
    // conversion. Quality 0 asks Qt for the strongest compression, which for PNG costs time but no
    // detail. The default folder is read at the time of the call, so it is the one main has set by
    // then.
    const QImage recta = imagen.convertToFormat(QImage::Format_ARGB32);
    informar(nombre, recta.save(carpeta + '/' + nombre, "PNG", 0));
}

// Written with libjpeg directly: full-resolution colour (no chroma subsampling) keeps the
// small lettering clean, and optimised Huffman tables keep the files small.
void guardarJpeg(const QImage& imagen, const QString& nombre, int calidad = 90) {
    // RGB888 gives the three bytes per pixel, in R, G, B order, that libjpeg is told to expect
    // below. The alpha channel is dropped, so a picture sent here must first cover its canvas with
    // an opaque background, as the splash, logo and banner do.
    const QImage rgb = imagen.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct info{};
    jpeg_error_mgr error{};
    // The error handler has to be in place before jpeg_create_compress, which may already report
    // through it. The standard handler prints a message and ends the process on a fatal error, so
    // the libjpeg calls below have no result to check.
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    // Starting from null and zero makes jpeg_mem_dest allocate the buffer itself and enlarge it as
    // needed. Both variables hold their final values once jpeg_finish_compress has run, and the
    // buffer then belongs to this function.
    unsigned char* memoria = nullptr;
    unsigned long tamano = 0;
    jpeg_mem_dest(&info, &memoria, &tamano);
    // Size, component count and colour space come before jpeg_set_defaults, which chooses the
    // file's own colour space and tables from in_color_space.
    info.image_width = static_cast<JDIMENSION>(rgb.width());
    info.image_height = static_cast<JDIMENSION>(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    // Must follow jpeg_set_defaults, which would otherwise put its own quality tables back. TRUE
    // keeps the table entries within the baseline JPEG range.
    jpeg_set_quality(&info, calidad, TRUE);
    info.optimize_coding = TRUE;
    // The defaults halve the colour resolution in both directions by giving brightness a factor of
    // 2. Setting the three components to 1x1 undoes that, so this also has to come after
    // jpeg_set_defaults and before jpeg_start_compress.
    for (int c = 0; c < 3; ++c)
        info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
    jpeg_start_compress(&info, TRUE);
    // libjpeg advances next_scanline itself with each row written, which is what ends the loop.
    // Rows are fetched one by one because QImage pads them to a multiple of 4 bytes: a row of 391
    // pixels has 1173 bytes of colour but occupies 1176.
    while (info.next_scanline < info.image_height) {
        // The cast is there because libjpeg's row type is not const; the compressor just reads the
        // row.
        JSAMPROW fila = const_cast<uchar*>(rgb.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &fila, 1);
    }
    // Flushes the last of the data and settles memoria and tamano, so the buffer may not be used
    // before this. Destroying the compressor frees its own working memory but leaves the output
    // buffer alone.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);

    QFile archivo(carpetaSalida + '/' + nombre);
    // The write is attempted only if the file opened, and a short write counts as a failure just
    // like a refused open.
    const bool bien = archivo.open(QIODevice::WriteOnly) &&
                      archivo.write(reinterpret_cast<const char*>(memoria),
                                    static_cast<qint64>(tamano)) == static_cast<qint64>(tamano);
    // jpeg_mem_dest allocates with malloc, so the buffer goes back through free and not delete.
    // This is reached whether or not the file could be written.
    std::free(memoria);
    informar(nombre, bien);
}

// ---------------------------------------------------------------------------------------
// Drawing aids

QImage lienzo(int ancho, int alto) {
    // Premultiplied ARGB is the format QPainter blends into most directly. A new QImage has
    // undefined pixels, so the transparent fill is needed before anything translucent is painted
    // on it.
    QImage imagen(ancho, alto, QImage::Format_ARGB32_Premultiplied);
    imagen.fill(Qt::transparent);
    return imagen;
}

// Render hints belong to the painter and not to the image, so this is called again for each new
// QPainter.
void preparar(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

// The face for the characters the Latin faces lack (Chinese), always the same one, so that
// a picture does not depend on which face fontconfig would pick.
const char* const kFuenteHan = "Noto Sans CJK SC";

QFont fuente(const QString& familia, int pixeles, int peso = QFont::Normal, bool cursiva = false) {
    QFont f(familia);
    // The list is in order of preference: a character missing from the first family is looked for
    // in the second, so Latin text keeps its own face and Chinese falls to the fixed one.
    f.setFamilies({familia, QString::fromLatin1(kFuenteHan)});
    // A size in pixels, unlike one in points, does not depend on the resolution Qt assumes for the
    // device, so the lettering keeps its place in the picture.
    f.setPixelSize(pixeles);
    f.setWeight(static_cast<QFont::Weight>(peso));
    f.setItalic(cursiva);
    f.setStyleStrategy(QFont::PreferAntialias);
    // Without hinting the letter shapes and widths are not bent to the pixel grid, which also
    // keeps them independent of the system's hinting settings.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// The largest size, up to `pixeles`, at which `texto` fits in `ancho`.
QFont ajustar(QFont f, const QString& texto, qreal ancho) {
    // The metrics describe the font as it was when they were built, so they are built anew after
    // each step down. The loop stops at 6 pixels even if the text is still wider than `ancho`, and
    // a text that already fits keeps its size.
    while (f.pixelSize() > 6 && QFontMetricsF(f).horizontalAdvance(texto) > ancho)
        f.setPixelSize(f.pixelSize() - 1);
    return f;
}

// `base` is the left end of the baseline, not the top corner. Having the letters as an outline
// lets the callers fill them with a gradient, shift a copy for the shadow and stroke the edge,
// which drawText does not offer so directly.
QPainterPath rutaTexto(const QString& texto, const QFont& f, QPointF base) {
    QPainterPath ruta;
    ruta.addText(base, f, texto);
    return ruta;
}

// Fixed-seed generator: the scattered details land in the same places every run.
struct Azar {
    quint32 estado;
    double siguiente() {
        // Relies on unsigned arithmetic wrapping at 2^32, which C++ guarantees. The sequence
        // depends on the seed and on the number of calls made before, so an added or removed call
        // moves what is drawn afterwards.
        estado = estado * 1664525u + 1013904223u;
        // The low bits of such a generator repeat quickly, so the lowest 8 are dropped. The 24
        // left are divided by 2^24, giving 0 up to just under 1: the largest case is 16777215 /
        // 16777216.
        return (estado >> 8) / 16777216.0;
    }
};

// Blends channel by channel, alpha included: t = 0 gives a, t = 1 gives b. Keep t within 0..1,
// since beyond it a channel may leave the range fromRgbF accepts.
QColor mezcla(const QColor& a, const QColor& b, qreal t) {
    return QColor::fromRgbF(
        a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
        a.blueF() + (b.blueF() - a.blueF()) * t, a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

// A shaded ball lit from the upper left.
void bola(QPainter& p, QPointF centro, qreal radio, const QColor& color, qreal borde = 0.6) {
    // The gradient starts up and to the left of the ball's middle, which makes the light seem to
    // come from there. The opposite edge is about 1.53 radii from that point, past the gradient's
    // 1.35, and so takes the last, darkest colour.
    QRadialGradient g(centro + QPointF(-radio * 0.35, -radio * 0.4), radio * 1.35);
    g.setColorAt(0.0, color.lighter(185));
    g.setColorAt(0.45, color);
    g.setColorAt(1.0, color.darker(190));
    p.setBrush(g);
    // No outline has to be asked for with Qt::NoPen, because Qt draws a pen of width 0 as a
    // one-pixel line. Pen and brush are left changed for the caller.
    if (borde > 0)
        p.setPen(QPen(color.darker(300), borde));
    else
        p.setPen(Qt::NoPen);
    p.drawEllipse(centro, radio, radio);
}

// ---------------------------------------------------------------------------------------
// The crucible, the program's emblem. Drawn in a 100 x 100 box and scaled to `caja`.

void brilloCrisol(QPainter& p, const QRectF& caja, qreal fuerza) {
    // The saved state takes back the scaling, so callers go on in picture coordinates. The two
    // axes are scaled separately, and a box that is not square therefore stretches the glow.
    p.save();
    p.translate(caja.topLeft());
    p.scale(caja.width() / 100.0, caja.height() / 100.0);
    // The glow is centred near the pot's mouth and reaches 58 units, so it spills over the box:
    // its top lies at 20 - 58 = -38. Callers paint it before the crucible, which then covers the
    // part that would lie over the clay.
    QRadialGradient g(QPointF(50, 20), 58);
    // `fuerza` scales opacity alone. At 1.5 the centre reaches 170 * 1.5 = 255, the most an alpha
    // can be, so that is the upper limit.
    g.setColorAt(0.0, QColor(255, 200, 90, static_cast<int>(170 * fuerza)));
    g.setColorAt(0.35, QColor(255, 140, 40, static_cast<int>(80 * fuerza)));
    g.setColorAt(1.0, QColor(255, 120, 30, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(50, 20), 58, 58);
    p.restore();
}

// Paints from back to front, so the order of the blocks matters: body, warm tint, highlight, rim,
// inside, metal and then the sparks. Callers pass false for `chispas` where the picture is too
// small to show them.
void crisol(QPainter& p, const QRectF& caja, bool chispas = true) {
    p.save();
    p.translate(caja.topLeft());
    p.scale(caja.width() / 100.0, caja.height() / 100.0);
    p.setPen(Qt::NoPen);

    // Shadow on the ground.
    QRadialGradient sombra(QPointF(50, 93), 40);
    sombra.setColorAt(0.0, QColor(0, 0, 0, 110));
    sombra.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setBrush(sombra);
    p.save();
    p.translate(50, 93);
    p.scale(1.0, 0.16);
    p.drawEllipse(QPointF(0, 0), 40, 40);
    p.restore();

    // The clay body: a bellied pot narrowing to a rounded foot, shaded as a turned pot.
    const QRectF boca(12, 13, 76, 18);
    QPainterPath cuerpo;
    cuerpo.moveTo(12, 22);
    cuerpo.cubicTo(5, 46, 14, 80, 31, 89);
    cuerpo.quadTo(50, 97, 69, 89);
    cuerpo.cubicTo(86, 80, 95, 46, 88, 22);
    // `boca` has its centre at (50, 22) and its right end at (88, 22), exactly where the wall
    // finishes, so the arc joins without a step. The negative sweep runs clockwise through the
    // bottom of the ellipse back to (12, 22), giving the body the curve of the front lip as its
    // upper edge.
    cuerpo.arcTo(boca, 0, -180);
    cuerpo.closeSubpath();
    QLinearGradient arcilla(7, 0, 93, 0);
    arcilla.setColorAt(0.00, QColor(70, 30, 16));
    arcilla.setColorAt(0.18, QColor(160, 78, 42));
    // The brightest stop falls at 7 + 0.34 * 86, about x = 36, left of the middle, in keeping with
    // the light of the other shaded shapes.
    arcilla.setColorAt(0.34, QColor(238, 166, 114));
    arcilla.setColorAt(0.55, QColor(196, 104, 58));
    arcilla.setColorAt(0.85, QColor(112, 48, 24));
    arcilla.setColorAt(1.00, QColor(58, 24, 12));
    p.setBrush(arcilla);
    p.setPen(QPen(QColor(40, 16, 8), 1.2));
    p.drawPath(cuerpo);

    // Heat reflected on the upper wall.
    QLinearGradient calor(0, 22, 0, 62);
    calor.setColorAt(0.0, QColor(255, 150, 60, 130));
    calor.setColorAt(1.0, QColor(255, 150, 60, 0));
    // The same outline is filled a second time with a translucent tint, so the pen must be off or
    // the dark edge would be drawn twice.
    p.setPen(Qt::NoPen);
    p.setBrush(calor);
    p.drawPath(cuerpo);

    // A glazed highlight down the lit side.
    QPainterPath reflejo;
    reflejo.moveTo(25, 34);
    reflejo.cubicTo(22, 52, 26, 70, 34, 80);
    reflejo.cubicTo(30, 68, 28, 52, 30, 34);
    reflejo.closeSubpath();
    p.setBrush(QColor(255, 236, 210, 110));
    p.drawPath(reflejo);

    // The rim, the dark inside and the molten metal.
    QLinearGradient labio(12, 0, 88, 0);
    labio.setColorAt(0.0, QColor(120, 52, 26));
    labio.setColorAt(0.35, QColor(250, 190, 140));
    labio.setColorAt(1.0, QColor(110, 46, 22));
    p.setBrush(labio);
    p.setPen(QPen(QColor(40, 16, 8), 1.2));
    p.drawEllipse(boca);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(52, 20, 10));
    // The three ellipses get smaller in turn. The metal leaves 2.5 units of dark wall showing
    // above it and 0.5 below, which reads as looking down into the pot from the front.
    p.drawEllipse(QRectF(17.5, 15.5, 65, 13.5));
    QRadialGradient metal(QPointF(46, 23), 33);
    metal.setColorAt(0.0, QColor(255, 252, 225));
    metal.setColorAt(0.25, QColor(255, 226, 110));
    metal.setColorAt(0.6, QColor(255, 150, 30));
    metal.setColorAt(1.0, QColor(200, 60, 10));
    p.setBrush(metal);
    p.drawEllipse(QRectF(20.5, 18, 59, 10.5));

    if (chispas) {
        // The sparks rise above the mouth and one leaves the box: with its halo it reaches -4 -
        // 1.5 * 2.2 = -7.3. In a box 108 pixels high that is about 8 pixels, so a caller needs
        // some free space on top.
        const QPointF puntos[] = {{40, 6}, {57, 2}, {66, 9}, {48, -4}, {31, 0}};
        const qreal radios[] = {2.6, 2.0, 1.6, 1.5, 1.3};
        // The bound has to match the length of both arrays, which go together index by index.
        for (int i = 0; i < 5; ++i) {
            // The halo is 2.2 times the listed radius and fades to nothing at its rim, so no hard
            // edge is seen.
            QRadialGradient c(puntos[i], radios[i] * 2.2);
            c.setColorAt(0.0, QColor(255, 255, 230, 255));
            c.setColorAt(0.35, QColor(255, 210, 90, 230));
            c.setColorAt(1.0, QColor(255, 120, 20, 0));
            p.setBrush(c);
            p.drawEllipse(puntos[i], radios[i] * 2.2, radios[i] * 2.2);
        }
    }
    p.restore();
}

// ---------------------------------------------------------------------------------------
// Element tiles

struct Ficha {
    // Points at text the tile does not own; the tiles in this program use string literals.
    const char* simbolo;
    int numero;
    // The base tone, from which the tile derives its lighter top, darker bottom and outline.
    QColor color;
};

void ficha(QPainter& p, const QRectF& r, const Ficha& f, const QColor& texto = Qt::white) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, f.color.lighter(135));
    g.setColorAt(1.0, f.color.darker(125));
    p.setBrush(g);
    p.setPen(QPen(f.color.darker(220), 1.0));
    p.drawRoundedRect(r, 3, 3);
    p.setPen(QPen(QColor(255, 255, 255, 70), 1.0));
    p.drawLine(QPointF(r.left() + 3, r.top() + 1.5), QPointF(r.right() - 3, r.top() + 1.5));
    p.setPen(texto);
    // Both letter sizes follow the tile's height, with a floor of 6 pixels for the number. A
    // 25-pixel tile gets 25 * 0.27 = 6.75, cut to 6, for the number and 25 * 0.46 = 11.5, cut to
    // 11, for the symbol.
    p.setFont(fuente("DejaVu Sans", std::max(6, static_cast<int>(r.height() * 0.27))));
    p.drawText(r.adjusted(2.5, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop, QString::number(f.numero));
    p.setFont(fuente("DejaVu Sans", static_cast<int>(r.height() * 0.46), QFont::Bold));
    // Lowering the top of the box by 22% moves the centred symbol down by half of that, 11% of the
    // height, which clears the number in the corner.
    p.drawText(r.adjusted(0, r.height() * 0.22, 0, 0), Qt::AlignCenter, f.simbolo);
}

// Column and row of element z in the table, both from 0; the f-block rows are 7 and 8.
QPoint lugar(int z) {
    // The shared table counts columns and rows from 1, so anything compared with its
    // kFilaLantanidos has to add the 1 back, as colorBloque and tablaMiniatura do.
    const crisolan::Lugar l = crisolan::lugarDe(z);
    return {l.columna - 1, l.fila - 1};
}

QColor colorBloque(int z) {
    const QPoint l = lugar(z);
    // The order of the tests matters. The f-block is recognised by its row and must go first,
    // since its columns overlap those of the main table and would be coloured as other blocks.
    if (l.y() + 1 >= crisolan::kFilaLantanidos)
        return QColor(166, 98, 196);
    if (l.x() == 17)
        return QColor(110, 112, 210);
    // Helium is kept out of this colour whichever column it is given. The tests that follow take
    // columns 3 to 12 (x from 2 to 11) and then the remaining ones up to 17.
    if (l.x() < 2 && z != 2)
        return QColor(228, 92, 72);
    if (l.x() < 12)
        return QColor(62, 128, 208);
    return QColor(238, 176, 48);
}

// ---------------------------------------------------------------------------------------
// Splash picture

// The words on the splash and the About box's pictures in one language, from
// traducciones/rotulos.tsv; a language's pictures are named with its suffix ("logo-es.jpg"),
// English's with none.
struct Rotulos {
    // Empty for English, otherwise a hyphen and the language code, ready to be put between the
    // base name and the extension.
    QString sufijo;
    QString lema;
    QString tabla;
    QString masLibre;
    QString quimica;
    QString visite;
};

// Every row of the table, in its order; none, after telling why, when it cannot be read.
std::vector<Rotulos> leerRotulos(const QString& archivo) {
    QFile f(archivo);
    // Text mode turns CR LF line ends into plain newlines, so the last field of a row does not
    // carry a stray carriage return.
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(archivo));
        ++fallos;
        return {};
    }
    std::vector<Rotulos> r;
    int numero = 0;
    for (const QString& linea : QString::fromUtf8(f.readAll()).split('\n')) {
        // Blank lines and comments are counted too, so the number in the message is the one a text
        // editor shows, from 1.
        ++numero;
        // This also takes care of the empty piece that split leaves after a final newline.
        if (linea.isEmpty() || linea.startsWith('#'))
            continue;
        const QStringList campos = linea.split('\t');
        // split keeps empty parts, so two TABs in a row produce an empty field. QString() compares
        // equal to such a field, and the row is refused instead of giving a picture with a line
        // missing.
        if (campos.size() != 6 || campos.contains(QString())) {
            std::fprintf(stderr, "%s:%d: not a code and five words separated by TABs\n",
                         qPrintable(archivo), numero);
            // One bad row costs just that language its pictures. The others are still drawn, but
            // the program ends with status 1.
            ++fallos;
            continue;
        }
        const QString sufijo = campos[0] == QLatin1String("en") ? QString() : '-' + campos[0];
        // The values are matched to the members by position, so the order of the columns in the
        // table and that of the fields in Rotulos must be changed together.
        r.push_back({sufijo, campos[1], campos[2], campos[3], campos[4], campos[5]});
    }
    return r;
}

// For Spanish, "splash" with the suffix "-es" gives "splash-es.jpg"; with the empty English suffix
// it gives "splash.jpg".
QString nombreEn(const char* base, const Rotulos& r) {
    return QString::fromLatin1(base) + r.sufijo + QStringLiteral(".jpg");
}

void splash(const Rotulos& rotulos) {
    QImage imagen = lienzo(391, 148);
    QPainter p(&imagen);
    preparar(p);

    QLinearGradient fondo(0, 0, 391, 148);
    fondo.setColorAt(0.0, QColor(10, 22, 48));
    fondo.setColorAt(0.55, QColor(24, 58, 108));
    fondo.setColorAt(1.0, QColor(12, 34, 70));
    p.fillRect(imagen.rect(), fondo);

    // A faint mosaic of tiles behind the lettering.
    Azar azar{20240517u};
    // The generator is created anew in each call, so the mosaic is the same in every language. The
    // pen stays off until the crucible is drawn; the furnace light below relies on that to leave
    // no outline.
    p.setPen(Qt::NoPen);
    for (int y = 2; y < 148; y += 13) {
        for (int x = 130; x < 391; x += 13) {
            // One number is taken per tile, including those too faint to be seen, so that the
            // pattern does not depend on the fading.
            const double a = azar.siguiente();
            const qreal desvanecer = std::min(1.0, (x - 130) / 90.0);
            // Opacity is 6 to 22 out of 255, multiplied by a ramp that is 0 at x = 130 and 1 from
            // x = 220. A tile at x = 169 with a = 0.5 gets 14 * 39 / 90, about 6. The first column
            // is fully transparent, so the mosaic has no visible left border.
            p.setBrush(QColor(140, 180, 255, static_cast<int>((6 + 16 * a) * desvanecer)));
            p.drawRoundedRect(QRectF(x, y, 11, 11), 2, 2);
        }
    }

    // Light across the bottom edge, as if from the furnace.
    QRadialGradient horno(QPointF(70, 160), 150);
    horno.setColorAt(0.0, QColor(255, 130, 40, 90));
    horno.setColorAt(1.0, QColor(255, 130, 40, 0));
    // The light is centred at y = 160, below the 148-pixel picture, so just its upper part shows.
    p.setBrush(horno);
    p.drawRect(imagen.rect());

    brilloCrisol(p, QRectF(16, 24, 108, 108), 1.0);
    crisol(p, QRectF(16, 26, 108, 108));

    // Name in gold, with a drop shadow.
    const QFont nombre = fuente("Liberation Serif", 52, QFont::Bold);
    const QPainterPath letras = rutaTexto("Crisolan", nombre, QPointF(142, 66));
    p.fillPath(letras.translated(1.5, 2.0), QColor(0, 0, 0, 140));
    // The gradient is fixed to the picture and ends at y = 66, the baseline of the name. If the
    // lettering is moved, these coordinates have to move with it.
    QLinearGradient oro(0, 28, 0, 66);
    oro.setColorAt(0.0, QColor(255, 246, 206));
    oro.setColorAt(0.5, QColor(244, 196, 86));
    oro.setColorAt(1.0, QColor(196, 128, 30));
    p.fillPath(letras, oro);
    p.strokePath(letras, QPen(QColor(110, 60, 10, 160), 0.6));

    const QString& tabla = rotulos.tabla;
    // Translations differ in length, so the size drops until the line fits. From x = 144, a width
    // of 240 ends at 384, where the fading rule below it ends too.
    p.setFont(ajustar(fuente("DejaVu Sans", 14), tabla, 240));
    p.setPen(QColor(224, 234, 248));
    p.drawText(QPointF(144, 88), tabla);

    QLinearGradient raya(144, 0, 384, 0);
    raya.setColorAt(0.0, QColor(244, 196, 86, 230));
    raya.setColorAt(1.0, QColor(244, 196, 86, 0));
    p.fillRect(QRectF(144, 97, 240, 1.2), raya);

    const Ficha fichas[] = {{"Fe", 26, QColor(62, 128, 208)},
                            {"Cu", 29, QColor(62, 128, 208)},
                            {"Ag", 47, QColor(62, 128, 208)},
                            {"Sn", 50, QColor(214, 150, 30)},
                            {"Au", 79, QColor(62, 128, 208)}};
    qreal x = 144;
    for (const Ficha& f : fichas) {
        ficha(p, QRectF(x, 108, 25, 25), f);
        // 25 pixels of tile and 4 of gap. The five tiles start at 144, 173, 202, 231 and 260, so
        // the last ends at 285, just short of the text box at 290.
        x += 29;
    }

    p.setFont(fuente("DejaVu Sans", 12, QFont::Bold));
    p.setPen(QColor(244, 196, 86));
    p.drawText(QRectF(290, 108, 92, 25), Qt::AlignRight | Qt::AlignVCenter, "1.0 GPLv3+");

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(120, 160, 220, 90), 1.0));
    // A one-pixel pen is centred on its path, so the half-pixel offset makes it cover exactly the
    // outermost row and column of the 391 x 148 picture. On whole coordinates it would be smeared
    // over two pixels.
    p.drawRect(QRectF(0.5, 0.5, 390, 147));
    // The painter has to let go of the image before it is converted and written; end() finishes
    // any pending drawing.
    p.end();
    guardarJpeg(imagen, nombreEn("splash", rotulos));
}

// ---------------------------------------------------------------------------------------
// About window: logo and banner

// The whole table in small coloured tiles.
void tablaMiniatura(QPainter& p, QPointF origen, qreal celda) {
    // The pixel taken off the cell is the gap between neighbouring tiles.
    const qreal lado = celda - 1;
    for (int z = 1; z <= crisolan::TipoLista::kElementos; ++z) {
        const QPoint l = lugar(z);
        // The f-block rows are set half a cell lower to separate them from the main table. With
        // the logo's 7.4-pixel cells starting at y = 48, the row with index 7 begins at 48 + 51.8
        // + 3.7 = 103.5.
        const qreal y =
            origen.y() + l.y() * celda + (l.y() + 1 >= crisolan::kFilaLantanidos ? celda * 0.5 : 0);
        const QRectF r(origen.x() + l.x() * celda, y, lado, lado);
        const QColor c = colorBloque(z);
        QLinearGradient g(r.topLeft(), r.bottomRight());
        g.setColorAt(0.0, c.lighter(130));
        g.setColorAt(1.0, c.darker(115));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRoundedRect(r, 1.2, 1.2);
    }
}

void logo(const Rotulos& rotulos) {
    QImage imagen = lienzo(391, 148);
    QPainter p(&imagen);
    preparar(p);

    QLinearGradient fondo(0, 0, 0, 148);
    fondo.setColorAt(0.0, QColor(255, 255, 255));
    fondo.setColorAt(1.0, QColor(214, 228, 246));
    p.fillRect(imagen.rect(), fondo);

    // A soft blue sweep behind the table.
    QRadialGradient halo(QPointF(80, 80), 110);
    halo.setColorAt(0.0, QColor(120, 160, 220, 70));
    halo.setColorAt(1.0, QColor(120, 160, 220, 0));
    // Without this the rectangle that carries the halo would get an outline.
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawRect(imagen.rect());

    // Eighteen columns of 7.4 pixels from x = 14 end at about 146, which leaves the name, starting
    // at 162, clear of the table.
    const qreal celda = 7.4;
    const QPointF origen(14, 48);
    tablaMiniatura(p, origen, celda);
    // A small crucible in the gap at the head of the table.
    brilloCrisol(p, QRectF(47, 20, 46, 46), 0.8);
    crisol(p, QRectF(47, 22, 46, 46), true);

    const QFont nombre = fuente("Liberation Sans", 48, QFont::Bold);
    const QPainterPath letras = rutaTexto("Crisolan", nombre, QPointF(162, 70));
    p.fillPath(letras.translated(1.2, 1.6), QColor(20, 40, 80, 60));
    QLinearGradient azul(0, 34, 0, 70);
    azul.setColorAt(0.0, QColor(44, 96, 170));
    azul.setColorAt(1.0, QColor(14, 40, 86));
    p.fillPath(letras, azul);

    const QString& lema = rotulos.lema;
    // From x = 164 a width of 220 ends at 384, short of the frame, however long the translation
    // is, unless the 6-pixel floor of ajustar is reached.
    p.setFont(ajustar(fuente("Liberation Serif", 19, QFont::Normal, true), lema, 220));
    p.setPen(QColor(176, 84, 28));
    p.drawText(QPointF(164, 96), lema);

    QLinearGradient raya(164, 0, 384, 0);
    raya.setColorAt(0.0, QColor(176, 84, 28, 220));
    raya.setColorAt(1.0, QColor(176, 84, 28, 0));
    p.fillRect(QRectF(164, 105, 216, 1.2), raya);

    // The compiler joins the separator and the version into one literal, so CRISOLAN_VERSION must
    // be defined as a quoted string.
    const QString tabla = rotulos.tabla + QString::fromUtf8(" \u00b7 " CRISOLAN_VERSION);
    p.setFont(ajustar(fuente("DejaVu Sans", 10), tabla, 222));
    p.setPen(QColor(60, 76, 100));
    p.drawText(QPointF(164, 122), tabla);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 170, 200), 1.0));
    p.drawRect(QRectF(0.5, 0.5, 390, 147));
    p.end();
    guardarJpeg(imagen, nombreEn("logo", rotulos));
}

// A globe with meridians and parallels.
void globo(QPainter& p, QPointF c, qreal r) {
    QRadialGradient mar(c + QPointF(-r * 0.35, -r * 0.4), r * 1.4);
    mar.setColorAt(0.0, QColor(150, 210, 255));
    mar.setColorAt(0.5, QColor(40, 120, 210));
    mar.setColorAt(1.0, QColor(10, 40, 100));
    p.setBrush(mar);
    p.setPen(QPen(QColor(8, 30, 70), 1.0));
    p.drawEllipse(c, r, r);

    p.save();
    QPainterPath limite;
    limite.addEllipse(c, r, r);
    // The clip keeps the lines from running over the edge of the disc. It is lifted by the restore
    // below, together with the pen and brush.
    p.setClipPath(limite);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(210, 235, 255, 150), 0.9));
    // Meridians seen from the side are ellipses of full height and reduced width, so each of the
    // two gives a line on the left and one on the right. The straight line after them is the
    // middle meridian.
    for (qreal k : {0.35, 0.72})
        p.drawEllipse(c, r * k, r);
    p.drawLine(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y() + r));
    for (qreal h : {-0.5, 0.0, 0.5}) {
        const qreal y = c.y() + h * r;
        // Half the chord of the circle at that height, so the parallel ends on the edge. For h =
        // 0.5 it is 0.866 * r, about 16.5 pixels on the banner's globe of 19.
        const qreal a = std::sqrt(1 - h * h) * r;
        p.drawLine(QPointF(c.x() - a, y), QPointF(c.x() + a, y));
    }
    p.restore();
}

void banner(const Rotulos& rotulos) {
    QImage imagen = lienzo(217, 89);
    QPainter p(&imagen);
    preparar(p);

    QLinearGradient fondo(0, 0, 217, 89);
    fondo.setColorAt(0.0, QColor(12, 46, 92));
    fondo.setColorAt(1.0, QColor(30, 110, 168));
    p.fillRect(imagen.rect(), fondo);
    QRadialGradient brillo(QPointF(30, 30), 60);
    brillo.setColorAt(0.0, QColor(140, 200, 255, 80));
    brillo.setColorAt(1.0, QColor(140, 200, 255, 0));
    p.fillRect(imagen.rect(), brillo);

    // An electron's orbit round the globe, chemistry on the web: its far half passes
    // behind the globe, its near half in front.
    auto orbita = [&](int desde, bool electron) {
        p.save();
        p.translate(31, 30);
        p.rotate(-25);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(255, 214, 120), 1.6));
        // drawArc measures in sixteenths of a degree, counter-clockwise from three o'clock.
        // Starting at 0 gives the upper half, taken as the far one, and starting at 180 the lower,
        // near one. The half-width of 27 exceeds the globe's radius of 19, so the ring sticks out
        // on both sides.
        p.drawArc(QRectF(-27, -9, 54, 18), desde * 16, 180 * 16);
        // The angle is in radians, and since y grows downwards a positive sine falls in the lower
        // half: (-17.0, 7.0), on the near arc. The electron therefore belongs to the pass made
        // after the globe, which could otherwise cover it.
        if (electron)
            bola(p, QPointF(27 * std::cos(2.25), 9 * std::sin(2.25)), 3.0, QColor(255, 170, 40),
                 0.6);
        p.restore();
    };
    orbita(0, false);
    globo(p, QPointF(31, 30), 19);
    orbita(180, true);

    const QString& masLibre = rotulos.masLibre;
    const QString& quimica = rotulos.quimica;
    QFont grande = fuente("Liberation Sans", 15, QFont::Bold);
    // The wider of the two lines, measured at 15 pixels, decides the size, so both share one font
    // and both fit. From x = 62 a width of 152 ends at 214 of the picture's 217 pixels.
    grande = ajustar(grande,
                     QFontMetricsF(grande).horizontalAdvance(masLibre) >
                             QFontMetricsF(grande).horizontalAdvance(quimica)
                         ? masLibre
                         : quimica,
                     152);
    p.setFont(grande);
    // The dark copy goes first, one pixel down and to the right, so the text proper covers all but
    // its shadow.
    p.setPen(QColor(0, 0, 0, 110));
    p.drawText(QPointF(62 + 1, 26 + 1), masLibre);
    p.drawText(QPointF(62 + 1, 44 + 1), quimica);
    p.setPen(Qt::white);
    p.drawText(QPointF(62, 26), masLibre);
    p.setPen(QColor(255, 214, 120));
    p.drawText(QPointF(62, 44), quimica);

    // The button-like invitation.
    const QRectF boton(14, 58, 190, 22);
    QLinearGradient naranja(boton.topLeft(), boton.bottomLeft());
    naranja.setColorAt(0.0, QColor(255, 190, 90));
    naranja.setColorAt(0.5, QColor(240, 130, 30));
    naranja.setColorAt(1.0, QColor(200, 90, 14));
    p.setBrush(naranja);
    p.setPen(QPen(QColor(120, 50, 6), 1.0));
    p.drawRoundedRect(boton, 11, 11);
    p.setPen(QPen(QColor(255, 255, 255, 90), 1.0));
    p.drawLine(QPointF(boton.left() + 10, boton.top() + 1.5),
               QPointF(boton.right() - 10, boton.top() + 1.5));
    const QString& visite = rotulos.visite;
    // 176 out of the button's 190 pixels leaves 7 on either side, clear of the most curved part of
    // the ends.
    p.setFont(ajustar(fuente("DejaVu Sans", 12, QFont::Bold), visite, 176));
    p.setPen(QColor(90, 36, 4, 140));
    p.drawText(boton.translated(0.8, 0.8), Qt::AlignCenter, visite);
    p.setPen(Qt::white);
    p.drawText(boton, Qt::AlignCenter, visite);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(8, 26, 56), 1.0));
    p.drawRect(QRectF(0.5, 0.5, 216, 88));
    p.end();
    guardarJpeg(imagen, nombreEn("banner", rotulos));
}

// ---------------------------------------------------------------------------------------
// Crystal unit cells, 41 x 41, in a gentle view from above and to the right.

struct Atomo {
    // In the cell's own units, with y pointing up; dibujarCelda turns and scales it.
    QVector3D lugar;
    QColor color;
    // In pixels of the finished picture, not in cell units, so balls keep their size whatever the
    // cell's dimensions. It is the size at the front; farther balls are reduced.
    qreal radio;
};

struct Celda {
    // These corners alone set the centre, the scale and the range of depth. Atoms may be placed
    // elsewhere but should stay within the corners' extent, or they could fall outside the
    // picture.
    std::vector<QVector3D> vertices;
    // Pairs of indices into vertices, so reordering the corners means renumbering the edges.
    std::vector<std::pair<int, int>> aristas;
    std::vector<Atomo> atomos;
};

// Also serves as a mark: cristales finds the corner atoms of a cell by comparing with this colour,
// so an atom added there in the same blue would be resized along with them.
const QColor azulAtomo(52, 110, 214);
const QColor naranjaAtomo(236, 120, 40);
const QColor rojoAtomo(214, 48, 52);
const QColor verdeAtomo(46, 164, 80);

// The parallelepiped spanned by a, b and c, with an atom on every corner.
Celda prisma(QVector3D a, QVector3D b, QVector3D c) {
    Celda celda;
    // The bits of i say which edges are added: bit 0 for a, bit 1 for b, bit 2 for c. Corner 5,
    // for instance, is a + c.
    for (int i = 0; i < 8; ++i)
        celda.vertices.push_back((i & 1 ? a : QVector3D()) + (i & 2 ? b : QVector3D()) +
                                 (i & 4 ? c : QVector3D()));
    // Two corners share an edge when their numbers differ in one bit. Going only from a clear bit
    // to a set one lists each edge once, 12 in total; corner 1 gives 1-3 and 1-5.
    for (int i = 0; i < 8; ++i)
        for (int bit : {1, 2, 4})
            if (!(i & bit))
                celda.aristas.push_back({i, i | bit});
    for (const QVector3D& v : celda.vertices)
        celda.atomos.push_back({v, azulAtomo, 3.3});
    return celda;
}

void dibujarCelda(const Celda& celda, const QString& nombre, float giro = -24,
                  float inclinacion = 16) {
    QImage imagen = lienzo(41, 41);
    QPainter p(&imagen);
    preparar(p);

    // Centre the cell, turn it about the vertical axis, then tip it towards the viewer.
    QVector3D centro;
    // The mean of the corners, so the cell turns about its own middle. The cell must have corners,
    // and they must not project to a single point, or the divisions here and in the scale would be
    // by zero.
    for (const QVector3D& v : celda.vertices)
        centro += v;
    centro /= static_cast<float>(celda.vertices.size());
    const float g = giro * float(M_PI) / 180, i = inclinacion * float(M_PI) / 180;
    auto girar = [&](QVector3D v) {
        v -= centro;
        const float x = v.x() * std::cos(g) + v.z() * std::sin(g);
        const float z = -v.x() * std::sin(g) + v.z() * std::cos(g);
        // With the default tilt of 16 degrees, a point 0.5 above the centre goes to a height of
        // 0.481 and comes 0.138 nearer. The top face thus turns towards the viewer, as when
        // looking from above.
        const float y = v.y() * std::cos(i) - z * std::sin(i);
        const float profundo = v.y() * std::sin(i) + z * std::cos(i);
        return QVector3D(x, -y, profundo); // screen y grows downwards; larger z is nearer
    };
    std::vector<QVector3D> vistos;
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f, minZ = 1e9f, maxZ = -1e9f;
    for (const QVector3D& v : celda.vertices) {
        vistos.push_back(girar(v));
        minX = std::min(minX, vistos.back().x());
        maxX = std::max(maxX, vistos.back().x());
        minY = std::min(minY, vistos.back().y());
        maxY = std::max(maxY, vistos.back().y());
        minZ = std::min(minZ, vistos.back().z());
        maxZ = std::max(maxZ, vistos.back().z());
    }
    qreal radioMayor = 0;
    for (const Atomo& a : celda.atomos)
        radioMayor = std::max(radioMayor, a.radio);
    // The margin holds half a ball on each side plus 1.2 pixels for its outline and smoothing.
    // With balls of 3.3 it is 4.5 per side, which leaves 32 of the 41 pixels for the corners.
    const qreal util = 41 - 2 * (radioMayor + 1.2);
    // One scale for both axes, taken from the larger extent, keeps the angles true. Each cell is
    // fitted to its own picture, so sizes cannot be compared between pictures.
    const qreal escala = util / std::max(maxX - minX, maxY - minY);
    // Places the middle of the projected corners at 20.5, the centre of the picture. It need not
    // coincide with the projected centre of turning in general, so it is worked out from the
    // extremes.
    const QPointF medio(20.5 - escala * (minX + maxX) / 2, 20.5 - escala * (minY + maxY) / 2);
    auto pantalla = [&](const QVector3D& v) {
        return QPointF(medio.x() + escala * v.x(), medio.y() + escala * v.y());
    };
    // 0 at the back, 1 at the front: far lines and balls are drawn paler and smaller.
    auto cercania = [&](float z) { return maxZ > minZ ? (z - minZ) / (maxZ - minZ) : 1.0f; };

    // Back to front, lines and balls together, so nearer balls hide the lines behind.
    struct Trazo {
        // Depth used for sorting; larger is nearer.
        float z;
        std::function<void()> dibujar;
    };
    std::vector<Trazo> trazos;
    for (const auto& [a, b] : celda.aristas) {
        const QVector3D va = vistos[a], vb = vistos[b];
        const float z = (va.z() + vb.z()) / 2;
        // The depth of a line is that of its midpoint, less a little so that a ball at the same
        // depth is drawn over it. The end points and depth are captured by value because they are
        // gone when the loop moves on, while the painter and helper lambdas, captured by
        // reference, outlive the calls below.
        trazos.push_back({z - 0.01f, [&, va, vb, z] {
                              const QColor tinta = mezcla(QColor(130, 130, 140), QColor(20, 20, 28),
                                                          std::sqrt(cercania(z)));
                              // The square root darkens lines quickly as they come forward: at a
                              // quarter of the depth range the tint is already halfway.
                              p.setPen(QPen(tinta, 1.0, Qt::SolidLine, Qt::RoundCap));
                              p.drawLine(pantalla(va), pantalla(vb));
                          }});
    }
    for (const Atomo& atomo : celda.atomos) {
        // Atoms are turned here and not looked up in `vistos`, since those at face, body or
        // hexagon centres are not corners.
        const QVector3D v = girar(atomo.lugar);
        trazos.push_back({v.z(), [&, v, atomo] {
                              // From 85% of the radius at the back to the full radius at the
                              // front, so a ball of 3.3 shrinks to about 2.8.
                              const qreal r = atomo.radio * (0.85 + 0.15 * cercania(v.z()));
                              bola(p, pantalla(v), r, atomo.color, 0.7);
                          }});
    }
    // Ascending depth puts the farthest first. The stable sort keeps items of equal depth in the
    // order they were added, so the picture comes out the same on each run.
    std::stable_sort(trazos.begin(), trazos.end(),
                     [](const Trazo& x, const Trazo& y) { return x.z < y.z; });
    for (const Trazo& t : trazos)
        t.dibujar();
    p.end();
    guardarPng(imagen, nombre);
}

void cristales() {
    const QVector3D x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);

    dibujarCelda(prisma(x, y, z), "cub.png");

    Celda ccc = prisma(x, y, z);
    // The middles of the six faces: for each axis, the pair of faces at 0 and at 1.
    for (const QVector3D& c :
         {QVector3D(0.5f, 0.5f, 0), QVector3D(0.5f, 0.5f, 1), QVector3D(0.5f, 0, 0.5f),
          QVector3D(0.5f, 1, 0.5f), QVector3D(0, 0.5f, 0.5f), QVector3D(1, 0.5f, 0.5f)})
        ccc.atomos.push_back({c, naranjaAtomo, 2.6});
    // Smaller corner balls make room for the six extra ones. The colour tells them apart, as the
    // face atoms are orange.
    for (Atomo& a : ccc.atomos)
        if (a.color == azulAtomo)
            a.radio = 2.9;
    dibujarCelda(ccc, "ccc.png");

    Celda cci = prisma(x, y, z);
    cci.atomos.push_back({QVector3D(0.5f, 0.5f, 0.5f), rojoAtomo, 3.9});
    dibujarCelda(cci, "cci.png");

    // The three shapes differ in their edges: three unequal lengths at right angles, then two
    // equal ones with a taller vertical, then one slanted edge. In the last, b leans by atan(0.42
    // / 1.15), about 20 degrees, so it makes 110 degrees with a and stays at right angles to c.
    dibujarCelda(prisma(x * 1.45f, y * 0.95f, z * 0.7f), "ort.png");
    dibujarCelda(prisma(x * 0.8f, y * 1.45f, z * 0.8f), "tet.png");
    dibujarCelda(prisma(x * 1.1f, QVector3D(-0.42f, 1.15f, 0), z * 0.9f), "mon.png");

    // Three equal edges meeting at 70 degrees (not 90): every face is the same rhombus.
    const float alfa = 70 * float(M_PI) / 180;
    const QVector3D ra(1, 0, 0);
    const QVector3D rb(std::cos(alfa), std::sin(alfa), 0);
    // Follows from asking that rc make the same angle with rb as with ra: cos² + cy * sin = cos.
    // For 70 degrees cy is about 0.239, and unit length then fixes the depth at about -0.909. The
    // root needs an angle below 120 degrees, beyond which three such edges cannot exist.
    const float cy = (std::cos(alfa) - std::cos(alfa) * std::cos(alfa)) / std::sin(alfa);
    const QVector3D rc(std::cos(alfa), cy,
                       -std::sqrt(1 - std::cos(alfa) * std::cos(alfa) - cy * cy));
    dibujarCelda(prisma(ra, rb, rc), "romb1.png");

    // Hexagonal prism: six corners above, six below, one atom in each hexagon's middle.
    Celda exa;
    // The layer is the outer loop, so the lower corners get indices 0 to 5 and the upper ones 6 to
    // 11. The edges below count on that numbering.
    for (int capa = 0; capa < 2; ++capa)
        for (int k = 0; k < 6; ++k) {
            const float fi = (60 * k) * float(M_PI) / 180;
            exa.vertices.push_back(QVector3D(std::cos(fi), capa * 1.45f, std::sin(fi)));
        }
    for (int k = 0; k < 6; ++k) {
        // The remainder closes the ring: the last corner, 5, is joined to 0. With the upper ring
        // and the uprights this makes 18 edges.
        exa.aristas.push_back({k, (k + 1) % 6});
        exa.aristas.push_back({6 + k, 6 + (k + 1) % 6});
        exa.aristas.push_back({k, 6 + k});
    }
    for (const QVector3D& v : exa.vertices)
        exa.atomos.push_back({v, azulAtomo, 2.9});
    // The middle atoms are not added to the corners, so no lines lead to them and the framing is
    // unaffected.
    exa.atomos.push_back({QVector3D(0, 0, 0), verdeAtomo, 3.1});
    exa.atomos.push_back({QVector3D(0, 1.45f, 0), verdeAtomo, 3.1});
    // Less turn and more tilt than the default, which opens up the hexagonal top.
    dibujarCelda(exa, "exa.png", -12, 24);
}

// ---------------------------------------------------------------------------------------
// Tool bar pictures, 18 x 18

void casa() {
    QImage imagen = lienzo(18, 18);
    QPainter p(&imagen);
    preparar(p);
    const QColor tinta(50, 26, 14);
    // Chimney, behind the roof.
    p.setPen(QPen(tinta, 1.0));
    p.setBrush(QColor(150, 70, 50));
    // The lower end of the chimney reaches into the roof, which is painted later and hides it.
    p.drawRect(QRectF(12.5, 2.5, 2, 5));
    // Walls.
    QLinearGradient pared(0, 9, 0, 16);
    pared.setColorAt(0.0, QColor(255, 246, 214));
    pared.setColorAt(1.0, QColor(226, 200, 140));
    p.setBrush(pared);
    p.drawRect(QRectF(3.5, 8.5, 11, 7.5));
    // Door and window.
    p.setBrush(QColor(136, 74, 30));
    p.drawRect(QRectF(5.5, 11.5, 3, 4.5));
    p.setBrush(QColor(120, 190, 250));
    p.drawRect(QRectF(10.5, 11.5, 2, 2));
    // Roof, its eaves wider than the walls.
    QPainterPath techo;
    techo.moveTo(0.5, 9.5);
    techo.lineTo(9, 1.0);
    techo.lineTo(17.5, 9.5);
    techo.closeSubpath();
    QLinearGradient rojo(0, 1, 0, 10);
    rojo.setColorAt(0.0, QColor(240, 96, 70));
    rojo.setColorAt(1.0, QColor(170, 30, 20));
    p.setBrush(rojo);
    p.setPen(QPen(QColor(90, 10, 6), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // Painted last so that its base, at y = 9.5, covers the top edge of the walls at 8.5. The
    // mitre join keeps the ridge and eaves pointed.
    p.drawPath(techo);
    p.end();
    guardarPng(imagen, "home.png");
}

// The molar mass calculator's tool bar glyph: a beam balance with two brass pans.
void balanza() {
    QImage imagen = lienzo(18, 18);
    QPainter p(&imagen);
    preparar(p);
    const QColor azul(0, 0, 128);
    // Pillar, beam and the knob on top.
    p.setPen(QPen(azul, 1.2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(9, 3), QPointF(9, 15));
    p.drawLine(QPointF(2, 5.5), QPointF(16, 5.5));
    p.setPen(Qt::NoPen);
    p.setBrush(azul);
    p.drawEllipse(QPointF(9, 3), 1.4, 1.4);
    // Each pan hangs from an end of the beam by two cords.
    for (const qreal x : {3.0, 15.0}) {
        p.setPen(QPen(azul, 0.8));
        p.drawLine(QPointF(x, 5.5), QPointF(x - 2.5, 10.5));
        p.drawLine(QPointF(x, 5.5), QPointF(x + 2.5, 10.5));
        QPainterPath plato;
        plato.moveTo(x - 3, 10.5);
        plato.lineTo(x + 3, 10.5);
        // The control point at 14.5 is not reached: the curve's lowest point lies halfway to it,
        // at 12.5.
        plato.quadTo(x, 14.5, x - 3, 10.5);
        QLinearGradient laton(0, 10.5, 0, 13.5);
        laton.setColorAt(0.0, QColor(250, 214, 96));
        laton.setColorAt(1.0, QColor(176, 120, 24));
        p.setBrush(laton);
        p.setPen(QPen(QColor(110, 70, 0), 0.8));
        p.drawPath(plato);
    }
    // Foot.
    QLinearGradient gris(0, 14.5, 0, 17);
    gris.setColorAt(0.0, QColor(170, 170, 170));
    gris.setColorAt(1.0, QColor(90, 90, 90));
    p.setBrush(gris);
    p.setPen(QPen(QColor(50, 50, 50), 0.8));
    // Drawn last to cover the lower end of the pillar, which runs down to y = 15.
    p.drawRect(QRectF(4.5, 14.5, 9, 2.5));
    p.end();
    guardarPng(imagen, "molarmass.png");
}

void informacion(const QString& nombre, int lado) {
    QImage imagen = lienzo(lado, lado);
    QPainter p(&imagen);
    preparar(p);
    // The coordinates below are for an 18 x 18 drawing; other sizes are obtained by scaling.
    p.scale(lado / 18.0, lado / 18.0);
    QRadialGradient azul(QPointF(6.5, 5.5), 12);
    azul.setColorAt(0.0, QColor(120, 180, 255));
    azul.setColorAt(0.6, QColor(40, 110, 220));
    azul.setColorAt(1.0, QColor(16, 60, 150));
    p.setBrush(azul);
    p.setPen(QPen(QColor(10, 40, 100), 1.0));
    p.drawEllipse(QPointF(9, 9), 8, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(9, 5.2), 1.5, 1.5);
    QPainterPath palo;
    // The stem with its serifs is a plain outline instead of a typed letter, so it depends on no
    // font.
    palo.moveTo(7.2, 7.6);
    palo.lineTo(10.2, 7.6);
    palo.lineTo(10.2, 12.6);
    palo.lineTo(11.2, 12.6);
    palo.lineTo(11.2, 14.0);
    palo.lineTo(6.8, 14.0);
    palo.lineTo(6.8, 12.6);
    palo.lineTo(7.8, 12.6);
    palo.lineTo(7.8, 9.0);
    palo.lineTo(7.2, 9.0);
    palo.closeSubpath();
    p.drawPath(palo);
    p.end();
    guardarPng(imagen, nombre);
}

void salida() {
    QImage imagen = lienzo(18, 18);
    QPainter p(&imagen);
    preparar(p);
    const QColor tinta(44, 24, 10);
    // Door frame with the dark opening.
    p.setPen(QPen(tinta, 1.0));
    p.setBrush(QColor(40, 36, 48));
    p.drawRect(QRectF(2.5, 1.5, 8, 15));
    // The door swung open towards us.
    QPainterPath hoja;
    // The hinge side coincides with the left side of the frame, from 1.5 to 16.5. The free side
    // runs from 3.5 to 17.0, and that slant is what makes the door look open.
    hoja.moveTo(2.5, 1.5);
    hoja.lineTo(7.5, 3.5);
    hoja.lineTo(7.5, 17.0);
    hoja.lineTo(2.5, 16.5);
    hoja.closeSubpath();
    QLinearGradient madera(2, 0, 8, 0);
    madera.setColorAt(0.0, QColor(150, 86, 40));
    madera.setColorAt(1.0, QColor(214, 150, 86));
    p.setBrush(madera);
    p.drawPath(hoja);
    p.setBrush(QColor(250, 220, 90));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(6.3, 10), 0.8, 0.8);
    // The arrow leading out.
    QPainterPath flecha;
    // The arrow starts inside the opening and is painted after the frame, so it crosses the
    // frame's right side at x = 10.5.
    flecha.moveTo(8.5, 7.8);
    flecha.lineTo(12.5, 7.8);
    flecha.lineTo(12.5, 5.0);
    flecha.lineTo(17.2, 9.5);
    flecha.lineTo(12.5, 14.0);
    flecha.lineTo(12.5, 11.2);
    flecha.lineTo(8.5, 11.2);
    flecha.closeSubpath();
    QLinearGradient verde(0, 5, 0, 14);
    verde.setColorAt(0.0, QColor(120, 220, 100));
    verde.setColorAt(1.0, QColor(30, 140, 40));
    p.setBrush(verde);
    p.setPen(QPen(QColor(14, 70, 20), 0.9, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawPath(flecha);
    p.end();
    guardarPng(imagen, "exit.png");
}

// ---------------------------------------------------------------------------------------
// Small glyphs

// White arrows with a thin dark edge, for the blue caption bar. The "previous" pair is
// the "next" pair mirrored.
void navegacion() {
    const QColor borde(16, 30, 60);
    // `barra` adds the end bar for first and last; `espejo` flips the picture for the backward
    // pair.
    auto dibujar = [&](const QString& nombre, bool barra, bool espejo) {
        QImage imagen = lienzo(12, 12);
        QPainter p(&imagen);
        preparar(p);
        // The transform maps x to 12 - x, so a tip at 9.5 goes to 2.5. Half-pixel positions stay
        // on half pixels, and the mirrored outlines are as sharp as the originals.
        if (espejo)
            p.setTransform(QTransform(-1, 0, 0, 1, 12, 0));
        p.setPen(QPen(borde, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(Qt::white);
        QPainterPath punta;
        // Edges on pixel centres, so the one-pixel outline stays crisp.
        const qreal derecha = barra ? 7.0 : 9.5;
        // With the bar, the triangle is moved left and ends at 7.0, leaving room for the bar from
        // 8.5 to 11.5.
        const qreal izquierda = barra ? 1.5 : 3.5;
        punta.moveTo(izquierda, 1.5);
        punta.lineTo(derecha, 6.0);
        punta.lineTo(izquierda, 10.5);
        punta.closeSubpath();
        p.drawPath(punta);
        if (barra)
            p.drawRect(QRectF(8.5, 1.5, 3, 9));
        p.end();
        guardarPng(imagen, nombre);
    };
    dibujar("next.png", false, false);
    dibujar("last.png", true, false);
    dibujar("prior.png", false, true);
    dibujar("first.png", true, true);
}

void capas() {
    QImage imagen = lienzo(12, 12);
    QPainter p(&imagen);
    preparar(p);
    // Rings on pixel centres stay sharp at this size.
    const QPointF c(6, 6);
    const QColor anillo(20, 60, 160);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(anillo, 1.0));
    // The rings come before the balls because bola replaces the painter's pen and brush.
    p.drawEllipse(c, 4.5, 4.5);
    p.drawEllipse(c, 2.5, 2.5);
    bola(p, c, 1.4, QColor(230, 40, 30), 0);
    // An offset of 3.18 on both axes is 4.5 along the diagonal, so the two outer balls sit on the
    // larger ring, opposite each other.
    bola(p, c + QPointF(3.18, -3.18), 1.4, QColor(30, 170, 50), 0);
    bola(p, c + QPointF(-3.18, 3.18), 1.4, QColor(30, 170, 50), 0);
    p.end();
    guardarPng(imagen, "shells.png");
}

void cerrar() {
    QImage imagen = lienzo(16, 16);
    QPainter p(&imagen);
    preparar(p);
    QPainterPath marca;
    marca.moveTo(2.5, 8.5);
    marca.lineTo(6.3, 12.3);
    marca.lineTo(13.5, 3.5);
    p.setBrush(Qt::NoBrush);
    // The same tick is stroked three times, narrower each time: the 2.2 green leaves 1 pixel of
    // the 4.2 dark stroke on each side as an outline, and the thin pale line, shifted up and left,
    // is the highlight.
    p.setPen(QPen(QColor(16, 80, 20), 4.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(marca);
    p.setPen(QPen(QColor(70, 190, 70), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(marca);
    p.setPen(QPen(QColor(190, 250, 170), 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(marca.translated(-0.4, -0.5));
    p.end();
    guardarPng(imagen, "close.png");
}

void sinGrafico() {
    QImage imagen = lienzo(32, 32);
    QPainter p(&imagen);
    preparar(p);
    // A sheet with axes and a plotted line.
    p.setPen(QPen(QColor(120, 130, 150), 1.0));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(2.5, 3.5, 27, 25));
    p.setPen(QPen(QColor(40, 40, 50), 1.2));
    p.drawLine(QPointF(6, 6), QPointF(6, 25.5));
    p.drawLine(QPointF(6, 25.5), QPointF(27, 25.5));
    QPainterPath linea;
    linea.moveTo(7, 22);
    linea.lineTo(11, 16);
    linea.lineTo(15, 19);
    linea.lineTo(19, 10);
    linea.lineTo(23, 13);
    linea.lineTo(27, 7);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(30, 90, 200), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(linea);
    // Crossed out.
    p.setPen(QPen(QColor(255, 255, 255, 200), 5.0, Qt::SolidLine, Qt::RoundCap));
    // A pale band wider than the red stroke is laid first, so the red stands apart from the chart.
    p.drawLine(QPointF(6, 6), QPointF(26, 26));
    p.setPen(QPen(QColor(210, 30, 30), 3.0, Qt::SolidLine, Qt::RoundCap));
    // The brush is still off from the plotted line, so the chart shows through the ring. The bar's
    // ends, at 8.3 and 23.7, fall on the ring: 16 - 11 * 0.707 is about 8.2.
    p.drawEllipse(QPointF(16, 16), 11, 11);
    p.drawLine(QPointF(8.3, 8.3), QPointF(23.7, 23.7));
    p.end();
    guardarPng(imagen, "nograph.png");
}

// ---------------------------------------------------------------------------------------
// The program's icon: the crucible on a rounded tile, drawn at 128 and scaled. Below 48
// pixels the falling tile's letters would be a smudge, so it falls bare.

void icono(const QString& nombre, int lado, const QString& carpeta = carpetaSalida) {
    QImage imagen = lienzo(lado, lado);
    QPainter p(&imagen);
    preparar(p);
    // From here on coordinates are those of the 128-unit design, whatever the size asked for.
    p.scale(lado / 128.0, lado / 128.0);

    const QRectF baldosa(4, 4, 120, 120);
    QLinearGradient fondo(baldosa.topLeft(), baldosa.bottomRight());
    fondo.setColorAt(0.0, QColor(40, 96, 170));
    fondo.setColorAt(1.0, QColor(8, 24, 56));
    p.setBrush(fondo);
    p.setPen(QPen(QColor(6, 16, 40), 2.0));
    p.drawRoundedRect(baldosa, 22, 22);
    // Glassy upper sheen.
    QLinearGradient brillo(0, 4, 0, 64);
    brillo.setColorAt(0.0, QColor(255, 255, 255, 70));
    brillo.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(brillo);
    p.setPen(Qt::NoPen);
    // The sheen is inset by 3, and its radius of 19 is the tile's 22 less the same 3, which keeps
    // the corners parallel. It ends at y = 64, where the gradient reaches full transparency, so no
    // lower edge shows.
    p.drawRoundedRect(baldosa.adjusted(3, 3, -3, -60), 19, 19);

    // A tile falling into the melt, to say "elements".
    p.save();
    // Moving first and turning afterwards makes the tile rotate about its own centre, since its
    // rectangle is laid out around (0, 0).
    p.translate(88, 26);
    p.rotate(18);
    const QRectF r(-14, -14, 28, 28);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, QColor(255, 226, 150));
    g.setColorAt(1.0, QColor(230, 160, 40));
    p.setBrush(g);
    p.setPen(QPen(QColor(120, 70, 10), 1.5));
    p.drawRoundedRect(r, 4, 4);
    // At 48 pixels the 17-unit letters come out about 6 pixels high; at 32 they would be little
    // more than 4.
    if (lado >= 48) {
        p.setPen(QColor(90, 50, 6));
        p.setFont(fuente("DejaVu Sans", 17, QFont::Bold));
        p.drawText(r.adjusted(0, 4, 0, 0), Qt::AlignCenter, "Au");
        p.setFont(fuente("DejaVu Sans", 7, QFont::Bold));
        p.drawText(r.adjusted(3, 1.5, 0, 0), Qt::AlignLeft | Qt::AlignTop, "79");
    }
    p.restore();

    // The glow comes after the falling tile and reaches over it, so the tile takes on some of the
    // light from the melt.
    brilloCrisol(p, QRectF(14, 40, 92, 84), 1.0);
    crisol(p, QRectF(14, 40, 92, 80));
    p.end();
    guardarPng(imagen, nombre, carpeta);
}

// The About menu picture: the crucible alone, without the tile, readable at 16 pixels.
void menuAcercaDe() {
    QImage imagen = lienzo(16, 16);
    QPainter p(&imagen);
    preparar(p);
    brilloCrisol(p, QRectF(0, 0, 16, 16), 0.9);
    // Without the sparks, whose largest radius of 2.6 units would be about 0.4 pixels here.
    crisol(p, QRectF(0, 1, 16, 15), false);
    p.end();
    guardarPng(imagen, "aboutmenu.png");
}

} // namespace

int main(int argc, char** argv) {
    // Has to happen before the application object is built, because that is when Qt loads its
    // platform plugin. The offscreen one needs no display, so the tool can run in a build without
    // a desktop; a platform already chosen in the environment is respected.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Fonts and text painting need a live application object, so it precedes the font check and
    // the drawing.
    QGuiApplication aplicacion(argc, argv);
    carpetaSalida = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString(CARPETA_POR_DEFECTO);
    // With a folder given, the icons go into a subfolder of it, so a trial run leaves the default
    // folders untouched.
    carpetaIconos = argc > 1 ? carpetaSalida + "/icons" : QString(CARPETA_ICONOS);
    for (const QString& carpeta : {carpetaSalida, carpetaIconos}) {
        // mkpath creates missing parents and also succeeds when the folder is already there. A
        // failure ends the program before anything is drawn.
        if (!QDir().mkpath(carpeta)) {
            std::fprintf(stderr, "cannot create %s\n", qPrintable(carpeta));
            return 1;
        }
    }
    // A missing family would silently fall back to another face and change the pictures.
    const QStringList familias = QFontDatabase::families();
    // A missing font gives a warning and does not affect the exit status; the pictures are still
    // drawn.
    for (const char* f : {"DejaVu Sans", "Liberation Sans", "Liberation Serif", kFuenteHan})
        if (!familias.contains(f))
            std::fprintf(stderr, "warning: font \"%s\" is not installed\n", f);

    // If the table cannot be read the list is empty and this loop does nothing. The pictures
    // without words are still written, and the exit status reports the failure.
    for (const Rotulos& rotulos : leerRotulos(QStringLiteral(ROTULOS))) {
        splash(rotulos);
        logo(rotulos);
        banner(rotulos);
    }
    cristales();
    casa();
    balanza();
    informacion("about.png", 18);
    salida();
    navegacion();
    capas();
    cerrar();
    menuAcercaDe();
    sinGrafico();
    icono("crisolan.png", 128);
    icono("crisolan-48.png", 48);
    // One file per size, drawn afresh at that size rather than shrunk from a larger picture, so
    // the lines are smoothed for the pixels they really have.
    for (const int lado : {16, 32, 48, 64, 128, 256})
        icono(QString("crisolan-%1.png").arg(lado), lado, carpetaIconos);
    return fallos == 0 ? 0 : 1;
}
