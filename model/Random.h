// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// The process's one pseudo-random source. Each draw is a non-negative 31-bit integer.

void RandomSeed(std::uint32_t seed);

// A draw modulo n, in 0..n-1; 0 without a draw when n is not positive.
int RandomBelow(int n);

// For tests: draws come from `script` instead of the generator until it is reset with an empty
// function.
void RandomScript(std::function<std::int32_t()> script);

// The generator's whole state as one line of decimal numbers, for a game kept for the next
// start: once RestoreRandomState has taken it back, the draws go on exactly as they would have.
std::string RandomState();

// Whether the text is a state RandomState wrote: the generator's words, each of 32 bits, and
// its position among them, separated by single spaces, and nothing else.
bool IsRandomState(std::string_view state);

// Takes the generator back to a state RandomState wrote; any other text leaves it as it was and
// returns false.
bool RestoreRandomState(std::string_view state);
