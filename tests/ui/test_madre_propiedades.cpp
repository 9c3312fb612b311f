// SPDX-License-Identifier: GPL-3.0-or-later
#include "FixtureMadre.h"

#include "controls/Panel.h"
#include "ui/base/Texto.h"
#include "ui/tabla/TablaFichas.h"

#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QToolTip>

using namespace crisolan;
using fixtures::ConMadre;

class Propiedades : public ConMadre {
protected:
    void crearCon(const fixtures::Cambios& cambios) {
        fixtures::escribirDatos(cambios);
        crearSinErrores();
    }
    QString memo(const char* nombre) const { return control<QTextEdit>(nombre)->toPlainText(); }
    QStringList celdas(int capa) const {
        QStringList r;
        for (const char* s : {"s", "p", "d", "f", "total"})
            r << caption(QStringLiteral("ce%1%2").arg(capa).arg(s).toLatin1().constData());
        return r;
    }
};

TEST_F(Propiedades, ShowsEveryFieldOfTheRecord) {
    crearCon({{{26, 16}, "55.845"}, {{26, 21}, "2"}, {{26, 14}, "2"}, {{26, 15}, "15"}});
    madre->MostrarDatos(26);
    EXPECT_EQ(caption("PMasa"), "55.845");
    EXPECT_EQ(caption("PMasa2"), "55.845");
    EXPECT_EQ(control<TPanel>("PMasaPrincipal")->Caption(), "55.845");
    EXPECT_EQ(caption("PPeriodo"), "4");
    EXPECT_EQ(caption("PGrupo"), "8");
    EXPECT_EQ(caption("Ptipoelemento"), "Transition Metal");
    EXPECT_EQ(caption("pestado"), "Metalloid");
    EXPECT_FALSE(control<QWidget>("pestado")->isVisible());
    EXPECT_EQ(caption("PPtoFusion"), "1740 \u00b0C");
    EXPECT_EQ(caption("PDensidad"), "~0.26");
    EXPECT_EQ(caption("PIP1"), "286.25");
    EXPECT_EQ(caption("pcexpansion"), "(26)");
    EXPECT_EQ(caption("PAgno"), "Year26");
    EXPECT_EQ(caption("PEstrElect"), "[Ar] 3d6 4s2");
    EXPECT_EQ(control<TPanel>("PEstrElectPrincipal")->Caption(), "[Ar] 3d6 4s2");
    EXPECT_EQ(control<QLabel>("PDescripcion")->text(), "Description of Iron"); // trimmed
    EXPECT_EQ(memo("PPersonaje"), "Discoverer 26");
    EXPECT_EQ(memo("PAplicacion"), "Uses 26");
    EXPECT_EQ(memo("mconfeleccompleta"), "1s2 2s2 2p6 3s2 3p6 3d6 4s2");
    EXPECT_EQ(celdas(3), (QStringList{"2", "6", "6", "", "14"}));
    EXPECT_EQ(celdas(4), (QStringList{"2", "", "", "", "2"}));
    EXPECT_EQ(celdas(7), (QStringList{"", "", "", "", "0"}));
    EXPECT_EQ(control<QLabel>("Dibujo")->toolTip(), "Cubic: Body centered");
    EXPECT_TRUE(control<QLabel>("Dibujo")->isVisible());
    EXPECT_FALSE(control<QLabel>("Dibujo")->pixmap().isNull());
}

// A file's text that looks like markup, with a picture and a link, is shown as written.
TEST_F(Propiedades, TheDescriptionIsPlainTextWhateverItHolds) {
    const std::string marcado = "<h1 style=\"color:red\">Big</h1><img src=\"x.png\"><a "
                                "href=\"http://example.com\">here</a>";
    crearCon({{{26, 8}, marcado}});
    madre->MostrarDatos(26);
    auto* etiqueta = control<QLabel>("PDescripcion");
    EXPECT_EQ(etiqueta->textFormat(), Qt::PlainText);
    EXPECT_EQ(etiqueta->text(), QString::fromStdString(marcado));
    EXPECT_FALSE(etiqueta->openExternalLinks());
}

// A name from the data file that looks like markup is shown in the tile's hint as written,
// never rendered: no picture, no link, no heading.
TEST_F(Propiedades, ANameThatLooksLikeMarkupIsShownInTheTilesHintAsWritten) {
    const std::string marcado = "<img src=\"x.png\"><b>Iron</b>";
    crearCon({{{26, 2}, marcado}});
    auto* fichas = control<TTablaFichas>("Fichas");
    const QPoint en = fichas->rectFicha(26).center();
    QHelpEvent ayuda(QEvent::ToolTip, en, fichas->mapToGlobal(en));
    QApplication::sendEvent(fichas, &ayuda);
    ASSERT_TRUE(QToolTip::isVisible());
    QTextDocument mostrado;
    mostrado.setHtml(QToolTip::text());
    EXPECT_EQ(mostrado.toPlainText(), "26 " + QString::fromStdString(marcado) + " Fe");
    // A hint with no markup in it is given as it is.
    EXPECT_EQ(pistaLiteral(QStringLiteral("26 Iron Fe\nTransition metal")),
              QStringLiteral("26 Iron Fe\nTransition metal"));
    QToolTip::hideText();
}

TEST_F(Propiedades, RoundedWeightKeepsParenthesesOutOnlyBesideTheSymbol) {
    crearCon({{{84, 16}, "(209)"}, {{1, 16}, "1.00794"}, {{28, 16}, "58.6934"}});
    madre->MostrarDatos(84);
    EXPECT_EQ(caption("PMasa"), "(209)");
    EXPECT_EQ(caption("PMasa2"), "209");
    madre->MostrarDatos(1);
    EXPECT_EQ(caption("PMasa2"), "1.008");
    madre->MostrarDatos(28);
    EXPECT_EQ(caption("PMasa2"), "58.693");
}

TEST_F(Propiedades, CodesOutsideTheTablesKeepThePreviousElementsTexts) {
    crearCon({{{10, 21}, "8"},
              {{11, 21}, "0"},
              {{12, 21}, "99"},
              {{10, 14}, "16"},
              {{11, 14}, "42"},
              {{12, 14}, "3"}});
    auto* dibujo = control<QLabel>("Dibujo");
    madre->MostrarDatos(10);
    EXPECT_FALSE(dibujo->isVisible());
    EXPECT_EQ(caption("Ptipoelemento"), "--");
    madre->MostrarDatos(11);
    EXPECT_TRUE(dibujo->isVisible());
    EXPECT_EQ(dibujo->toolTip(), "Cubic");
    EXPECT_EQ(caption("Ptipoelemento"), "--"); // 42 is no type code
    const QImage cubico = dibujo->pixmap().toImage();
    madre->MostrarDatos(12);
    EXPECT_TRUE(dibujo->isVisible()); // an unknown code keeps the old picture, visible
    EXPECT_EQ(dibujo->toolTip(), "Cubic");
    EXPECT_EQ(dibujo->pixmap().toImage(), cubico);
    EXPECT_EQ(caption("Ptipoelemento"), "Alkali Metal");
}

// The card and the tiles name a lanthanide's type as the legend does, though its code is the
// transition metals'; the code alone does not make one.
TEST_F(Propiedades, LanthanidesAreTypedAsTheLegendTypesThem) {
    crearCon({{{64, 14}, "2"}, {{72, 14}, "2"}, {{57, 14}, "2"}});
    const std::pair<int, const char*> casos[] = {
        {64, "Lanthanide"}, {57, "Lanthanide"}, {72, "Transition Metal"}};
    for (const auto& [n, tipo] : casos) {
        madre->MostrarDatos(n);
        EXPECT_EQ(caption("Ptipoelemento"), tipo) << n;
        EXPECT_EQ(ficha(n)->accessibleDescription(), tipo) << n;
    }
}

TEST_F(Propiedades, UnknownCoresGiveEmptyCellsAndZeroTotals) {
    crearCon({{{5, 25}, "[Fe] 4s2"}, {{6, 25}, "  [He] 2s2 2p2 "}, {{7, 25}, ""}});
    madre->MostrarDatos(6);
    EXPECT_EQ(memo("mconfeleccompleta"), "1s2 2s2 2p2"); // trimmed before expanding
    EXPECT_EQ(celdas(2), (QStringList{"2", "2", "", "", "4"}));
    for (int n : {5, 7}) {
        madre->MostrarDatos(n);
        EXPECT_EQ(memo("mconfeleccompleta"), "");
        for (int capa = 1; capa <= 7; ++capa)
            EXPECT_EQ(celdas(capa), (QStringList{"", "", "", "", "0"})) << n << " " << capa;
    }
}

TEST_F(Propiedades, ABadWeightStopsHalfWayAndIsReported) {
    fixtures::escribirDatos({{{30, 16}, "6x.38"}});
    crear();
    pulsar("e29");
    pulsar("e30");
    EXPECT_EQ(errores, QStringList{"'6x.38' is not a valid floating point value."});
    // Title, selectors and the weight box show zinc; the rest still shows copper.
    EXPECT_EQ(caption("TituloPropiedades"), "30 - Zinc - Zn");
    EXPECT_EQ(control<QComboBox>("PNumeroPrincipal")->currentText(), "30");
    EXPECT_EQ(control<TPanel>("PMasaPrincipal")->Caption(), "6x.38");
    EXPECT_EQ(caption("PNumero"), "29");
    EXPECT_EQ(caption("PNombre"), "Copper");
    EXPECT_EQ(control<QWidget>("Sel")->pos(), control<TFicha>("e29")->pos());
}

TEST_F(Propiedades, ABadCountStopsTheCellsWhereItIs) {
    fixtures::escribirDatos({{{8, 25}, "[He] 2s2 2p4 3dx"}});
    crear();
    pulsar("e26");
    pulsar("e8");
    EXPECT_EQ(errores, QStringList{"'x' is not a valid integer value."});
    // s cells were written, then d of shells 1 and 2; from 3d on the cells keep iron's.
    EXPECT_EQ(caption("ce2s"), "2");
    EXPECT_EQ(caption("ce4s"), "");
    EXPECT_EQ(caption("ce3d"), "6");
    EXPECT_EQ(caption("ce3p"), "6");
    EXPECT_EQ(caption("ce3total"), "14");
}

TEST_F(Propiedades, TheShellsButtonOpensTheElectronPage) {
    crearCon({});
    auto* paginas = control<QTabWidget>("glPageControl1");
    EXPECT_EQ(paginas->currentIndex(), 0);
    EXPECT_EQ(paginas->tabText(0), "General");
    EXPECT_EQ(paginas->tabText(4), "Others");
    pulsar("SpeedButton1");
    EXPECT_EQ(paginas->currentIndex(), 2);
    EXPECT_EQ(paginas->currentWidget()->objectName(), "TabSheet9");
}

// The captions name their units as the finder does; the texts are what the user reads.
TEST_F(Propiedades, CaptionsNameTheUnitsOfTheirValues) {
    crearCon({});
    madre->construirDiferido();
    QStringList rotulos;
    for (const QLabel* l : control<QWidget>("PanelPropiedades")->findChildren<QLabel*>())
        rotulos << l->text();
    for (const char* texto :
         {"Atomic volume\n(cm\u00b3/mol)", "Density g/cm\u00b3", "Specific heat capacity (J/gK)",
          "Melting point (\u00b0C)", "Boiling point (\u00b0C)",
          "Heats of vaporization and fusion (kJ/mol)", "Ionization Potentials (V)",
          "Atomic radius (\u00c5)", "Covalent radius (\u00c5)", "Ionic radius (\u00c5)",
          "Thermal conductivity (W/cmK)", "Electrical conductivity\n(MS/m)",
          "Coefficient of expansion\n(10E-6/K)", "Modulus of elasticity\n(10\u00b3 MPa)"})
        EXPECT_EQ(rotulos.count(QString::fromUtf8(texto)), 1) << texto;
}

// The boxes of the properties take their screen-reader names from the properties' rows, units
// and all, whether the box has a caption of its own or shares one.
TEST_F(Propiedades, ValueBoxesAreNamedForScreenReadersWithTheirUnits) {
    crearCon({});
    const struct {
        const char* caja;
        const char* nombre;
    } kCasos[] = {
        {"PMasa", "Atomic weight"},
        {"PVolumen", "Atomic volume (cm\u00b3/mol)"},
        {"PDensidad", "Density g/cm\u00b3"},
        {"PCVaporiza", "Heat of vaporization (kJ/mol)"},
        {"PCFusion", "Heat of fusion (kJ/mol)"},
        {"PIP1", "First ionization potential (V)"},
        {"PIP3", "Third ionization potential (V)"},
        {"pmelesticidad", "Modulus of elasticity (10\u00b3 MPa)"},
        {"PRionico", "Ionic radius (\u00c5)"},
    };
    for (const auto& c : kCasos) {
        const auto* caja = control<TPanel>(c.caja);
        ASSERT_NE(caja, nullptr);
        EXPECT_EQ(caja->accessibleName(), QString::fromUtf8(c.nombre)) << c.caja;
        EXPECT_EQ(caja->accessibleDescription(),
                  QString::fromUtf8(c.nombre) + QStringLiteral(" of the element on show"))
            << c.caja;
    }
}

TEST_F(Propiedades, HistoryAndOthersAreLeftAlignedWithEveryFigureOnTheLineOfItsUnit) {
    crearCon({{{26, 10},
               "Melts at 1538 \xb0"
               "C; 7.87 g/cm3 dense, used for 3000 years in 2 ways."}});
    madre->MostrarDatos(26);
    EXPECT_EQ(control<QTextEdit>("PAplicacion")->document()->toRawText(),
              QString::fromUtf8("Melts at 1538\u00a0°C; 7.87\u00a0g/cm3 dense, used for "
                                "3000\u00a0years in 2 ways."));
    for (const char* nombre : {"PPersonaje", "POrigenNom", "PAplicacion", "PObtencion"}) {
        const QTextDocument* d = control<QTextEdit>(nombre)->document();
        EXPECT_EQ(d->defaultTextOption().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft)
            << nombre;
    }
    // Wrapped narrow, the figure goes down with its unit.
    auto* usos = control<QTextEdit>("PAplicacion");
    usos->setLineWrapMode(QTextEdit::FixedPixelWidth);
    // From a width that holds "3000 years" on a line of its own.
    for (int ancho = 100; ancho <= 300; ancho += 7) {
        usos->setLineWrapColumnOrWidth(ancho);
        QTextLayout* capa = usos->document()->begin().layout();
        const QString texto = usos->document()->begin().text();
        for (int i = 0; i < capa->lineCount(); ++i) {
            const QTextLine linea = capa->lineAt(i);
            const QString fin = texto.mid(linea.textStart(), linea.textLength()).trimmed();
            EXPECT_FALSE(fin.endsWith("1538") || fin.endsWith("7.87") || fin.endsWith("3000"))
                << ancho << ": " << fin.toStdString();
        }
    }
}
