// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <string>

#include "table/KeptGame.h"

class TForm2;

// A game left in progress, kept for the next start where the player asks for it ("Continue the
// game on the next start"): in $XDG_STATE_HOME/quorvel/game, or ~/.local/state/quorvel/game when
// XDG_STATE_HOME is unset, empty or not an absolute path, the folder private to the player. The
// file holds the fields of KeptGameFields as key=value lines. It is read as the settings are:
// nothing is opened when it is not a plain file (a FIFO, a device, a folder, or a link to one),
// nor when it is over 1 MiB.
std::string KeptGameFilePath();

// The kept game, when the file holds a valid one, and the file removed with it, so that the
// same game is continued once only. A file that holds none is left as it is.
std::optional<TKeptGame> TakeKeptGame();

// Keeps the game, replacing the file whole at once, through a file of its own beside it renamed
// over it. Returns false when it could not be written.
bool WriteKeptGame(const TKeptGame& game);

// Removes a kept game, as when the game it was has ended.
void ForgetKeptGame();

// Whether the window closing now keeps the game: the setting on and a game being played. A game
// kept is not left unfinished: it goes on at the next start.
bool KeepsGameAtClose(const TForm2& form);

// What the window does as it closes with the setting on: keeps the game in progress, or, when the
// game is over, removes the game it kept before (`ownsFile`). A kept game it did not write (another
// copy's, or one from before the setting was turned on) is left for the next start, and a game in
// progress then cannot be kept. With the setting off, nothing. Returns false when a game in
// progress could not be kept: the window then leaves it as it goes, as without the setting.
bool KeepGameAtClose(TForm2& form, bool ownsFile);

// At start: sets the form's setting, and with it on, has the window show the kept game, if
// there is one, instead of a new deal, and keeps the game at every way the window can close (its
// close box, the session ending, the program quitting), once for each state of the table. With
// the setting off, nothing is read, and nothing is written unless the player turns it on.
void StartKeptGame(TForm2& form, bool continueGame);
