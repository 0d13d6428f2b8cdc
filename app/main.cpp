// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include "app/CommandLine.h"
#include "app/Startup.h"

// The command line is answered before the toolkit starts: --help, --version and a mistake need
// no display. Otherwise the game plays, with the toolkit's own options handed on and the
// colour marks as the command line sets them for this run.
int main(int argc, char** argv) {
    TCommandLine commandLine = ParseCommandLine(argc, argv);
    if (commandLine.Action != TCommandLine::caPlay) {
        return Answer(commandLine);
    }
    StartOptions options;
    options.toolkitArguments = std::move(commandLine.ToolkitArguments);
    options.colourMarks = commandLine.ColourMarks;
    return RunQuorvel(options);
}
