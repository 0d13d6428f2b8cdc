// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

// The caption is the scoreboard: games won by each side as numbers, and the rounds of the
// current game as marks, a star for each of the player's and a cross for each of the rival's.

#include "table/Scoreboard.h"

#include <string>

#include "model/Player.h"
#include "ui/Unit2.h"
#include "vcl/Translations.h"

namespace {

std::string Repeat(const std::string& mark, int times) {
    std::string marks;
    for (int i = 0; i < times; ++i) {
        marks += mark;
    }
    return marks;
}

} // namespace

std::string ScoreboardCaption(int playerWins, int playerPoints, int rivalPoints, int rivalWins) {
    // Each piece keeps its own direction in a right-to-left caption, and the caption as a whole
    // runs right to left even though it opens with the program's Latin name, so that each side's
    // number and marks stay beside its own word in any title bar.
    return InLanguageDirection(Format(
        //: The window's title, which is the scoreboard: %1 games won by the player, %2 a star (★)
        //: for each round the player won in this game, %3 a cross (×) for each round the rival
        //: won, %4 games won by the rival. %2 and %3 may be empty: keep the spaces around them.
        //: How to play quotes this title.
        TranslateInstalled("Scoreboard", "Quorvel - %1 You %2 %3 Rival %4"),
        {Isolated(std::to_string(playerWins)), Isolated(Repeat("★", playerPoints)),
         Isolated(Repeat("×", rivalPoints)), Isolated(std::to_string(rivalWins))}));
}

// The line inside the window, where the player shows it, reads as the title does.
void TForm2::ShowScore() {
    const std::string caption =
        ScoreboardCaption(Player->Wins, Player->Points, Rival->Points, Rival->Wins);
    SetCaption(caption);
    if (ScoreLine != nullptr) {
        ScoreLine->SetCaption(caption);
    }
}
