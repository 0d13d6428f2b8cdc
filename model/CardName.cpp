// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include "model/CardName.h"

#include "model/Card.h"
#include "vcl/Translations.h"

namespace {

// Each colour is one text with the number in it, so that a language can put the two in its own
// order and make the colour agree with its word for a card.
std::string ColourAndNumber(int colorIndex) {
    switch (colorIndex) {
    case 0:
        //: A card as a screen reader names it: the black card with its number %1 (1 to 10).
        return TranslateInstalled("Card", "black %1");
    case 1:
        //: The blue card with its number %1.
        return TranslateInstalled("Card", "blue %1");
    case 2:
        //: The lime (bright green) card with its number %1.
        return TranslateInstalled("Card", "lime %1");
    case 3:
        //: The aqua (cyan) card with its number %1.
        return TranslateInstalled("Card", "aqua %1");
    case 4:
        //: The red card with its number %1.
        return TranslateInstalled("Card", "red %1");
    case 5:
        //: The purple card with its number %1.
        return TranslateInstalled("Card", "purple %1");
    case 6:
        //: The yellow card with its number %1.
        return TranslateInstalled("Card", "yellow %1");
    default:
        //: The white card with its number %1.
        return TranslateInstalled("Card", "white %1");
    }
}

} // namespace

std::string CardSpokenName(const TCard& card) {
    return Format(ColourAndNumber(card.ColorIndex), {std::to_string(card.Number)});
}
