// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>

// The player's settings, kept between runs in the file a Qt program of the game's id keeps them
// in: $XDG_CONFIG_HOME/quorvel/Quorvel.conf, or ~/.config/quorvel/Quorvel.conf when
// XDG_CONFIG_HOME is unset, empty or not an absolute path. It is an INI file that holds, under
// [General] (or before the first group),
//   ColourMarks=true   (or false: those two words exactly, with blanks around "=" allowed)
//   Zoom=150           (a zoom step, in percent: one of zoomSteps in ui/Zoom.h)
//   FitToWindow=true   (or false)
//   ScoreInWindow=true (or false)
//   ContinueGame=true  (or false: whether a game left in progress is kept for the next start)
// The file is the player's own: it is read at start, and a change rewrites the line of its key
// and keeps every other byte. The file is left alone, and the defaults hold, when it is missing,
// unreadable or broken (a line that is neither blank, a comment, a [group] nor key=value with a
// key), when it is larger than 1 MiB, or when it is anything but a plain file (a FIFO, a device,
// a folder, or a symbolic link to one of them), which is then never opened; a value other than
// those given gives that key's default. The game's keys are read and written through TIniFile.
struct TSettings {
    bool ColourMarks = false;
    int Zoom = 100;
    bool FitToWindow = false;
    bool ScoreInWindow = false;
    bool ContinueGame = false;
};

// Where the settings are kept, byte for byte as the environment names the folders.
std::string SettingsFilePath();

// The settings as the file holds them. Nothing is opened when there is no file, so that a start
// without settings costs only a look-up.
TSettings ReadSettings();

// Sets one key of [General] to `value`: the key's line that counts (the last) is rewritten, or a
// line is added below the [General] line (below a [General] appended at the end when the file
// has none). The new file replaces the old one whole, through a temporary file renamed over it,
// so that a crash or a full disk never leaves half a file; it keeps the old one's permissions,
// and a symbolic link to it stays a link. Nothing is written where the file would not be read
// (see above) or could not be written by the player. Returns false when nothing was saved: the
// change then lasts for this run only.
bool SaveSetting(std::string_view key, std::string_view value);

// The player's choice of colour marks, as SaveSetting keeps it.
bool SaveColourMarks(bool on);

// The same for the zoom, in percent, and for fitting the table to the window.
bool SaveZoom(int percent);
bool SaveFitToWindow(bool on);

// The same for the score shown inside the window.
bool SaveScoreInWindow(bool on);

// The same for keeping a game left in progress for the next start.
bool SaveContinueGame(bool on);
