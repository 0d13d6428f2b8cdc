// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include "vcl/FileLock.h"

#include <cerrno>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Long enough not to spin, short against the patience.
constexpr std::chrono::milliseconds retryEvery{20};

} // namespace

TFileLock::TFileLock(const std::string& LockFileName, std::chrono::milliseconds Patience) {
    // Only a plain file is opened: a FIFO or a device put in its place is never touched.
    struct stat status {};
    if (lstat(LockFileName.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
        return;
    }
    const int fd = open(LockFileName.c_str(),
                        O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
    if (fd < 0) {
        return;
    }
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(fd);
        return;
    }
    const auto giveUp = std::chrono::steady_clock::now() + Patience;
    for (;;) {
        if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
            fd_ = fd;
            return;
        }
        if ((errno != EWOULDBLOCK && errno != EINTR) ||
            std::chrono::steady_clock::now() >= giveUp) {
            close(fd);
            return;
        }
        std::this_thread::sleep_for(retryEvery);
    }
}

TFileLock::~TFileLock() {
    if (fd_ >= 0) {
        close(fd_); // lets go of the lock
    }
}
