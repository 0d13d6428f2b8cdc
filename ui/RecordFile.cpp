// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

// The record file is an INI file of the layer's (vcl/IniFiles.h) whose numbers stand under
// [General], or before any header. Two copies of the game may end games at the same moment, so
// a change is made under the lock of a lock file beside it and always to the record the file
// holds at that moment, read again under the lock, never to a copy kept in memory.

#include "ui/RecordFile.h"

#include "vcl/FileLock.h"
#include "vcl/IniFiles.h"
#include "vcl/UserFolders.h"

#include <string_view>

namespace {

constexpr std::string_view section = "General";
// Larger numbers are not the game's, and would overflow as games are added.
constexpr int maxNumber = 1'000'000'000;

struct TKey {
    std::string_view name;
    int TRecord::*number;
};
constexpr TKey keys[] = {
    {"Won", &TRecord::Won},
    {"Lost", &TRecord::Lost},
    {"Drawn", &TRecord::Drawn},
    {"Abandoned", &TRecord::Abandoned},
    {"CurrentStreak", &TRecord::CurrentStreak},
    {"BestStreak", &TRecord::BestStreak},
    {"RoundsWon", &TRecord::RoundsWon},
    {"RoundsLost", &TRecord::RoundsLost},
    {"RoundsDrawn", &TRecord::RoundsDrawn},
};

std::string FolderOf(const std::string& path) {
    return path.substr(0, path.rfind('/'));
}

// The record an INI file holds. A number that is none, negative or too large makes the whole
// record unreliable: it reads as broken.
TRecordFile RecordIn(const TIniFile& file) {
    TRecordFile record;
    switch (file.State()) {
    case ifMissing:
        return record;
    case ifBroken:
        record.State = TRecordFile::rfBroken;
        return record;
    case ifRefused:
        record.State = TRecordFile::rfRefused;
        return record;
    case ifRead:
        break;
    }
    TRecord numbers;
    for (const TKey& key : keys) {
        if (!file.ValueExists(section, key.name)) {
            continue;
        }
        const int number = file.ReadInteger(section, key.name, -1);
        if (number < 0 || number > maxNumber) {
            record.State = TRecordFile::rfBroken;
            return record;
        }
        numbers.*key.number = number;
    }
    record.State = TRecordFile::rfRead;
    record.Record = numbers;
    return record;
}

} // namespace

std::string RecordFilePath() {
    const std::string folder = UserStateFolder();
    return folder.empty() ? std::string() : folder + "/quorvel/statistics";
}

TRecordFile ReadRecordFile() {
    const std::string path = RecordFilePath();
    if (path.empty()) {
        return {TRecordFile::rfRefused, {}};
    }
    return RecordIn(TIniFile(path));
}

bool UpdateRecordFile(const std::function<std::optional<TRecord>(const TRecordFile&)>& change) {
    const std::string path = RecordFilePath();
    if (path.empty() || !MakePrivateFolder(FolderOf(path))) {
        return false;
    }
    // Held for the read, the change and the write. Past its patience the other copy is taken
    // for stuck, and the change goes ahead without it.
    const TFileLock lock(path + ".lock");
    TIniFile file(path);
    const TRecordFile kept = RecordIn(file);
    if (kept.State == TRecordFile::rfRefused) {
        return false;
    }
    const std::optional<TRecord> changed = change(kept);
    if (!changed || (kept.State == TRecordFile::rfRead && *changed == kept.Record)) {
        return true; // nothing to write
    }
    if (kept.State == TRecordFile::rfBroken) {
        file.Clear(); // written over whole
    }
    for (const TKey& key : keys) {
        if (!file.WriteInteger(section, key.name, (*changed).*key.number)) {
            return false;
        }
    }
    return file.UpdateFile();
}
