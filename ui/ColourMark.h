// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/Graphics.h"

// The mark that names a card's colour without colour, one shape for each of the eight: ring
// (black), square (blue), triangle (lime), diamond (aqua), heart (red), star (purple), plus
// (yellow), hourglass (white); any other index is a white card. Drawn in the ink on the face's
// colour (the ring's hole), in the square of `size` pixels whose top-left corner is (left, top).
void DrawColourMark(TCanvas& canvas, int colorIndex, TColor ink, TColor face, int left, int top,
                    int size);
