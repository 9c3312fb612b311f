// SPDX-License-Identifier: GPL-3.0-or-later
// The menus' underlined letters in every language the program speaks: within one menu no two
// entries share a letter, so that Alt and a letter, or the letter in an open menu, always
// reaches the one entry the user sees underlined.
#include "FixtureMadre.h"

#include "data/Idioma.h"
#include "ui/base/IdiomaVentana.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include <map>
#include <string>
#include <vector>

using namespace crisolan;

namespace {

std::vector<std::string> todosLosIdiomas() {
    std::vector<std::string> r;
    for (const IdiomaDelPrograma& i : kIdiomasDelPrograma)
        r.emplace_back(i.codigo);
    return r;
}

// The underlined letter of a menu entry's text, lower case; none when it has no "&".
QString letra(const QString& texto) {
    const QKeySequence tecla = QKeySequence::mnemonic(texto);
    return tecla.isEmpty() ? QString() : tecla.toString().section(QLatin1Char('+'), -1).toLower();
}

// Every letter taken twice among `acciones` (a menu's entries, or the menu bar's menus).
QStringList repetidas(const QString& donde, const QList<QAction*>& acciones) {
    std::map<QString, QStringList> por;
    for (const QAction* a : acciones)
        if (!a->isSeparator() && a->isVisible() && !letra(a->text()).isEmpty())
            por[letra(a->text())] << a->text();
    QStringList r;
    for (const auto& [l, textos] : por)
        if (textos.size() > 1)
            r << donde + ": " + textos.join(QStringLiteral(" / "));
    // The letters in use, for whoever chooses another.
    if (!r.isEmpty()) {
        QStringList usadas;
        for (const auto& [l, textos] : por)
            usadas << l;
        r << QStringLiteral("  (letters taken: %1)").arg(usadas.join(QLatin1Char(' ')));
    }
    return r;
}

void recorrer(const QString& donde, QMenu* menu, QStringList& r) {
    r << repetidas(donde, menu->actions());
    for (const QAction* a : menu->actions())
        if (a->menu())
            recorrer(donde + " > " + a->text(), a->menu(), r);
}

class Aceleradores : public fixtures::ConMadre, public testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        ConMadre::SetUp();
        hablar(GetParam());
        crearSinErrores();
    }
    void TearDown() override {
        ConMadre::TearDown();
        hablar(kIdiomaOriginal);
    }
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Idiomas, Aceleradores, testing::ValuesIn(todosLosIdiomas()),
                         [](const testing::TestParamInfo<std::string>& p) { return p.param; });

TEST_P(Aceleradores, NoTwoEntriesOfAMenuShareTheirUnderlinedLetter) {
    QStringList r = repetidas(QStringLiteral("menu bar"), madre->menuBar()->actions());
    for (const QAction* a : madre->menuBar()->actions())
        if (a->menu()) {
            // A menu whose entries are made when it opens makes them now.
            emit a->menu()->aboutToShow();
            recorrer(a->text(), a->menu(), r);
        }
    EXPECT_TRUE(r.isEmpty()) << r.join('\n').toStdString();
}

TEST(Aceleradores, TheLetterOfAnEntryIsTheOneAfterItsAmpersand) {
    EXPECT_EQ(letra(QStringLiteral("Ån&gströms")), QStringLiteral("g"));
    EXPECT_EQ(letra(QStringLiteral("&Units")), QStringLiteral("u"));
    EXPECT_EQ(letra(QStringLiteral("Salt && pepper")), QString());
    EXPECT_EQ(letra(QStringLiteral("Е&диницы")), QStringLiteral("д"));
}
