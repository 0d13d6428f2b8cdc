// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

// The settings file is the player's, who may edit it by hand, so the game treats it as text it
// only borrows: it reads the file into memory, splits it into lines as the INI format has them
// (blank lines and comments, [group] headers, key=value entries), and takes the entries of the
// general group, the last of each key counting. A change edits that one line of the text, or adds
// one, and the whole text goes to a temporary file beside the old one, which is then renamed over
// it: readers see the old file or the new one, never a part. Paths are bytes from the environment
// to the system calls, so that a folder whose name is not UTF-8 is the folder named.

#include "ui/Settings.h"

#include "ui/Zoom.h"

#include <cerrno>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Far more than the few lines the game writes; a larger file is not the game's settings, and is
// not read into memory.
constexpr off_t maxFileSize = off_t{1} << 20;

constexpr std::string_view colourMarksKey = "ColourMarks";
constexpr std::string_view zoomKey = "Zoom";
constexpr std::string_view fitToWindowKey = "FitToWindow";
constexpr std::string_view scoreInWindowKey = "ScoreInWindow";
constexpr std::string_view continueGameKey = "ContinueGame";
constexpr std::string_view generalGroup = "General";

// An open file descriptor, closed when it goes.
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
    // Closes it now, for the caller to see the error a close may report.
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

// The XDG base-directory rules: a path in XDG_CONFIG_HOME that is not absolute is ignored.
std::string ConfigFolder() {
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config != nullptr && *config == '/') {
        return config;
    }
    const std::string home = HomeFolder();
    return home.empty() ? std::string() : home + "/.config";
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

// Makes the folder and those above it that are missing, private to the player as the XDG rules
// ask.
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

struct TFileContents {
    bool missing = false;
    // The bytes, when the file is a plain one the game reads.
    std::optional<std::string> text;
    mode_t mode = 0600;
};

// The file's bytes, unless it is no plain file of at most maxFileSize: a FIFO is never opened,
// so that it cannot stop the start, nor a device, which may act on being opened.
TFileContents ReadFile(const std::string& path) {
    TFileContents file;
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0) {
        file.missing = errno == ENOENT;
        return file;
    }
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_size > maxFileSize) {
        return file;
    }
    // Checked again on what was opened, which may have been put there since.
    const TFileDescriptor fd(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.Get() < 0 || fstat(fd.Get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return file;
    }
    std::string text;
    char buffer[8192];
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
            return file;
        }
    }
    file.text = std::move(text);
    file.mode = status.st_mode & 07777;
    return file;
}

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// One line of the file as the INI format reads it.
struct TLine {
    enum TKind { lkBlank, lkGroup, lkEntry };
    TKind Kind = lkBlank;
    std::size_t Begin = 0; // where the line starts in the text
    std::size_t End = 0;   // where its content ends, before "\n" or "\r\n"
    std::size_t Next = 0;  // where the next line starts
    std::string_view Name; // the group's name, or the entry's key
    std::string_view Value;
    bool General = false; // in the general group: under [General], or before the first group
};

// The lines of the text; none when one of them is broken, which makes the whole file unreliable.
std::optional<std::vector<TLine>> Lines(std::string_view text) {
    std::vector<TLine> lines;
    bool general = true;
    for (std::size_t begin = 0; begin < text.size();) {
        TLine line;
        line.Begin = begin;
        const std::size_t feed = text.find('\n', begin);
        line.Next = feed == std::string_view::npos ? text.size() : feed + 1;
        line.End = feed == std::string_view::npos ? text.size() : feed;
        if (line.End > begin && feed != std::string_view::npos && text[line.End - 1] == '\r') {
            --line.End;
        }
        const std::string_view content = text.substr(begin, line.End - begin);
        const std::string_view trimmed = Trimmed(content);
        if (content.find('\0') != std::string_view::npos) {
            return std::nullopt;
        }
        if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '#') {
            line.Kind = TLine::lkBlank;
        } else if (trimmed.front() == '[') {
            if (trimmed.back() != ']' || trimmed.size() < 3) {
                return std::nullopt;
            }
            line.Kind = TLine::lkGroup;
            line.Name = trimmed.substr(1, trimmed.size() - 2);
            general = line.Name == generalGroup;
        } else {
            const std::size_t equals = trimmed.find('=');
            if (equals == std::string_view::npos || equals == 0) {
                return std::nullopt;
            }
            line.Kind = TLine::lkEntry;
            line.Name = Trimmed(trimmed.substr(0, equals));
            line.Value = Trimmed(trimmed.substr(equals + 1));
        }
        line.General = general;
        lines.push_back(line);
        begin = line.Next;
    }
    return lines;
}

using TValues = std::map<std::string, std::string, std::less<>>;

// The general group's entries, the last of each key counting; none for a broken file.
std::optional<TValues> GeneralValues(std::string_view text) {
    const auto lines = Lines(text);
    if (!lines) {
        return std::nullopt;
    }
    TValues values;
    for (const TLine& line : *lines) {
        if (line.Kind == TLine::lkEntry && line.General) {
            values.insert_or_assign(std::string(line.Name), std::string(line.Value));
        }
    }
    return values;
}

// The two words the game writes, exactly; anything else gives the fallback.
bool Flag(const TValues& values, std::string_view key, bool fallback) {
    const auto found = values.find(key);
    if (found == values.end()) {
        return fallback;
    }
    if (found->second == "true") {
        return true;
    }
    if (found->second == "false") {
        return false;
    }
    return fallback;
}

// Only a zoom step counts, as the game writes it: a whole number in decimal.
int ZoomPercent(const TValues& values, std::string_view key, int fallback) {
    const auto found = values.find(key);
    if (found == values.end() || found->second.empty() || found->second.size() > 3 ||
        found->second.find_first_not_of("0123456789") != std::string::npos) {
        return fallback;
    }
    const int percent = std::stoi(std::string(found->second));
    return IsZoomStep(percent) ? percent : fallback;
}

// The text with the key set to the value, every other byte kept; none for a broken file.
std::optional<std::string> WithSetting(const std::string& text, std::string_view key,
                                       std::string_view value) {
    const auto lines = Lines(text);
    if (!lines) {
        return std::nullopt;
    }
    const std::string entry = std::string(key) + "=" + std::string(value);
    const TLine* last = nullptr;
    const TLine* header = nullptr;
    for (const TLine& line : *lines) {
        if (line.Kind == TLine::lkEntry && line.General && line.Name == key) {
            last = &line;
        }
        if (line.Kind == TLine::lkGroup && line.General && header == nullptr) {
            header = &line;
        }
    }
    std::string result = text;
    // New lines end as the file's first line does.
    const std::string newline =
        !lines->empty() && lines->front().Next - lines->front().End == 2 ? "\r\n" : "\n";
    if (last != nullptr && last->Value == value) {
        return result; // the player's spelling of it stays
    }
    if (last != nullptr) {
        result.replace(last->Begin, last->End - last->Begin, entry);
    } else if (header != nullptr) {
        const bool ended = header->Next > header->End;
        result.insert(header->Next, ended ? entry + newline : newline + entry);
    } else {
        if (!result.empty() && result.back() != '\n') {
            result += newline;
        }
        result += "[" + std::string(generalGroup) + "]" + newline + entry + newline;
    }
    return result;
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

// Puts the text in place of the file at once, as QSaveFile does: written in full to a file of
// its own beside it, flushed to the disk, then renamed over it.
bool ReplaceFile(const std::string& path, std::string_view text, mode_t mode) {
    std::string temporary = path + ".XXXXXX";
    TFileDescriptor fd(mkostemp(temporary.data(), O_CLOEXEC));
    if (fd.Get() < 0) {
        return false;
    }
    const bool written = fchmod(fd.Get(), mode) == 0 && WriteAll(fd.Get(), text) &&
                         fsync(fd.Get()) == 0 && fd.Close();
    if (!written || rename(temporary.c_str(), path.c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    return true;
}

// A key and a value that stay one line of their own, read back as they were written.
bool PlainEntry(std::string_view key, std::string_view value) {
    const auto plain = [](std::string_view text) {
        return text.find_first_of(std::string_view("\n\r\0", 3)) == std::string_view::npos &&
               Trimmed(text) == text;
    };
    return !key.empty() && plain(key) && plain(value) && key.find('=') == std::string_view::npos &&
           key.find_first_of("[;#") != 0;
}

} // namespace

std::string SettingsFilePath() {
    const std::string folder = ConfigFolder();
    return folder.empty() ? std::string() : folder + "/quorvel/Quorvel.conf";
}

TSettings ReadSettings() {
    TSettings settings;
    const TFileContents file = ReadFile(SettingsFilePath());
    const auto values = file.text ? GeneralValues(*file.text) : std::nullopt;
    if (!values) {
        return settings;
    }
    settings.ColourMarks = Flag(*values, colourMarksKey, settings.ColourMarks);
    settings.Zoom = ZoomPercent(*values, zoomKey, settings.Zoom);
    settings.FitToWindow = Flag(*values, fitToWindowKey, settings.FitToWindow);
    settings.ScoreInWindow = Flag(*values, scoreInWindowKey, settings.ScoreInWindow);
    settings.ContinueGame = Flag(*values, continueGameKey, settings.ContinueGame);
    return settings;
}

bool SaveSetting(std::string_view key, std::string_view value) {
    const std::string path = SettingsFilePath();
    if (path.empty() || !PlainEntry(key, value)) {
        return false;
    }
    // Through a symbolic link to the file it names, which the rename then replaces.
    std::string target = path;
    struct stat status {};
    if (lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) {
        const std::unique_ptr<char, decltype(&std::free)> resolved(realpath(path.c_str(), nullptr),
                                                                   &std::free);
        if (resolved == nullptr) {
            return false;
        }
        target = resolved.get();
    }
    const TFileContents file = ReadFile(target);
    if (file.missing) {
        if (!MakeFolders(FolderOf(target))) {
            return false;
        }
    } else if (!file.text || faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
        // Not the game's to read, or write-protected by the player.
        return false;
    }
    const std::string before = file.text.value_or(std::string());
    const auto after = WithSetting(before, key, value);
    if (!after) {
        return false;
    }
    if (!file.missing && *after == before) {
        return true;
    }
    return ReplaceFile(target, *after, file.mode);
}

bool SaveColourMarks(bool on) {
    return SaveSetting(colourMarksKey, on ? "true" : "false");
}

bool SaveZoom(int percent) {
    return SaveSetting(zoomKey, std::to_string(percent));
}

bool SaveFitToWindow(bool on) {
    return SaveSetting(fitToWindowKey, on ? "true" : "false");
}

bool SaveScoreInWindow(bool on) {
    return SaveSetting(scoreInWindowKey, on ? "true" : "false");
}

bool SaveContinueGame(bool on) {
    return SaveSetting(continueGameKey, on ? "true" : "false");
}
