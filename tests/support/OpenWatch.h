// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

#include <sys/inotify.h>
#include <unistd.h>

// Tells whether anything opened a file (a FIFO or a device node too) while it lived, through the
// system's file events, which looking at the file with stat does not raise.
class OpenWatch {
public:
    explicit OpenWatch(const std::string& path) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        watching_ = fd_ >= 0 && inotify_add_watch(fd_, path.c_str(), IN_OPEN) >= 0;
    }
    ~OpenWatch() {
        if (fd_ >= 0) {
            close(fd_);
        }
    }
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;

    bool Watching() const { return watching_; }
    // Whether an open was seen since the watch began.
    bool Opened() {
        alignas(inotify_event) char buffer[4096];
        while (read(fd_, buffer, sizeof buffer) > 0) {
            opened_ = true; // the only event asked for
        }
        return opened_;
    }

private:
    int fd_;
    bool watching_ = false;
    bool opened_ = false;
};
