// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <vector>

// What the centre label says, in the player's language: a round open, its result, and the
// game's end on two lines.
std::string ReadyText();
std::string WinText();
std::string LoseText();
std::string DrawText();
std::string GameWonText();
std::string GameLostText();
std::string GameDrawnText();

// Every text above, for whoever must know them all (what fits the label).
std::vector<std::string> CenterLabelTexts();
