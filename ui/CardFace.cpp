// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include "model/Card.h"
#include "ui/CardSpeech.h"
#include "ui/FacePainting.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"

namespace {

constexpr int liftPixels = 32;

// What the form the card lies on asks of its faces. An image's owner is its form by
// construction. Only the game's window turns colour marks on, at the player's wish: a card on
// any other form (a benchmark's, a test's reference face) is plain by design.
FaceStyle StyleOf(const TImage& image) {
    const auto& form = *static_cast<const TForm*>(image.Owner());
    return {form.ColourMarks(), form.Color()};
}

} // namespace

// The image is put in its place, lifted when the card is selected, and its face painted afresh;
// a played card's image is hidden. Either way the image tells a screen reader the card's state.
void TCard::Draw() {
    DescribeForScreenReaders(*this);
    if (!InHand) {
        Image->SetVisible(false);
        return;
    }
    Image->SetLeft(HomeLeft);
    Image->SetTop(Selected ? HomeTop - liftPixels : HomeTop);
    PaintFace(*Image->Canvas(), Image->Width(), Image->Height(), ColorIndex, Number,
              StyleOf(*Image));
    Image->SetVisible(true);
}
