// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <csignal>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include "ErrorBox.h"
#include "ScratchConfig.h"
#include "Table.h"
#include "model/Card.h"
#include "table/Record.h"
#include "ui/RecordBook.h"
#include "ui/RecordFile.h"
#include "vcl/FileLock.h"
#include "vcl/Menus.h"

// The record of games as the player keeps it: the window counts each game once as it ends or is
// left, the Statistics dialog shows the file's numbers to the eye and to a screen reader, and the
// file survives whatever else is in its place, a second copy of the game and a full disk.

namespace {

// Five single cards a side: slot by slot the player's 10, 10, 1, 5, 10 meet the rival's fives,
// whose first card in hand always answers. Playing the slots in order wins, wins, loses, draws
// and wins: a game won 3 to 1 with a round drawn.
const Hand winning{{{0, 10}, {1, 10}, {2, 1}, {3, 5}, {4, 10}}};
const Hand fives{{{5, 5}, {6, 5}, {7, 5}, {0, 5}, {1, 5}}};
constexpr char slotKeys[] = {'z', 'x', 'c', 'v', 'b'};

std::string Contents(const std::string& path) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

bool Exists(const std::string& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0;
}

TRecord RecordOf(int won, int lost, int drawn, int abandoned, int streak, int best, int roundsWon,
                 int roundsLost, int roundsDrawn) {
    return {won, lost, drawn, abandoned, streak, best, roundsWon, roundsLost, roundsDrawn};
}

// The texts of the labels a screen reader finds in a window, in order.
void Labels(QAccessibleInterface* node, std::vector<std::string>& found) {
    if (node == nullptr) {
        return;
    }
    if (node->role() == QAccessible::StaticText && !node->state().invisible) {
        found.push_back(node->text(QAccessible::Name).toStdString());
    }
    for (int i = 0; i < node->childCount(); ++i) {
        Labels(node->child(i), found);
    }
}

class StatisticsTest : public TableTest {
protected:
    void TearDown() override { form.reset(); } // the last game counted here, not elsewhere

    std::string Folder() const { return config.StatePath().toStdString() + "/quorvel"; }
    std::string File() const { return Folder() + "/statistics"; }

    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(Window(), key, modifiers);
    }
    // Lifts the card of a slot, judges the round and clears it, all by keys.
    void PlayRound(int slot) {
        Type(slotKeys[slot]);
        PressEnter();
        PressEnter();
    }
    void PlayWinningGame() {
        for (int slot = 0; slot < 5; ++slot) {
            PlayRound(slot);
        }
        ASSERT_EQ(Phase(), phGameSet);
    }
    // The dialog, opened from the context menu by keys: its second item.
    QDialog* OpenStatistics() {
        Press(Qt::Key_Menu);
        QMenu* menu = form->PopupMenu()->Handle();
        if (!menu->isVisible()) {
            return nullptr;
        }
        Press(Qt::Key_Down);
        if (menu->activeAction() == nullptr ||
            menu->activeAction()->text() != QLatin1String("Statistics")) {
            return nullptr;
        }
        Press(Qt::Key_Return);
        if (!QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, 2000)) {
            return nullptr;
        }
        return qobject_cast<QDialog*>(QApplication::activeModalWidget());
    }
    static std::vector<std::string> DialogLabels(QDialog& dialog) {
        std::vector<std::string> found;
        Labels(QAccessible::queryAccessibleInterface(&dialog), found);
        return found;
    }
    static void CloseDialog(QDialog& dialog) {
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_TRUE(
            QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, 2000))
            << "Escape closes Statistics";
    }
    // What the dialog's labels read for the record the file holds.
    std::vector<std::string> LabelsShown() {
        QDialog* dialog = OpenStatistics();
        if (dialog == nullptr) {
            return {"no dialog"};
        }
        std::vector<std::string> labels = DialogLabels(*dialog);
        CloseDialog(*dialog);
        return labels;
    }

    const ScratchConfig config;
};

// A whole game played by keys, a game left after a round for a new one, and the dialog opened
// from the menu by keys: its labels read the numbers the file holds, and a screen reader hears
// them as it opens. Escape and Enter close it, and the focus is back where it was.
TEST_F(StatisticsTest, AGamePlayedByKeysReachesTheDialogsLabels) {
    Open(winning, fives);
    std::vector<std::string> heard;
    ListenToNarration(heard);
    EXPECT_FALSE(Exists(File())) << "nothing is written before a game is counted";
    PlayWinningGame();
    EXPECT_EQ(ReadRecordFile().Record, RecordOf(1, 0, 0, 0, 1, 1, 3, 1, 1)) << Contents(File());

    QueueDeal(random, winning, fives);
    Press(Qt::Key_Return); // the next deal
    PlayRound(2);          // lost
    QueueDeal(random, winning, fives);
    Press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(Phase(), phSelect);
    EXPECT_EQ(ReadRecordFile().Record, RecordOf(1, 0, 0, 1, 0, 1, 3, 2, 1)) << Contents(File());

    Type('z');
    Press(Qt::Key_Tab);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_EQ(focus, form->btnOK->Handle());
    heard.clear();
    QDialog* dialog = OpenStatistics();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Statistics"));
    const std::vector<std::string> expected{
        "Games played: 1", "Won: 1",         "Lost: 0",           "Drawn: 0",
        "Abandoned: 1",    "Win rate: 100%", "Current streak: 0", "Best streak: 1",
        "Rounds won: 3",   "Rounds lost: 2", "Rounds drawn: 1",
    };
    EXPECT_EQ(DialogLabels(*dialog), expected);
    ASSERT_EQ(heard.size(), 1U);
    EXPECT_EQ(heard[0], "Statistics. Games played: 1. Won: 1. Lost: 0. Drawn: 0. Abandoned: 1. "
                        "Win rate: 100%. Current streak: 0. Best streak: 1. Rounds won: 3. "
                        "Rounds lost: 2. Rounds drawn: 1.");
    const std::string table = State();
    Type('x');
    EXPECT_EQ(State(), table) << "the table takes no key while the dialog is open";
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        if (key == Qt::Key_Return) {
            dialog = OpenStatistics();
            ASSERT_NE(dialog, nullptr);
        }
        QTest::keyClick(dialog, key);
        ASSERT_TRUE(
            QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, 2000));
        EXPECT_TRUE(QTest::qWaitFor([focus] { return QApplication::focusWidget() == focus; }));
    }
    EXPECT_EQ(State(), table);
}

struct PhaseCase {
    const char* name;
    int rounds;       // rounds played through before
    bool lift;        // a card lifted then
    bool judge;       // and the round judged, its result showing
    int phase;        // the phase New game is asked in
    TRecord recorded; // what the file holds after, the game won before included
};

// New game deals a new game at once in every phase, the caption keeping the games won; the game
// left counts as abandoned once a round of it was judged, and a screen reader hears a new deal.
TEST_F(StatisticsTest, NewGameDealsAtOnceInEveryPhase) {
    const Hand next{{{7, 1}, {7, 2}, {7, 3}, {7, 4}, {7, 5}}};
    const TRecord won = RecordOf(1, 0, 0, 0, 1, 1, 3, 1, 1);
    const TRecord left = RecordOf(1, 0, 0, 1, 0, 1, 4, 1, 1); // and a round won
    const PhaseCase cases[] = {
        {"a fresh deal, nothing lifted", 0, false, false, phSelect, won},
        {"a card lifted before any round", 0, true, false, phSelect, won},
        {"a card lifted after a round", 1, true, false, phSelect, left},
        {"a result showing", 0, true, true, phResult, left},
        {"the game set", 5, false, false, phGameSet, RecordOf(2, 0, 0, 0, 2, 2, 6, 2, 2)},
    };
    for (const PhaseCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ScratchConfig fresh;
        Open(winning, fives);
        // One game won before, so that the caption has a count to keep.
        PlayWinningGame();
        QueueDeal(random, winning, fives);
        PressEnter();
        for (int slot = 0; slot < c.rounds; ++slot) {
            PlayRound(slot);
        }
        if (c.lift) {
            Type(slotKeys[c.rounds]);
        }
        if (c.judge) {
            PressEnter();
        }
        ASSERT_EQ(Phase(), c.phase);
        std::vector<std::string> heard;
        ListenToNarration(heard);
        QueueDeal(random, next, next);
        Press(Qt::Key_N, Qt::ControlModifier);
        const std::string wins = c.phase == phGameSet ? "2" : "1";
        EXPECT_EQ(State(), "select [Ready] OK off {Quorvel - " + wins +
                               " You   Rival 0}\nP 7/1 7/2 7/3 7/4 7/5\nR 7/1 7/2 7/3 7/4 7/5");
        ASSERT_EQ(heard.size(), 1U);
        EXPECT_EQ(heard[0].rfind("New deal. Ready. Your cards: 1: ", 0), 0U) << heard[0];
        const TRecord& expected = c.recorded;
        EXPECT_EQ(ReadRecordFile().Record, expected) << Contents(File());
        form.reset(); // a fresh deal left counts nowhere
        EXPECT_EQ(ReadRecordFile().Record, expected) << Contents(File());
    }
}

// Reset asks first in a standard question box: No keeps the record, Yes sets every number to 0
// in the dialog and in the file. A record that is all 0 already is not written.
TEST_F(StatisticsTest, ResetAsksAndThenSetsEverythingToZero) {
    Open(winning, fives);
    PlayWinningGame();
    const std::string kept = Contents(File());
    ASSERT_FALSE(kept.empty());
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        QDialog* dialog = OpenStatistics();
        ASSERT_NE(dialog, nullptr);
        QPushButton* reset = nullptr;
        for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
            if (button->text() == QLatin1String("Reset")) {
                reset = button;
            }
        }
        ASSERT_NE(reset, nullptr);
        reset->click();
        ASSERT_TRUE(QTest::qWaitFor(
            [] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); }, 2000));
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        EXPECT_EQ(box->text(), QStringLiteral("Set every number of the statistics back to 0?"));
        EXPECT_EQ(box->icon(), QMessageBox::Question);
        EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
        box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
        ASSERT_TRUE(QTest::qWaitFor(
            [dialog] { return QApplication::activeModalWidget() == dialog; }, 2000));
        const std::vector<std::string> labels = DialogLabels(*dialog);
        ASSERT_EQ(labels.size(), 11U);
        EXPECT_EQ(labels[0], yes ? "Games played: 0" : "Games played: 1");
        EXPECT_EQ(labels[5], yes ? "Win rate: –" : "Win rate: 100%");
        EXPECT_EQ(ReadRecordFile().Record, yes ? TRecord{} : RecordOf(1, 0, 0, 0, 1, 1, 3, 1, 1));
        CloseDialog(*dialog);
    }
    // A second reset has nothing to change, and a reset with no file makes none.
    ASSERT_EQ(unlink(File().c_str()), 0);
    TRecordBook(nullptr).Reset();
    EXPECT_FALSE(Exists(File()));
}

// Without a game counted the record file is neither made nor read for anything but the dialog:
// a window opened, played without a judged round, its dialog opened and closed, leaves nothing.
TEST_F(StatisticsTest, NothingIsWrittenWithoutAGameCounted) {
    Open(winning, fives);
    Type('z');
    Type('z');
    EXPECT_EQ(LabelsShown().front(), "Games played: 0");
    Type('x');
    form.reset();
    EXPECT_FALSE(Exists(config.StatePath().toStdString()));
}

// Quit closes the window as its close box does, from the menu or by Ctrl+Q with it closed; a game
// left after a round is counted as it closes.
TEST_F(StatisticsTest, QuitClosesTheWindowAndCountsTheGameLeft) {
    Open(winning, fives);
    PlayRound(0);
    Press(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !form->Handle()->isVisible(); }, 2000));
    EXPECT_EQ(ReadRecordFile().Record, TRecord{}) << "counted as the window goes, not before";
    form.reset();
    EXPECT_EQ(ReadRecordFile().Record, RecordOf(0, 0, 0, 1, 0, 0, 1, 0, 0)) << Contents(File());
}

struct BadFile {
    const char* name;
    // Puts the bad thing at the file's path, in its existing folder; false if it cannot here.
    bool (*make)(const std::string& path, const std::string& scratch);
    bool overwrittenByAGame; // a plain file, broken: a game that ends writes over it
    bool empty = false;      // no record yet, which a game left writes too
};

bool WriteText(const std::string& path, const std::string& text) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::WriteOnly) &&
           file.write(text.data(), qint64(text.size())) == qint64(text.size());
}

const BadFile badFiles[] = {
    {"an empty file", [](const std::string& p, const std::string&) { return WriteText(p, ""); },
     true, true},
    {"random bytes",
     [](const std::string& p, const std::string&) {
         return WriteText(p, std::string("\x89PNG\r\n\x1a\n\0\0\xff", 11));
     },
     true},
    {"a line that is no key=value",
     [](const std::string& p, const std::string&) { return WriteText(p, "Won=3\nLost\n"); }, true},
    {"a number that is none",
     [](const std::string& p, const std::string&) { return WriteText(p, "Won=3x\n"); }, true},
    {"a negative number",
     [](const std::string& p, const std::string&) { return WriteText(p, "Won=-3\n"); }, true},
    {"a number too large",
     [](const std::string& p, const std::string&) { return WriteText(p, "Won=99999999999\n"); },
     true},
    {"over 1 MiB",
     [](const std::string& p, const std::string&) {
         return WriteText(p, "Won=3\n" + std::string(1 << 20, '\n'));
     },
     true},
    {"a FIFO",
     [](const std::string& p, const std::string&) { return mkfifo(p.c_str(), 0600) == 0; }, false},
    {"a folder",
     [](const std::string& p, const std::string&) { return mkdir(p.c_str(), 0700) == 0; }, false},
    {"a link to a device",
     [](const std::string& p, const std::string&) { return symlink("/dev/zero", p.c_str()) == 0; },
     false},
    {"a link to a FIFO",
     [](const std::string& p, const std::string& scratch) {
         return mkfifo((scratch + "/fifo").c_str(), 0600) == 0 &&
                symlink((scratch + "/fifo").c_str(), p.c_str()) == 0;
     },
     false},
    {"a link to a folder",
     [](const std::string& p, const std::string& scratch) {
         return symlink(scratch.c_str(), p.c_str()) == 0;
     },
     false},
    {"a device",
     [](const std::string& p, const std::string&) {
         return mknod(p.c_str(), S_IFCHR | 0600, makedev(1, 5)) == 0; // as /dev/zero, if allowed
     },
     false},
};

// Whatever is in the file's place reads as an empty record, with no error box and without
// opening a FIFO or a device (which would hang or read forever). A game left does not write over
// a broken file, but is kept and shown; a game that ends writes over it, with both games. What is
// no plain file is never written over.
TEST_F(StatisticsTest, AnythingButARecordReadsAsZeroAndIsKeptUntilAGameEnds) {
    for (const BadFile& bad : badFiles) {
        SCOPED_TRACE(bad.name);
        const ScratchConfig fresh;
        const std::string folder = fresh.StatePath().toStdString() + "/quorvel";
        const std::string path = folder + "/statistics";
        ASSERT_EQ(mkdir(fresh.StatePath().toStdString().c_str(), 0700), 0);
        ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
        if (!bad.make(path, fresh.Path().toStdString())) {
            EXPECT_EQ(std::string(bad.name), "a device") << "only a device may be refused here";
            continue;
        }
        struct stat made {};
        lstat(path.c_str(), &made);
        const std::string before = bad.overwrittenByAGame ? Contents(path) : std::string();
        ASSERT_EQ(ReadRecordFile().State,
                  bad.empty
                      ? TRecordFile::rfRead
                      : (bad.overwrittenByAGame ? TRecordFile::rfBroken : TRecordFile::rfRefused));
        const ErrorBoxWatcher boxes;
        EXPECT_EQ(ReadRecordFile().Record, TRecord{});

        Open(winning, fives);
        PlayRound(0);
        QueueDeal(random, winning, fives);
        Press(Qt::Key_N, Qt::ControlModifier); // abandoned: kept in memory, shown
        const std::vector<std::string> labels = LabelsShown();
        ASSERT_EQ(labels.size(), 11U);
        EXPECT_EQ(labels[4], "Abandoned: 1");
        struct stat now {};
        ASSERT_EQ(lstat(path.c_str(), &now), 0);
        if (bad.empty) {
            EXPECT_EQ(ReadRecordFile().Record, RecordOf(0, 0, 0, 1, 0, 0, 1, 0, 0));
        } else {
            EXPECT_EQ(now.st_ino, made.st_ino) << "not written over by a game left";
            if (bad.overwrittenByAGame) {
                EXPECT_EQ(Contents(path), before); // a FIFO's would wait for a writer
            }
        }
        PlayWinningGame();
        ASSERT_EQ(lstat(path.c_str(), &now), 0);
        if (bad.overwrittenByAGame) {
            EXPECT_EQ(ReadRecordFile().State, TRecordFile::rfRead);
            EXPECT_EQ(ReadRecordFile().Record, RecordOf(1, 0, 0, 1, 1, 1, 4, 1, 1));
        } else {
            EXPECT_EQ(now.st_ino, made.st_ino) << "never written over";
            EXPECT_EQ(now.st_mode & S_IFMT, made.st_mode & S_IFMT);
            EXPECT_EQ(LabelsShown()[0], "Games played: 1") << "kept for this run";
        }
        form.reset();
        EXPECT_TRUE(boxes.Boxes().isEmpty());
    }
}

// Two copies of the game that end games at the same moment both have them counted: each adds its
// game to what the file holds under the lock, never its own totals. Four processes, each adding
// its games one by one as fast as it can, leave every game in the file, and the streak counted
// against the file as it stood.
TEST_F(StatisticsTest, TwoCopiesOfTheGameBothHaveTheirGamesCounted) {
    // Interleaved in one process: the second book has read the file before the first writes.
    TRecordBook first(nullptr);
    TRecordBook second(nullptr);
    first.Add(TGameEnd::Won, {3, 1, 0});
    EXPECT_EQ(second.Current(), RecordOf(1, 0, 0, 0, 1, 1, 3, 1, 0));
    second.Add(TGameEnd::Won, {2, 1, 2});
    first.Add(TGameEnd::Lost, {1, 3, 1});
    EXPECT_EQ(ReadRecordFile().Record, RecordOf(2, 1, 0, 0, 0, 2, 6, 5, 3));

    // A copy stuck while it holds the lock holds the others up for a moment only: they go on
    // without it, and nothing is lost.
    {
        const TFileLock stuck(File() + ".lock");
        ASSERT_TRUE(stuck.Locked());
        second.Add(TGameEnd::Won, {3, 0, 0});
    }
    EXPECT_EQ(ReadRecordFile().Record, RecordOf(3, 1, 0, 0, 1, 2, 9, 5, 3));
    second.Add(TGameEnd::Won, {3, 0, 0});
    EXPECT_EQ(ReadRecordFile().Record, RecordOf(4, 1, 0, 0, 2, 2, 12, 5, 3));

    // At the same time, from processes of their own.
    constexpr int copies = 4;
    constexpr int games = 40;
    std::vector<pid_t> children;
    for (int copy = 0; copy < copies; ++copy) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int game = 0; game < games; ++game) {
                const bool written = UpdateRecordFile([](const TRecordFile& file) {
                    return Counted(file.Record, TGameEnd::Won, {1, 0, 0});
                });
                if (!written) {
                    _exit(1);
                }
            }
            _exit(0);
        }
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a copy could not write";
    }
    const TRecord all = ReadRecordFile().Record;
    EXPECT_EQ(all.Won, 4 + copies * games);
    EXPECT_EQ(all.CurrentStreak, 2 + copies * games);
    EXPECT_EQ(all.RoundsWon, 12 + copies * games);
}

// A full disk loses nothing the file kept and shows no error box; the game that could not be
// written is shown for this run and goes to the file with the next game that can be.
TEST_F(StatisticsTest, AFullDiskLosesNothing) {
    Open(winning, fives);
    PlayWinningGame();
    const std::string kept = Contents(File());
    const ErrorBoxWatcher boxes;

    // A file size limit stands in for the full disk: every write past it fails.
    struct sigaction ignore {};
    struct sigaction previous {};
    ignore.sa_handler = SIG_IGN;
    ASSERT_EQ(sigaction(SIGXFSZ, &ignore, &previous), 0);
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit full{0, limit.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
    QueueDeal(random, winning, fives);
    PressEnter();
    PlayWinningGame();
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    sigaction(SIGXFSZ, &previous, nullptr);
    EXPECT_EQ(Contents(File()), kept);
    EXPECT_EQ(form->Record->Current(), RecordOf(2, 0, 0, 0, 2, 2, 6, 2, 2));

    QueueDeal(random, winning, fives);
    PressEnter();
    PlayWinningGame();
    EXPECT_EQ(ReadRecordFile().Record, RecordOf(3, 0, 0, 0, 3, 3, 9, 3, 3))
        << "everything once the file can be written";
    EXPECT_TRUE(boxes.Boxes().isEmpty());
    struct stat folder {};
    ASSERT_EQ(stat(Folder().c_str(), &folder), 0);
    EXPECT_EQ(folder.st_mode & 0777, 0700U) << "the folder is private";
}

// The same for a folder the player may not write in.
TEST_F(StatisticsTest, AReadOnlyFolderLosesNothing) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "root writes in a read-only folder all the same";
    }
    Open(winning, fives);
    PlayWinningGame();
    const std::string kept = Contents(File());
    const ErrorBoxWatcher boxes;
    ASSERT_EQ(chmod(Folder().c_str(), 0500), 0);
    QueueDeal(random, winning, fives);
    PressEnter();
    PlayWinningGame();
    chmod(Folder().c_str(), 0700);
    EXPECT_EQ(Contents(File()), kept);
    EXPECT_EQ(form->Record->Current(), RecordOf(2, 0, 0, 0, 2, 2, 6, 2, 2));
    QueueDeal(random, winning, fives);
    PressEnter();
    PlayWinningGame();
    EXPECT_EQ(ReadRecordFile().Record, RecordOf(3, 0, 0, 0, 3, 3, 9, 3, 3));
    EXPECT_TRUE(boxes.Boxes().isEmpty());
}

} // namespace
