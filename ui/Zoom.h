// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <array>

class TForm2;

// The table's zoom, as the player sets it from the menu or the keys: in the steps below, from the
// designed size up, or fitted to the window as it is resized. The window never grows beyond its
// screen's free area; up to zoomBeyondWindow the table may, and the window then scrolls. Each
// choice is kept in the settings for the next runs.

// The steps, in percent of the designed size. The README and the manual page list them, and a
// test holds them to this list.
inline constexpr std::array<int, 6> zoomSteps{100, 125, 150, 200, 250, 300};

// Above the actual size the table may grow to this step even where the window cannot, which then
// scrolls; the steps above it only where the window fits.
inline constexpr int zoomBeyondWindow = 200;

bool IsZoomStep(int percent);

// The next step above the table's zoom that the screen allows (up to zoomBeyondWindow even where
// the window must scroll, above it only where the window fits), the step below it (no smaller
// than the designed size), or the designed size itself (or the largest zoom that fits, on a
// screen too small for it). Any of them ends fitting to the window.
void ZoomIn(TForm2& form);
// Whether ZoomIn has a step to go to.
bool CanZoomIn(const TForm2& form);
void ZoomOut(TForm2& form);
void ActualSize(TForm2& form);

// Turns fitting the table to the window on or off.
void FitTableToWindow(TForm2& form, bool on);
