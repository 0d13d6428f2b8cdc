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

void TCard::Redeal() {
    ColorIndex = RandomBelow(colorCount);
    Number = RandomBelow(highestNumber) + 1;
    Selected = false;
    InHand = true;
    Draw();
}
