// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include "app/ColourMarksOption.h"
#include "app/Startup.h"

// The command line sets the colour marks for this run only; other arguments are ignored.
int main(int argc, char** argv) {
    StartOptions options;
    options.colourMarks = ColourMarksOption({argv, static_cast<std::size_t>(argc)});
    return RunQuorvel(options);
}
