// SPDX-License-Identifier: GPL-3.0-or-later
// The window's commands: their keys work wherever the focus is, the menus open from the
// keyboard, every hint names its key, and commands that need an element wait for one.
#include "FixtureMadre.h"

#include "ui/base/Exportar.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

using namespace crisolan;
using fixtures::ConMadre;

namespace {

// The access key of a menu text: the letter after its single '&', or none.
QChar teclaDeAcceso(const QString& texto) {
    const auto i = texto.indexOf('&');
    return i >= 0 && i + 1 < texto.size() && texto[i + 1] != '&' ? texto[i + 1].toLower() : QChar();
}

} // namespace

class Acciones : public ConMadre {
protected:
    void SetUp() override {
        ConMadre::SetUp();
        fijarSelectorArchivo(
            [this](QWidget*, const QString& titulo, const QString&, const QString&, QString*) {
                preguntas << titulo;
                return QString(); // cancelled
            });
    }
    void TearDown() override {
        fijarSelectorArchivo({});
        if (QWidget* menu = QApplication::activePopupWidget())
            menu->close();
        ConMadre::TearDown();
    }
    // Presses the key where the focus is, as the user does.
    void pulsarTecla(QKeySequence tecla) const {
        const QKeyCombination c = tecla[0];
        QTest::keyClick(QApplication::focusWidget(), c.key(), c.keyboardModifiers());
    }
    QStringList preguntas;
};

TEST_F(Acciones, EveryCommandKeyWorksWhereverTheFocusIs) {
    crearSinErrores();
    auto* simbolo = control<QComboBox>("PSimboloPrincipal");
    // Right after choosing gold by its symbol, the focus in the symbol box.
    simbolo->setFocus();
    simbolo->lineEdit()->selectAll();
    QTest::keyClicks(simbolo->lineEdit(), "Au");
    QTest::keyClick(simbolo->lineEdit(), Qt::Key_Return);
    ASSERT_EQ(caption("PNumero"), "79");
    control<QTabWidget>("glPageControl1")->setCurrentIndex(4); // where the uses are
    const QList<QWidget*> focos = {simbolo, control<QComboBox>("PNumeroPrincipal"),
                                   control<QListWidget>("ListaEnOrden"),
                                   control<QTextEdit>("PAplicacion"), madre.get()};
    for (QWidget* foco : focos) {
        foco->setFocus();
        if (auto* combo = qobject_cast<QComboBox*>(foco))
            combo->lineEdit()->deselect();
        ASSERT_EQ(QApplication::focusWidget(), foco) << foco->objectName().toStdString();
        preguntas.clear();
        for (const char* tecla : {"Ctrl+E", "Ctrl+Shift+S", "Ctrl+T"})
            pulsarTecla(QKeySequence(QString::fromLatin1(tecla)));
        EXPECT_EQ(preguntas, (QStringList{"Export ranking", "Save chart as", "Save table as"}))
            << foco->objectName().toStdString();
        QGuiApplication::clipboard()->clear();
        pulsarTecla(QKeySequence::Copy);
        EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith("Atomic number\t79\n"))
            << foco->objectName().toStdString();
    }
    EXPECT_TRUE(errores.isEmpty()) << errores.join('\n').toStdString();
}

TEST_F(Acciones, TheCopyKeyInATextBoxWithSelectedTextCopiesThatText) {
    crearSinErrores();
    auto* nombre = control<QComboBox>("PNombrePrincipal");
    nombre->setFocus();
    nombre->lineEdit()->selectAll();
    QGuiApplication::clipboard()->clear();
    pulsarTecla(QKeySequence::Copy);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Hydrogen");
}

TEST_F(Acciones, HintsNameTheirKeyWithoutEmptyBrackets) {
    crearSinErrores();
    // A key of its own, whatever the desktop's "Save as" key is.
    EXPECT_EQ(control<QAction>("SaveChartAs1")->shortcut(), QKeySequence("Ctrl+Shift+S"));
    const std::pair<const char*, const char*> casos[] = {
        {"SaveChartAs1Boton", "Save chart as (Ctrl+Shift+S)"},
        {"ExportRanking1Boton", "Export ranking (Ctrl+E)"},
        {"bmasamolar", "Molar mass (Ctrl+M)"},
        {"bsalir", "Exit"},
        {"JvSpeedItem1", "Visit the Crisolan home page"},
    };
    for (const auto& [boton, pista] : casos)
        EXPECT_EQ(control<QToolButton>(boton)->toolTip(), pista) << boton;
    for (const QToolButton* b : control<QWidget>("JvSpeedBar3")->findChildren<QToolButton*>())
        EXPECT_FALSE(b->toolTip().contains("()")) << b->objectName().toStdString();
}

TEST_F(Acciones, EveryMenuAndItemHasItsOwnAccessKey) {
    crearSinErrores();
    QSet<QChar> titulos;
    for (QAction* titulo : madre->menuBar()->actions()) {
        const QChar tecla = teclaDeAcceso(titulo->text());
        EXPECT_FALSE(tecla.isNull()) << titulo->text().toStdString();
        EXPECT_FALSE(titulos.contains(tecla)) << titulo->text().toStdString();
        titulos << tecla;
        QSet<QChar> usadas;
        for (QAction* a : titulo->menu()->actions()) {
            if (a->isSeparator())
                continue;
            const QChar t = teclaDeAcceso(a->text());
            EXPECT_FALSE(t.isNull()) << a->text().toStdString();
            EXPECT_FALSE(usadas.contains(t)) << a->text().toStdString();
            usadas << t;
        }
    }
    EXPECT_EQ(titulos, (QSet<QChar>{'m', 'v', 'h'}));
}

TEST_F(Acciones, TheMenusOpenFromTheKeyboard) {
    crearSinErrores();
    control<QComboBox>("PSimboloPrincipal")->setFocus();
    pulsarTecla(QKeySequence(Qt::Key_F10));
    ASSERT_EQ(QApplication::activePopupWidget(), control<QMenu>("Main1"));
    QApplication::activePopupWidget()->close();
    control<QComboBox>("PSimboloPrincipal")->setFocus();
    pulsarTecla(QKeySequence(Qt::ALT | Qt::Key_V));
    EXPECT_EQ(QApplication::activePopupWidget(), control<QMenu>("View1"));
}

TEST_F(Acciones, CommandsThatNeedAnElementWaitWhileNoneIsShown) {
    std::remove("crisolan.dat");
    crear();
    ASSERT_EQ(errores, QStringList{"File not found."});
    errores.clear();
    for (const char* orden : {"Copy1", "ExportRanking1"})
        EXPECT_FALSE(control<QAction>(orden)->isEnabled()) << orden;
    madre->setFocus();
    pulsarTecla(QKeySequence::Copy);
    pulsarTecla(QKeySequence("Ctrl+E"));
    control<QAction>("Copy1")->trigger();
    EXPECT_TRUE(errores.isEmpty()) << errores.join('\n').toStdString();
    EXPECT_TRUE(preguntas.isEmpty());
    // The next-element button and the table's keys have nothing to step from either.
    QTest::mouseClick(control<QToolButton>("alante"), Qt::LeftButton);
    auto* marcador = control<QWidget>("Sel");
    marcador->setFocus();
    QTest::keyClick(marcador, Qt::Key_Right);
    EXPECT_TRUE(errores.isEmpty()) << errores.join('\n').toStdString();
    EXPECT_EQ(caption("PNumero"), "");
}
