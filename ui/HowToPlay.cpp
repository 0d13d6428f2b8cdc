// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include "ui/HowToPlay.h"

#include <string>
#include <vector>

#include "table/Scoreboard.h"
#include "table/TableTexts.h"
#include "ui/About.h"
#include "ui/ContextMenu.h"
#include "ui/Statistics.h"
#include "vcl/Buttons.h"
#include "vcl/Dialogs.h"
#include "vcl/Translations.h"

// The words the help quotes (the centre's texts, OK, the menu's item, a caption) are put in from
// where the window shows them, so that they read the same in every language.

namespace {

// "GAME SET": the first line of the game's end.
std::string GameSetLine() {
    const std::string text = GameWonText();
    return text.substr(0, text.find('\n'));
}

std::string Line(const std::string& first, const std::vector<std::string>& more) {
    std::string text = first;
    for (const std::string& line : more) {
        text += "\n" + line;
    }
    return text;
}

// The rules of a round and of a game, the scoreboard, the record, the keys and where the settings
// are.
std::vector<TDialogSection> HowToPlayText() {
    const std::string ok = BitBtnCaption(bkOK);
    return {
        //: A heading of How to play.
        {TranslateInstalled("HowToPlay", "A round"),
         {TranslateInstalled(
              "HowToPlay",
              "You and the rival each hold five cards, face up: yours are the lower row, "
              "the rival's the upper one. A card has one of eight colours and a number from 1 "
              "to 10."),
          //: %1 is the OK button's caption.
          Format(TranslateInstalled(
                     "HowToPlay",
                     "Click one or more cards of one colour to lift them. A click on a lifted "
                     "card puts it back; a card of another colour starts a new choice. Then "
                     "press %1."),
                 {ok}),
          TranslateInstalled("HowToPlay",
                             "The rival answers with one of its cards and every other card of "
                             "that colour in its hand."),
          //: %1, %2 and %3 are what the centre of the table shows for a round won, lost and drawn
          //: ("Win", "Lose", "Draw").
          Format(TranslateInstalled(
                     "HowToPlay",
                     "The side that plays more cards wins the round, whatever the numbers. "
                     "With as many cards on each side, the larger sum wins; with equal sums "
                     "the round is a draw. The centre says %1, %2 or %3."),
                 {WinText(), LoseText(), DrawText()}),
          //: %1 is the OK button's caption.
          Format(TranslateInstalled("HowToPlay",
                                    "Press %1 again: the played cards leave the hands, and the "
                                    "next round starts."),
                 {ok})}},
        //: A heading of How to play.
        {TranslateInstalled("HowToPlay", "A game"),
         //: %1 is the first line of what the centre shows at the end of a game ("GAME SET"), %2
         //: the OK button's caption.
         {Format(TranslateInstalled(
                     "HowToPlay",
                     "When a hand is empty, the game ends. The side that won more rounds wins "
                     "the game: the centre says %1 and the outcome. Press %2 to deal a new "
                     "game."),
                 {GameSetLine(), ok})}},
        //: A heading of How to play.
        {TranslateInstalled("HowToPlay", "The scoreboard"),
         //: %1 is the window's title for this score (one game won by the player, none by the
         //: rival, two rounds to the player and one to the rival), e.g. "Quorvel - 1 You ★★ ×
         //: Rival 0"; ★ and × are the marks of the title.
         {Format(TranslateInstalled(
                     "HowToPlay",
                     "The title bar keeps the score, for example \"%1\": you have won one game "
                     "and the rival none, and in this game you have won two rounds (★) and the "
                     "rival one (×)."),
                 {ScoreboardCaption(1, 2, 1, 0)})}},
        //: A heading of How to play.
        {TranslateInstalled("HowToPlay", "Your record"),
         //: %1 is the menu's item "New game".
         {Format(TranslateInstalled(
                     "HowToPlay",
                     "\"%1\", in the window's menu, deals a new game at once. A game left "
                     "after at least one round counts as abandoned; one left before any "
                     "round counts nowhere."),
                 {NewGameCaption()}),
          //: %1 is the menu's item "Statistics", %2 that window's button "Reset".
          Format(TranslateInstalled(
                     "HowToPlay",
                     "\"%1\", in the same menu, shows your record over every game: the "
                     "games played, won, lost, drawn and abandoned, the share of games "
                     "won, the games won in a row now and at best, and the rounds won, "
                     "lost and drawn. Its button \"%2\" sets it all back to 0. The "
                     "record is kept for the next time, also when two windows of the game "
                     "are open."),
                 {StatisticsTitle(), StatisticsResetCaption()}),
          //: %1 is the menu's item "Quit".
          Format(TranslateInstalled("HowToPlay", "\"%1\", last in the menu, closes the window."),
                 {QuitCaption()})}},
        //: A heading of How to play.
        {TranslateInstalled("HowToPlay", "Keys"),
         {Line(
              //: A line of the key list. The keys are the same on every keyboard: keep Z and H.
              TranslateInstalled(
                  "HowToPlay",
                  "Z or H: lift or put back the card in slot 1, the leftmost of your hand"),
              {
                  //: A line of the key list: keep X and J.
                  TranslateInstalled("HowToPlay", "X or J: slot 2"),
                  //: A line of the key list: keep C and K.
                  TranslateInstalled("HowToPlay", "C or K: slot 3"),
                  //: A line of the key list: keep V and L.
                  TranslateInstalled("HowToPlay", "V or L: slot 4"),
                  //: A line of the key list: keep B, ; and +.
                  TranslateInstalled("HowToPlay", "B, ; or +: slot 5"),
                  //: A line of the key list: the space bar does what the OK button does; %1 is
                  //: the OK button's caption.
                  Format(TranslateInstalled("HowToPlay", "Space: %1"), {ok}),
                  //: A line of the key list: the Enter key does what the OK button does; %1 is
                  //: the OK button's caption.
                  Format(TranslateInstalled("HowToPlay", "Enter: %1"), {ok}),
                  //: A line of the key list.
                  TranslateInstalled("HowToPlay", "F1: this help"),
                  //: A line of the key list: Ctrl with the letter N, the same on every keyboard;
                  //: %1 is the menu's item "New game".
                  Format(TranslateInstalled("HowToPlay",
                                            "Ctrl+N: %1, at once, in any phase of the game"),
                         {NewGameCaption()}),
                  //: A line of the key list: Ctrl with the letter Q, the same on every keyboard;
                  //: %1 is the menu's item "Quit".
                  Format(
                      TranslateInstalled("HowToPlay", "Ctrl+Q: %1, as the window's close box does"),
                      {QuitCaption()}),
                  //: A line of the key list: Ctrl with the plus key, the minus key, the zero
                  //: key; name the keys as the language's keyboards label them.
                  TranslateInstalled(
                      "HowToPlay",
                      "Ctrl+plus, Ctrl+minus, Ctrl+0: the table larger, smaller, at its "
                      "actual size"),
              }),
          TranslateInstalled("HowToPlay", "Letters work in either case.")}},
        //: A heading of How to play.
        {TranslateInstalled("HowToPlay", "Settings"),
         //: %1 is the menu item that turns the colour marks on and off ("Colour marks").
         {Format(TranslateInstalled(
                     "HowToPlay",
                     "\"%1\", a mark of its colour on each card, is in the window's menu: "
                     "right-click the window, or press the Menu key or Shift+F10."),
                 {ColourMarksCaption()}),
          //: %1 is the menu's submenu for the zoom ("Zoom"), %2 its check item "Fit table to
          //: window".
          Format(TranslateInstalled(
                     "HowToPlay",
                     "Under \"%1\" in the same menu, the table can be made larger, up to "
                     "three times its size, or, with \"%2\", grow and shrink with the "
                     "window. The window never grows beyond the screen. Both choices, and "
                     "the colour marks, are kept for the next time."),
                 {ZoomCaption(), FitToWindowCaption()}),
          //: %1 is the menu's check item that shows the score inside the window ("Score in the
          //: window"), %2 the OK button's caption.
          Format(TranslateInstalled(
                     "HowToPlay",
                     "\"%1\", in the same menu, shows the score of the title bar inside "
                     "the window as well, as a line under %2 that grows with the table. "
                     "It is kept for the next time too."),
                 {ScoreInWindowCaption(), ok}),
          //: %1 is the menu's check item that keeps a game left unfinished for the next start
          //: ("Continue the game on the next start").
          Format(TranslateInstalled(
                     "HowToPlay",
                     "With \"%1\" on, in the same menu, a game you close before its end "
                     "comes back as you left it when the game next starts, and goes on from "
                     "there. It is off unless you turn it on."),
                 {ContinueGameCaption()})}},
    };
}

} // namespace

void ShowHowToPlay(TForm& owner) {
    ShowTextDialog(owner, HowToPlayTitle(), HowToPlayText(),
                   {{AboutTitle(), [&owner](TObject*) { ShowAbout(owner); }}});
}

std::string HowToPlayTitle() {
    //: The title of the help window, and its item in the window's menu.
    return TranslateInstalled("HowToPlay", "How to play");
}
