// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include "InstallPaths.h"
#include "app/CommandLine.h"
#include "app/Startup.h"
#include "vcl/Translations.h"

// The command line is answered before the toolkit starts: --help, --version and a mistake need
// no display, and are answered in the player's language from the catalogue loaded first.
// Otherwise the game plays, with the toolkit's own options handed on and the colour marks as the
// command line sets them for this run.
int main(int argc, char** argv) {
    const TTranslations translations = PlayerTranslations("quorvel", installedCatalogues);
    TCommandLine commandLine = ParseCommandLine(argc, argv, translations);
    if (commandLine.Action != TCommandLine::caPlay) {
        return Answer(commandLine, translations);
    }
    commandLine.Start.Translations = &translations;
    return RunQuorvel(commandLine.Start);
}
