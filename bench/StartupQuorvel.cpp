// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include <optional>

#include "FirstPaint.h"
#include "app/Startup.h"
#include "ui/Unit2.h"
#include "vcl/Translations.h"

// The game's own start-up, stopped after the main window's first frame. The shipped program has
// no such switch; this harness links the same start-up, and loads the player's language as the
// program does, from the build tree's catalogues beside it. It marks the start-up's phases as
// they pass.
int main() {
    StartupPhases phases;
    phases.Mark("main");
    const TTranslations translations = PlayerTranslations("quorvel", "../translations");
    phases.Mark("languages");
    TStartOptions options;
    options.Translations = &translations;
    std::optional<FirstPaintProbe> probe;
    return RunQuorvel(
        options,
        [&probe, &phases](TForm2& form) {
            phases.Mark("ready");
            probe.emplace(*form.Handle(), &phases);
        },
        [&phases](const char* step) { phases.Mark(step); });
}
