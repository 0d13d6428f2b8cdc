// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <vector>

struct TRecord;
class TForm2;

// The dialog's title, and its item in the window's menu.
std::string StatisticsTitle();

// The dialog's button that sets the record back to 0, which How to play quotes.
std::string StatisticsResetCaption();

// The record as the dialog shows it, a line each: games played, won, lost, drawn, abandoned, the
// win rate, the current and the best streak, and the rounds won, lost and drawn.
std::vector<std::string> StatisticsLines(const TRecord& record);

// Opens "Statistics" over the window: the player's record as it stands, with Reset (asked in a
// question box first) and Close. A screen reader is told the lines as it opens.
void ShowStatistics(TForm2& form);
