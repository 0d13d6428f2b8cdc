// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

// The player's settings, kept between runs in the per-user configuration folder, in the file a
// Qt program of the game's id keeps them in: $XDG_CONFIG_HOME/quorvel/Quorvel.conf (with
// ~/.config when XDG_CONFIG_HOME is not set), an INI file that holds, under [General],
//   ColourMarks=true   (or false)
//   Zoom=150           (a zoom step, in percent: 100, 125, 150, 200, 250 or 300)
//   FitToWindow=true   (or false)
// The file is read at start and written only when the player changes a setting; a missing,
// empty, unreadable or malformed file, or a value of another type, gives the default.
struct TSettings {
    bool ColourMarks = false;
    int Zoom = 100;
    bool FitToWindow = false;
};

// Where the settings are kept.
std::string SettingsFilePath();

// The settings as the file holds them. Nothing is opened when there is no file, so that a start
// without settings costs only a look-up.
TSettings ReadSettings();

// Keeps the player's choice of colour marks, leaving the rest of the file as it was. Returns
// false when the file could not be written: the choice then lasts for this run only.
bool SaveColourMarks(bool on);

// The same for the zoom, in percent, and for fitting the table to the window.
bool SaveZoom(int percent);
bool SaveFitToWindow(bool on);
