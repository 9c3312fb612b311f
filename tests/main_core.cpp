// SPDX-License-Identifier: GPL-3.0-or-later
#include "CarpetaPropia.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new fixtures::CarpetaPorPrueba);
    return RUN_ALL_TESTS();
}
