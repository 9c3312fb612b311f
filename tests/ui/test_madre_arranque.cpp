// SPDX-License-Identifier: GPL-3.0-or-later
#include "FixtureMadre.h"
#include "VigiaModal.h"

#include "controls/Panel.h"
#include "ui/base/Informe.h"
#include "ui/base/Texto.h"
#include "ui/ventana/VPresentacion.h"

#include <QComboBox>
#include <QFileInfo>
#include <QListWidget>
#include <QMessageBox>
#include <QTest>
#include <QToolButton>

using namespace crisolan;
using fixtures::ConMadre;
using fixtures::kUltimo;
using fixtures::ultimo;

class Arranque : public ConMadre {};

TEST_F(Arranque, OpensOnElementOneWithEverythingFilled) {
    crear();
    ASSERT_TRUE(errores.isEmpty()) << errores.join("\n").toStdString();
    EXPECT_EQ(caption("PNumero"), "1");
    EXPECT_EQ(caption("TituloPropiedades"), "1 - Hydrogen - H");
    EXPECT_EQ(control<QComboBox>("PNumeroPrincipal")->currentText(), "1");
    EXPECT_EQ(control<QComboBox>("PNombrePrincipal")->currentText(), "Hydrogen");
    EXPECT_EQ(control<QComboBox>("PSimboloPrincipal")->currentText(), "H");
    for (int n = 1; n <= kUltimo; ++n)
        ASSERT_EQ(madre->ListaNumero[n].Numero, n);

    // Hints name each tile's element from the data file.
    EXPECT_EQ(control<TFicha>("e1")->toolTip(), "1 Hydrogen H");
    EXPECT_EQ(ficha(kUltimo - 6)->toolTip(), ultimo(-6) + " Copernicium Cn");
    EXPECT_EQ(ficha(kUltimo)->toolTip(), ultimo() + " Oganesson Og");
    EXPECT_EQ(control<QWidget>("Sel")->toolTip(), "1 Hydrogen H");
    EXPECT_EQ(control<QWidget>("Sel")->pos(), control<TFicha>("e1")->pos());

    auto* numeros = control<QComboBox>("PNumeroPrincipal");
    ASSERT_EQ(numeros->count(), kUltimo);
    for (int i = 0; i < kUltimo; ++i)
        EXPECT_EQ(numeros->itemText(i), QString::number(i + 1));
    // Names and symbols in byte order of the sorted table.
    auto* nombres = control<QComboBox>("PNombrePrincipal");
    auto* simbolos = control<QComboBox>("PSimboloPrincipal");
    ASSERT_EQ(nombres->count(), kUltimo);
    ASSERT_EQ(simbolos->count(), kUltimo);
    for (int i = 1; i < kUltimo; ++i) {
        EXPECT_LT(aAnsi(nombres->itemText(i - 1)), aAnsi(nombres->itemText(i)));
        EXPECT_LT(aAnsi(simbolos->itemText(i - 1)), aAnsi(simbolos->itemText(i)));
    }
    EXPECT_EQ(nombres->itemText(0), "Actinium");
    EXPECT_EQ(simbolos->itemText(0), "Ac");

    // The finder opens on the atomic volume, sorted in ListaOrden.
    EXPECT_EQ(caption("PListar"), "Atomic volume");
    EXPECT_EQ(control<QListWidget>("ListaEnOrden")->count(), 109);
    EXPECT_EQ(madre->ListaOrden[kUltimo].Numero, 109);

    EXPECT_FALSE(control<QToolButton>("patras")->isEnabled());
    EXPECT_FALSE(control<QToolButton>("atras")->isEnabled());
    EXPECT_TRUE(control<QToolButton>("alante")->isEnabled());
    EXPECT_TRUE(control<QToolButton>("palante")->isEnabled());
    EXPECT_EQ(control<QToolButton>("palante")->toolTip(), "Oganesson");
}

TEST_F(Arranque, AMissingFileIsReportedOnceAndTheWindowOpensEmpty) {
    std::remove("crisolan.dat");
    crear();
    EXPECT_EQ(errores, QStringList{"File not found."});
    EXPECT_EQ(control<QComboBox>("PNombrePrincipal")->count(), 0);
    EXPECT_EQ(control<QComboBox>("PNumeroPrincipal")->currentText(), ultimo());
    EXPECT_EQ(madre->ListaNumero[1].Numero, 0);
    EXPECT_TRUE(madre->isVisible());
}

TEST_F(Arranque, AnErrorDuringStartUpTakesTheSplashAwayBeforeItsBoxOpens) {
    std::remove("crisolan.dat");
    TPresentacion presentacion{QImage()};
    presentacion.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&presentacion));
    fijarInformador({}); // the real box, which the watcher checks and closes
    QString texto;
    bool presentacionVisible = true;
    const fixtures::VigiaModal vigia([&](QWidget* caja) {
        auto* mensaje = qobject_cast<QMessageBox*>(caja);
        texto = mensaje ? mensaje->text() : QString();
        presentacionVisible = presentacion.isVisible();
    });
    crear();
    EXPECT_EQ(vigia.vistas(), 1);
    EXPECT_EQ(texto, "File not found.");
    // The splash stays above every window: with it still up, the box would open beneath.
    EXPECT_FALSE(presentacionVisible);
    EXPECT_TRUE(madre->isVisible());
}

TEST_F(Arranque, ABadIntegerStopsStartUpAfterTheFirstTableKeptWhatItRead) {
    fixtures::escribirDatos({{{30, 1}, "3O"}});
    crear();
    EXPECT_EQ(errores, QStringList{"'3O' is not a valid integer value."});
    EXPECT_EQ(madre->ListaOrden[29].Numero, 29);
    EXPECT_EQ(madre->ListaOrden[30].Numero, 0);
    EXPECT_EQ(madre->ListaNumero[1].Numero, 0); // the second read never happened
}

// The box keeps the failure's text and tells, under it, which file and where in it.
TEST_F(Arranque, TheErrorBoxOfADamagedFileNamesTheFileLineAndField) {
    fixtures::escribirDatos({{{3, 12}, "x"}});
    const QString archivo = QFileInfo(QStringLiteral("crisolan.dat")).absoluteFilePath();
    const struct {
        bool falta;
        const char* texto;
        QString detalle;
    } casos[] = {{false, "'x' is not a valid integer value.", archivo + ": line 3, field 12"},
                 {true, "File not found.", archivo}};
    fijarInformador({});
    for (const auto& c : casos) {
        if (c.falta)
            std::remove("crisolan.dat");
        QString texto, detalle;
        const fixtures::VigiaModal vigia([&](QWidget* caja) {
            if (auto* mensaje = qobject_cast<QMessageBox*>(caja)) {
                texto = mensaje->text();
                detalle = mensaje->informativeText();
            }
        });
        madre.reset();
        crear();
        EXPECT_EQ(vigia.vistas(), 1);
        EXPECT_EQ(texto, c.texto);
        EXPECT_EQ(detalle, c.detalle);
        EXPECT_TRUE(madre->isVisible());
    }
}

TEST(Informe, APeriodIsAddedWhenTheLastCharacterSortsAfterIt) {
    EXPECT_EQ(textoDeError(QString("File not found")), "File not found.");
    EXPECT_EQ(textoDeError(QString("'x' is not a valid integer value")),
              "'x' is not a valid integer value.");
    EXPECT_EQ(textoDeError(QString("Done.")), "Done.");
    EXPECT_EQ(textoDeError(QString("Why?")), "Why?.");
    EXPECT_EQ(textoDeError(QString("I/O error 5 -")), "I/O error 5 -");
    EXPECT_EQ(textoDeError(QString()), "");
}
