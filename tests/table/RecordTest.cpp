// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "table/Record.h"

namespace {

struct Game {
    TGameEnd end;
    TGameRounds rounds;
};

std::string Text(const TRecord& r) {
    return "played " + std::to_string(r.Played()) + " won " + std::to_string(r.Won) + " lost " +
           std::to_string(r.Lost) + " drawn " + std::to_string(r.Drawn) + " abandoned " +
           std::to_string(r.Abandoned) + " streak " + std::to_string(r.CurrentStreak) + " best " +
           std::to_string(r.BestStreak) + " rounds " + std::to_string(r.RoundsWon) + "/" +
           std::to_string(r.RoundsLost) + "/" + std::to_string(r.RoundsDrawn);
}

// A run of games, added one by one to an empty record, and the record it leaves.
struct Case {
    const char* name;
    std::vector<Game> games;
    const char* record;
};

const TGameRounds won3to1{3, 1, 0};
const TGameRounds lost1to2{1, 2, 1};
const TGameRounds drawn1to1{1, 1, 2};

const Case cases[] = {
    {"no game", {}, "played 0 won 0 lost 0 drawn 0 abandoned 0 streak 0 best 0 rounds 0/0/0"},
    {"a win",
     {{TGameEnd::Won, won3to1}},
     "played 1 won 1 lost 0 drawn 0 abandoned 0 streak 1 best 1 rounds 3/1/0"},
    {"a loss",
     {{TGameEnd::Lost, lost1to2}},
     "played 1 won 0 lost 1 drawn 0 abandoned 0 streak 0 best 0 rounds 1/2/1"},
    {"a draw",
     {{TGameEnd::Drawn, drawn1to1}},
     "played 1 won 0 lost 0 drawn 1 abandoned 0 streak 0 best 0 rounds 1/1/2"},
    {"three wins in a row",
     {{TGameEnd::Won, won3to1}, {TGameEnd::Won, won3to1}, {TGameEnd::Won, won3to1}},
     "played 3 won 3 lost 0 drawn 0 abandoned 0 streak 3 best 3 rounds 9/3/0"},
    {"a loss ends the streak, the best stays",
     {{TGameEnd::Won, won3to1},
      {TGameEnd::Won, won3to1},
      {TGameEnd::Lost, lost1to2},
      {TGameEnd::Won, won3to1}},
     "played 4 won 3 lost 1 drawn 0 abandoned 0 streak 1 best 2 rounds 10/5/1"},
    {"a draw ends it too",
     {{TGameEnd::Won, won3to1}, {TGameEnd::Drawn, drawn1to1}},
     "played 2 won 1 lost 0 drawn 1 abandoned 0 streak 0 best 1 rounds 4/2/2"},
    {"a game left after a round is abandoned, not played, and ends the streak",
     {{TGameEnd::Won, won3to1}, {TGameEnd::Abandoned, {0, 1, 0}}},
     "played 1 won 1 lost 0 drawn 0 abandoned 1 streak 0 best 1 rounds 3/2/0"},
    {"a drawn round is a round judged",
     {{TGameEnd::Abandoned, {0, 0, 1}}},
     "played 0 won 0 lost 0 drawn 0 abandoned 1 streak 0 best 0 rounds 0/0/1"},
    {"a game left before any round counts nowhere, not even against the streak",
     {{TGameEnd::Won, won3to1}, {TGameEnd::Abandoned, {}}, {TGameEnd::Won, won3to1}},
     "played 2 won 2 lost 0 drawn 0 abandoned 0 streak 2 best 2 rounds 6/2/0"},
    {"a later, longer streak becomes the best",
     {{TGameEnd::Won, won3to1},
      {TGameEnd::Lost, lost1to2},
      {TGameEnd::Won, won3to1},
      {TGameEnd::Won, won3to1}},
     "played 4 won 3 lost 1 drawn 0 abandoned 0 streak 2 best 2 rounds 10/5/1"},
};

class RecordTest : public ::testing::TestWithParam<Case> {};

// Every game ends in one of four ways, and each moves the counts and the streaks as the player
// expects of a card game's record.
TEST_P(RecordTest, GamesAddUp) {
    TRecord record;
    for (const Game& game : GetParam().games) {
        record = Counted(record, game.end, game.rounds);
    }
    EXPECT_EQ(Text(record), GetParam().record);
}

INSTANTIATE_TEST_SUITE_P(Games, RecordTest, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c != '\0'; ++c) {
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             }
                             return name;
                         });

// The win rate is a whole percentage of the games played (abandoned ones are not), rounded, but
// never 100 with a game not won nor 0 with a game won; none before the first game.
TEST(WinRateTest, WholePercentOfPlayedGames) {
    const struct {
        int won, lost, drawn, abandoned;
        std::optional<int> rate;
    } rates[] = {
        {0, 0, 0, 0, std::nullopt},
        {0, 0, 0, 5, std::nullopt},
        {1, 0, 0, 0, 100},
        {0, 1, 0, 0, 0},
        {0, 0, 1, 0, 0},
        {1, 1, 0, 0, 50},
        {2, 1, 0, 0, 67},
        {1, 2, 0, 0, 33},
        {1, 1, 1, 9, 33},
        {199, 1, 0, 0, 99},
        {1, 199, 0, 0, 1},
        {1, 0, 7, 0, 13},
        // The most the record file takes of each: their sum is past the range of an int.
        {1'000'000'000, 1'000'000'000, 1'000'000'000, 0, 33},
    };
    for (const auto& r : rates) {
        TRecord record;
        record.Won = r.won;
        record.Lost = r.lost;
        record.Drawn = r.drawn;
        record.Abandoned = r.abandoned;
        SCOPED_TRACE(Text(record));
        EXPECT_EQ(record.Played(), static_cast<long long>(r.won) + r.lost + r.drawn);
        EXPECT_EQ(WinRate(record), r.rate);
    }
}

} // namespace
