// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <functional>

// The process's one pseudo-random source. Each draw is a non-negative 31-bit integer.

void RandomSeed(std::uint32_t seed);

// A draw modulo n, in 0..n-1; 0 without a draw when n is not positive.
int RandomBelow(int n);

// For tests: draws come from `script` instead of the generator until it is reset with an empty
// function.
void RandomScript(std::function<std::int32_t()> script);
