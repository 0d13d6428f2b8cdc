// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

// The player's selection rule: every selection is of one colour. A click on a card of another
// colour starts a new selection with that card; a click on a lifted card takes it back. OK is
// available exactly while something is selected.

#include "model/Card.h"
#include "model/Player.h"
#include "model/Slots.h"
#include "ui/Unit2.h"

void TForm2::imgCardClick(TObject* Sender) {
    const int tag = static_cast<TImage*>(Sender)->Tag;
    if (!IsPlayerTag(tag) || Phase != phSelect) {
        return; // a rival image, or not the player's turn
    }
    const int slot = SlotOfTag(tag);
    TCard& card = *Player->Card[slot];
    if (!card.InHand) {
        return;
    }
    if (card.Selected) {
        card.Selected = false;
        --Player->SelCount;
        if (Player->SelCount == 0) {
            btnOK->SetEnabled(false);
        }
        card.Draw();
        return;
    }
    if (Player->SelCount != 0 && Player->SelColor != card.ColorIndex) {
        for (TCard* other : Player->Card) {
            if (other->Selected) {
                other->Selected = false;
                other->Draw();
            }
        }
        Player->SelCount = 0;
    }
    card.Selected = true;
    ++Player->SelCount;
    Player->SelColor = card.ColorIndex;
    btnOK->SetEnabled(true);
    card.Draw();
}
