// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include <optional>

#include "FirstPaint.h"
#include "app/Startup.h"
#include "ui/Unit2.h"

// The game's own start-up, stopped after the main window's first frame. The shipped program has
// no such switch; this harness links the same start-up.
int main() {
    std::optional<FirstPaintProbe> probe;
    return RunQuorvel({}, [&probe](TForm2& form) { probe.emplace(*form.Handle()); });
}
