// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

class TCard;

// A card as a screen reader names it, in the player's language: its colour and number, e.g.
// "red 7". The card's image and the narration both say it so.
std::string CardSpokenName(const TCard& card);
