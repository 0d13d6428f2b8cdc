// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <memory>

#include "FreeComponent.h"
#include "ScriptedRandom.h"
#include "model/Card.h"
#include "model/Player.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"

namespace {

// A hand of five cards with the given colours, numbered 1..5, on images in a row.
class PlayerTest : public ::testing::Test {
protected:
    PlayerTest() : form(new TForm(Application)), hand(std::make_unique<TPlayer>()) {
        for (int slot = 0; slot < 5; ++slot) {
            images[slot] = new TImage(form.get());
            images[slot]->SetBounds(72 + 80 * slot, 56, 73, 105);
        }
    }

    void Deal(std::array<int, 5> colors) {
        for (int slot = 0; slot < 5; ++slot) {
            hand->Card[slot] = new TCard(images[slot], colors[slot], slot + 1);
        }
    }

    void Play(int slot) {
        hand->Card[slot]->InHand = false;
        hand->Card[slot]->Draw();
        --hand->CardsLeft;
    }

    std::string Selection() const {
        std::string text;
        for (const TCard* card : hand->Card) {
            text += card->Selected ? '^' : '.';
        }
        return text;
    }

    ScriptedRandom random;
    std::unique_ptr<TForm, FreeComponent> form;
    std::array<TImage*, 5> images{};
    std::unique_ptr<TPlayer> hand;
};

TEST_F(PlayerTest, NewHandIsEmptyWithFiveCardsToComeAndNoScore) {
    const TPlayer fresh;
    for (const TCard* card : fresh.Card) {
        EXPECT_EQ(card, nullptr);
    }
    EXPECT_EQ(fresh.CardsLeft, 5);
    EXPECT_EQ(fresh.Points, 0);
    EXPECT_EQ(fresh.Wins, 0);
}

TEST_F(PlayerTest, ChoiceCountsOnlyCardsInHand) {
    Deal({1, 2, 3, 4, 5});
    Play(0);
    Play(2);
    Play(4);
    random.Add({1}); // k = 1 of the two cards left, slots 1 and 3: slot 3
    hand->AutoSelect();
    EXPECT_EQ(random.Draws(), 1);
    EXPECT_EQ(Selection(), "...^.");
    EXPECT_EQ(hand->SelCount, 1);
    EXPECT_EQ(hand->SelColor, 4);
    EXPECT_EQ(images[3]->Top(), 24) << "the chosen card is lifted";
}

TEST_F(PlayerTest, ChoiceTakesTheWholeColourGroup) {
    Deal({2, 1, 3, 1, 1});
    random.Add({8}); // 8 % 5 = 3: slot 3, a blue card
    hand->AutoSelect();
    EXPECT_EQ(Selection(), ".^.^^");
    EXPECT_EQ(hand->SelCount, 3);
    EXPECT_EQ(hand->SelColor, 1);
    EXPECT_EQ(images[1]->Top(), 24);
    EXPECT_EQ(images[4]->Top(), 24);
    EXPECT_EQ(images[0]->Top(), 56);
}

TEST_F(PlayerTest, ChoiceClearsStaleFlagsAndLeavesPlayedCardsHidden) {
    Deal({1, 2, 2, 3, 3});
    hand->Card[4]->Selected = true; // left from an earlier choice
    hand->Card[4]->Draw();
    Play(0);
    hand->Card[0]->Selected = true;
    random.Add({0}); // first card in hand: slot 1
    hand->AutoSelect();
    EXPECT_EQ(Selection(), ".^^..");
    EXPECT_EQ(images[4]->Top(), 56) << "a card that was lifted before is lowered";
    EXPECT_FALSE(images[0]->Visible()) << "a played card stays hidden";
}

TEST_F(PlayerTest, NewGameRedealsAndKeepsWins) {
    Deal({1, 1, 2, 2, 3});
    hand->Card[1]->Selected = true;
    Play(1);
    Play(3);
    hand->Points = 3;
    hand->Wins = 4;
    random.Add({0, 0, 1, 1, 2, 2, 3, 3, 4, 4});
    hand->NewGame();
    EXPECT_EQ(random.Draws(), 10);
    EXPECT_EQ(hand->CardsLeft, 5);
    EXPECT_EQ(hand->Points, 0);
    EXPECT_EQ(hand->Wins, 4);
    for (int slot = 0; slot < 5; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(hand->Card[slot]->ColorIndex, slot);
        EXPECT_EQ(hand->Card[slot]->Number, slot + 1);
        EXPECT_TRUE(hand->Card[slot]->InHand);
        EXPECT_FALSE(hand->Card[slot]->Selected);
        EXPECT_TRUE(images[slot]->Visible());
        EXPECT_EQ(images[slot]->Top(), 56);
    }
}

TEST_F(PlayerTest, DestroyingTheHandLeavesTheImagesAlone) {
    Deal({0, 1, 2, 3, 4});
    Play(2);
    hand.reset();
    EXPECT_TRUE(images[0]->Visible());
    EXPECT_FALSE(images[2]->Visible());
    EXPECT_EQ(images[4]->Left(), 392);
}

} // namespace
