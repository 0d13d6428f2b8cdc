// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>
#include <optional>
#include <string>

#include "table/Record.h"

// The player's record, kept between runs in $XDG_STATE_HOME/quorvel/statistics
// (~/.local/state/quorvel/statistics when XDG_STATE_HOME is unset, empty or not an absolute
// path), a small INI file of key=value lines under [General], e.g. "Won=3", one for each number
// of TRecord. Comments and keys it does not know are kept as they are.
std::string RecordFilePath();

// What the file holds, as far as it can be read.
struct TRecordFile {
    enum TState {
        rfMissing, // no file yet
        rfRead,    // a record of the game's
        rfBroken,  // a plain file that holds no record: a line of no kind, a number that is
                   // none, negative or over a billion, or over 1 MiB
        rfRefused, // no plain file (a FIFO, a device, a folder, or a link to one), unreadable, or
                   // no home folder to keep it in
    };
    TState State = rfMissing;
    TRecord Record; // all zero unless read
};

// Reads the file without waiting on anything: a FIFO or a device is never opened.
TRecordFile ReadRecordFile();

// Changes the record in the file for one game or a reset, safe against another copy of the game
// doing the same at once: under the lock of statistics.lock beside it (waited for two seconds at
// most, then taken for stuck) the file is read again, `change` is asked what the record it holds
// becomes (none: leave the file as it is), and the new numbers go to the file, which is replaced
// whole through a temporary file renamed over it, so that neither a crash nor a full disk leaves
// half a file. A broken file is written over whole. The folder is made private to the player
// where it is missing. Nothing is written over a file the game refused, and nothing where the
// record stays the same. Returns false when a change could not be written (no folder, a refused
// or write-protected file, a full disk): the file then holds what it held.
bool UpdateRecordFile(const std::function<std::optional<TRecord>(const TRecordFile&)>& change);
