// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

// The player's folders as the XDG base-directory rules name them, byte for byte as the
// environment gives them, so that a folder whose name is not UTF-8 is the folder named. Each is
// empty when there is no home folder to fall back on.

// $XDG_CONFIG_HOME, or ~/.config when it is unset, empty or not an absolute path.
std::string UserConfigFolder();

// $XDG_STATE_HOME, or ~/.local/state when it is unset, empty or not an absolute path.
std::string UserStateFolder();

// Makes the folder and those above it that are missing, each private to the player (0700), as
// the XDG rules ask. A folder that is already there keeps its mode. Returns whether the folder
// is there now.
bool MakePrivateFolder(const std::string& path);
