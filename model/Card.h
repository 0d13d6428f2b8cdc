// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

class TImage;

// One card of the table and the image it is shown on. Every change of the colour, number or the
// two flags is followed by Draw, so the image always shows the card.
class TCard {
public:
    // A negative color or number asks for a random one; the colour is drawn first.
    TCard(TImage* image, int color, int number);
    // The image outlives its card; it stops asking the card to redraw.
    ~TCard();
    TCard(const TCard&) = delete;
    TCard& operator=(const TCard&) = delete;

    // Deals the card afresh for a new game: back in the hand, resting. A draw that fails leaves
    // the card unchanged.
    void Redeal();
    // Shows the card on its image: hidden when played, lifted when selected.
    void Draw();

    int ColorIndex;
    int Number;
    TImage* Image; // not owned: the window owns its images
    int HomeLeft;
    int HomeTop;
    bool Selected;
    bool InHand;
};

static_assert(sizeof(int) == 4, "card fields are 32-bit integers");
