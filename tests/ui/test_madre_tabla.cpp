// SPDX-License-Identifier: GPL-3.0-or-later
#include "FixtureMadre.h"

#include "controls/Panel.h"
#include "controls/PanelTitulo.h"
#include "ui/tabla/TablaFichas.h"

#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

using namespace crisolan;
using fixtures::ConMadreAbierta;
using fixtures::kUltimo;
using fixtures::ultimo;

class Tabla : public ConMadreAbierta {
protected:
    QString mostrado() const { return caption("PNumero"); }
    // Types into a selector key by key, as the user does.
    void teclear(const char* selector, const QString& texto) {
        auto* c = control<QComboBox>(selector);
        c->setFocus();
        c->lineEdit()->selectAll();
        QTest::keyClick(c->lineEdit(), Qt::Key_Backspace);
        QTest::keyClicks(c->lineEdit(), texto);
    }
    bool visible(const char* nombre) const { return control<QWidget>(nombre)->isVisible(); }
};

TEST_F(Tabla, ClickingATileShowsItsElementAndMovesTheMarker) {
    pulsar("e26");
    EXPECT_EQ(mostrado(), "26");
    EXPECT_EQ(caption("TituloPropiedades"), "26 - Iron - Fe");
    EXPECT_EQ(control<QComboBox>("PSimboloPrincipal")->currentText(), "Fe");
    auto* sel = control<TPanel>("Sel");
    EXPECT_EQ(sel->pos(), control<TFicha>("e26")->pos());
    EXPECT_EQ(sel->Caption(), "Fe");
    EXPECT_EQ(sel->toolTip(), "26 Iron Fe");
    EXPECT_TRUE(sel->isVisible());
    for (const char* b : {"patras", "atras", "alante", "palante"})
        EXPECT_TRUE(control<QToolButton>(b)->isEnabled()) << b;
}

TEST_F(Tabla, ATileUnderTheMouseShowsItsHintAndAGapBetweenTilesNone) {
    auto* fichas = control<TTablaFichas>("Fichas");
    const auto pista = [fichas](QPoint en) {
        QHelpEvent ayuda(QEvent::ToolTip, en, fichas->mapToGlobal(en));
        QApplication::sendEvent(fichas, &ayuda);
        // A hint not taken goes on to the panel behind the gap.
        return ayuda.isAccepted() && QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(pista(fichas->rectFicha(26).center()), "26 Iron Fe");
    EXPECT_EQ(pista(fichas->rectFicha(118).center()), fixtures::ultimo() + " Oganesson Og");
    // Above boron, where period 2 has no tiles between beryllium and boron.
    EXPECT_EQ(fichas->fichaEn(fichas->rectFicha(5).center() - QPoint(0, 24)), 0);
    EXPECT_EQ(pista(fichas->rectFicha(5).center() - QPoint(0, 24)), QString());
    QToolTip::hideText();
}

TEST_F(Tabla, StarMarksCountAsTheirTileAndFollowTheMarker) {
    // A click on the star in a tile's top right corner.
    const auto pulsarEstrella = [this](int n) {
        auto* fichas = control<TTablaFichas>("Fichas");
        const QRect r = fichas->rectFicha(n);
        QTest::mouseClick(fichas, Qt::LeftButton, {}, r.topRight() + QPoint(-4, 3));
    };
    pulsarEstrella(57);
    EXPECT_EQ(mostrado(), "57");
    EXPECT_TRUE(visible("I57"));
    pulsar("e58");
    EXPECT_EQ(mostrado(), "58");
    EXPECT_FALSE(visible("I57"));
    EXPECT_TRUE(visible("I58"));
    pulsarEstrella(90);
    EXPECT_TRUE(visible("I90"));
    EXPECT_FALSE(visible("I58"));
    pulsar("e1");
    for (const char* i : {"I57", "I58", "I89", "I90"})
        EXPECT_FALSE(visible(i)) << i;
}

TEST_F(Tabla, TheTileBorderCutsNoStarMark) {
    // The star's navy pixels lie below the tile's top border (its black line and the light
    // edge under it), on the tile and on the marker over it alike.
    const auto estrella = [](const QImage& imagen, int filaDesde, int filaHasta) {
        int n = 0;
        for (int y = filaDesde; y <= filaHasta; ++y)
            for (int x = 0; x < imagen.width(); ++x) {
                const QColor c = imagen.pixelColor(x, y);
                n += c.blue() > 90 && c.red() < 80 && c.green() < 80;
            }
        return n;
    };
    auto* fichas = control<TTablaFichas>("Fichas");
    for (int n : {57, 89}) {
        const QImage ficha = fichas->grab(fichas->rectFicha(n)).toImage();
        EXPECT_EQ(estrella(ficha, 0, 1), 0) << n;
        EXPECT_GT(estrella(ficha, 2, 10), 3) << n;
    }
    pulsar("e57");
    auto* marca = control<QWidget>("I57");
    const QRect enMarcador(marca->pos(), marca->size());
    const QImage marcador = control<QWidget>("Sel")->grab().toImage();
    EXPECT_EQ(estrella(marcador, 0, 1), 0);
    EXPECT_GT(estrella(marcador, 2, 10), 3);
    EXPECT_GE(enMarcador.top(), 1);
}

TEST_F(Tabla, TheMarkerTakesTheTilesLook) {
    const QColor purpura(64, 0, 64);
    pulsar("e60");
    EXPECT_EQ(control<TPanel>("Sel")->ColorFuente(), purpura);
    for (const char* e : {"PNombre", "Psimbolo", "PNumero"})
        EXPECT_EQ(control<TPanel>(e)->ColorFuente(), purpura) << e;
    EXPECT_TRUE(control<TPanel>("Sel")->font().bold());
    pulsar("e111");
    EXPECT_FALSE(control<TPanel>("Sel")->font().bold());
    EXPECT_NE(control<TPanel>("PNombre")->ColorFuente(), purpura);
    pulsar("e95");
    EXPECT_EQ(control<TPanel>("Psimbolo")->ColorFuente(), purpura);
    EXPECT_EQ(control<TPanel>("Panel")->Color(), QColor(192, 192, 192));
}

// The marker is a widget of its own over the tiles' widget: what the panel shows where it
// stands must be the marker, sunken frame and all, not the tile beneath.
TEST_F(Tabla, TheMarkerIsDrawnAboveItsTile) {
    for (const char* ficha : {"e26", "e1", "e118"}) {
        pulsar(ficha);
        auto* sel = control<TPanel>("Sel");
        const QImage panel = sel->parentWidget()->grab(sel->geometry()).toImage();
        const QImage marcador = sel->grab().toImage();
        ASSERT_EQ(panel.size(), marcador.size()) << ficha;
        EXPECT_EQ(panel.convertToFormat(QImage::Format_RGB32),
                  marcador.convertToFormat(QImage::Format_RGB32))
            << "the marker is hidden at " << ficha;
    }
}

TEST_F(Tabla, NavigationButtonsStepAndStopAtBothEnds) {
    pulsar("alante");
    EXPECT_EQ(mostrado(), "2");
    pulsar("palante");
    EXPECT_EQ(mostrado(), ultimo());
    EXPECT_EQ(caption("TituloPropiedades"), ultimo() + " - Oganesson - Og");
    EXPECT_EQ(control<TPanel>("Sel")->pos(), ficha(kUltimo)->pos());
    EXPECT_FALSE(control<QToolButton>("alante")->isEnabled());
    EXPECT_FALSE(control<QToolButton>("palante")->isEnabled());
    EXPECT_TRUE(control<QToolButton>("atras")->isEnabled());
    pulsar("atras");
    EXPECT_EQ(mostrado(), ultimo(-1));
    EXPECT_TRUE(control<QToolButton>("palante")->isEnabled());
    pulsar("alante");
    EXPECT_EQ(mostrado(), ultimo());
    pulsar("alante"); // disabled: nothing happens
    EXPECT_EQ(mostrado(), ultimo());
    pulsar("patras");
    EXPECT_EQ(mostrado(), "1");
    EXPECT_FALSE(control<QToolButton>("atras")->isEnabled());
    pulsar("atras");
    EXPECT_EQ(mostrado(), "1");
    // stepping on from Copernicium reaches the new elements
    const int clasicos = TipoLista::kElementosClasicos;
    pulsar(fixtures::nombreFicha(clasicos));
    pulsar("alante");
    EXPECT_EQ(caption("TituloPropiedades"), QString::number(clasicos + 1) + " - Nihonium - Nh");
}

TEST_F(Tabla, TypingANumberSelectsAtEveryKey) {
    teclear("PNumeroPrincipal", "1");
    EXPECT_EQ(mostrado(), "1");
    QTest::keyClick(control<QComboBox>("PNumeroPrincipal")->lineEdit(), Qt::Key_1);
    EXPECT_EQ(mostrado(), "11");
    // What the typed prefix named stays shown; a number past the last names no element.
    const std::pair<QString, QString> casos[] = {{"0", "11"},
                                                 {"1x", "1"},
                                                 {"-5", "1"},
                                                 {"20", "20"},
                                                 {" 7", "7"},
                                                 {ultimo(), ultimo()},
                                                 {ultimo(1), ultimo(1).left(2)},
                                                 {"999", "99"}};
    for (const auto& [texto, elemento] : casos) {
        teclear("PNumeroPrincipal", texto);
        EXPECT_EQ(mostrado(), elemento) << texto.toStdString();
    }
    teclear("PNumeroPrincipal", ultimo(1));
    EXPECT_EQ(control<QComboBox>("PNumeroPrincipal")->currentText(), ultimo(1)); // kept as typed
    teclear("PNumeroPrincipal", ultimo());
    EXPECT_EQ(caption("TituloPropiedades"), ultimo() + " - Oganesson - Og");
}

TEST_F(Tabla, TypingASymbolOrNameSelectsAsSoonAsItMatches) {
    teclear("PSimboloPrincipal", "C");
    EXPECT_EQ(mostrado(), "6");
    QTest::keyClick(control<QComboBox>("PSimboloPrincipal")->lineEdit(), Qt::Key_A);
    EXPECT_EQ(mostrado(), "20");
    teclear("PNombrePrincipal", "Iro");
    EXPECT_EQ(mostrado(), "20");
    QTest::keyClick(control<QComboBox>("PNombrePrincipal")->lineEdit(), Qt::Key_N);
    EXPECT_EQ(mostrado(), "26");
}

// As the command line finds them: any case, the other spellings of a name, Spanish names.
TEST_F(Tabla, SymbolsAndNamesAreFoundWhateverTheirCase) {
    const struct {
        const char* selector;
        const char* texto;
        const char* numero;
    } casos[] = {{"PSimboloPrincipal", "fe", "26"},    {"PSimboloPrincipal", "CU", "29"},
                 {"PNombrePrincipal", "iron", "26"},   {"PNombrePrincipal", "OXYGEN", "8"},
                 {"PNombrePrincipal", "oxygen", "8"},  {"PNombrePrincipal", "aluminum", "13"},
                 {"PNombrePrincipal", "Cesium", "55"}, {"PNombrePrincipal", "sulphur", "16"},
                 {"PNombrePrincipal", " gold ", "79"}};
    for (const auto& c : casos) {
        pulsar("e1");
        teclear(c.selector, QString::fromUtf8(c.texto));
        EXPECT_EQ(mostrado(), c.numero) << c.texto;
        auto* selector = control<QComboBox>(c.selector);
        EXPECT_EQ(selector->currentText(), QString::fromUtf8(c.texto)); // as typed, still
        EXPECT_FALSE(selector->property("sinElemento").toBool()) << c.texto;
    }
}

TEST_F(Tabla, ATextThatNamesNoElementIsMarkedAndTheElementComesBackOnLeaving) {
    auto* nombres = control<QComboBox>("PNombrePrincipal");
    auto* simbolos = control<QComboBox>("PSimboloPrincipal");
    const QColor normal = nombres->palette().color(QPalette::Base);
    const QString descripcion = nombres->accessibleDescription();
    pulsar("e26");
    // Half a name is no miss yet.
    teclear("PNombrePrincipal", "Ura");
    EXPECT_FALSE(nombres->property("sinElemento").toBool());
    teclear("PNombrePrincipal", "IronUranium");
    EXPECT_EQ(mostrado(), "26");
    EXPECT_TRUE(nombres->property("sinElemento").toBool());
    EXPECT_NE(nombres->palette().color(QPalette::Base), normal);
    EXPECT_EQ(nombres->accessibleDescription(), "No element has this name");
    control<QWidget>("Combolistar")->setFocus();
    EXPECT_EQ(nombres->currentText(), "Iron");
    EXPECT_FALSE(nombres->property("sinElemento").toBool());
    EXPECT_EQ(nombres->palette().color(QPalette::Base), normal);
    EXPECT_EQ(nombres->accessibleDescription(), descripcion);

    teclear("PSimboloPrincipal", "Qq");
    EXPECT_TRUE(simbolos->property("sinElemento").toBool());
    EXPECT_EQ(simbolos->accessibleDescription(), "No element has this symbol");
    // Typed again into a symbol, the mark goes with the miss.
    teclear("PSimboloPrincipal", "Au");
    EXPECT_EQ(mostrado(), "79");
    EXPECT_FALSE(simbolos->property("sinElemento").toBool());
    EXPECT_TRUE(errores.isEmpty());
}

TEST_F(Tabla, PickingFromASelectorsListSelects) {
    auto* nombres = control<QComboBox>("PNombrePrincipal");
    const int fila = nombres->findText("Gold");
    ASSERT_GE(fila, 0);
    nombres->setCurrentIndex(fila);
    emit nombres->activated(fila);
    EXPECT_EQ(mostrado(), "79");
}

TEST_F(Tabla, LeavingRestoresHalfTypedTextsAndTheNumber) {
    pulsar("e26");
    teclear("PNombrePrincipal", "Xyz");
    teclear("PSimboloPrincipal", "Qq");
    // Leaving the symbol box restores it; the name box was restored when it was left.
    control<QComboBox>("Combolistar")->setFocus();
    EXPECT_EQ(control<QComboBox>("PNombrePrincipal")->currentText(), "Iron");
    EXPECT_EQ(control<QComboBox>("PSimboloPrincipal")->currentText(), "Fe");

    // Leaving the panel writes back the number of the element named in the name box.
    control<QComboBox>("PNumeroPrincipal")->setFocus();
    control<QComboBox>("PNumeroPrincipal")->setEditText("7");
    control<QComboBox>("Combolistar")->setFocus();
    EXPECT_EQ(control<QComboBox>("PNumeroPrincipal")->currentText(), "26");
}

TEST_F(Tabla, ANumberBoxThatIsNoNumberIsReportedWhenTheNameBoxIsLeft) {
    control<QComboBox>("PNombrePrincipal")->setFocus();
    control<QComboBox>("PNumeroPrincipal")->setEditText("abc");
    control<QComboBox>("PNombrePrincipal")->setEditText("Xe");
    control<QComboBox>("PSimboloPrincipal")->setFocus();
    EXPECT_EQ(errores, QStringList{"'abc' is not a valid integer value."});
    EXPECT_EQ(control<QComboBox>("PNombrePrincipal")->currentText(), "Xe");
}

TEST_F(Tabla, BringToFrontHandlersRaiseThePeriodicTable) {
    auto* tabla = control<QWidget>("PanelTablaPeriodica");
    auto* propiedades = control<QWidget>("PanelPropiedades");
    const auto delante = [&] {
        const auto hijos = tabla->parentWidget()->children();
        return hijos.indexOf(tabla) > hijos.indexOf(propiedades);
    };
    for (const char* c :
         {"cas2", "cas4", "cas5", "cas1", "PMasaPrincipal", "PEstrElectPrincipal"}) {
        propiedades->raise();
        ASSERT_FALSE(delante());
        pulsar(c);
        EXPECT_TRUE(delante()) << c;
    }
    propiedades->raise();
    pulsar("e30"); // a tile click does not raise the panel
    EXPECT_FALSE(delante());
}
