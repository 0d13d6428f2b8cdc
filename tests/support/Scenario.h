// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <optional>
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

// As text, e.g. "seed 7: click(P2,10,50) type(z) dclick(OK,30,9) hold( ,3) enter rclick(W,5,5)
// escape menu shiftf10".
std::string Describe(const Action& action);
std::string Describe(const Scenario& scenario);
std::optional<Scenario> ParseScenario(const std::string& text);
