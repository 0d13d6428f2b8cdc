// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

class TForm2;
class TPopupMenu;

// The window's context menu, which a right-click anywhere in the window, the Menu key or
// Shift+F10 opens: "New game" (Ctrl+N), which deals a new game at once, and "Statistics", which
// shows the player's record; "Colour marks", a check item that turns the marks on the faces on or
// off at once; "How to play" (showing F1, the window's own key for it) and "About Quorvel", which
// open those dialogs over the window; "Score in the window", a check item that shows the title's
// scoreboard as a line inside the window; "Continue the game on the next start", a check item
// that has a game left in progress kept when the window closes, for the next start to go on
// with; a submenu "Zoom" with Zoom in (Ctrl++, also Ctrl+= and Ctrl with the keypad's +), Zoom
// out (Ctrl+-, also with the keypad's -), Actual size (Ctrl+0, also with the keypad's 0) and "Fit
// table to window", a check item; last "Quit" (Ctrl+Q), which closes the window as its close box
// does. The keys of New game, Quit and the zoom work while the menu is closed too. The colour
// marks, the score line, the keeping of the game, the zoom and the fitting chosen here are saved
// for the next runs where the settings file can be written. The check items show the
// window's setting as it stands each time the menu opens. Opening, using and closing it leaves the
// table's cards and phase as they are, but for New game. Owned by the form.
TPopupMenu* NewContextMenu(TForm2& form);

// The captions of the items How to play quotes, in the player's language.
std::string ColourMarksCaption();
std::string ZoomCaption();
std::string FitToWindowCaption();
std::string ScoreInWindowCaption();
std::string ContinueGameCaption();
std::string NewGameCaption();
std::string QuitCaption();
