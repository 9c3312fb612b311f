// SPDX-License-Identifier: GPL-3.0-or-later
#include "FixtureMadre.h"

#include "data/Isotopos.h"
#include "ui/herramientas/VMasaMolar.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace crisolan;
using fixtures::ConMadreAbierta;

// The test file's weights are 2n + 0.0123 up to element 83 and (2n + 40) above it:
// H 2.0123, O 16.0123, Na 22.0123, Cl 34.0123, Po (208).
class MasaMolar : public ConMadreAbierta {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ConMadreAbierta::SetUp());
        control<QAction>("MolarMass1")->trigger();
        ventana = madre->findChild<TMasaMolar*>();
        ASSERT_NE(ventana, nullptr);
        formula = ventana->findChild<QComboBox*>("Formula");
        tabla = ventana->findChild<QTableWidget*>("Composicion");
        ASSERT_TRUE(formula && tabla);
    }
    void teclear(const QString& texto) {
        formula->lineEdit()->selectAll();
        QTest::keyClick(formula->lineEdit(), Qt::Key_Backspace);
        QTest::keyClicks(formula->lineEdit(), texto);
    }
    QString texto(const char* etiqueta) const {
        return ventana->findChild<QLabel*>(etiqueta)->text();
    }
    QStringList fila(int f) const {
        QStringList celdas;
        for (int c = 0; c < tabla->columnCount(); ++c)
            celdas << tabla->item(f, c)->text();
        return celdas;
    }
    QStringList recientes() const {
        QStringList r;
        for (int i = 0; i < formula->count(); ++i)
            r << formula->itemText(i);
        return r;
    }

    TMasaMolar* ventana = nullptr;
    QComboBox* formula = nullptr;
    QTableWidget* tabla = nullptr;
};

TEST_F(MasaMolar, OpensBesideTheMainWindowOnceFromMenuAndToolBar) {
    EXPECT_TRUE(ventana->isVisible());
    EXPECT_FALSE(ventana->isModal());
    EXPECT_TRUE(ventana->isWindow());
    ventana->close();
    pulsar("bmasamolar");
    EXPECT_TRUE(ventana->isVisible());
    EXPECT_EQ(madre->findChildren<TMasaMolar*>().size(), 1);
    EXPECT_EQ(control<QAction>("MolarMass1")->text(), "&Molar mass...");
}

TEST_F(MasaMolar, AnswersAtEveryKeyAndShowsErrors) {
    EXPECT_EQ(texto("Nota"), "Type a formula.");
    teclear("H2");
    EXPECT_EQ(texto("Masa"), "Molar mass: 4.025 g/mol");
    QTest::keyClicks(formula->lineEdit(), "O");
    EXPECT_EQ(texto("Masa"), "Molar mass: 20.037 g/mol");
    ASSERT_EQ(tabla->rowCount(), 2);
    EXPECT_EQ(fila(0), QStringList({"H - Hydrogen", "2", "4.025", "20.09"}));
    EXPECT_EQ(fila(1), QStringList({"O - Oxygen", "1", "16.012", "79.91"}));
    EXPECT_TRUE(ventana->findChild<QPushButton*>("Copiar")->isEnabled());

    QTest::keyClicks(formula->lineEdit(), "(X");
    EXPECT_EQ(texto("Nota"), "unknown element 'X' at 5");
    EXPECT_EQ(texto("Masa"), "Molar mass: -");
    EXPECT_EQ(tabla->rowCount(), 0);
    EXPECT_FALSE(ventana->findChild<QPushButton*>("Copiar")->isEnabled());
    // A decimal count is the reader's error here too, not a hydrate (CuS8).
    teclear("Cu1.8S");
    EXPECT_EQ(texto("Nota"), "decimal count at 3");
    EXPECT_EQ(tabla->rowCount(), 0);

    teclear("Po2O");
    EXPECT_EQ(texto("Masa"), "Molar mass: 432.012 g/mol");
    EXPECT_TRUE(texto("Nota").contains("contains elements without a standard atomic weight"));
    EXPECT_EQ(tabla->item(0, 0)->text(), "Po - Polonium *");
    EXPECT_TRUE(errores.isEmpty());
}

TEST_F(MasaMolar, ClickingARowShowsTheElementInTheMainWindow) {
    teclear("NaCl");
    ASSERT_EQ(tabla->rowCount(), 2);
    const QRect celda = tabla->visualItemRect(tabla->item(1, 0));
    QTest::mouseClick(tabla->viewport(), Qt::LeftButton, {}, celda.center());
    EXPECT_EQ(caption("PNumero"), "17");
    EXPECT_EQ(caption("TituloPropiedades"), "17 - Chlorine - Cl");
    EXPECT_EQ(recientes(), QStringList({"NaCl"}));
    // The keyboard reaches the same: Enter on the row in focus.
    tabla->setFocus();
    tabla->setCurrentCell(0, 0);
    QTest::keyClick(tabla, Qt::Key_Return);
    EXPECT_EQ(caption("PNumero"), "11");
    EXPECT_TRUE(errores.isEmpty());
}

TEST_F(MasaMolar, CopyPutsTheTabSeparatedResultOnTheClipboard) {
    teclear("NaCl");
    QApplication::clipboard()->clear();
    QTest::mouseClick(ventana->findChild<QPushButton*>("Copiar"), Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text(), "Formula\tNaCl\n"
                                                 "Molar mass (g/mol)\t56.025\n"
                                                 "Element\tCount\tMass (g/mol)\tPercent\n"
                                                 "Na\t1\t22.012\t39.29\n"
                                                 "Cl\t1\t34.012\t60.71\n");
}

TEST_F(MasaMolar, TheDropDownKeepsTheLastFormulasNewestFirst) {
    for (const char* f : {"H2O", "NaCl", "H2O", "Cl(", "O2"}) {
        teclear(QString::fromLatin1(f));
        QTest::keyClick(formula->lineEdit(), Qt::Key_Return);
    }
    // The formula with an error is not kept; a repeated one moves to the top.
    EXPECT_EQ(recientes(), QStringList({"O2", "H2O", "NaCl"}));
    EXPECT_EQ(formula->currentText(), "O2");
    formula->setCurrentIndex(2);
    EXPECT_EQ(texto("Masa"), "Molar mass: 56.025 g/mol");
    for (int i = 0; i < TMasaMolar::kRecientes + 5; ++i) {
        teclear("H" + QString::number(i + 1));
        QTest::keyClick(formula->lineEdit(), Qt::Key_Return);
    }
    EXPECT_EQ(formula->count(), TMasaMolar::kRecientes);
    EXPECT_EQ(formula->itemText(0), "H" + QString::number(TMasaMolar::kRecientes + 5));
}

TEST_F(MasaMolar, EscapeInTheOpenDropDownClosesOnlyTheList) {
    // The calculator is the active window, as when the user types in it; the main window's
    // own keys then stay out of it.
    const auto activar = [this] {
        ventana->show();
        QApplication::setActiveWindow(ventana);
        QApplication::processEvents();
        return QApplication::activeWindow() == ventana;
    };
    ASSERT_TRUE(activar());
    teclear("H2O");
    QTest::keyClick(formula->lineEdit(), Qt::Key_Return);
    formula->showPopup();
    QAbstractItemView* lista = formula->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(lista->window()));
    QTest::keyClick(lista, Qt::Key_Escape);
    EXPECT_FALSE(lista->isVisible());
    EXPECT_TRUE(ventana->isVisible());
    // With the list closed, Escape closes the window, wherever the focus is.
    for (QWidget* foco : {static_cast<QWidget*>(formula->lineEdit()),
                          static_cast<QWidget*>(ventana->findChild<QTableWidget*>())}) {
        ASSERT_TRUE(activar());
        foco->setFocus();
        QTest::keyClick(foco, Qt::Key_Escape);
        EXPECT_FALSE(ventana->isVisible());
    }
}

TEST_F(MasaMolar, AMistakeIsMarkedByACaretUnderItsCharacter) {
    auto* marca = ventana->findChild<QLabel*>("Marca");
    ASSERT_NE(marca, nullptr);
    EXPECT_FALSE(marca->isVisible());
    teclear("NaCl(X");
    EXPECT_TRUE(marca->isVisible());
    EXPECT_EQ(marca->text(), "NaCl(X\n     ^");
    EXPECT_EQ(QFontMetrics(marca->font()).horizontalAdvance("^"),
              QFontMetrics(marca->font()).horizontalAdvance("W"));
    teclear("NaCl");
    EXPECT_FALSE(marca->isVisible());
    // An empty field is no mistake, and the formula as a whole has no place to mark.
    teclear("");
    EXPECT_FALSE(marca->isVisible());
}

TEST_F(MasaMolar, ALeadingNumberThatIsAMassNumberHintsAtTheNuclide) {
    fijarArchivoIsotopos(CRISOLAN_ISOTOPOS_PATH);
    teclear("13CO2");
    // Read as written, 13 times CO2, and the nuclide suggested.
    EXPECT_EQ(fila(0).mid(0, 2), QStringList({"C - Carbon", "13"}));
    EXPECT_EQ(texto("Nota"), "A number before a formula multiplies it: did you mean [13C]O2?");
    teclear("2NaCl");
    EXPECT_EQ(texto("Nota"), "");
}
