// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

// The scoreboard caption for a score: "Quorvel - 1 You ★★ × Rival 0" for one game won by the
// player, none by the rival, and in this game two rounds to the player and one to the rival.
std::string ScoreboardCaption(int playerWins, int playerPoints, int rivalPoints, int rivalWins);
