// SPDX-License-Identifier: GPL-3.0-or-later
// The scripts of the languages the program speaks are drawn, not replaced by empty boxes:
// every character of the element names of the Cyrillic and the Chinese lists, the names of
// elements 113 to 118 as China adopted them in 2017 among them, has a glyph in the faces
// the window's fonts fall back to, at every size the zoom gives them.
#include "ui/base/Texto.h"

#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <QString>
#include <QTextLayout>

#include <gtest/gtest.h>

using namespace crisolan;

namespace {

// The characters of `texto` that no face the layout took has a glyph for.
QString sinGlifo(const QString& texto, const QFont& f) {
    QTextLayout disposicion(texto, f);
    disposicion.beginLayout();
    disposicion.createLine();
    disposicion.endLayout();
    QString r;
    for (const QGlyphRun& tramo : disposicion.glyphRuns())
        for (const quint32 glifo : tramo.glyphIndexes())
            if (glifo == 0)
                r += QStringLiteral("[%1] ").arg(tramo.rawFont().familyName());
    return r;
}

} // namespace

TEST(Escrituras, CyrillicAndChineseNamesHaveTheirGlyphsAtEverySize) {
    sustituirFuentes();
    // Fe, Cu, U and 113 to 118 in the Chinese list; Fe and Rg in the Russian one.
    const QString textos[] = {
        QStringLiteral("\u94c1 \u94dc \u94c0 \u9268 \u9207 \u9546 \u925d "
                       "\u9fec \u9feb"),
        QStringLiteral("\u0416\u0435\u043b\u0435\u0437\u043e "
                       "\u0420\u0435\u043d\u0442\u0433\u0435\u043d\u0438\u0439 "
                       "\u0401")};
    for (const char* familia : {"MS Sans Serif", "Times New Roman", "Verdana"})
        for (const int pixeles : {6, 11, 33}) {
            const QFont f = fuente(familia, pixeles, false);
            for (const QString& texto : textos)
                EXPECT_EQ(sinGlifo(texto, f), QString())
                    << familia << " " << pixeles << ": " << texto.toStdString();
        }
}
