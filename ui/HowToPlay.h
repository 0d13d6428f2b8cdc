// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

class TForm;

// The window's title, in the player's language.
std::string HowToPlayTitle();

// Opens "How to play" over the window, with a button for "About Quorvel". F1 opens it.
void ShowHowToPlay(TForm& owner);
