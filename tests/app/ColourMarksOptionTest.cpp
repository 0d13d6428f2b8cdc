// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "app/ColourMarksOption.h"

namespace {

// The two options set the marks for one run, the last one counting; the program's name and
// every other argument leave the choice to the settings.
TEST(ColourMarksOption, TheLastOfTheTwoOptionsCounts) {
    const struct {
        std::vector<const char*> arguments;
        std::optional<bool> choice;
    } cases[] = {
        {{"quorvel"}, std::nullopt},
        {{}, std::nullopt},
        {{"quorvel", "--colour-marks"}, true},
        {{"quorvel", "--no-colour-marks"}, false},
        {{"quorvel", "--colour-marks", "--no-colour-marks"}, false},
        {{"quorvel", "--no-colour-marks", "x", "--colour-marks"}, true},
        {{"--colour-marks"}, std::nullopt}, // the program's own name, whatever it is
        {{"quorvel", "--colour-marks=yes", "--colour-mark", "-colour-marks", "--COLOUR-MARKS",
          "--color-marks", ""},
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.size() > 1 ? c.arguments[1] : "(none)");
        EXPECT_EQ(ColourMarksOption(c.arguments), c.choice);
    }
}

} // namespace
