// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

// The kept game is a file of the game's own, written whole each time: its fields go into an INI
// file's general group, which reads them back under the rules of every file the game reads (a
// FIFO or a device never opened, nothing over 1 MiB) and replaces the old file at once.

#include "ui/KeptGameFile.h"

#include "ui/Unit2.h"
#include "vcl/IniFiles.h"
#include "vcl/UserFolders.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QObject>
#include <QSessionManager>
#include <QWidget>

#include <utility>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::string_view general = "General";

// The game the file holds, if it holds one the rules can reach.
std::optional<TKeptGame> ReadKeptGame(const std::string& path) {
    if (path.empty()) {
        return std::nullopt;
    }
    const TIniFile file(path);
    if (file.State() != ifRead) {
        return std::nullopt;
    }
    TKeptFieldMap fields;
    for (const auto& [key, value] : KeptGameFields(TKeptGame{})) {
        if (file.ValueExists(general, key)) {
            fields.emplace(key, file.ReadString(general, key, {}));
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
        connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { Keep(true); });
#if QT_CONFIG(sessionmanager)
        // The session ending: the program may be ended without its window closing.
        connect(qGuiApp, &QGuiApplication::commitDataRequest, this,
                [this](QSessionManager& /*manager*/) { Keep(false); });
#endif
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == form_.Handle() && event->type() == QEvent::Close) {
            Keep(true);
        }
        return false;
    }

private:
    // `ending`: the window goes with this, so that a game that could not be kept is left now;
    // the session's request may be followed by more play.
    void Keep(bool ending) {
        if (!form_.ContinueGame()) {
            // Turned off since this run kept a game (the session asked for its data, and play
            // went on): that game is not left for a later start, which would count it again.
            if (ownsFile_) {
                ForgetKeptGame();
                ownsFile_ = false;
            }
            kept_.reset(); // turned on again, the table is kept afresh
            return;
        }
        auto table = form_.KeptTable();
        if (kept_ && *kept_ == table) {
            return;
        }
        const bool kept = KeepGameAtClose(form_, ownsFile_);
        if (!kept) {
            if (!ending) {
                return; // tried again at the next way of closing
            }
            // Left, as without the setting, and then not kept by a later try: it would count
            // twice.
            form_.LeaveGame();
        }
        ownsFile_ = kept && table.has_value();
        kept_ = std::move(table);
    }

    TForm2& form_;
    // The table last kept, or none kept (the game over) when it holds no game.
    std::optional<std::optional<TKeptGame>> kept_;
    // Whether the file holds the game this run kept last: only then is it this run's to replace
    // or remove.
    bool ownsFile_ = false;
};

} // namespace

std::string KeptGameFilePath() {
    const std::string folder = UserStateFolder();
    return folder.empty() ? std::string() : folder + "/quorvel/game";
}

std::optional<TKeptGame> TakeKeptGame() {
    const std::string path = KeptGameFilePath();
    auto game = ReadKeptGame(path);
    if (game) {
        unlink(path.c_str());
    }
    return game;
}

// The file is the game's alone: whatever it held before is replaced whole.
bool WriteKeptGame(const TKeptGame& game) {
    const std::string path = KeptGameFilePath();
    if (path.empty() || !MakePrivateFolder(path.substr(0, path.rfind('/')))) {
        return false;
    }
    TIniFile file(path);
    file.Clear();
    // Each new entry goes just below the group's header: the last written ends up first, so the
    // fields go in from the last, and the file reads in their order, its format first.
    const auto fields = KeptGameFields(game);
    for (auto field = fields.rbegin(); field != fields.rend(); ++field) {
        if (!file.WriteString(general, field->first, field->second)) {
            return false;
        }
    }
    return file.UpdateFile();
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

bool KeepGameAtClose(TForm2& form, bool ownsFile) {
    if (!form.ContinueGame()) {
        return true;
    }
    // A game another copy of the program kept, or one kept before this run turned the setting
    // on, is neither written over nor removed: it goes on at the next start, and a game in
    // progress here cannot be kept.
    if (!ownsFile && ReadKeptGame(KeptGameFilePath())) {
        return !form.KeptTable();
    }
    if (const auto table = form.KeptTable()) {
        return WriteKeptGame(*table);
    }
    if (form.GameOver()) {
        ForgetKeptGame();
    }
    return true;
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
