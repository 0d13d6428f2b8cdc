// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

// A hand holds this many cards, in slots 0..HandSize-1.
inline constexpr int HandSize = 5;

// The tag of a card image names its side and slot: the player's slots are tags 0..4, the
// rival's are tags 5..9, in slot order.
constexpr int PlayerTag(int slot) {
    return slot;
}
constexpr int RivalTag(int slot) {
    return HandSize + slot;
}
constexpr bool IsPlayerTag(int tag) {
    return tag >= 0 && tag < HandSize;
}
constexpr int SlotOfTag(int tag) {
    return tag % HandSize;
}
