// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <random>
#include <span>
#include <vector>

#include "Scenario.h"

// A mix of actions in which whole games get played: clicks on every target, the whole
// printable range typed, Enter, held keys, double-clicks, drags and minimising, and the context
// menu opened by right-clicks, the Menu key and Shift+F10 and closed by Escape or a click.
Action RandomAction(std::mt19937& generator);

// Reads bytes as actions, each a kind byte and its arguments, until the bytes run out.
std::vector<Action> DecodeActions(std::span<const std::uint8_t> bytes);
