// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include <string>

#include "model/Card.h"
#include "model/CardName.h"
#include "model/Palette.h"
#include "model/Slots.h"
#include "vcl/ExtCtrls.h"

namespace {

constexpr int liftPixels = 32;

// What a screen reader says of the card, e.g. "Your card 2: red 7". The image's tag names its
// side and slot.
std::string AccessibleName(const TCard& card) {
    const int tag = card.Image->Tag;
    const std::string owner = IsPlayerTag(tag) ? "Your card " : "Rival's card ";
    return owner + std::to_string(SlotOfTag(tag) + 1) + ": " + CardSpokenName(card);
}

const char* AccessibleDescription(const TCard& card) {
    if (!card.InHand) {
        return "played";
    }
    return card.Selected ? "raised" : "in hand";
}

// What the image tells a screen reader follows the card's state as the picture does.
void DescribeForScreenReaders(const TCard& card) {
    card.Image->SetAccessibleName(AccessibleName(card));
    card.Image->SetAccessibleDescription(AccessibleDescription(card));
}

} // namespace

// A face is a solid block of the card's colour with its number centred in large type. It is
// painted whole on every call, so a card never shows a stale picture.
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
    const TColor face = CardFaceColor(ColorIndex);
    canvas->Brush.Color = face;
    canvas->Pen.Color = face;
    canvas->Rectangle(0, 0, w, h);

    canvas->Font.Color = CardTextColor(ColorIndex);
    canvas->Font.Height = h / 2;
    canvas->Font.Name = "Times New Roman";
    const std::string number = std::to_string(Number);
    const int tw = canvas->TextWidth(number);
    const int th = canvas->TextHeight(number);
    canvas->TextOut((w - tw) / 2, (h - th) / 2, number);

    Image->SetVisible(true);
}
