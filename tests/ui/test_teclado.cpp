// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard and screen-reader ways through the main window: selectors that step from the
// element on show, the Tab order, the periodic table's arrow keys, accessible names.
#include "FixtureMadre.h"

#include "controls/Panel.h"
#include "data/UnitLista.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace crisolan;
using fixtures::ConMadreAbierta;

class Teclado : public ConMadreAbierta {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ConMadreAbierta::SetUp());
        sel = control<TPanel>("Sel");
    }
    // The control named `nombre` that holds the keyboard focus, or "" when none does.
    QString enfocado(const QStringList& nombres) const {
        QWidget* foco = QApplication::focusWidget();
        for (const QString& n : nombres) {
            QWidget* w = madre->findChild<QWidget*>(n);
            if (w && foco && (w == foco || w->isAncestorOf(foco)))
                return n;
        }
        return foco ? "other:" + foco->objectName() + ":" + foco->metaObject()->className() : "";
    }
    TPanel* sel = nullptr;
};

TEST_F(Teclado, SelectorsStepFromTheElementOnShowWithoutRunningTheirHandlers) {
    const struct {
        const char* selector;
        const char* despues; // atomic number after Down with Gold on show
    } casos[] = {
        {"PNombrePrincipal", "72"}, {"PNumeroPrincipal", "80"}, {"PSimboloPrincipal", "5"}};
    for (const auto& c : casos) {
        auto* selector = control<QComboBox>(c.selector);
        QSignalSpy cambios(selector, &QComboBox::currentIndexChanged);
        pulsar("e79");
        EXPECT_EQ(cambios.count(), 0) << c.selector;
        EXPECT_EQ(selector->currentText(), selector->itemText(selector->currentIndex()))
            << c.selector;
        selector->setFocus();
        QTest::keyClick(selector, Qt::Key_Down);
        EXPECT_EQ(caption("PNumero"), c.despues) << c.selector;
    }
    // At start-up the lists open at the element on show too.
    madre.reset();
    crear();
    auto* nombres = control<QComboBox>("PNombrePrincipal");
    EXPECT_EQ(nombres->itemText(nombres->currentIndex()), "Hydrogen");
}

TEST_F(Teclado, TabVisitsVisibleControlsInTheLayoutsOrder) {
    pulsar("e26"); // every navigation button enabled
    const QStringList orden = {"JvSpeedItem1",
                               "bacercade",
                               "bsalir",
                               "bmasamolar",
                               "Busqueda",
                               "PSimboloPrincipal",
                               "PNombrePrincipal",
                               "PNumeroPrincipal",
                               "Sel",
                               "Combolistar",
                               "ListaEnOrden",
                               "patras",
                               "atras",
                               "alante",
                               "palante",
                               "glPageControl1"};
    control<QWidget>("JvSpeedItem1")->setFocus();
    QStringList visitados;
    for (int i = 0; i < orden.size(); ++i) {
        QWidget* foco = QApplication::focusWidget();
        ASSERT_NE(foco, nullptr);
        EXPECT_TRUE(foco->isVisible()) << foco->objectName().toStdString();
        visitados << enfocado(orden);
        QTest::keyClick(foco, Qt::Key_Tab);
    }
    EXPECT_EQ(visitados, orden);
}

TEST_F(Teclado, ArrowKeysMoveTheSelectionAcrossTheTable) {
    const struct {
        int desde;
        Qt::Key tecla;
        int hasta;
    } casos[] = {
        {26, Qt::Key_Right, 27}, {26, Qt::Key_Left, 25},
        {26, Qt::Key_Down, 44},  {26, Qt::Key_Up, 26}, // nothing above iron: the key does nothing
        {4, Qt::Key_Right, 5},                         // over the gap within the period
        {5, Qt::Key_Left, 4},    {12, Qt::Key_Up, 4},
        {1, Qt::Key_Left, 1},    {57, Qt::Key_Down, 89}, // lanthanum to actinium, the same group
        {104, Qt::Key_Down, 58},                         // into the lanthanide row
        {58, Qt::Key_Down, 90},                          // into the actinide row
        {90, Qt::Key_Up, 58},    {58, Qt::Key_Up, 104},  // and out again
        {60, Qt::Key_Right, 61}, {71, Qt::Key_Right, 71},
        {50, Qt::Key_Home, 1},   {50, Qt::Key_End, TipoLista::kElementos},
    };
    for (const auto& c : casos) {
        pulsar(fixtures::nombreFicha(c.desde));
        sel->setFocus();
        QTest::keyClick(sel, c.tecla);
        EXPECT_EQ(caption("PNumero").toInt(), c.hasta) << c.desde << " key " << c.tecla;
        // The marker moved with the selection and kept the focus.
        EXPECT_EQ(sel->pos(), ficha(c.hasta)->pos());
        EXPECT_TRUE(sel->hasFocus()) << c.desde;
    }
    EXPECT_TRUE(errores.isEmpty());
}

TEST_F(Teclado, AClickOnATileGivesTheTableTheKeyboard) {
    // From a selector and from the properties' page tabs, where Right means something else;
    // the second click lands on the marker, which covers the tile on show.
    const struct {
        const char* antes;
        const char* ficha;
        int tras; // the element after Right
    } casos[] = {{"PNombrePrincipal", "e26", 27},
                 {"glPageControl1", "e8", 9},
                 {"PNumeroPrincipal", "Sel", 10}};
    for (const auto& c : casos) {
        control<QWidget>(c.antes)->setFocus();
        ASSERT_FALSE(sel->hasFocus()) << c.antes;
        pulsar(c.ficha);
        EXPECT_TRUE(sel->hasFocus()) << c.ficha;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        EXPECT_EQ(caption("PNumero").toInt(), c.tras) << c.ficha;
    }
    EXPECT_TRUE(errores.isEmpty());
}

TEST_F(Teclado, TheFocusedTableShowsAMark) {
    pulsar("e26");
    control<QWidget>("PNumeroPrincipal")->setFocus();
    const QImage sinFoco = sel->grab().toImage();
    sel->setFocus();
    ASSERT_TRUE(sel->hasFocus());
    EXPECT_NE(sel->grab().toImage(), sinFoco);
}

TEST_F(Teclado, TilesButtonsAndValueBoxesHaveNamesForScreenReaders) {
    const auto nombre = [](QObject* w, QAccessible::Text t) {
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
        return i ? i->text(t) : QString();
    };
    auto* hierro = control<TFicha>("e26");
    EXPECT_EQ(nombre(hierro, QAccessible::Name), "Iron, 26");
    EXPECT_EQ(nombre(hierro, QAccessible::Description), "Transition Metal");
    EXPECT_EQ(nombre(control<TFicha>("e1"), QAccessible::Name), "Hydrogen, 1");
    pulsar("e26");
    EXPECT_EQ(nombre(sel, QAccessible::Name), "Iron, 26");

    auto* masa = control<QWidget>("PMasa");
    EXPECT_EQ(nombre(masa, QAccessible::Name), "Atomic weight");
    EXPECT_EQ(nombre(masa, QAccessible::Value), caption("PMasa"));
    // Every button of ours (the toolkit's own scroll buttons are its business).
    for (auto* b : madre->findChildren<QToolButton*>()) {
        if (b->toolTip().isEmpty())
            continue;
        EXPECT_FALSE(nombre(b, QAccessible::Name).isEmpty()) << b->objectName().toStdString();
        EXPECT_FALSE(nombre(b, QAccessible::Description).isEmpty())
            << b->objectName().toStdString();
    }
    // Every white value box of the properties panel.
    for (auto* caja : control<QWidget>("glPageControl1")->findChildren<TPanel*>()) {
        if (caja->Color() != Qt::white)
            continue;
        EXPECT_FALSE(nombre(caja, QAccessible::Name).isEmpty()) << caja->objectName().toStdString();
        EXPECT_FALSE(nombre(caja, QAccessible::Description).isEmpty())
            << caja->objectName().toStdString();
    }
}

TEST_F(Teclado, ScreenReadersFindEveryTileInTheTableAndCanPressIt) {
    auto* fichas = control<TTablaFichas>("Fichas");
    QAccessibleInterface* tabla = QAccessible::queryAccessibleInterface(fichas);
    ASSERT_NE(tabla, nullptr);
    EXPECT_EQ(tabla->text(QAccessible::Name), "Element tiles");
    ASSERT_EQ(tabla->childCount(), fixtures::kUltimo);
    for (int n : {1, 26, 57, fixtures::kUltimo}) {
        SCOPED_TRACE(n);
        QAccessibleInterface* f = tabla->child(n - 1);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->object(), ficha(n));
        EXPECT_EQ(f->role(), QAccessible::Button);
        EXPECT_EQ(f->text(QAccessible::Value), ficha(n)->Caption());
        EXPECT_EQ(f->parent(), tabla);
        EXPECT_EQ(tabla->indexOfChild(f), n - 1);
        // Its place on screen is the tile's, and the table finds it there.
        const QRect r = f->rect();
        EXPECT_EQ(r, QRect(fichas->mapToGlobal(fichas->rectFicha(n).topLeft()),
                           fichas->rectFicha(n).size()));
        EXPECT_EQ(tabla->childAt(r.center().x(), r.center().y()), f);
    }
    // Pressing it chooses its element, as a click does.
    QAccessibleInterface* hierro = tabla->child(25);
    ASSERT_NE(hierro->actionInterface(), nullptr);
    hierro->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(caption("TituloPropiedades"), "26 - Iron - Fe");
}
