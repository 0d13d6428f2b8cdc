// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

// The caption is the scoreboard: games won by each side as numbers, and the rounds of the
// current game as marks, a star for each of the player's and a cross for each of the rival's.

#include <string>

#include "model/Player.h"
#include "ui/Unit2.h"

namespace {

std::string Repeat(const std::string& mark, int times) {
    std::string marks;
    for (int i = 0; i < times; ++i) {
        marks += mark;
    }
    return marks;
}

} // namespace

void TForm2::ShowScore() {
    SetCaption("Quorvel - " + std::to_string(Player->Wins) + " You " + Repeat("★", Player->Points) +
               " " + Repeat("×", Rival->Points) + " Rival " + std::to_string(Rival->Wins));
}
