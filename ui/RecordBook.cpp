// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include "ui/RecordBook.h"

#include <optional>

#include "ui/RecordFile.h"

void TRecordBook::Add(TGameEnd end, const TGameRounds& rounds) {
    // A game left before its first judged round leaves no trace in the record.
    if (end == TGameEnd::Abandoned && rounds.Judged() == 0) {
        return;
    }
    waiting_.push_back({end, rounds});
    Flush(end != TGameEnd::Abandoned);
}

void TRecordBook::Reset() {
    // Games still waiting came before the reset, so they go too; those added later count from
    // zero.
    waiting_.clear();
    resetWaiting_ = true;
    Flush(false);
}

TRecord TRecordBook::WithWaiting(const TRecord& kept) const {
    // A reset not yet written hides what the file holds: with Won=5 there, counting still starts
    // from 0.
    TRecord record = resetWaiting_ ? TRecord{} : kept;
    for (const TGame& game : waiting_) {
        record = Counted(record, game.End, game.Rounds);
    }
    return record;
}

TRecord TRecordBook::Current() const {
    return WithWaiting(ReadRecordFile().Record);
}

void TRecordBook::Flush(bool ended) {
    bool deferred = false;
    const bool written = UpdateRecordFile([&](const TRecordFile& file) -> std::optional<TRecord> {
        if (file.State == TRecordFile::rfBroken && !ended && !waiting_.empty()) {
            deferred = true; // kept until a game ends
            return std::nullopt;
        }
        if (waiting_.empty() && file.Record == TRecord{}) {
            return std::nullopt; // a reset of nothing
        }
        return WithWaiting(file.Record);
    });
    // UpdateRecordFile also returns true when the callback gives no record, so deferred is what
    // keeps a held-back game in the queue; after a failed write, both the queue and the pending
    // reset stay for the next Flush.
    if (written && !deferred) {
        waiting_.clear();
        resetWaiting_ = false;
    }
}
