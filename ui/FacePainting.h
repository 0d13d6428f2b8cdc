// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/Graphics.h"

// How to draw a face, beyond the card itself: what the window the card lies on asks for.
struct FaceStyle {
    // The mark of the card's colour in its corner, with the marked faces' ink and outline.
    bool colourMarks = false;
    // The colour around the card, a palette colour or an RGB one: a face's outline stands out
    // from it.
    TColor window = clBtnFace;
};

// Paints the whole face of a card of colour index colorIndex and the number on the canvas,
// width x height pixels.
void PaintFace(TCanvas& canvas, int width, int height, int colorIndex, int number,
               const FaceStyle& style);
