// SPDX-License-Identifier: GPL-3.0-or-later
// A main window over a data file written for the test, with the error box replaced by a
// recorder and the finder's pause shortened.
#pragma once

#include "ui/base/Informe.h"
#include "ui/tabla/TablaFichas.h"
#include "ui/ventana/VMadre.h"

#include <QLineEdit>
#include <QList>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTest>
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include <gtest/gtest.h>

namespace crisolan {
class TPanel;
class TPanelTitulo;
} // namespace crisolan

namespace fixtures {

// The last element's number, and as the program writes it.
inline constexpr int kUltimo = crisolan::TipoLista::kElementos;
inline QString ultimo(int desde = 0) {
    return QString::number(kUltimo + desde);
}

extern const char* const kNombres[crisolan::TipoLista::kElementos + 1];
extern const char* const kSimbolos[crisolan::TipoLista::kElementos + 1];

// The name of element n's tile in the periodic table.
inline QString nombreFicha(int n) {
    return QStringLiteral("e%1").arg(n);
}

// Types `texto` into `campo` key by key; a text with letters the test keyboard has no keys
// for (accented, Cyrillic, Chinese) comes in as an input method commits it, all at once.
inline void teclear(QLineEdit* campo, const QString& texto) {
    const bool ascii =
        std::all_of(texto.begin(), texto.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (ascii)
        QTest::keyClicks(campo, texto);
    else
        campo->insert(texto);
}

// Where a fresh layout puts the three panels.
inline constexpr QRect kLugarTabla{0, 32, 449, 279};
inline constexpr QRect kLugarBuscador{0, 310, 449, 148};
inline constexpr QRect kLugarPropiedades{448, 32, 322, 426};

// Changes to the written file: (element, column) -> text.
using Cambios = std::map<std::pair<int, int>, std::string>;

// One line of the test file for element n: real names and symbols, made-up values that
// are easy to reason about.
std::string lineaMadre(int n, const Cambios& cambios = {});

// Writes crisolan.dat into the working folder: the whole table, or its first `lineas` lines
// (the classic file has TipoLista::kElementosClasicos).
void escribirDatos(const Cambios& cambios = {}, int lineas = crisolan::TipoLista::kElementos);

class ConMadre : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the window over the file as written (call escribirDatos first to change it).
    void crear();
    // ... and checks that no error was reported on the way.
    void crearSinErrores();

    // A control of a part the window makes when first needed is made, as using it would.
    template <class T> T* control(const QString& nombre) const {
        T* c = madre->findChild<T*>(nombre);
        if (!c) {
            madre->construirDiferido();
            c = madre->findChild<T*>(nombre);
        }
        EXPECT_NE(c, nullptr) << nombre.toStdString();
        return c;
    }
    template <class T> T* control(const char* nombre) const {
        return control<T>(QString::fromLatin1(nombre));
    }
    QString caption(const char* nombre) const;
    // Element n's tile.
    crisolan::TFicha* ficha(int n) const;
    // The points of the finder's chart; none when it has no line.
    QList<QPointF> puntosGrafico() const;
    // Clicks a control, or a tile of the table, the way the user does.
    void pulsar(const char* nombre) const { pulsar(QString::fromLatin1(nombre)); }
    void pulsar(const QString& nombre) const;
    // Picks the finder's item whose entry reads `item`, as the user does (its handlers run).
    void elegirEnBuscador(const QString& item) const;

    std::unique_ptr<crisolan::TMadre> madre;
    QStringList errores;
};

// A window built in SetUp over the whole test file, with no error reported on the way.
class ConMadreAbierta : public ConMadre {
protected:
    void SetUp() override;
    // What a fixture changes before the window is built: the data file, a stand-in.
    virtual void antesDeCrear() {}
};

// ... with its three panels at hand, and a stand-in browser that records the addresses it is
// given instead of opening them.
class ConPaneles : public ConMadreAbierta {
protected:
    void SetUp() override;
    void TearDown() override;
    void antesDeCrear() override;
    // Runs a menu command by its action's name.
    void menu(const char* accion) const;

    crisolan::TPanelTitulo* tabla = nullptr;
    crisolan::TPanelTitulo* propiedades = nullptr;
    crisolan::TPanelTitulo* buscador = nullptr;
    QStringList abiertas;
    bool abre = true; // whether the stand-in browser opens what it is given
};

} // namespace fixtures
