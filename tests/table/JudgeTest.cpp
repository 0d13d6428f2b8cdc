// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <vector>

#include "Table.h"

namespace {

// One round: the player lifts blue cards with these numbers, the rival's red group
// answers (it holds the first slots, and the rival's choice is scripted to its first card).
struct RoundCase {
    const char* name;
    std::vector<int> player;
    std::vector<int> rival;
    const char* label;
    int playerPoints;
    int rivalPoints;
};

void PrintTo(const RoundCase& round, std::ostream* out) {
    *out << round.name;
}

class JudgeTest : public TableTest, public ::testing::WithParamInterface<RoundCase> {};

Hand HandOf(const std::vector<int>& group, int groupColor, std::array<int, 5> fillerColors) {
    Hand hand{};
    for (int slot = 0; slot < 5; ++slot) {
        const bool inGroup = slot < static_cast<int>(group.size());
        hand[slot] = inGroup ? Dealt{groupColor, group[slot]} : Dealt{fillerColors[slot], 1};
    }
    return hand;
}

TEST_P(JudgeTest, MoreCardsWinThenTheLargerSumElseADraw) {
    const RoundCase& round = GetParam();
    Open(HandOf(round.player, 1, {0, 0, 0, 0, 0}), HandOf(round.rival, 4, {3, 5, 6, 7, 2}));
    for (int slot = 0; slot < static_cast<int>(round.player.size()); ++slot) {
        ClickPlayerCard(slot);
    }
    random.Add({0});
    ClickOK();

    EXPECT_EQ(form->CenterLabel->Caption(), round.label);
    EXPECT_EQ(Rival().SelCount, static_cast<int>(round.rival.size()));
    EXPECT_EQ(Player().Points, round.playerPoints);
    EXPECT_EQ(Rival().Points, round.rivalPoints);
    EXPECT_EQ(Phase(), phResult);
    EXPECT_TRUE(form->btnOK->Enabled());
}

INSTANTIATE_TEST_SUITE_P(
    Rounds, JudgeTest,
    ::testing::Values(
        RoundCase{"MoreCardsBeatHigherNumbers", {1, 1}, {10}, "Win", 1, 0},
        RoundCase{"OneTenLosesToTwoOnes", {10}, {1, 1}, "Lose", 0, 1},
        RoundCase{"EqualCountsLargerSumWins", {6, 2}, {3, 4}, "Win", 1, 0},
        RoundCase{"EqualCountsSmallerSumLoses", {2}, {3}, "Lose", 0, 1},
        RoundCase{"EqualCountsEqualSumsDraw", {3, 4}, {5, 2}, "Draw", 0, 0},
        RoundCase{"SevenBeatsSix", {3, 4}, {5, 1}, "Win", 1, 0},
        RoundCase{"FiveAgainstFiveEqualSumsDraw", {2, 2, 2, 2, 2}, {1, 2, 3, 2, 2}, "Draw", 0, 0}),
    [](const ::testing::TestParamInfo<RoundCase>& info) { return info.param.name; });

} // namespace
