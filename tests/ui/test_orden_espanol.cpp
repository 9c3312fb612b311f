// SPDX-License-Identifier: GPL-3.0-or-later
// The Spanish names in the order the window lists them: the toolkit's collation for Spanish
// and the core's own order (which tests and the terminal use) agree on every element.
#include "data/NombresEs.h"
#include "data/TextosIdioma.h"
#include "data/UnitLista.h"

#include <QCollator>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>

using namespace crisolan;

namespace {

QCollator colacionEspanola() {
    QCollator c(QLocale(QLocale::Spanish, QLocale::Spain));
    c.setCaseSensitivity(Qt::CaseSensitive);
    return c;
}

} // namespace

TEST(OrdenEspanol, TheToolkitsSpanishCollationSortsTheTrickyNames) {
    const QCollator c = colacionEspanola();
    EXPECT_LT(c.compare(u"niobio", u"níquel"), 0);
    EXPECT_LT(c.compare(u"níquel", u"nitrógeno"), 0);
    EXPECT_LT(c.compare(u"fósforo", u"francio"), 0);
    EXPECT_LT(c.compare(u"canto", u"caña"), 0);
    EXPECT_LT(c.compare(u"caña", u"cao"), 0);
}

TEST(OrdenEspanol, TheCoreAndTheToolkitAgreeOnAllNames) {
    const NombresIdioma es = leerArchivoIdioma(archivoIdioma(CRISOLAN_DAT_PATH, "es")).nombres;
    QStringList nombres;
    for (const std::string& nombre : es.nombre)
        nombres << QString::fromStdString(nombre) << QString::fromStdString(nombre).toLower();
    QStringList segunQt = nombres;
    std::sort(segunQt.begin(), segunQt.end(), colacionEspanola());
    QStringList segunNucleo = nombres;
    std::sort(segunNucleo.begin(), segunNucleo.end(), [](const QString& a, const QString& b) {
        return compararEspanol(a.toStdString(), b.toStdString()) < 0;
    });
    EXPECT_EQ(segunNucleo, segunQt);
}
