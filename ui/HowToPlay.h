// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <vector>

#include "vcl/Dialogs.h"

class TForm;

// The rules of a round and of a game, the scoreboard, the keys and where the settings are.
std::vector<TDialogSection> HowToPlayText();

// The window's title, in the player's language.
std::string HowToPlayTitle();

// Opens "How to play" over the window, with a button for "About Quorvel". F1 opens it.
void ShowHowToPlay(TForm& owner);
