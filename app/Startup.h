// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

class TForm2;
class TTranslations;

// What the command line asks of this run; nothing of it is saved.
struct StartOptions {
    // What the toolkit is started with: the program's name and the toolkit's own options.
    std::vector<std::string> toolkitArguments{"quorvel"};
    // --colour-marks or --no-colour-marks, over the saved settings.
    std::optional<bool> colourMarks;
    // The player's language, installed once the application exists; none: English. Not owned:
    // the caller keeps it while the game runs.
    const TTranslations* translations = nullptr;
};

// The program's start-up: the application object, its title, desktop name and icon, the
// player's settings, the main window, and the message loop until the window is closed. An
// exception that escapes is shown in the standard error box. onCreated runs once the main window
// exists, before the loop; the start-up measurements use it, the program passes nothing.
int RunQuorvel(const StartOptions& options = {},
               const std::function<void(TForm2&)>& onCreated = {});
