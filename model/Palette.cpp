// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include "model/Palette.h"

#include <array>

TColor CardFaceColor(int colorIndex) {
    constexpr std::array<TColor, 8> faces{clBlack, clBlue,   clLime,   clAqua,
                                          clRed,   clPurple, clYellow, clWhite};
    if (colorIndex < 0 || colorIndex >= static_cast<int>(faces.size())) {
        return clWhite;
    }
    return faces[static_cast<std::size_t>(colorIndex)];
}

const char* CardColorName(int colorIndex) {
    constexpr std::array<const char*, 8> names{"black", "blue",   "lime",   "aqua",
                                               "red",   "purple", "yellow", "white"};
    if (colorIndex < 0 || colorIndex >= static_cast<int>(names.size())) {
        return "white";
    }
    return names[static_cast<std::size_t>(colorIndex)];
}

TColor CardTextColor(int colorIndex) {
    return colorIndex == 0 ? clWhite : clBlack;
}

TColor MarkedFaceTextColor(int colorIndex) {
    const TColor face = CardFaceColor(colorIndex);
    return face == clBlack || face == clBlue || face == clPurple ? clWhite : clBlack;
}
