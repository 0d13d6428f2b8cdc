// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <cstdlib>

#include "OffscreenScreens.h"
#include "ScratchConfig.h"
#include "vcl/Forms.h"

// This suite's own application, on Qt's offscreen platform with screens side by side: a large
// one, the primary, where the window has room for every zoom, a small laptop's of 1280 x 720
// beside it, one of 640 x 400, too small for the actual size, and a laptop's of 1280 x 720 at a
// scale of 1.5 (given to Qt by name, as a factor of its own, which every release applies; with a
// factor in play Qt draws text unhinted on every screen, so pictures are compared only within a
// run). Qt reads the screens when the application is made, so they cannot share the other
// suites' main. (This main is found before the one in the test_main library, which is then never
// linked in.)
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const OffscreenScreens screens(R"({"screens": [
        {"name": "Desk", "x": 0, "y": 0, "width": 2560, "height": 1600, "dpr": 1},
        {"name": "Laptop", "x": 2560, "y": 0, "width": 1280, "height": 720, "dpr": 1},
        {"name": "Small", "x": 3840, "y": 0, "width": 640, "height": 400, "dpr": 1},
        {"name": "Scaled", "x": 4480, "y": 0, "width": 1280, "height": 720, "dpr": 1}]})");
    if (!screens.Ready()) {
        return 1;
    }
    setenv("QT_SCREEN_SCALE_FACTORS", "Scaled=1.5", 1);
    const ScratchConfig config; // the game's settings, which the zoom's choices change
    const TApplication application;
    Application->SetTitle("Quorvel");
    return RUN_ALL_TESTS();
}
