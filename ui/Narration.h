// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/Slots.h"
#include "vcl/ActionWatch.h"
#include "vcl/Announcer.h"
#include "vcl/Classes.h"

class TForm2;

// The table as a listener follows it: each card's face and state, the centre label, the phase
// and the score.
struct TableView {
    struct Card {
        std::string face; // e.g. "red 7"
        bool inHand = false;
        bool raised = false;
    };
    std::array<Card, HandSize> player;
    std::array<Card, HandSize> rival;
    std::string label;
    int phase = 0; // phIdle .. phGameSet
    int playerPoints = 0;
    int rivalPoints = 0;
    int playerWins = 0;
    int rivalWins = 0;
    int deals = 0; // new games dealt since the first deal
};

// What a listener is told of one action, in sentences: what changed from one view to the next,
// or nothing when nothing did. It describes the table and decides nothing about the game.
std::string Narrate(const TableView& before, const TableView& after);

// Tells a screen reader what each user action on the window changed on the table: the cards
// raised and lowered, the rival's answer with the result and the score, the cleared round or the
// game's end, the new deal. It watches the window only while a screen reader listens.
class TNarration : public TComponent, public TActionWatcher {
public:
    explicit TNarration(TForm2* Owner);
    ~TNarration() override;

    TAnnouncer& Announcer() const { return *announcer_; }
    TableView View() const;

    bool Listening() const override;
    void BeforeAction() override;
    void AfterAction() override;

    // Tells a screen reader each part, a sentence of its own, as one message: for what the
    // window shows beside the table, as a dialog's lines.
    void Tell(const std::vector<std::string>& parts);

private:
    TForm2& form_;
    TAnnouncer* announcer_; // owned as a component
    TableView before_;
};
