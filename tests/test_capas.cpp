// SPDX-License-Identifier: GPL-3.0-or-later
#include "chemistry/Capas.h"
#include "data/Conversiones.h"
#include "data/UnitLista.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace crisolan;

namespace {

// "3d:6/4" for each subshell, in the order given.
std::string resumen(const std::vector<Subcapa>& subcapas) {
    std::string s;
    for (const Subcapa& c : subcapas)
        s += (s.empty() ? "" : " ") + c.nombre() + ":" + std::to_string(c.electrones) + "/" +
             std::to_string(c.desapareados());
    return s;
}

// The arrows of every box of a subshell: "1 1 1 1 1" for a half-filled d.
std::string cajas(const Subcapa& s) {
    std::string t;
    for (int k = 0; k < s.orbitales(); ++k)
        t += (k ? " " : "") + std::to_string(s.flechas(k));
    return t;
}

} // namespace

TEST(Capas, ShellsOrbitalsAndUnpairedElectronsOfTheTextbookCases) {
    struct Caso {
        const char* configuracion;
        const char* capas;
        const char* nucleo;
        const char* fuera; // the subshells after the core, in filling order
        int desapareados;
    };
    const Caso casos[] = {
        {"1s1", "1", "", "1s:1/1", 1},
        {"1s2", "2", "", "1s:2/0", 0},
        {"[He] 2s2 2p2", "2, 4", "He", "2s:2/0 2p:2/2", 2},
        {"[He] 2s2 2p3", "2, 5", "He", "2s:2/0 2p:3/3", 3},
        {"[He] 2s2 2p4", "2, 6", "He", "2s:2/0 2p:4/2", 2},
        {"[Ar] 3d5 4s1", "2, 8, 13, 1", "Ar", "4s:1/1 3d:5/5", 6},
        {"[Ar] 3d10 4s1", "2, 8, 18, 1", "Ar", "4s:1/1 3d:10/0", 1},
        {"[Ar] 3d6 4s2", "2, 8, 14, 2", "Ar", "4s:2/0 3d:6/4", 4},
        {"[Kr] 4d10", "2, 8, 18, 18", "Kr", "4d:10/0", 0},
        {"[Xe] 4f7 5d1 6s2", "2, 8, 18, 25, 9, 2", "Xe", "6s:2/0 4f:7/7 5d:1/1", 8},
        {"[Rn] 5f3 6d1 7s2", "2, 8, 18, 32, 21, 9, 2", "Rn", "7s:2/0 5f:3/3 6d:1/1", 4},
        {"[Rn] 5f14 6d10 7s2 7p6", "2, 8, 18, 32, 32, 18, 8", "Rn", "7s:2/0 5f:14/0 6d:10/0 7p:6/0",
         0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.configuracion);
        const Atomo a = atomoDeConfiguracion(c.configuracion);
        EXPECT_EQ(textoCapas(a), c.capas);
        EXPECT_EQ(a.nucleo, c.nucleo);
        EXPECT_EQ(resumen(a.fuera), c.fuera);
        EXPECT_EQ(a.desapareados(), c.desapareados);
        // The core holds no unpaired electron, and the whole list is the core and the rest.
        EXPECT_EQ(a.todas.size(), a.delNucleo.size() + a.fuera.size());
        int electrones = 0;
        for (const Subcapa& s : a.delNucleo) {
            EXPECT_EQ(s.desapareados(), 0) << s.nombre();
            electrones += s.electrones;
        }
        for (const Subcapa& s : a.fuera)
            electrones += s.electrones;
        EXPECT_EQ(electrones, a.electrones());
    }
}

TEST(Capas, TheWholeAtomListsItsSubshellsInFillingOrder) {
    const Atomo cromo = atomoDeConfiguracion("[Ar] 3d5 4s1");
    EXPECT_EQ(resumen(cromo.todas), "1s:2/0 2s:2/0 2p:6/0 3s:2/0 3p:6/0 4s:1/1 3d:5/5");
    EXPECT_EQ(resumen(cromo.delNucleo), "1s:2/0 2s:2/0 2p:6/0 3s:2/0 3p:6/0");
    // Written out of order, the rest is still drawn by n + l, then n.
    const Atomo oro = atomoDeConfiguracion("[Xe] 6s1 5d10 4f14");
    EXPECT_EQ(resumen(oro.fuera), "6s:1/1 4f:14/0 5d:10/0");
    const Atomo og = atomoDeConfiguracion("[Rn] 5f14 6d10 7s2 7p6");
    std::string orden;
    for (const Subcapa& s : og.todas)
        orden += s.nombre() + " ";
    EXPECT_EQ(orden, "1s 2s 2p 3s 3p 4s 3d 4p 5s 4d 5p 6s 4f 5d 6p 7s 5f 6d 7p ");
}

TEST(Capas, HundsRuleFillsEveryBoxOnceBeforePairing) {
    const std::pair<const char*, const char*> casos[] = {
        {"2p1", "1 0 0"},         {"2p3", "1 1 1"},      {"2p4", "2 1 1"},
        {"3d6", "2 1 1 1 1"},     {"3d10", "2 2 2 2 2"}, {"4f7", "1 1 1 1 1 1 1"},
        {"4f8", "2 1 1 1 1 1 1"}, {"1s1", "1"},          {"1s2", "2"},
    };
    for (const auto& [termino, flechas] : casos) {
        const Atomo a = atomoDeConfiguracion(termino);
        ASSERT_EQ(a.todas.size(), 1u) << termino;
        EXPECT_EQ(cajas(a.todas[0]), flechas) << termino;
    }
}

TEST(Capas, AConfigurationNoAtomCanHaveGivesNothingToDraw) {
    for (const char* texto :
         {"", "   ", "[Fe] 4s2", "[Ar 3d6", "2p7", "1p1", "8s1", "0s1", "3d0", "1s2 1s1", "1s",
          "s2", "1x2", "1s2x", "1s123", "[]", "[Ar] 3d6 4s2 3d1", "--"}) {
        const Atomo a = atomoDeConfiguracion(texto);
        EXPECT_TRUE(a.empty()) << '"' << texto << '"';
        EXPECT_EQ(textoCapas(a), "") << texto;
        EXPECT_TRUE(a.todas.empty()) << texto;
    }
    // A core alone is an atom: the noble gas itself written on its own core.
    const Atomo argon = atomoDeConfiguracion("[Ar]");
    EXPECT_EQ(textoCapas(argon), "2, 8, 8");
    EXPECT_TRUE(argon.fuera.empty());
    // Spaces around the text, or none after the core, are as the data file may write them.
    EXPECT_EQ(textoCapas(atomoDeConfiguracion(" [Ne]3s1 ")), "2, 8, 1");
}

TEST(Capas, EveryElementOfTheDataFileHasTheShellsTheFileGives) {
    // The file's Shells column is written by hand apart from its configurations: every
    // element's count must agree, and add up to its atomic number.
    fijarSeparadorDecimal('.');
    TipoLista tabla;
    LlenarLista(tabla, CRISOLAN_DAT_PATH);
    for (int z = 1; z <= TipoLista::kElementos; ++z) {
        const TElemento& r = tabla[z];
        const Atomo a = atomoDeConfiguracion(r.EstrElect);
        EXPECT_EQ(textoCapas(a), Trim(r.Shells)) << r.Simbolo;
        EXPECT_EQ(a.electrones(), z) << r.Simbolo;
    }
}
