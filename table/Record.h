// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>

// The player's record over every game played, kept between runs. Plain numbers: the window adds
// a game to it once the game is over or left, and the dialog shows it.
struct TRecord {
    int Won = 0;
    int Lost = 0;
    int Drawn = 0;
    // Games left unfinished (a new deal asked for, or the window closed) after at least one
    // round was judged. They are not played games.
    int Abandoned = 0;
    int CurrentStreak = 0; // games won in a row, up to the last game
    int BestStreak = 0;
    int RoundsWon = 0;
    int RoundsLost = 0;
    int RoundsDrawn = 0;

    // Wider than the counts: each may be up to a billion, read from the record file.
    long long Played() const { return static_cast<long long>(Won) + Lost + Drawn; }
    friend bool operator==(const TRecord&, const TRecord&) = default;
};

// How a game ended for the player.
enum class TGameEnd { Won, Lost, Drawn, Abandoned };

// One game's rounds, as the table counted them.
struct TGameRounds {
    int Won = 0;
    int Lost = 0;
    int Drawn = 0;

    int Judged() const { return Won + Lost + Drawn; }
};

// The record with one more game in it. A win adds to the streak; a loss, a draw or a game left
// ends it, since the wins before and after it were not in a row. A game left before any round
// was judged counts nowhere, and the record comes back as it was.
TRecord Counted(TRecord record, TGameEnd end, TGameRounds rounds);

// The share of played games won, in whole percent, rounded to the nearest; 100 only when every
// game was won and 0 only when none was. None before the first game.
std::optional<int> WinRate(const TRecord& record);
