// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include "app/ColourMarksOption.h"

#include <string_view>

std::optional<bool> ColourMarksOption(std::span<const char* const> arguments) {
    std::optional<bool> choice;
    for (const char* argument : arguments.subspan(arguments.empty() ? 0 : 1)) {
        const std::string_view text = argument != nullptr ? argument : "";
        if (text == "--colour-marks") {
            choice = true;
        } else if (text == "--no-colour-marks") {
            choice = false;
        }
    }
    return choice;
}
