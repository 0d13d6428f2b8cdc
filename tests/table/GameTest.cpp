// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include "Table.h"

namespace {

using GameTest = TableTest;

// Every rival card has its own colour, so the rival plays one card a round, the first it holds
// (its choice is scripted to 0).
const Hand player{{{1, 5}, {1, 3}, {2, 10}, {3, 1}, {4, 9}}};
const Hand rival{{{5, 4}, {6, 3}, {7, 2}, {0, 9}, {2, 7}}};

TEST_F(GameTest, AGameIsPlayedToGameSetAndANewDealKeepsTheWins) {
    Open(player, rival);
    EXPECT_EQ(random.Draws(), 20);
    EXPECT_EQ(State(), "select [Ready] OK off {Quorvel - 0 You   Rival 0}\n"
                       "P 1/5 1/3 2/10 3/1 4/9\n"
                       "R 5/4 6/3 7/2 0/9 2/7");

    // Round 1 by mouse: 10 against 4.
    ClickPlayerCard(2);
    ClickOK();
    EXPECT_EQ(State(), "result [Win] OK on {Quorvel - 0 You ★  Rival 0}\n"
                       "P 1/5 1/3 2/10^ 3/1 4/9\n"
                       "R 5/4^ 6/3 7/2 0/9 2/7");
    ClickOK();
    EXPECT_EQ(State(), "select [Ready] OK off {Quorvel - 0 You ★  Rival 0}\n"
                       "P 1/5 1/3 2/10- 3/1 4/9\n"
                       "R 5/4- 6/3 7/2 0/9 2/7");

    // Round 2 by keys: 1 against 3.
    Type('v');
    PressEnter();
    EXPECT_EQ(State(), "result [Lose] OK on {Quorvel - 0 You ★ × Rival 0}\n"
                       "P 1/5 1/3 2/10- 3/1^ 4/9\n"
                       "R 5/4- 6/3^ 7/2 0/9 2/7");
    Type(' ');

    // Round 3: two blue cards beat one.
    Type('Z');
    Type('j');
    Type(' ');
    EXPECT_EQ(State(), "result [Win] OK on {Quorvel - 0 You ★★ × Rival 0}\n"
                       "P 1/5^ 1/3^ 2/10- 3/1- 4/9\n"
                       "R 5/4- 6/3- 7/2^ 0/9 2/7");
    PressEnter();

    // Round 4: 9 against 9 is drawn, and the player's hand is empty.
    Type('+');
    ClickOK();
    EXPECT_EQ(State(), "result [Draw] OK on {Quorvel - 0 You ★★ × Rival 0}\n"
                       "P 1/5- 1/3- 2/10- 3/1- 4/9^\n"
                       "R 5/4- 6/3- 7/2- 0/9^ 2/7");
    ClickOK();
    EXPECT_EQ(State(), "gameset [GAME SET|You Win!] OK on {Quorvel - 1 You ★★ × Rival 0}\n"
                       "P 1/5- 1/3- 2/10- 3/1- 4/9-\n"
                       "R 5/4- 6/3- 7/2- 0/9- 2/7");
    EXPECT_EQ(Player().Wins, 1);
    EXPECT_EQ(Rival().Wins, 0);
    EXPECT_TRUE(RivalImage(4)->Visible()) << "cards still held at game over stay shown";

    // Cards and slot keys change nothing after the game; OK deals a new one.
    Type('b');
    ClickCard(RivalImage(4));
    ASSERT_EQ(random.Draws(), 24);
    QueueDeal(random, rival, player);
    ClickOK();
    EXPECT_EQ(random.Draws(), 44);
    EXPECT_EQ(State(), "select [Ready] OK off {Quorvel - 1 You   Rival 0}\n"
                       "P 5/4 6/3 7/2 0/9 2/7\n"
                       "R 1/5 1/3 2/10 3/1 4/9");
    EXPECT_EQ(Player().CardsLeft, 5);
    EXPECT_EQ(Rival().CardsLeft, 5);
    for (int slot = 0; slot < 5; ++slot) {
        EXPECT_TRUE(PlayerImage(slot)->Visible());
        EXPECT_EQ(PlayerImage(slot)->Top(), 280);
    }
}

// When both hands empty in the same round the game ends, and the rounds won decide it.
TEST_F(GameTest, BothHandsEmptyingTogetherEndTheGame) {
    const Hand blues{{{1, 2}, {1, 2}, {1, 2}, {1, 2}, {1, 2}}};
    const Hand reds{{{4, 1}, {4, 1}, {4, 1}, {4, 1}, {4, 2}}};
    Open(blues, reds);
    for (const char key : {'z', 'x', 'c', 'v', 'b'}) {
        Type(key);
    }
    Type(' ');
    EXPECT_EQ(form->CenterLabel->Caption(), "Win");
    Type(' ');
    EXPECT_EQ(State(), "gameset [GAME SET|You Win!] OK on {Quorvel - 1 You ★  Rival 0}\n"
                       "P 1/2- 1/2- 1/2- 1/2- 1/2-\n"
                       "R 4/1- 4/1- 4/1- 4/1- 4/2-");
}

TEST_F(GameTest, TheRivalWinsAGameOnMoreRoundsAndEqualRoundsAreADrawnGame) {
    const Hand blues{{{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}}};
    const Hand reds{{{4, 1}, {4, 1}, {4, 1}, {4, 1}, {4, 1}}};
    Open(blues, reds);
    Type('z');
    Type(' ');
    EXPECT_EQ(form->CenterLabel->Caption(), "Lose"); // one card against five
    Type(' ');
    EXPECT_EQ(form->CenterLabel->Caption(), "GAME SET\nYou Lose...");
    EXPECT_EQ(form->Caption(), "Quorvel - 0 You  × Rival 1");

    QueueDeal(random, blues, reds);
    Type(' ');
    for (const char key : {'h', 'j', 'k', 'l', ';'}) {
        Type(key);
    }
    Type(' ');
    EXPECT_EQ(form->CenterLabel->Caption(), "Draw");
    Type(' ');
    EXPECT_EQ(form->CenterLabel->Caption(), "GAME SET\nDrawn Game.");
    EXPECT_EQ(form->Caption(), "Quorvel - 0 You   Rival 1");
}

// The caption is rebuilt from the counters at every new round.
TEST_F(GameTest, CaptionWritesEveryMarkAndAllDigitsOfTheWins) {
    Open(player, rival);
    const struct {
        int playerWins, playerPoints, rivalPoints, rivalWins;
        const char* caption;
    } cases[] = {
        {0, 5, 0, 0, "Quorvel - 0 You ★★★★★  Rival 0"},
        {1, 2, 1, 0, "Quorvel - 1 You ★★ × Rival 0"},
        {12, 0, 3, 105, "Quorvel - 12 You  ××× Rival 105"},
    };
    int slot = 0;
    for (const auto& c : cases) {
        ClickPlayerCard(slot++);
        Type(' ');
        Player().Wins = c.playerWins;
        Player().Points = c.playerPoints;
        Rival().Points = c.rivalPoints;
        Rival().Wins = c.rivalWins;
        Type(' ');
        ASSERT_EQ(form->CenterLabel->Caption(), "Ready");
        EXPECT_EQ(form->Caption(), c.caption);
    }
}

} // namespace
