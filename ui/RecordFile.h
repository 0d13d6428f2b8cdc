// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>
#include <optional>
#include <string>

#include "table/Record.h"

// The player's record, kept between runs in $XDG_STATE_HOME/quorvel/statistics
// (~/.local/state/quorvel/statistics when XDG_STATE_HOME is unset, empty or not an absolute
// path), a small text file of key=value lines, e.g. "Won=3", one for each number of TRecord.
// Blank lines and lines starting with '#' are passed over, and so are keys it does not know.
std::string RecordFilePath();

// What the file holds, as far as it can be read.
struct TRecordFile {
    enum TState {
        rfMissing, // no file yet
        rfRead,    // a record of the game's
        rfBroken,  // a plain file that holds no record: a line that is no key=value, a number
                   // that is none, or over 1 MiB
        rfRefused, // no plain file (a FIFO, a device, a folder, or a link to one), or unreadable
    };
    TState State = rfMissing;
    TRecord Record; // all zero unless read
};

// Reads the file without waiting on anything: a FIFO or a device is never opened.
TRecordFile ReadRecordFile();

// Changes the record in the file for one game or a reset, safe against another copy of the game
// doing the same at once: under a lock on the folder (waited for a moment at most) the file is
// read again, `change` is asked what the record it holds becomes (none: leave the file as it is),
// and the new record replaces the file whole through a temporary file renamed over it, so that
// neither a crash nor a full disk leaves half a file. The folder is made private to the player
// where it is missing. Nothing is written over a file the game refused, and nothing where the
// record stays the same. Returns false when a change could not be written (no folder, no lock,
// a refused file, a full disk): the file then holds what it held.
bool UpdateRecordFile(const std::function<std::optional<TRecord>(const TRecordFile&)>& change);

// The file's text for a record.
std::string RecordText(const TRecord& record);
