// SPDX-License-Identifier: GPL-3.0-or-later
// The error report's text for the core's failures, as the window's error box and the
// terminal show it: English as ever, and in the language of the catalogue installed.
#include "CarpetaPropia.h"
#include "Fixtures.h"

#include "ui/base/Informe.h"

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

using namespace crisolan;

namespace {

template <typename Funcion> std::string fallo(Funcion f) {
    try {
        f();
    } catch (const std::exception& e) {
        return textoDeError(e).toStdString();
    }
    ADD_FAILURE() << "nothing thrown";
    return {};
}

std::string archivoCorto() {
    return fallo([] {
        fixtures::escribir("corto.dat", fixtures::archivoCompleto(2));
        TipoLista tabla;
        LlenarLista(tabla, "corto.dat");
    });
}

std::string campoLargo() {
    return fallo([] { StrToInt(std::string(9000, '7') + "x"); });
}

} // namespace

TEST(TextoDeError, CoreFailuresInEnglishAndInTheInstalledCataloguesLanguage) {
    EXPECT_EQ(archivoCorto(), "Line 3 of the data file is missing: the file ends after 2 of the "
                              "118 element lines.");
    EXPECT_EQ(fallo([] { StrToFloat("1;5"); }), "'1;5' is not a valid floating point value.");
    // Another failure's text is in the data file's code page, as the core's are.
    EXPECT_EQ(fallo([] {
                  throw std::runtime_error("40 \xb0"
                                           "C");
              }),
              "40 \xc2\xb0"
              "C.");

    QTranslator catalogo;
    ASSERT_TRUE(catalogo.load(QStringLiteral(CRISOLAN_CATALOGO_CONSOLA)));
    ASSERT_TRUE(QCoreApplication::installTranslator(&catalogo));
    EXPECT_EQ(archivoCorto(), "Falta la l\xc3\xadnea 3 del archivo de datos: el archivo termina "
                              "tras 2 de las 118 l\xc3\xadneas de elementos.");
    EXPECT_EQ(fallo([] { StrToFloat("1;5"); }),
              "'1;5' no es un n\xc3\xbamero decimal v\xc3\xa1lido.");
    EXPECT_EQ(fallo([] { LlenarLista(*std::make_unique<TipoLista>(), "no.dat"); }),
              "No se encuentra el archivo.");
    // A quoted field megabytes long keeps its two ends, the translated one too.
    const std::string largo = campoLargo();
    EXPECT_LT(largo.size(), 400u);
    EXPECT_EQ(largo.substr(0, 5), "'7777");
    EXPECT_NE(largo.find(" \xe2\x80\xa6 "), std::string::npos);
    EXPECT_EQ(largo.substr(largo.size() - 23), "n\xc3\xbamero entero v\xc3\xa1lido.");
    QCoreApplication::removeTranslator(&catalogo);
    // The English text is cut to as many characters.
    EXPECT_EQ(QString::fromStdString(largo).size(), QString::fromStdString(campoLargo()).size());
}

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    const fixtures::CarpetaPropia carpeta;
    return RUN_ALL_TESTS();
}
