// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/Slots.h"

// A game in progress as it is kept for the next start: everything the table needs to show it
// again and to play on from it exactly as it would have gone.
struct TKeptCard {
    int ColorIndex = 0;
    int Number = 1;
    bool InHand = true;
    bool Selected = false;

    bool operator==(const TKeptCard&) const = default;
};

struct TKeptHand {
    std::array<TKeptCard, HandSize> Cards{}; // by slot
    int CardsLeft = HandSize;
    int SelCount = 0;
    int SelColor = 0;
    int Points = 0; // rounds won in this game
    int Wins = 0;   // games won, the caption's counter

    bool operator==(const TKeptHand&) const = default;
};

struct TKeptGame {
    int Phase = 0; // phSelect or phResult
    TKeptHand Player;
    TKeptHand Rival;
    int DrawnRounds = 0; // of this game; the sides' Points count the others
    std::string Random;  // the random source's state, as RandomState() gives it

    bool operator==(const TKeptGame&) const = default;
};

// The kept game as key=value fields, in the order they are written, the format's own first
// ("Format=1"). This and KeptGameFromFields are the one place that names the fields: a field
// added to the kept game goes into both.
std::vector<std::pair<std::string, std::string>> KeptGameFields(const TKeptGame& game);

// The kept game from its fields, or none when they are not exactly the fields of this format
// (a field missing, repeated or unknown, another format) or describe no table the rules can
// reach: a value out of its range, a hand's CardsLeft other than its cards in hand, a selection
// whose count or colour does not match its lifted cards, more rounds scored than were played.
using TKeptFieldMap = std::map<std::string, std::string, std::less<>>;
std::optional<TKeptGame> KeptGameFromFields(const TKeptFieldMap& fields);
