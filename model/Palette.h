#pragma once

#include "vcl/Graphics.h"

// The colours of a card by its colour index 0..7; any other index is a white card.
TColor CardFaceColor(int colorIndex);
// The colour of the number on a card's face: white on the black card, black on all others.
TColor CardTextColor(int colorIndex);
