// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "model/Slots.h"

class TCard;

// One side of the table: five card slots and the side's counters. A slot always holds the
// same card, shown on the same image.
class TPlayer {
public:
    TPlayer() = default;
    ~TPlayer();
    TPlayer(const TPlayer&) = delete;
    TPlayer& operator=(const TPlayer&) = delete;

    // Deals every card afresh; the games won are kept.
    void NewGame();
    // The rival's choice: one in-hand card at random and every other in-hand card of its colour.
    void AutoSelect();

    TCard* Card[HandSize] = {}; // owned
    int CardsLeft = HandSize;
    int SelCount = 0;
    int SelColor = 0; // meaningful only while SelCount > 0
    int Points = 0;
    int Wins = 0;
};
