// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include "model/Player.h"

#include "model/Card.h"
#include "model/Random.h"

TPlayer::~TPlayer() {
    for (TCard* card : Card) {
        delete card;
    }
}

void TPlayer::NewGame() {
    for (TCard* card : Card) {
        if (card != nullptr) {
            card->Redeal();
        }
    }
    CardsLeft = HandSize;
    Points = 0;
}

// The chosen card is the (k+1)-th in-hand card in slot order; its whole colour group follows.
// Cards already played are only unflagged: they stay hidden, so they are not redrawn.
void TPlayer::AutoSelect() {
    int k = RandomBelow(CardsLeft);
    for (TCard* card : Card) {
        if (!card->InHand) {
            card->Selected = false;
            continue;
        }
        if (k == 0) {
            card->Selected = true;
            SelCount = 1;
            SelColor = card->ColorIndex;
            card->Draw();
        } else if (card->Selected) {
            card->Selected = false;
            card->Draw();
        }
        --k;
    }
    for (TCard* card : Card) {
        if (card->InHand && card->ColorIndex == SelColor && !card->Selected) {
            card->Selected = true;
            ++SelCount;
            card->Draw();
        }
    }
}
