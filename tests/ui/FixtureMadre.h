// A main window over a data file written for the test, with the error box replaced by a
// recorder and the finder's pause shortened.
#pragma once

#include "ui/Informe.h"
#include "ui/VMadre.h"

#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include <gtest/gtest.h>

namespace fixtures {

// The last element's number, and as the program writes it.
inline constexpr int kUltimo = crisolan::TipoLista::kElementos;
inline QString ultimo(int desde = 0) {
    return QString::number(kUltimo + desde);
}

extern const char* const kNombres[crisolan::TipoLista::kElementos + 1];
extern const char* const kSimbolos[crisolan::TipoLista::kElementos + 1];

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

    template <class T> T* control(const QString& nombre) const {
        T* c = madre->findChild<T*>(nombre);
        EXPECT_NE(c, nullptr) << nombre.toStdString();
        return c;
    }
    template <class T> T* control(const char* nombre) const {
        return control<T>(QString::fromLatin1(nombre));
    }
    QString caption(const char* nombre) const;
    // Clicks a control the way the user does.
    void pulsar(const char* nombre) const { pulsar(QString::fromLatin1(nombre)); }
    void pulsar(const QString& nombre) const;

    std::unique_ptr<crisolan::TMadre> madre;
    QStringList errores;
};

} // namespace fixtures
