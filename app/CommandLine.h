// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "vcl/Translations.h"

// The command line, read before the toolkit or any window exists, so that --help, --version
// and a mistake are answered without a display.
struct TCommandLine {
    enum TAction { caPlay, caHelp, caVersion, caMistake };
    TAction Action = caPlay;
    // --colour-marks or --no-colour-marks: the marks on or off for this run, not saved.
    std::optional<bool> ColourMarks;
    // The toolkit's own options (-platform, -display, -style, ...), with their values and the
    // program's name first: what the toolkit is started with.
    std::vector<std::string> ToolkitArguments;
    // For a mistake: what is wrong, naming the option or argument.
    std::string Mistake;
};

TCommandLine ParseCommandLine(int argc, const char* const* argv,
                              const TTranslations& translations = TTranslations());

// The usage that --help prints, as the manual page's OPTIONS has it.
std::string Usage(const TTranslations& translations = TTranslations());

// Prints what the command line asks for instead of playing (the usage, the version, or the
// mistake and a hint on stderr) and returns the exit status: 0, or 1 for a mistake or a failed
// write.
int Answer(const TCommandLine& commandLine, const TTranslations& translations = TTranslations());
