// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/StartOptions.h"
#include "vcl/Translations.h"

// The command line, read before the toolkit or any window exists, so that --help, --version,
// a mistake and the want of a display are answered without one.
struct TCommandLine {
    // caNoDisplay: the game would play, but no display is named for it.
    enum TAction { caPlay, caHelp, caVersion, caMistake, caNoDisplay };
    TAction Action = caPlay;
    // What the game starts with: the toolkit's own options, the colour marks of this run.
    TStartOptions Start;
    // Whether those options name the platform or the display (-platform, -display).
    bool ChoosesDisplay = false;
    // For a mistake: what is wrong, naming the option or argument.
    std::string Mistake;
};

// `variable` reads the environment, where DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM may name
// the display; a game with none named, there or by the toolkit's options, is caNoDisplay.
TCommandLine ParseCommandLine(
    int argc, const char* const* argv, const TTranslations& translations = TTranslations(),
    const std::function<const char*(const char*)>& variable = [](const char* name) {
        return static_cast<const char*>(std::getenv(name));
    });

// The usage that --help prints, as the manual page's OPTIONS has it.
std::string Usage(const TTranslations& translations = TTranslations());

// Prints what the command line asks for instead of playing (the usage, the version, the mistake
// and a hint on stderr, or on stderr that a display is needed) and returns the exit status: 0,
// or 1 for a mistake, a missing display or a failed write.
int Answer(const TCommandLine& commandLine, const TTranslations& translations = TTranslations());
