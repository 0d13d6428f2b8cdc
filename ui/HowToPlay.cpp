// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include "ui/HowToPlay.h"

#include "ui/About.h"

std::vector<TDialogSection> HowToPlayText() {
    return {
        {"A round",
         {"You and the rival each hold five cards, face up: yours are the lower row, the rival's "
          "the upper one. A card has one of eight colours and a number from 1 to 10.",
          "Click one or more cards of one colour to lift them. A click on a lifted card puts it "
          "back; a card of another colour starts a new choice. Then press OK.",
          "The rival answers with one of its cards and every other card of that colour in its "
          "hand.",
          "The side that plays more cards wins the round, whatever the numbers. With as many "
          "cards on each side, the larger sum wins; with equal sums the round is a draw. The "
          "centre says Win, Lose or Draw.",
          "Press OK again: the played cards leave the hands, and the next round starts."}},
        {"A game",
         {"When a hand is empty, the game ends. The side that won more rounds wins the game: the "
          "centre says GAME SET and the outcome. Press OK to deal a new game."}},
        {"The scoreboard",
         {"The title bar keeps the score, for example \"Quorvel - 1 You ★★ × Rival 0\": you have "
          "won one game and the rival none, and in this game you have won two rounds (★) and the "
          "rival one (×)."}},
        {"Keys",
         {"Z or H: lift or put back the card in slot 1, the leftmost of your hand\n"
          "X or J: slot 2\n"
          "C or K: slot 3\n"
          "V or L: slot 4\n"
          "B, ; or +: slot 5\n"
          "Space: OK, at any time\n"
          "Enter: OK, while the button is enabled\n"
          "F1: this help",
          "Letters work in either case."}},
        {"Settings",
         {"\"Colour marks\", a mark of its colour on each card, is in the window's menu: "
          "right-click the window, or press the Menu key or Shift+F10."}},
    };
}

void ShowHowToPlay(TForm& owner) {
    ShowTextDialog(owner, "How to play", HowToPlayText(),
                   {{"About Quorvel", [&owner](TObject*) { ShowAbout(owner); }}});
}
