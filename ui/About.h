// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

class TForm;

// The window's title, in the player's language.
std::string AboutTitle();

// Opens "About Quorvel" over the window, or over the dialog open there.
void ShowAbout(TForm& owner);
