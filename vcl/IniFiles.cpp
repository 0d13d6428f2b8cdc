// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

// The file is read whole into memory and split into lines, each remembered by where it lies in
// the text; a change replaces the bytes of one line's content, or inserts one line, and the
// lines are split again. So every byte that no change touched stays as it was, and the file's
// own line ends, comments and spelling go back to the disk unchanged. Paths are bytes from the
// caller to the system calls, so that a folder whose name is not UTF-8 is the folder named.

#include "vcl/IniFiles.h"

#include "vcl/UserFolders.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <memory>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Far more than the few lines a program keeps in a file of its own; a larger file is not one
// of them, and is not read into memory.
constexpr off_t maxFileSize = off_t{1} << 20;

constexpr std::string_view generalSection = "General";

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

struct TFileContents {
    TIniFileState state = ifRefused;
    std::string text;
    mode_t mode = 0600;
};

// The file's bytes, unless it is no plain file of at most maxFileSize. Whatever lies at the path
// is looked at before anything is opened: a FIFO is never opened, so that it cannot hold the
// caller up, nor a device, which may act on being opened.
TFileContents ReadFile(const std::string& path) {
    TFileContents file;
    if (path.empty()) {
        return file; // no file named: nothing to make in the current folder
    }
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0) {
        if (errno == ENOENT) {
            file.state = ifMissing;
        }
        return file;
    }
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return file;
    }
    file.mode = status.st_mode & 07777;
    if (status.st_size > maxFileSize) {
        file.state = ifBroken;
        return file;
    }
    // Checked again on what was opened, which may have been put there since.
    const TFileDescriptor fd(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.Get() < 0 || fstat(fd.Get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return file;
    }
    file.mode = status.st_mode & 07777;
    char buffer[8192];
    for (;;) {
        const ssize_t got = read(fd.Get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            file.text.clear();
            return file;
        }
        if (got == 0) {
            break;
        }
        file.text.append(buffer, static_cast<std::size_t>(got));
        if (file.text.size() > static_cast<std::size_t>(maxFileSize)) {
            file.text.clear();
            file.state = ifBroken;
            return file;
        }
    }
    file.state = ifRead;
    return file;
}

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Text that stays within its line and reads back as written.
bool Plain(std::string_view text) {
    return text.find_first_of(std::string_view("\n\r\0", 3)) == std::string_view::npos &&
           Trimmed(text) == text;
}

// An Ident that makes an entry's line, not a header's, a comment's or a broken one.
bool PlainIdent(std::string_view ident) {
    return !ident.empty() && Plain(ident) && ident.find('=') == std::string_view::npos &&
           ident.find_first_of("[;#") != 0;
}

bool PlainSection(std::string_view section) {
    return !section.empty() && Plain(section) &&
           section.find_first_of("[]") == std::string_view::npos;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? std::string("/") : path.substr(0, slash);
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

// Puts the text in place of the file at once: written in full to a file of its own beside it,
// flushed to the disk, then renamed over it; on any failure the temporary file goes again.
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

} // namespace

TIniFile::TIniFile(std::string FileName) : fileName_(std::move(FileName)) {
    TFileContents file = ReadFile(fileName_);
    state_ = file.state;
    mode_ = file.mode;
    text_ = std::move(file.text);
    if (state_ == ifRead) {
        Parse();
    }
    writable_ = state_ == ifRead || state_ == ifMissing;
}

TIniFile::~TIniFile() = default;

// Splits the text into its lines; a broken line makes the whole file broken, and unreliable.
void TIniFile::Parse() {
    lines_.clear();
    std::string_view text = text_;
    std::string section(generalSection);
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
        bool broken = content.find('\0') != std::string_view::npos;
        if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '#') {
            line.Kind = TLine::lkBlank;
        } else if (trimmed.front() == '[') {
            broken = broken || trimmed.back() != ']' || trimmed.size() < 3;
            line.Kind = TLine::lkSection;
            line.Name = trimmed.substr(1, trimmed.size() - 2);
            section = line.Name;
        } else {
            const std::size_t equals = trimmed.find('=');
            broken = broken || equals == std::string_view::npos ||
                     Trimmed(trimmed.substr(0, equals)).empty();
            line.Kind = TLine::lkEntry;
            if (!broken) {
                line.Name = Trimmed(trimmed.substr(0, equals));
                line.Value = Trimmed(trimmed.substr(equals + 1));
            }
        }
        if (broken) {
            lines_.clear();
            text_.clear();
            state_ = ifBroken;
            return;
        }
        line.Section = section;
        lines_.push_back(std::move(line));
        begin = lines_.back().Next;
    }
}

const TIniFile::TLine* TIniFile::Entry(std::string_view Section, std::string_view Ident) const {
    const TLine* last = nullptr;
    for (const TLine& line : lines_) {
        if (line.Kind == TLine::lkEntry && line.Section == Section && line.Name == Ident) {
            last = &line;
        }
    }
    return last;
}

std::string TIniFile::ReadString(std::string_view Section, std::string_view Ident,
                                 std::string_view Default) const {
    const TLine* entry = Entry(Section, Ident);
    return entry != nullptr ? entry->Value : std::string(Default);
}

int TIniFile::ReadInteger(std::string_view Section, std::string_view Ident, int Default) const {
    const TLine* entry = Entry(Section, Ident);
    if (entry == nullptr) {
        return Default;
    }
    const std::string& text = entry->Value;
    // from_chars takes leading zeros and "-0", which WriteInteger never writes.
    const std::string_view digits = std::string_view(text).substr(text.starts_with('-') ? 1 : 0);
    if (digits.starts_with('0') && text != "0") {
        return Default;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : Default;
}

bool TIniFile::ReadBool(std::string_view Section, std::string_view Ident, bool Default) const {
    const TLine* entry = Entry(Section, Ident);
    if (entry == nullptr) {
        return Default;
    }
    if (entry->Value == "true") {
        return true;
    }
    if (entry->Value == "false") {
        return false;
    }
    return Default;
}

bool TIniFile::ValueExists(std::string_view Section, std::string_view Ident) const {
    return Entry(Section, Ident) != nullptr;
}

bool TIniFile::WriteString(std::string_view Section, std::string_view Ident,
                           std::string_view Value) {
    if (!writable_ || !PlainSection(Section) || !PlainIdent(Ident) || !Plain(Value)) {
        return false;
    }
    const TLine* last = Entry(Section, Ident);
    if (last != nullptr && last->Value == Value) {
        return true; // the player's spelling of it stays
    }
    const std::string entry = std::string(Ident) + "=" + std::string(Value);
    const TLine* header = nullptr;
    for (const TLine& line : lines_) {
        if (line.Kind == TLine::lkSection && line.Name == Section) {
            header = &line;
            break;
        }
    }
    // New lines end as the file's first line does.
    const std::string newline =
        !lines_.empty() && lines_.front().Next - lines_.front().End == 2 ? "\r\n" : "\n";
    if (last != nullptr) {
        text_.replace(last->Begin, last->End - last->Begin, entry);
    } else if (header != nullptr) {
        const bool ended = header->Next > header->End;
        text_.insert(header->Next, ended ? entry + newline : newline + entry);
    } else {
        if (!text_.empty() && text_.back() != '\n') {
            text_ += newline;
        }
        text_ += "[" + std::string(Section) + "]" + newline + entry + newline;
    }
    modified_ = true;
    Parse();
    return true;
}

bool TIniFile::WriteInteger(std::string_view Section, std::string_view Ident, int Value) {
    return WriteString(Section, Ident, std::to_string(Value));
}

bool TIniFile::WriteBool(std::string_view Section, std::string_view Ident, bool Value) {
    return WriteString(Section, Ident, Value ? "true" : "false");
}

void TIniFile::Clear() {
    if (state_ == ifRefused) {
        return;
    }
    text_.clear();
    lines_.clear();
    writable_ = true;
    modified_ = true;
}

bool TIniFile::UpdateFile() {
    if (!writable_) {
        return false;
    }
    if (!modified_) {
        return true;
    }
    // Through a symbolic link to the file it names, which the rename then replaces.
    std::string target = fileName_;
    struct stat status {};
    if (lstat(fileName_.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) {
        const std::unique_ptr<char, decltype(&std::free)> resolved(
            realpath(fileName_.c_str(), nullptr), &std::free);
        if (resolved == nullptr) {
            return false;
        }
        target = resolved.get();
    }
    if (state_ == ifMissing) {
        if (!MakePrivateFolder(FolderOf(target))) {
            return false;
        }
    } else if (faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
        return false; // write-protected by the player
    }
    if (!ReplaceFile(target, text_, mode_)) {
        return false;
    }
    state_ = ifRead;
    modified_ = false;
    return true;
}
