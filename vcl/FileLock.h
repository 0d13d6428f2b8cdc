// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <chrono>
#include <string>

// An exclusive lock on a lock file (made when missing, mode 0600), held for as long as it
// lives, so that two instances of the game that read, change and write back one file take turns
// instead of losing one's change. It waits for the other to let go for at most the patience
// given, then goes on without the lock: a stuck instance never stops another. The lock is the
// system's advisory one (flock), which ends with the process that held it, however it ends.
class TFileLock {
public:
    explicit TFileLock(const std::string& LockFileName,
                       std::chrono::milliseconds Patience = std::chrono::seconds(2));
    ~TFileLock();
    TFileLock(const TFileLock&) = delete;
    TFileLock& operator=(const TFileLock&) = delete;

    // Whether the lock was had: false when the other kept it past the patience, or the lock file
    // could not be opened (a read-only folder, something else in its place).
    bool Locked() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};
