// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <cstdlib>

#include "OffscreenScreens.h"
#include "ScratchConfig.h"
#include "TestLocale.h"
#include "vcl/Forms.h"

// This suite's own application: at a scale factor of 2, on Qt's offscreen platform with two
// screens side by side. The first, the primary one, keeps that ratio of 2; the second has a
// factor of 1.5 of its own, so a window moved there has a ratio of 3. The second screen's factor
// is given to Qt by name rather than as the offscreen screen's native ratio: from Qt 6.8 on, the
// offscreen platform no longer changes a window's ratio when it moves to a screen of another
// native ratio, while a factor of Qt's own changes it on every version. Qt reads these settings
// when the application is made, so they cannot share the other suites' main. (This main is
// found before the one in the test_main library, which is then never linked in.)
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const OffscreenScreens screens(R"({"screens": [
        {"name": "First", "x": 0, "y": 0, "width": 2400, "height": 1800, "dpr": 1},
        {"name": "Second", "x": 2400, "y": 0, "width": 2400, "height": 1800, "dpr": 1}]})");
    if (!screens.Ready()) {
        return 1;
    }
    setenv("QT_SCALE_FACTOR", "2", 1);
    setenv("QT_SCREEN_SCALE_FACTORS", "First=1;Second=1.5", 1);
    UseTestLocale();
    const ScratchConfig config; // the game's settings, should a test change them
    const TApplication application;
    Application->SetTitle("Quorvel");
    return RUN_ALL_TESTS();
}
