// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <functional>
#include <optional>

#include "model/Slots.h"
#include "table/KeptGame.h"
#include "vcl/Buttons.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

class TPlayer;
class TRecordBook;
struct TGameRounds;
enum class TGameEnd;

// The window's client area as designed, at the actual size: every control lies within it, and the
// zoom scales it as a whole.
inline constexpr int designedClientWidth = 526;
inline constexpr int designedClientHeight = 467;

// Table phases.
inline constexpr int phIdle = 0;    // window made, table not dealt yet
inline constexpr int phSelect = 1;  // the player chooses cards
inline constexpr int phResult = 2;  // round judged, both selections still lifted
inline constexpr int phGameSet = 3; // game over

// The game's one window. The layout, its events and the keyboard map live in ui/; the game
// rules (the table controller) are defined in table/ and reach the window only through the OK
// button's enabled state, the centre label's text and the caption.
class TForm2 : public TForm {
public:
    explicit TForm2(TComponent* Owner);

    // Controls, owned by the form.
    TImage* imgCardE0 = nullptr;
    TImage* imgCardE1 = nullptr;
    TImage* imgCardE2 = nullptr;
    TImage* imgCardE3 = nullptr;
    TImage* imgCardE4 = nullptr;
    TImage* imgCardP0 = nullptr;
    TImage* imgCardP1 = nullptr;
    TImage* imgCardP2 = nullptr;
    TImage* imgCardP3 = nullptr;
    TImage* imgCardP4 = nullptr;
    TBitBtn* btnOK = nullptr;
    TLabel* CenterLabel = nullptr;
    // The scoreboard inside the window: made while the player has it shown, none otherwise.
    TLabel* ScoreLine = nullptr;

    // The card images by slot: the player's, imgCardP0 to imgCardP4, and the rival's, imgCardE0
    // to imgCardE4.
    std::array<TImage*, HandSize> PlayerImages() const {
        return {imgCardP0, imgCardP1, imgCardP2, imgCardP3, imgCardP4};
    }
    std::array<TImage*, HandSize> RivalImages() const {
        return {imgCardE0, imgCardE1, imgCardE2, imgCardE3, imgCardE4};
    }

    // Event handlers.
    void FormShow(TObject* Sender);
    void FormDestroy(TObject* Sender);
    void imgCardClick(TObject* Sender);
    void btnOKClick(TObject* Sender);
    void FormKeyPress(TObject* Sender, char32_t& Key);
    void FormKeyDown(TObject* Sender, unsigned short& Key, TShiftState Shift);

    // Turns the colour marks on the faces (each card's colour also named by a shape, drawn when
    // the form's ColourMarks() asks for it) on or off, redrawing the dealt cards at once; the
    // table stays as it is. Off unless the player or the command line asks for them.
    void SetColourMarks(bool on);

    // Shows the scoreboard, the caption's own text, as a line inside the window as well, for a
    // player who cannot read the title bar: large, centred under OK in the room the table leaves
    // free there, zoomed with the table, and read by a screen reader as a label. Nothing on the
    // table moves and the window keeps its size. Off, the window has no such line at all. Off
    // unless the player asks for it.
    void SetScoreInWindow(bool on);
    bool ScoreInWindow() const { return ScoreLine != nullptr; }

    // Whether a game left in progress is kept for the next start when the window closes; off
    // unless the player asks for it.
    bool ContinueGame() const { return continueGame_; }
    void SetContinueGame(bool on) { continueGame_ = on; }
    // The table as it is kept for the next start, the random source's state with it; none
    // unless a game is in progress (dealt, and not over).
    std::optional<TKeptGame> KeptTable() const;
    // Whether the centre announces the end of a game, which OK follows with a new deal.
    bool GameOver() const { return Phase == phGameSet; }
    // Has the window, when it is first shown, put this game on the table instead of dealing a
    // new one, and play go on from it.
    void ContinueFrom(const TKeptGame& game) { continued_ = game; }

    // Deals a new game at once, whatever the phase (cards lifted, a round's result or the game's
    // end showing); the games won stay in the caption. The game left counts as abandoned once a
    // round of it was judged. Nothing before the table is first dealt.
    void NewGame();
    // Counts the game in progress as abandoned, once, if a round of it was judged and it has not
    // ended; the window does so as it goes, and New game before it deals.
    void LeaveGame();

    // Told once of each game that ends, or is left after a judged round, with its rounds.
    std::function<void(TGameEnd, const TGameRounds&)> OnGameCounted;
    // The player's record, which keeps every game OnGameCounted tells of; owned as a component.
    TRecordBook* Record = nullptr;

private:
    friend struct TableInspector; // lets tests read the table's state
    friend class TNarration;      // reads the table to tell a screen reader of it

    TPlayer* Judge(TPlayer* a, TPlayer* b);
    void NewRound();
    void GameSet();
    void ShowScore();
    // Scrolls a window smaller than the zoomed table to what the phase has the player look at,
    // and to the card a key just lifted or put back.
    void KeepPlayInView(const TImage* touched = nullptr);

    // The OK action's three steps, by phase.
    void ResolveRound();
    void ClearPlayedCards();
    void DealNewGame();
    // The first deal when a kept game goes on: its table, as it was kept.
    void DealKeptGame(const TKeptGame& game);
    void CountGame(TGameEnd end);

    TPlayer* Player = nullptr; // owned
    TPlayer* Rival = nullptr;  // owned
    int Phase = phIdle;
    bool continueGame_ = false;
    std::optional<TKeptGame> continued_;
    int DrawnRounds = 0;      // of the game in progress; the sides' Points count the others
    bool GameCounted = false; // the game in progress is in the record already
    int Deals = 0;            // new games dealt after the first, which the narration tells
};

extern TForm2* Form2;
