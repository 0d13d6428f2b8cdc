// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <span>

// The command line's choice of colour marks for this run, which is not saved: true for
// --colour-marks, false for --no-colour-marks, the last of them counting; none when neither is
// given. Every other argument is left alone.
std::optional<bool> ColourMarksOption(std::span<const char* const> arguments);
