// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

// A face is a solid block of the card's colour with its number centred in large type. It is
// painted whole on every call, so a card never shows a stale picture.
//
// With colour marks on, the face is a marked one: the number is in a colour that stands out on
// every face, the face has a one-pixel outline wherever its edge would not stand out against the
// window (and the light faces always), and the mark of the card's colour stands in the top-left
// corner, clear of the number, like a playing card's index. Everything is drawn in the picture's
// own pixels, so on a scaled screen the mark is as sharp as the number.
//
// A plain face, with the marks off, gets the outline a marked one would where its edge does not
// stand out against the window, on any window but the toolkit's own light grey, which the plain
// faces were drawn for and on which they stay exactly as they were.

#include "ui/FacePainting.h"

#include <algorithm>
#include <string>

#include "model/Palette.h"
#include "ui/ColourMark.h"

namespace {

// Edges stand out at 3:1 or more.
constexpr double edgeContrast = 3.0;

// The toolkit's own window colour, which the plain faces were drawn for.
constexpr TColor designedWindow = 0xEFEFEF;

// The outline of a marked face. A face that stands out from the window keeps the thin dark edge
// of the light faces (those with a black number). One that does not (the light faces on a light
// window, the dark ones on a dark window) is outlined in a colour that stands out from both: its
// number's colour where that does, else black or white, whichever stands out more.
TColor MarkedFaceOutline(TColor face, TColor ink, TColor window) {
    if (ContrastRatio(face, window) >= edgeContrast) {
        return ink == clBlack ? clBlack : face;
    }
    const auto least = [&](TColor edge) {
        return std::min(ContrastRatio(edge, face), ContrastRatio(edge, window));
    };
    if (least(ink) >= edgeContrast) {
        return ink;
    }
    return least(clBlack) >= least(clWhite) ? clBlack : clWhite;
}

} // namespace

void PaintFace(TCanvas& canvas, int width, int height, int colorIndex, int number,
               const FaceStyle& style) {
    const bool marked = style.colourMarks;
    const TColor face = CardFaceColor(colorIndex);
    const TColor ink = marked ? MarkedFaceTextColor(colorIndex) : CardTextColor(colorIndex);
    canvas.Brush.Color = face;
    const TColor window = ColorToRGB(style.window);
    const bool faint = ContrastRatio(face, window) < edgeContrast && window != designedWindow;
    canvas.Pen.Color =
        marked || faint ? MarkedFaceOutline(face, MarkedFaceTextColor(colorIndex), window) : face;
    canvas.Rectangle(0, 0, width, height);

    canvas.Font.Color = ink;
    canvas.Font.Height = height / 2;
    canvas.Font.Name = "Times New Roman";
    const std::string text = std::to_string(number);
    const int tw = canvas.TextWidth(text);
    const int th = canvas.TextHeight(text);
    canvas.TextOut((width - tw) / 2, (height - th) / 2, text);

    if (marked) {
        DrawColourMark(canvas, colorIndex, ink, face, width / 12, width / 12, width * 2 / 9);
    }
}
