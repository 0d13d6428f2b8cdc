// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

class TCard;

// Gives the card's image what a screen reader says of it: its name, e.g. "Your card 2: red 7",
// from the image's tag, which names the side and slot, and its state: "in hand", "raised" or
// "played". Called on every draw, so that what is said follows the card as the picture does.
void DescribeForScreenReaders(const TCard& card);
