// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

// The table controller: deals the table when the window is first shown and runs the OK action,
// which moves the table through its phases. In the selection phase OK resolves the round (the
// rival answers, the round is judged: more cards win, then the larger sum, else a draw); in the
// result phase it clears the played cards and opens the next round or ends the game; after the
// game it deals a new one.

#include "model/Card.h"
#include "model/Player.h"
#include "model/Slots.h"
#include "table/Record.h"
#include "table/TableTexts.h"
#include "ui/Unit2.h"

#include <utility>

namespace {

int SelectedSum(const TPlayer& hand) {
    int sum = 0;
    for (const TCard* card : hand.Card) {
        if (card->Selected) {
            sum += card->Number;
        }
    }
    return sum;
}

// A selected card leaves the hand and vanishes.
void Play(TPlayer& hand, TCard& card) {
    if (!card.Selected) {
        return;
    }
    card.Selected = false;
    card.InHand = false;
    --hand.CardsLeft;
    card.Draw();
}

} // namespace

void TForm2::FormShow(TObject* /*Sender*/) {
    Player = new TPlayer;
    Rival = new TPlayer;
    if (continued_) {
        DealKeptGame(*std::exchange(continued_, std::nullopt));
        return;
    }
    const auto playerImages = PlayerImages();
    const auto rivalImages = RivalImages();
    for (int slot = 0; slot < HandSize; ++slot) {
        Player->Card[slot] = new TCard(playerImages.at(slot), -1, -1);
    }
    for (int slot = 0; slot < HandSize; ++slot) {
        Rival->Card[slot] = new TCard(rivalImages.at(slot), -1, -1);
    }
    ShowScore();
    NewRound();
}

void TForm2::FormDestroy(TObject* /*Sender*/) {
    // The window closed, or the program quit, mid-game: a game kept for the next start is not
    // left, and counts when it ends.
    if (!ContinueGame() || !KeptTable()) {
        LeaveGame();
    }
    delete Player;
    Player = nullptr;
    delete Rival;
    Rival = nullptr;
}

void TForm2::btnOKClick(TObject* /*Sender*/) {
    switch (Phase) {
    case phSelect:
        if (Player->SelCount > 0) {
            ResolveRound();
        }
        break;
    case phResult:
        ClearPlayedCards();
        break;
    case phGameSet:
        DealNewGame();
        break;
    default: // phIdle: the table is not dealt yet
        break;
    }
}

// The rival answers the player's selection, the round is judged and the winner scores.
void TForm2::ResolveRound() {
    Rival->AutoSelect();
    TPlayer* const winner = Judge(Player, Rival);
    if (winner == Player) {
        CenterLabel->SetCaption(WinText());
    } else if (winner == Rival) {
        CenterLabel->SetCaption(LoseText());
    } else {
        CenterLabel->SetCaption(DrawText());
    }
    if (winner != nullptr) {
        ++winner->Points;
    } else {
        ++DrawnRounds;
    }
    // Scored means judged: should showing the score fail, the next OK clears the round instead
    // of judging and scoring it again.
    Phase = phResult;
    ShowScore();
    btnOK->SetEnabled(true);
}

// The lifted cards of both sides leave their hands, slot by slot; then the next round, or the
// end of the game once a hand is empty.
void TForm2::ClearPlayedCards() {
    for (int slot = 0; slot < HandSize; ++slot) {
        Play(*Player, *Player->Card[slot]);
        Play(*Rival, *Rival->Card[slot]);
    }
    if (Player->CardsLeft == 0 || Rival->CardsLeft == 0) {
        GameSet();
    } else {
        NewRound();
    }
}

// All ten cards are dealt afresh, the player's first; the games won are kept.
void TForm2::DealNewGame() {
    Player->NewGame();
    Rival->NewGame();
    DrawnRounds = 0;
    GameCounted = false;
    NewRound();
    ++Deals;
}

void TForm2::NewGame() {
    if (Player == nullptr || Rival == nullptr) {
        return; // the table is not dealt yet
    }
    LeaveGame();
    DealNewGame();
}

void TForm2::LeaveGame() {
    if (Player == nullptr || Rival == nullptr || GameCounted) {
        return;
    }
    if (Player->Points + Rival->Points + DrawnRounds > 0) {
        CountGame(TGameEnd::Abandoned);
    }
}

void TForm2::CountGame(TGameEnd end) {
    GameCounted = true;
    if (OnGameCounted) {
        OnGameCounted(end, TGameRounds{Player->Points, Rival->Points, DrawnRounds});
    }
}

TPlayer* TForm2::Judge(TPlayer* a, TPlayer* b) {
    if (a->SelCount != b->SelCount) {
        return a->SelCount > b->SelCount ? a : b;
    }
    const int sumA = SelectedSum(*a);
    const int sumB = SelectedSum(*b);
    if (sumA == sumB) {
        return nullptr;
    }
    return sumA > sumB ? a : b;
}

void TForm2::NewRound() {
    Player->SelCount = 0;
    btnOK->SetEnabled(false);
    CenterLabel->SetCaption(ReadyText());
    ShowScore();
    Phase = phSelect;
}

void TForm2::GameSet() {
    Player->SelCount = 0;
    btnOK->SetEnabled(true);
    std::string text;
    TGameEnd end = TGameEnd::Drawn;
    if (Player->Points > Rival->Points) {
        text = GameWonText();
        ++Player->Wins;
        end = TGameEnd::Won;
    } else if (Player->Points < Rival->Points) {
        text = GameLostText();
        ++Rival->Wins;
        end = TGameEnd::Lost;
    } else {
        text = GameDrawnText();
    }
    // Counted means over: should showing the end fail, the next OK deals rather than counting
    // the game again.
    Phase = phGameSet;
    CountGame(end);
    CenterLabel->SetCaption(text);
    ShowScore();
}
