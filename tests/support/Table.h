// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <gtest/gtest.h>

#include <QPoint>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "FreeComponent.h"
#include "ScriptedRandom.h"
#include "model/Player.h"
#include "ui/Unit2.h"

class QWindow;

// Reads the table's private state for checks; tests act only through the window's events.
struct TableInspector {
    static TPlayer& Player(const TForm2& form) { return *form.Player; }
    static TPlayer& Rival(const TForm2& form) { return *form.Rival; }
    // Null until the window is first shown.
    static const TPlayer* PlayerHand(const TForm2& form) { return form.Player; }
    static const TPlayer* RivalHand(const TForm2& form) { return form.Rival; }
    static int Phase(const TForm2& form) { return form.Phase; }
};

struct Dealt {
    int color;
    int number;
};
using Hand = std::array<Dealt, 5>;

// A real TForm2, shown on the offscreen platform, with a scripted random source. Clicks and
// keys go through the window, as a user's do.
class TableTest : public ::testing::Test {
protected:
    ~TableTest() override;

    // Shows the window, which deals these hands (the player's, then the rival's).
    void Open(const Hand& player, const Hand& rival);
    // Queues the next new game's deal.
    static void QueueDeal(ScriptedRandom& random, const Hand& player, const Hand& rival);

    void ClickAt(QPoint point);
    void ClickCard(TImage* image);
    void ClickPlayerCard(int slot);
    void ClickOK();
    void Type(char key);
    void PressEnter();
    // Keeps every message the window's narration tells a screen reader in `heard`.
    void ListenToNarration(std::vector<std::string>& heard);

    TImage* PlayerImage(int slot) const;
    TImage* RivalImage(int slot) const;
    TPlayer& Player() const { return TableInspector::Player(*form); }
    TPlayer& Rival() const { return TableInspector::Rival(*form); }
    int Phase() const { return TableInspector::Phase(*form); }
    QWindow* Window() const;

    // The table as text: phase, label, OK state, caption, then each hand's cards as
    // colour/number with "^" for lifted and "-" for played, e.g. "P 1/3^ 2/5 ...".
    std::string State() const;

    ScriptedRandom random;
    std::unique_ptr<TForm2, FreeComponent> form;
};
