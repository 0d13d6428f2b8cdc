// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

// Prints the game window's designed client area, WIDTHxHEIGHT, for the scripts that check the
// real window's size against it: the size is written once, in the window's header.

#include <cstdio>

#include "ui/Unit2.h"

int main() {
    std::printf("%dx%d\n", designedClientWidth, designedClientHeight);
    return 0;
}
