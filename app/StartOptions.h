// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <string>
#include <vector>

class TTranslations;

// What a run starts with, as the command line asks for it; nothing of it is saved.
struct TStartOptions {
    // What the toolkit is started with: the program's name and the toolkit's own options
    // (-platform, -display, -style, ...) with their values.
    std::vector<std::string> ToolkitArguments{"quorvel"};
    // --colour-marks or --no-colour-marks: the marks on or off for this run, over the saved
    // settings.
    std::optional<bool> ColourMarks;
    // The player's language, installed once the application exists; none: English. Not owned:
    // the caller keeps it while the game runs.
    const TTranslations* Translations = nullptr;
};
