// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <vector>

#include "vcl/Dialogs.h"

class TForm;

// The program's name and version, what it is, its licence and copyright, and its home.
std::vector<TDialogSection> AboutText();

// The window's title, in the player's language.
std::string AboutTitle();

// Opens "About Quorvel" over the window, or over the dialog open there.
void ShowAbout(TForm& owner);
