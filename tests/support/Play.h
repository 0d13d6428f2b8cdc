// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <gtest/gtest.h>

#include <string>

#include "RandomActions.h"
#include "Scenario.h"

// Plays scenarios on the real window: Play.cpp performs the actions and checks each, Watchdog.h
// ends a play that hangs, RandomActions.cpp makes actions at random or from a fuzzer's bytes,
// ScenarioText.cpp writes and reads a scenario as text.

struct PlayTotals {
    long actions = 0;
    long rounds = 0;
    long games = 0;
    long menus = 0;       // context menus opened
    long markChanges = 0; // times the colour marks were turned on or off through the menu
    long paints = 0;      // paint events of the window, the table checked at each
};

// Shows a fresh main window, deals from the scenario's seed and performs the actions through
// the window, as a user's clicks and keys. After every handler and every action it checks the
// table (TableLedger) and that each action ran the handlers it should have: a click one card
// click or OK, a typed character one key press, a double-click on OK two OK actions while the
// button stays enabled, and so on; while the context menu is open, keys and clicks are the
// menu's and run none of the table's handlers. No error box may open. A menu left open is
// closed when the play ends. On a fault the result names the action and carries the scenario up
// to it, ready to replay.
testing::AssertionResult Play(const Scenario& scenario, PlayTotals* totals = nullptr);

// A shorter scenario that still fails, found by dropping runs of actions within `plays`
// replays; the scenario itself when it passes.
Scenario Shrink(const Scenario& failing, int plays);

// Plays a scenario given as text, as a failing play prints it for replay.
testing::AssertionResult PlayScript(const std::string& text);
