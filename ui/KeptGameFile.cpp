// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include "ui/KeptGameFile.h"

#include "ui/Unit2.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QObject>
#include <QSessionManager>
#include <QWidget>

#include <cerrno>
#include <cstdlib>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Far more than the game writes; a larger file is not a kept game, and is not read into memory.
constexpr off_t maxFileSize = off_t{1} << 20;

std::string StateFolder() {
    if (const char* state = std::getenv("XDG_STATE_HOME"); state != nullptr && *state == '/') {
        return state;
    }
    std::string home;
    if (const char* variable = std::getenv("HOME"); variable != nullptr && *variable != '\0') {
        home = variable;
    } else {
        std::vector<char> buffer(16384);
        passwd entry{};
        passwd* found = nullptr;
        if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
            found != nullptr && found->pw_dir != nullptr) {
            home = found->pw_dir;
        }
    }
    return home.empty() ? std::string() : home + "/.local/state";
}

bool MakePrivateFolders(const std::string& folder) {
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

class TDescriptor {
public:
    explicit TDescriptor(int fd) : fd_(fd) {}
    ~TDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    TDescriptor(const TDescriptor&) = delete;
    TDescriptor& operator=(const TDescriptor&) = delete;
    int Get() const { return fd_; }
    bool Close() { return ::close(std::exchange(fd_, -1)) == 0; }

private:
    int fd_;
};

// The bytes of a plain file of at most maxFileSize; a FIFO or a device is never opened.
std::optional<std::string> ReadPlainFile(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_size > maxFileSize) {
        return std::nullopt;
    }
    const TDescriptor fd(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.Get() < 0 || fstat(fd.Get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    std::string text;
    char buffer[8192];
    for (;;) {
        const ssize_t got = read(fd.Get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return std::nullopt;
        }
        if (got == 0) {
            return text;
        }
        text.append(buffer, static_cast<std::size_t>(got));
        if (text.size() > static_cast<std::size_t>(maxFileSize)) {
            return std::nullopt;
        }
    }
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
    TDescriptor fd(mkostemp(temporary.data(), O_CLOEXEC));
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

// The file's text, one "key=value" line each, and back; a line that is not key=value or a key
// given twice gives none.
std::string GameText(const TKeptGame& game) {
    std::string text;
    for (const auto& [key, value] : KeptGameFields(game)) {
        text += key + "=" + value + "\n";
    }
    return text;
}

std::optional<TKeptGame> ParseGameText(std::string_view text) {
    TKeptFieldMap fields;
    while (!text.empty()) {
        const std::size_t feed = text.find('\n');
        if (feed == std::string_view::npos) {
            return std::nullopt; // cut short: the game ends every line
        }
        const std::string_view line = text.substr(0, feed);
        text.remove_prefix(feed + 1);
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos || equals == 0 ||
            !fields.emplace(line.substr(0, equals), line.substr(equals + 1)).second) {
            return std::nullopt;
        }
    }
    return KeptGameFromFields(fields);
}

// Watches the window's close and the application's end for the form's whole life. Each way of
// closing may come after another (the session asks for the game's data, then quits it; the
// window closes, then the program quits): the table is kept again only when it changed since.
class TGameKeeper : public QObject {
public:
    explicit TGameKeeper(TForm2& form) : QObject(form.Handle()), form_(form) {
        form.Handle()->installEventFilter(this);
        connect(qApp, &QCoreApplication::aboutToQuit, this, &TGameKeeper::Keep);
#if QT_CONFIG(sessionmanager)
        // The session ending: the program may be ended without its window closing.
        connect(qGuiApp, &QGuiApplication::commitDataRequest, this,
                [this](QSessionManager& /*manager*/) { Keep(); });
#endif
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == form_.Handle() && event->type() == QEvent::Close) {
            Keep();
        }
        return false;
    }

private:
    void Keep() {
        if (!form_.ContinueGame()) {
            kept_.reset(); // turned off: turned on again, the table is kept afresh
            return;
        }
        auto table = form_.KeptTable();
        if (kept_ && *kept_ == table) {
            return;
        }
        KeepGameAtClose(form_);
        kept_ = std::move(table);
    }

    TForm2& form_;
    // The table last kept, or none kept (the game over) when it holds no game.
    std::optional<std::optional<TKeptGame>> kept_;
};

} // namespace

std::string KeptGameFilePath() {
    const std::string folder = StateFolder();
    return folder.empty() ? std::string() : folder + "/quorvel/game";
}

std::optional<TKeptGame> TakeKeptGame() {
    const std::string path = KeptGameFilePath();
    if (path.empty()) {
        return std::nullopt;
    }
    const auto text = ReadPlainFile(path);
    auto game = text ? ParseGameText(*text) : std::nullopt;
    if (game) {
        unlink(path.c_str());
    }
    return game;
}

bool WriteKeptGame(const TKeptGame& game) {
    const std::string path = KeptGameFilePath();
    if (path.empty() || !MakePrivateFolders(path.substr(0, path.rfind('/')))) {
        return false;
    }
    return ReplaceFile(path, GameText(game));
}

// Only a plain file, or a link, is removed: whatever else stands there is not the game's.
void ForgetKeptGame() {
    const std::string path = KeptGameFilePath();
    struct stat status {};
    if (!path.empty() && lstat(path.c_str(), &status) == 0 &&
        (S_ISREG(status.st_mode) || S_ISLNK(status.st_mode))) {
        unlink(path.c_str());
    }
}

bool KeepsGameAtClose(const TForm2& form) {
    return form.ContinueGame() && form.KeptTable().has_value();
}

void KeepGameAtClose(TForm2& form) {
    if (!form.ContinueGame()) {
        return;
    }
    if (const auto table = form.KeptTable()) {
        WriteKeptGame(*table); // unwritable: the game ends with the window, as without the setting
    } else if (form.GameOver()) {
        ForgetKeptGame();
    }
}

void StartKeptGame(TForm2& form, bool continueGame) {
    form.SetContinueGame(continueGame);
    if (continueGame) {
        if (auto game = TakeKeptGame()) {
            form.ContinueFrom(*game);
        }
    }
    new TGameKeeper(form); // owned by the window
}
