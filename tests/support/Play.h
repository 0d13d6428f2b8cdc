// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <vector>

// One thing a user does to the window. Points are offsets into a target as it stands when the
// action starts: the card images by tag (0..4 the player's P0..P4, 5..9 the rival's E0..E4),
// the OK button, or the window's client area as a whole.
struct Action {
    enum Kind : std::uint8_t {
        Click,
        DoubleClick,
        Drag, // pressed at one point, released at another
        Type, // a printable character, space included
        Hold, // a character held down: its press, auto-repeated presses, one release
        Enter,
        KeypadEnter,
        Tab,
        MinimiseRestore,
        RightClick, // pressed and released with the right button: opens the context menu
        MenuKey,
        ShiftF10,
        Escape,
    };
    static constexpr int okTarget = 10;
    static constexpr int windowTarget = 11;

    Kind kind = Click;
    int target = 0;
    int x = 0;
    int y = 0;
    // Drag: where the button is released.
    int target2 = 0;
    int x2 = 0;
    int y2 = 0;
    char key = ' ';
    int repeats = 0; // Hold: presses after the first
    bool operator==(const Action&) const = default;
};

// A deal and what the user does to it: the table's random source is a generator seeded with
// `seed`, so that the same scenario always plays the same way.
struct Scenario {
    std::uint32_t seed = 0;
    std::vector<Action> actions;
};

// A mix of actions in which whole games get played: clicks on every target, the whole
// printable range typed, Enter, held keys, double-clicks, drags and minimising, and the context
// menu opened by right-clicks, the Menu key and Shift+F10 and closed by Escape or a click.
Action RandomAction(std::mt19937& generator);

// Reads bytes as actions, each a kind byte and its arguments, until the bytes run out.
std::vector<Action> DecodeActions(std::span<const std::uint8_t> bytes);

// As text, e.g. "seed 7: click(P2,10,50) type(z) dclick(OK,30,9) hold( ,3) enter rclick(W,5,5)
// escape menu shiftf10".
std::string Describe(const Action& action);
std::string Describe(const Scenario& scenario);
std::optional<Scenario> ParseScenario(const std::string& text);

struct PlayTotals {
    long actions = 0;
    long rounds = 0;
    long games = 0;
    long menus = 0;       // context menus opened
    long markChanges = 0; // times the colour marks were turned on or off through the menu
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
