// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

// The table taken down into a kept game, and put back up from one: the cards in their slots,
// both sides' counters, the phase with what the centre and OK show in it, and the random source,
// so that the game goes on as it would have without the break.

#include "model/Card.h"
#include "model/Player.h"
#include "model/Random.h"
#include "model/Slots.h"
#include "table/KeptGame.h"
#include "table/TableTexts.h"
#include "ui/Unit2.h"

namespace {

TKeptHand KeptHand(const TPlayer& player) {
    TKeptHand hand;
    for (int slot = 0; slot < HandSize; ++slot) {
        const TCard& card = *player.Card[slot];
        hand.Cards.at(static_cast<std::size_t>(slot)) = {card.ColorIndex, card.Number, card.InHand,
                                                         card.Selected};
    }
    hand.CardsLeft = player.CardsLeft;
    hand.SelCount = player.SelCount;
    hand.SelColor = player.SelColor;
    hand.Points = player.Points;
    hand.Wins = player.Wins;
    return hand;
}

// The cards are made with their kept faces, which draws nothing from the random source.
void DealHand(TPlayer& player, const TKeptHand& hand, const std::array<TImage*, HandSize>& images) {
    for (int slot = 0; slot < HandSize; ++slot) {
        const TKeptCard& kept = hand.Cards.at(static_cast<std::size_t>(slot));
        auto* card =
            new TCard(images.at(static_cast<std::size_t>(slot)), kept.ColorIndex, kept.Number);
        player.Card[slot] = card;
        card->InHand = kept.InHand;
        card->Selected = kept.Selected;
        card->Draw();
    }
    player.CardsLeft = hand.CardsLeft;
    player.SelCount = hand.SelCount;
    player.SelColor = hand.SelColor;
    player.Points = hand.Points;
    player.Wins = hand.Wins;
}

} // namespace

std::optional<TKeptGame> TForm2::KeptTable() const {
    if ((Phase != phSelect && Phase != phResult) || Player == nullptr || Rival == nullptr) {
        return std::nullopt;
    }
    for (const TPlayer* hand : {Player, Rival}) {
        for (const TCard* card : hand->Card) {
            if (card == nullptr) {
                return std::nullopt; // a first deal that failed part-way
            }
        }
    }
    return TKeptGame{Phase, KeptHand(*Player), KeptHand(*Rival), DrawnRounds, RandomState()};
}

// The centre and OK show what the phase had them show: the round open, OK available while cards
// are lifted; or the round's result, judged again from the lifted groups, with OK to go on.
void TForm2::DealKeptGame(const TKeptGame& game) {
    DealHand(*Player, game.Player, PlayerImages());
    DealHand(*Rival, game.Rival, RivalImages());
    RestoreRandomState(game.Random);
    DrawnRounds = game.DrawnRounds;
    GameCounted = false;
    Phase = game.Phase;
    if (Phase == phResult) {
        const TPlayer* const winner = Judge(Player, Rival);
        CenterLabel->SetCaption(winner == Player  ? WinText()
                                : winner == Rival ? LoseText()
                                                  : DrawText());
        btnOK->SetEnabled(true);
    } else {
        CenterLabel->SetCaption(ReadyText());
        btnOK->SetEnabled(Player->SelCount > 0);
    }
    ShowScore();
}
