// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Grupos.h"

#include <gtest/gtest.h>

using namespace crisolan;

// Checks the group headings in both numberings: rotuloGrupo labels a single group, rotulosGrupos
// labels a range and joins neighbours under one heading, and the settings key is converted both
// ways. Groups count from 1, hence the g - 1 into the array, and a number outside 1 to 18 gives an
// empty label.
TEST(Grupos, BothNumberingsLabelEveryGroup) {
    const char* const clasica[18] = {"IA",   "IIA",  "IIIB", "IVB",  "VB",   "VIB",
                                     "VIIB", "VIII", "VIII", "VIII", "IB",   "IIB",
                                     "IIIA", "IVA",  "VA",   "VIA",  "VIIA", "VIIIA"};
    for (int g = 1; g <= 18; ++g) {
        EXPECT_EQ(rotuloGrupo(NumeracionGrupos::Clasica, g), clasica[g - 1]) << g;
        EXPECT_EQ(rotuloGrupo(NumeracionGrupos::Iupac, g), std::to_string(g)) << g;
    }
    for (int fuera : {0, 19, -1}) {
        EXPECT_EQ(rotuloGrupo(NumeracionGrupos::Clasica, fuera), "");
        EXPECT_EQ(rotuloGrupo(NumeracionGrupos::Iupac, fuera), "");
    }
}

TEST(Grupos, ClassicVIIIHeadsThreeColumnsAndIupacNone) {
    const auto clasica = rotulosGrupos(NumeracionGrupos::Clasica, 3, 12);
    // Groups 3 to 12 are ten columns, and joining 8, 9 and 10 leaves eight headings. Groups 3 to 7
    // take indices 0 to 4, so VIII is at 5.
    ASSERT_EQ(clasica.size(), 8u);
    EXPECT_EQ(clasica[5].texto, "VIII");
    EXPECT_EQ(clasica[5].grupos, (std::vector<int>{8, 9, 10}));
    EXPECT_EQ(clasica[6].texto, "IB");
    EXPECT_EQ(clasica[6].grupos, std::vector<int>{11});

    const auto iupac = rotulosGrupos(NumeracionGrupos::Iupac, 3, 12);
    ASSERT_EQ(iupac.size(), 10u);
    for (std::size_t k = 0; k < iupac.size(); ++k) {
        EXPECT_EQ(iupac[k].texto, std::to_string(k + 3));
        EXPECT_EQ(iupac[k].grupos, std::vector<int>{static_cast<int>(k + 3)});
    }
}

TEST(Grupos, SettingsNamesRoundTripAndUnknownIsClassic) {
    for (auto n : {NumeracionGrupos::Clasica, NumeracionGrupos::Iupac})
        EXPECT_EQ(numeracionDeClave(claveNumeracion(n)), n);
    // Keys match exactly, so even "IUPAC" in capitals falls back to classic.
    for (const char* otra : {"", "IUPAC", "cas", "1-18"})
        EXPECT_EQ(numeracionDeClave(otra), NumeracionGrupos::Clasica) << otra;
}
