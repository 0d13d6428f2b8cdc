// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

// The time the process has spent so far in the font libraries' calls that the toolkit makes
// (fontconfig, FreeType, HarfBuzz), in nanoseconds: how much of each phase of a start-up is
// font work. Only the start-up harnesses have it (FontTime.cpp).
long long FontNanoseconds();
