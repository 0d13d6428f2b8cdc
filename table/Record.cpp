// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include "table/Record.h"

#include <algorithm>

TRecord Counted(TRecord record, TGameEnd end, TGameRounds rounds) {
    if (end == TGameEnd::Abandoned && rounds.Judged() == 0) {
        return record;
    }
    switch (end) {
    case TGameEnd::Won:
        ++record.Won;
        ++record.CurrentStreak;
        record.BestStreak = std::max(record.BestStreak, record.CurrentStreak);
        break;
    case TGameEnd::Lost:
        ++record.Lost;
        record.CurrentStreak = 0;
        break;
    case TGameEnd::Drawn:
        ++record.Drawn;
        record.CurrentStreak = 0;
        break;
    case TGameEnd::Abandoned:
        ++record.Abandoned;
        record.CurrentStreak = 0;
        break;
    }
    record.RoundsWon += rounds.Won;
    record.RoundsLost += rounds.Lost;
    record.RoundsDrawn += rounds.Drawn;
    return record;
}

std::optional<int> WinRate(const TRecord& record) {
    const long long played = record.Played();
    if (played <= 0) {
        return std::nullopt;
    }
    const long long won = std::clamp<long long>(record.Won, 0, played);
    // Nearest whole percent, but a single loss among many wins is never shown as 100, nor a
    // single win among many losses as 0.
    int rate = static_cast<int>((won * 200 + played) / (played * 2));
    if (won < played) {
        rate = std::min(rate, 99);
    }
    if (won > 0) {
        rate = std::max(rate, 1);
    }
    return rate;
}
