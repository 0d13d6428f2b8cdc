// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include "model/Card.h"

#include "model/Random.h"
#include "vcl/ExtCtrls.h"

namespace {

constexpr int colorCount = 8;
constexpr int highestNumber = 10;

} // namespace

TCard::TCard(TImage* image, int color, int number)
    : ColorIndex(color < 0 ? RandomBelow(colorCount) : color),
      Number(number < 0 ? RandomBelow(highestNumber) + 1 : number), Image(image),
      HomeLeft(image->Left()), HomeTop(image->Top()), Selected(false), InHand(true) {
    // Only the card knows its face: when the image had to remake its picture at a new pixel
    // density, the card paints it again.
    Image->OnRedraw = [this](TObject* /*Sender*/) { Draw(); };
    Draw();
}

TCard::~TCard() {
    Image->OnRedraw = nullptr;
}

// Both draws come first, colour before number, so that a failed draw leaves the card as it was,
// its picture still showing it.
void TCard::Redeal() {
    const int color = RandomBelow(colorCount);
    const int number = RandomBelow(highestNumber) + 1;
    ColorIndex = color;
    Number = number;
    Selected = false;
    InHand = true;
    Draw();
}
