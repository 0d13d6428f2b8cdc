// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <cstdlib>

#include "ScratchConfig.h"
#include "vcl/Forms.h"

// One application for the whole suite, on Qt's offscreen platform unless a platform is named.
// Whatever the suite changes in the game's settings goes to a scratch folder.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const ScratchConfig config;
    const TApplication application;
    Application->SetTitle("Quorvel");
    return RUN_ALL_TESTS();
}
