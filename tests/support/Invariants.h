// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/Unit2.h"

// One card as the table holds it, for comparisons of the table before and after an event.
class TMenuItem;

struct CardSnapshot {
    bool dealt = false; // the card exists: a failed first deal leaves later slots empty
    int color = 0;
    int number = 0;
    bool selected = false;
    bool inHand = false;
    bool operator==(const CardSnapshot&) const = default;
};

// One hand's counters and cards.
struct HandSnapshot {
    std::array<CardSnapshot, 5> cards;
    int cardsLeft = 0;
    int selCount = 0;
    int selColor = 0;
    int points = 0;
    int wins = 0;
    bool operator==(const HandSnapshot&) const = default;
};

// Everything of a dealt table that the window shows or the rules keep.
struct TableSnapshot {
    int phase = phIdle;
    std::string label;
    bool okEnabled = false;
    std::string caption;
    HandSnapshot player;
    HandSnapshot rival;
    bool operator==(const TableSnapshot&) const = default;

    static TableSnapshot Of(const TForm2& form);
    // One line per hand after a line of phase, label, OK and caption; "^" marks a lifted card,
    // "-" a played one, "_" an empty slot.
    std::string Text() const;
};

// What holds of a dealt table between any two events: every card is bound to its own image,
// dealt within the deck, shown where its state puts it; the counters agree with the cards; the
// selections are of one colour; the label, the OK button and the caption are those the phase
// and the counters call for. A table whose first deal failed part-way holds the cards dealt
// before the failure, in dealing order, each as above, and stays idle as the window was made:
// "Ready", OK enabled, the designed caption.
testing::AssertionResult TableIsConsistent(const TForm2& form);

// The part of the above that holds of every card that exists, whatever failed before: bound to
// its own image, home unmoved, within the deck, shown where its state puts it.
testing::AssertionResult CardsAreConsistent(const TForm2& form);

// Every card that exists and is in hand shows its model, as a new draw of it would: its picture
// is the face of its colour and number, and what a screen reader reads of its image names the
// same card. A card whose model changed without a redraw fails.
testing::AssertionResult CardsShowTheirModel(const TForm2& form);

// Follows one dealt table through its games. It sees the table after every run of the window's
// handlers (OK, card clicks, typed characters) and checks that the table is consistent and
// moved only as the rules allow; it counts the rounds and games to check the scores against
// them. The ledger must not outlive the form; it gives the handlers back when it goes.
class TableLedger {
public:
    explicit TableLedger(TForm2& form);
    ~TableLedger();
    TableLedger(const TableLedger&) = delete;
    TableLedger& operator=(const TableLedger&) = delete;

    // The first fault seen in a handler so far, else the table as it is now.
    testing::AssertionResult Check() const;

    int RoundsJudged() const { return roundsJudged_; }
    int GamesFinished() const { return gamesFinished_; }

    // The handlers that ran, in order, and whether OK was enabled after each.
    enum class Handler { OK, Card, Key };
    struct Run {
        Handler handler;
        bool okEnabledAfter;
        bool operator==(const Run&) const = default;
    };
    // The runs since the last call.
    std::vector<Run> TakeRuns() { return std::exchange(runs_, {}); }

private:
    void Observe(Handler handler, int slot, char32_t key, const TableSnapshot& before);
    // New game, from the menu or its key: a new deal whatever the phase. It is no run of the
    // table's handlers, so it is checked and counted but not listed among the runs.
    void ObserveNewGame(const TableSnapshot& before);
    testing::AssertionResult Moved(Handler handler, int slot, char32_t key,
                                   const TableSnapshot& before, const TableSnapshot& after);
    testing::AssertionResult Counted() const;

    TForm2& form_;
    TNotifyEvent okClick_;
    std::array<TNotifyEvent, 5> cardClick_;
    TKeyPressEvent keyPress_;
    TMenuItem* newGame_ = nullptr; // the menu's, owned by the menu
    TNotifyEvent newGameClick_;
    std::optional<std::string> fault_;
    std::vector<Run> runs_;

    int roundsJudged_ = 0;
    int gamesFinished_ = 0;
    int drawnGames_ = 0;
    int roundsThisGame_ = 0;
    int drawnRoundsThisGame_ = 0;
};
