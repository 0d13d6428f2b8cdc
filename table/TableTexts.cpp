// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include "table/TableTexts.h"

#include "vcl/Translations.h"

// The comments tell translators how much the centre label holds: as many wide letters on a line as
// its box allows, and as many lines. A test holds their numbers to the box the window gives it.

std::string ReadyText() {
    //: The centre of the table while the player chooses cards. Room: one line of about 14 letters
    //: in large type.
    return TranslateInstalled("Table", "Ready");
}

std::string WinText() {
    //: The centre of the table when the player has won the round. One short word, about 14
    //: letters at most. How to play quotes it.
    return TranslateInstalled("Table", "Win");
}

std::string LoseText() {
    //: The centre of the table when the rival has won the round. One short word, about 14
    //: letters at most. How to play quotes it.
    return TranslateInstalled("Table", "Lose");
}

std::string DrawText() {
    //: The centre of the table when the round is a draw. One short word, about 14 letters at
    //: most. How to play quotes it.
    return TranslateInstalled("Table", "Draw");
}

std::string GameWonText() {
    //: The centre of the table at the end of a game the player won: two lines of about 14 letters
    //: in large type. The first line must be the same as in the other two game ends; How to play
    //: quotes it.
    return TranslateInstalled("Table", "GAME SET\nYou Win!");
}

std::string GameLostText() {
    //: The centre of the table at the end of a game the rival won: two lines of about 14 letters.
    //: The first line as in the other two game ends.
    return TranslateInstalled("Table", "GAME SET\nYou Lose...");
}

std::string GameDrawnText() {
    //: The centre of the table at the end of a game with as many rounds on each side: two lines of
    //: about 14 letters. The first line as in the other two game ends.
    return TranslateInstalled("Table", "GAME SET\nDrawn Game.");
}

std::vector<std::string> CenterLabelTexts() {
    return {ReadyText(),   WinText(),      LoseText(),     DrawText(),
            GameWonText(), GameLostText(), GameDrawnText()};
}
