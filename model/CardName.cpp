// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include "model/CardName.h"

#include "model/Card.h"
#include "model/Palette.h"

std::string CardSpokenName(const TCard& card) {
    return std::string(CardColorName(card.ColorIndex)) + " " + std::to_string(card.Number);
}
