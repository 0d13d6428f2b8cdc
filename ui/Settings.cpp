// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

// The game's keys in the player's settings file. The file itself, which the player may edit by
// hand and whose every other byte is kept, is the layer's TIniFile: this file only names the
// keys, their defaults and the values that count.

#include "ui/Settings.h"

#include "ui/Zoom.h"
#include "vcl/IniFiles.h"
#include "vcl/UserFolders.h"

#include <string>

namespace {

constexpr std::string_view general = "General";
constexpr std::string_view colourMarksKey = "ColourMarks";
constexpr std::string_view zoomKey = "Zoom";
constexpr std::string_view fitToWindowKey = "FitToWindow";
constexpr std::string_view scoreInWindowKey = "ScoreInWindow";
constexpr std::string_view continueGameKey = "ContinueGame";

// Only a zoom step counts, as the game writes it; anything else is the designed size.
int ZoomPercent(const TIniFile& file, int fallback) {
    const int percent = file.ReadInteger(general, zoomKey, fallback);
    return IsZoomStep(percent) ? percent : fallback;
}

bool SaveBool(std::string_view key, bool on) {
    return SaveSetting(key, on ? "true" : "false");
}

} // namespace

std::string SettingsFilePath() {
    const std::string folder = UserConfigFolder();
    return folder.empty() ? std::string() : folder + "/quorvel/Quorvel.conf";
}

TSettings ReadSettings() {
    TSettings settings;
    const std::string path = SettingsFilePath();
    if (path.empty()) {
        return settings;
    }
    const TIniFile file(path);
    settings.ColourMarks = file.ReadBool(general, colourMarksKey, settings.ColourMarks);
    settings.Zoom = ZoomPercent(file, settings.Zoom);
    settings.FitToWindow = file.ReadBool(general, fitToWindowKey, settings.FitToWindow);
    settings.ScoreInWindow = file.ReadBool(general, scoreInWindowKey, settings.ScoreInWindow);
    settings.ContinueGame = file.ReadBool(general, continueGameKey, settings.ContinueGame);
    return settings;
}

bool SaveSetting(std::string_view key, std::string_view value) {
    const std::string path = SettingsFilePath();
    if (path.empty()) {
        return false;
    }
    TIniFile file(path);
    return file.WriteString(general, key, value) && file.UpdateFile();
}

bool SaveColourMarks(bool on) {
    return SaveBool(colourMarksKey, on);
}

bool SaveZoom(int percent) {
    return SaveSetting(zoomKey, std::to_string(percent));
}

bool SaveFitToWindow(bool on) {
    return SaveBool(fitToWindowKey, on);
}

bool SaveScoreInWindow(bool on) {
    return SaveBool(scoreInWindowKey, on);
}

bool SaveContinueGame(bool on) {
    return SaveBool(continueGameKey, on);
}
