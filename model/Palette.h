// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "vcl/Graphics.h"

// The colours of a card by its colour index 0..7; any other index is a white card.
TColor CardFaceColor(int colorIndex);
// The name of a card's colour by its colour index, as a screen reader says it; any other index
// is a white card.
const char* CardColorName(int colorIndex);
// The colour of the number on a card's face: white on the black card, black on all others.
TColor CardTextColor(int colorIndex);
// The colour of the number on a marked face, the face with colour marks: white on the three dark
// faces (black, blue, purple), black on the others, so that it stands at 4.5:1 or more on each.
TColor MarkedFaceTextColor(int colorIndex);
