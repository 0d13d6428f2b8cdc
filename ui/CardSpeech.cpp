// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include "ui/CardSpeech.h"

#include <string>

#include "model/Card.h"
#include "model/CardName.h"
#include "model/Slots.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Translations.h"

// The texts keep the catalogues' context "CardFace", where their translations are.
namespace {

std::string AccessibleName(const TCard& card) {
    const int tag = card.Image->Tag;
    const std::string slot = std::to_string(SlotOfTag(tag) + 1);
    if (IsPlayerTag(tag)) {
        //: A screen reader's name for one of the player's cards: %1 is its slot (1 to 5, from the
        //: left, as the keys name them), %2 the card, e.g. "red 7".
        return Format(TranslateInstalled("CardFace", "Your card %1: %2"),
                      {slot, CardSpokenName(card)});
    }
    //: A screen reader's name for one of the rival's cards: %1 is its slot (1 to 5, from the
    //: left), %2 the card, e.g. "purple 4".
    return Format(TranslateInstalled("CardFace", "Rival's card %1: %2"),
                  {slot, CardSpokenName(card)});
}

std::string AccessibleDescription(const TCard& card) {
    if (!card.InHand) {
        //: What a screen reader says of a card that has left the hand.
        return TranslateInstalled("CardFace", "played");
    }
    if (card.Selected) {
        //: What a screen reader says of a card lifted for the next play.
        return TranslateInstalled("CardFace", "raised");
    }
    //: What a screen reader says of a card resting in the hand.
    return TranslateInstalled("CardFace", "in hand");
}

} // namespace

void DescribeForScreenReaders(const TCard& card) {
    card.Image->SetAccessibleName(AccessibleName(card));
    card.Image->SetAccessibleDescription(AccessibleDescription(card));
}
