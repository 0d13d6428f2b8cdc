// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include <algorithm>
#include <string>

#include "model/Card.h"
#include "model/CardName.h"
#include "model/Palette.h"
#include "model/Slots.h"
#include "ui/ColourMark.h"
#include "ui/Unit2.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Translations.h"

namespace {

constexpr int liftPixels = 32;

// What a screen reader says of the card, e.g. "Your card 2: red 7". The image's tag names its
// side and slot.
std::string AccessibleName(const TCard& card) {
    const int tag = card.Image->Tag;
    const std::string slot = std::to_string(SlotOfTag(tag) + 1);
    if (IsPlayerTag(tag)) {
        //: A screen reader's name for one of the player's cards: %1 is its slot (1 to 5, from the
        //: left, as the keys name them), %2 the card, e.g. "red 7".
        return Format(Translate("CardFace", "Your card %1: %2"), {slot, CardSpokenName(card)});
    }
    //: A screen reader's name for one of the rival's cards: %1 is its slot (1 to 5, from the
    //: left), %2 the card, e.g. "purple 4".
    return Format(Translate("CardFace", "Rival's card %1: %2"), {slot, CardSpokenName(card)});
}

std::string AccessibleDescription(const TCard& card) {
    if (!card.InHand) {
        //: What a screen reader says of a card that has left the hand.
        return Translate("CardFace", "played");
    }
    if (card.Selected) {
        //: What a screen reader says of a card lifted for the next play.
        return Translate("CardFace", "raised");
    }
    //: What a screen reader says of a card resting in the hand.
    return Translate("CardFace", "in hand");
}

// What the image tells a screen reader follows the card's state as the picture does.
void DescribeForScreenReaders(const TCard& card) {
    card.Image->SetAccessibleName(AccessibleName(card));
    card.Image->SetAccessibleDescription(AccessibleDescription(card));
}

// Colour marks are a setting of the game's window; a card on any other form has plain faces.
bool ShowsColourMarks(const TCard& card) {
    const auto* form = dynamic_cast<const TForm2*>(card.Image->Owner());
    return form != nullptr && form->ColourMarks();
}

// The colour of the window around the card, as the desktop's palette has it now.
TColor WindowColour(const TCard& card) {
    return ColorToRGB(static_cast<const TForm*>(card.Image->Owner())->Color());
}

// Edges stand out at 3:1 or more.
constexpr double edgeContrast = 3.0;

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

// A face is a solid block of the card's colour with its number centred in large type. It is
// painted whole on every call, so a card never shows a stale picture.
//
// With colour marks on, the face is a marked one: the number is in a colour that stands out on
// every face, the face has a one-pixel outline wherever its edge would not stand out against the
// window (and the light faces always), and the mark of the card's colour stands in the top-left
// corner, clear of the number, like a playing card's index. Everything is drawn in the picture's
// own pixels, so on a scaled screen the mark is as sharp as the number.
void TCard::Draw() {
    DescribeForScreenReaders(*this);
    if (!InHand) {
        Image->SetVisible(false);
        return;
    }
    Image->SetLeft(HomeLeft);
    Image->SetTop(Selected ? HomeTop - liftPixels : HomeTop);
    const int w = Image->Width();
    const int h = Image->Height();

    TCanvas* canvas = Image->Canvas();
    const bool marked = ShowsColourMarks(*this);
    const TColor face = CardFaceColor(ColorIndex);
    const TColor ink = marked ? MarkedFaceTextColor(ColorIndex) : CardTextColor(ColorIndex);
    canvas->Brush.Color = face;
    canvas->Pen.Color = marked ? MarkedFaceOutline(face, ink, WindowColour(*this)) : face;
    canvas->Rectangle(0, 0, w, h);

    canvas->Font.Color = ink;
    canvas->Font.Height = h / 2;
    canvas->Font.Name = "Times New Roman";
    const std::string number = std::to_string(Number);
    const int tw = canvas->TextWidth(number);
    const int th = canvas->TextHeight(number);
    canvas->TextOut((w - tw) / 2, (h - th) / 2, number);

    if (marked) {
        DrawColourMark(*canvas, ColorIndex, ink, face, w / 12, w / 12, w * 2 / 9);
    }

    Image->SetVisible(true);
}
