// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include "Table.h"
#include "model/Card.h"

namespace {

using SelectionTest = TableTest;

// Player: red, red, blue, red, green. Rival: five colours of its own.
const Hand player{{{4, 2}, {4, 3}, {1, 5}, {4, 7}, {2, 1}}};
const Hand rival{{{5, 4}, {6, 3}, {7, 2}, {0, 9}, {3, 7}}};

TEST_F(SelectionTest, CardsOfOneColourAreCollected) {
    Open(player, rival);
    ClickPlayerCard(0);
    ClickPlayerCard(1);
    ClickPlayerCard(3);
    EXPECT_EQ(Player().SelCount, 3);
    EXPECT_EQ(Player().SelColor, 4);
    EXPECT_TRUE(form->btnOK->Enabled());
    EXPECT_EQ(PlayerImage(3)->Top(), 248);
}

TEST_F(SelectionTest, ACardOfAnotherColourStartsANewSelection) {
    Open(player, rival);
    ClickPlayerCard(0);
    ClickPlayerCard(1);
    ClickPlayerCard(2);
    EXPECT_EQ(State(), "select [Ready] OK on {Quorvel - 0 You   Rival 0}\n"
                       "P 4/2 4/3 1/5^ 4/7 2/1\n"
                       "R 5/4 6/3 7/2 0/9 3/7");
    EXPECT_EQ(Player().SelCount, 1);
    EXPECT_EQ(Player().SelColor, 1);
    EXPECT_EQ(PlayerImage(0)->Top(), 280);
    EXPECT_EQ(PlayerImage(1)->Top(), 280);
}

TEST_F(SelectionTest, ALiftedCardIsTakenBackAndTheLastOneDisablesOK) {
    Open(player, rival);
    ClickPlayerCard(0);
    ClickPlayerCard(3);
    ClickPlayerCard(0);
    EXPECT_EQ(Player().SelCount, 1);
    EXPECT_EQ(PlayerImage(0)->Top(), 280);
    EXPECT_TRUE(form->btnOK->Enabled());
    ClickPlayerCard(3);
    EXPECT_EQ(Player().SelCount, 0);
    EXPECT_FALSE(form->btnOK->Enabled());
}

TEST_F(SelectionTest, OKAndSpaceWithoutASelectionDoNothing) {
    Open(player, rival);
    const std::string before = State();
    ClickOK();
    Type(' ');
    PressEnter();
    EXPECT_EQ(State(), before);
    EXPECT_EQ(random.Draws(), 20);
}

TEST_F(SelectionTest, RivalCardsPlayedCardsAndOtherPhasesIgnoreClicks) {
    Open(player, rival);
    ClickCard(RivalImage(0));
    EXPECT_EQ(Rival().Card[0]->Selected, false);

    ClickPlayerCard(2);
    Type(' ');
    const std::string result = State();
    ClickPlayerCard(0);
    Type('k');
    EXPECT_EQ(State(), result) << "the result phase takes no selection";

    Type(' ');
    ASSERT_FALSE(PlayerImage(2)->Visible());
    const std::string nextRound = State();
    Type('c'); // the slot of the played blue card
    ClickAt(QPoint(PlayerImage(2)->Left() + 30, PlayerImage(2)->Top() + 60));
    EXPECT_EQ(State(), nextRound);
}

// The rival's count from the round before is not cleared; its next choice sets it afresh.
TEST_F(SelectionTest, TheRivalsCountIsSetAfreshByItsChoice) {
    const Hand pairs{{{3, 9}, {3, 8}, {1, 5}, {4, 7}, {2, 1}}};
    Open(player, pairs);
    ClickPlayerCard(2);
    Type(' '); // the rival answers with its pair of aqua cards
    EXPECT_EQ(Rival().SelCount, 2);
    Type(' ');
    EXPECT_EQ(Rival().SelCount, 2) << "a new round leaves the rival's count";
    ClickPlayerCard(4);
    Type(' ');
    EXPECT_EQ(Rival().SelCount, 1);
    EXPECT_EQ(form->CenterLabel->Caption(), "Lose"); // 1 against the 5 of the blue card
}

} // namespace
