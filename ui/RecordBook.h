// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <vector>

#include "table/Record.h"
#include "vcl/Classes.h"

// The player's record as the window keeps it: each game the table counts goes to the record file
// at once (ui/RecordFile.h), added to what the file holds then, so that the games of another copy
// of the game running beside this one are kept too. A game the file could not take (a full disk,
// a read-only folder, no plain file there) is kept here and shown, and goes to the file with the
// next change that can be written; so does a game left while the file is broken, which only a
// game played to its end writes over.
class TRecordBook : public TComponent {
public:
    explicit TRecordBook(TComponent* Owner) : TComponent(Owner) {}

    void Add(TGameEnd end, const TGameRounds& rounds);
    // Every number back to 0, in the file too. A record that is all 0 already is not written.
    void Reset();
    // The record as the file holds it now, with the games not written yet.
    TRecord Current() const;

private:
    struct TGame {
        TGameEnd End;
        TGameRounds Rounds;
    };
    // Writes what is waiting; a broken file is written over only for a game that ended.
    void Flush(bool ended);
    TRecord WithWaiting(const TRecord& kept) const;

    std::vector<TGame> waiting_;
    bool resetWaiting_ = false;
};
