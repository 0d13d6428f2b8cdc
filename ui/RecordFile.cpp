// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

// The record file is rewritten whole at each change, never edited in place: its text is made
// from the numbers, written to a temporary file beside it, flushed and renamed over the old one.
// Two copies of the game may end games at the same moment, so a change is made under an
// exclusive lock on the folder (flock, which the kernel drops with the process) and always to the
// record the file holds at that moment, read again under the lock, never to a copy kept in memory.
// Paths are bytes from the environment to the system calls.

#include "ui/RecordFile.h"

#include <cerrno>
#include <charconv>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A record is a few short lines; anything larger is not the game's.
constexpr off_t maxFileSize = off_t{1} << 20;
// Larger numbers are not the game's either, and would overflow as games are added.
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

class TFileDescriptor {
public:
    explicit TFileDescriptor(int fd) : fd_(fd) {}
    ~TFileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    TFileDescriptor(const TFileDescriptor&) = delete;
    TFileDescriptor& operator=(const TFileDescriptor&) = delete;

    int Get() const { return fd_; }
    bool Close() { return ::close(std::exchange(fd_, -1)) == 0; }

private:
    int fd_;
};

std::string HomeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return home;
    }
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
        found != nullptr && found->pw_dir != nullptr) {
        return found->pw_dir;
    }
    return {};
}

// The XDG base-directory rules: a path in XDG_STATE_HOME that is not absolute is ignored.
std::string StateFolder() {
    if (const char* state = std::getenv("XDG_STATE_HOME"); state != nullptr && *state == '/') {
        return state;
    }
    const std::string home = HomeFolder();
    return home.empty() ? std::string() : home + "/.local/state";
}

std::string FolderOf(const std::string& path) {
    return path.substr(0, path.rfind('/'));
}

// Makes the folder and those above it that are missing, private to the player.
bool MakeFolders(const std::string& folder) {
    for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        const std::string part = folder.substr(0, slash);
        struct stat status {};
        if (mkdir(part.c_str(), 0700) != 0 &&
            (errno != EEXIST || stat(part.c_str(), &status) != 0 || !S_ISDIR(status.st_mode))) {
            return false;
        }
        if (slash == std::string::npos) {
            return true;
        }
    }
}

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The record a text holds; none when a line is neither blank, a comment nor key=value with a
// whole number, or a number is out of range.
std::optional<TRecord> Parsed(std::string_view text) {
    TRecord record;
    while (!text.empty()) {
        const std::size_t feed = text.find('\n');
        const std::string_view line = Trimmed(text.substr(0, feed));
        text.remove_prefix(feed == std::string_view::npos ? text.size() : feed + 1);
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos || equals == 0) {
            return std::nullopt;
        }
        const std::string_view name = Trimmed(line.substr(0, equals));
        const std::string_view value = Trimmed(line.substr(equals + 1));
        int number = 0;
        const auto [end, error] =
            std::from_chars(value.data(), value.data() + value.size(), number);
        if (value.empty() || error != std::errc() || end != value.data() + value.size() ||
            number < 0 || number > maxNumber) {
            return std::nullopt;
        }
        for (const TKey& key : keys) {
            if (key.name == name) {
                record.*key.number = number;
            }
        }
    }
    return record;
}

// The file at `path`, read without opening anything but a plain file.
TRecordFile ReadAt(const std::string& path) {
    TRecordFile file;
    struct stat status {};
    if (path.empty()) {
        file.State = TRecordFile::rfRefused;
        return file;
    }
    if (lstat(path.c_str(), &status) != 0) {
        file.State = errno == ENOENT ? TRecordFile::rfMissing : TRecordFile::rfRefused;
        return file;
    }
    file.State = TRecordFile::rfRefused;
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return file;
    }
    if (status.st_size > maxFileSize) {
        file.State = TRecordFile::rfBroken;
        return file;
    }
    // O_NONBLOCK: should a FIFO be put there since the look, opening it does not wait.
    const TFileDescriptor fd(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.Get() < 0 || fstat(fd.Get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return file;
    }
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t got = read(fd.Get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return file;
        }
        if (got == 0) {
            break;
        }
        text.append(buffer, static_cast<std::size_t>(got));
        if (text.size() > static_cast<std::size_t>(maxFileSize)) {
            file.State = TRecordFile::rfBroken;
            return file;
        }
    }
    const std::optional<TRecord> record = Parsed(text);
    file.State = record ? TRecordFile::rfRead : TRecordFile::rfBroken;
    file.Record = record.value_or(TRecord{});
    return file;
}

// Where the file is written: through a symbolic link to the file it names.
std::string WrittenPath(const std::string& path) {
    struct stat status {};
    if (lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) {
        const std::unique_ptr<char, decltype(&std::free)> resolved(realpath(path.c_str(), nullptr),
                                                                   &std::free);
        return resolved != nullptr ? std::string(resolved.get()) : std::string();
    }
    return path;
}

bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool ReplaceFile(const std::string& path, std::string_view text) {
    std::string temporary = path + ".XXXXXX";
    TFileDescriptor fd(mkostemp(temporary.data(), O_CLOEXEC));
    if (fd.Get() < 0) {
        return false;
    }
    const bool written = fchmod(fd.Get(), 0600) == 0 && WriteAll(fd.Get(), text) &&
                         fsync(fd.Get()) == 0 && fd.Close();
    if (!written || rename(temporary.c_str(), path.c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    return true;
}

// An exclusive lock on a folder, tried for a moment: another copy of the game holds it only
// while it writes a few lines. Without it nothing is written; the game tries again with the
// next change.
class TFolderLock {
public:
    explicit TFolderLock(const std::string& folder)
        : fd_(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        using namespace std::chrono_literals;
        for (int attempt = 0; fd_.Get() >= 0 && attempt < 100; ++attempt) {
            if (flock(fd_.Get(), LOCK_EX | LOCK_NB) == 0) {
                locked_ = true;
                return;
            }
            if (errno != EWOULDBLOCK && errno != EINTR) {
                return;
            }
            std::this_thread::sleep_for(10ms);
        }
    }
    ~TFolderLock() {
        if (locked_) {
            flock(fd_.Get(), LOCK_UN);
        }
    }
    TFolderLock(const TFolderLock&) = delete;
    TFolderLock& operator=(const TFolderLock&) = delete;

    bool Locked() const { return locked_; }

private:
    TFileDescriptor fd_;
    bool locked_ = false;
};

} // namespace

std::string RecordFilePath() {
    const std::string folder = StateFolder();
    return folder.empty() ? std::string() : folder + "/quorvel/statistics";
}

TRecordFile ReadRecordFile() {
    return ReadAt(RecordFilePath());
}

std::string RecordText(const TRecord& record) {
    std::string text = "# The player's record of games, kept by the game.\n";
    for (const TKey& key : keys) {
        text += std::string(key.name) + "=" + std::to_string(record.*key.number) + "\n";
    }
    return text;
}

bool UpdateRecordFile(const std::function<std::optional<TRecord>(const TRecordFile&)>& change) {
    const std::string path = RecordFilePath();
    if (path.empty()) {
        return false;
    }
    const std::string folder = FolderOf(path);
    if (!MakeFolders(folder)) {
        return false;
    }
    const TFolderLock lock(folder);
    if (!lock.Locked()) {
        return false;
    }
    const TRecordFile file = ReadAt(path);
    if (file.State == TRecordFile::rfRefused) {
        return false;
    }
    const std::optional<TRecord> changed = change(file);
    if (!changed || (file.State == TRecordFile::rfRead && *changed == file.Record)) {
        return true; // nothing to write
    }
    const std::string target = WrittenPath(path);
    return !target.empty() && ReplaceFile(target, RecordText(*changed));
}
