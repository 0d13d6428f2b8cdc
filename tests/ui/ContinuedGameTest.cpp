// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "ErrorBox.h"
#include "ScratchConfig.h"
#include "Table.h"
#include "model/Card.h"
#include "model/Random.h"
#include "table/Record.h"
#include "ui/KeptGameFile.h"
#include "ui/RecordFile.h"
#include "ui/Settings.h"
#include "ui/Unit2.h"

namespace {

// Points XDG_STATE_HOME at a fresh empty folder while it lives, where the game keeps its game.
class ScratchState {
public:
    ScratchState() {
        if (const char* previous = std::getenv("XDG_STATE_HOME")) {
            previous_ = previous;
        }
        setenv("XDG_STATE_HOME", QFile::encodeName(folder_.path()).constData(), 1);
    }
    ~ScratchState() {
        if (previous_) {
            setenv("XDG_STATE_HOME", previous_->constData(), 1);
        } else {
            unsetenv("XDG_STATE_HOME");
        }
    }
    ScratchState(const ScratchState&) = delete;
    ScratchState& operator=(const ScratchState&) = delete;

    QString Path() const { return folder_.path(); }

private:
    QTemporaryDir folder_;
    std::optional<QByteArray> previous_;
};

using Form = std::unique_ptr<TForm2, FreeComponent>;

std::string HandText(const char* name, const TPlayer& hand) {
    std::string text = name;
    for (const TCard* card : hand.Card) {
        text += " " + std::to_string(card->ColorIndex) + "/" + std::to_string(card->Number);
        text += !card->InHand ? "-" : card->Selected ? "^" : "";
    }
    return text + " left " + std::to_string(hand.CardsLeft) + " lifted " +
           std::to_string(hand.SelCount);
}

// The table as the player sees it: phase, centre, OK and caption, then both hands.
std::string State(const TForm2& form) {
    static const char* const phases[] = {"idle", "select", "result", "gameset"};
    return std::string(phases[TableInspector::Phase(form)]) + " [" + form.CenterLabel->Caption() +
           "] OK " + (form.btnOK->Enabled() ? "on" : "off") + " {" + form.Caption() + "}\n" +
           HandText("P", TableInspector::Player(form)) + "\n" +
           HandText("R", TableInspector::Rival(form));
}

// A kept game's file as the game writes it, and the game a file holds, if any.
std::string FileText(const TKeptGame& game) {
    std::string text;
    for (const auto& [key, value] : KeptGameFields(game)) {
        text += key + "=" + value + "\n";
    }
    return text;
}

std::optional<TKeptGame> GameInFile(const QByteArray& bytes) {
    TKeptFieldMap fields;
    for (const QByteArray& line : bytes.split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals > 0) {
            fields.insert_or_assign(line.left(equals).toStdString(),
                                    line.mid(equals + 1).toStdString());
        }
    }
    return KeptGameFromFields(fields);
}

QWindow* Window(const TForm2& form) {
    return form.Handle()->windowHandle();
}

// The window's picture of the cards and the centre, above OK, whose look follows the focus.
QImage Table(const TForm2& form) {
    return form.Handle()->grab(QRect(0, 0, form.Handle()->width(), form.btnOK->Top())).toImage();
}

// One step of a plain player, by keys: the first card in hand is lifted, and OK taken.
void Step(TForm2& form) {
    const TPlayer& player = TableInspector::Player(form);
    if (TableInspector::Phase(form) == phSelect && player.SelCount == 0) {
        for (int slot = 0; slot < HandSize; ++slot) {
            if (player.Card[slot]->InHand) {
                QTest::keyClick(Window(form), "zxcvb"[slot]);
                return;
            }
        }
    }
    QTest::keyClick(Window(form), Qt::Key_Space);
}

// The steps of a game and a half: two deals, and the first rounds of the third.
constexpr int steps = 36;

class ContinuedGameTest : public ::testing::Test {
protected:
    // A start of the program: the setting, then the window shown, the real random source seeded
    // as a start seeds it from the clock.
    Form Start(bool continueGame, std::uint32_t seed) {
        Form form(new TForm2(Application));
        StartKeptGame(*form, continueGame);
        RandomSeed(seed);
        form->Show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Window(*form)));
        EXPECT_TRUE(QTest::qWaitForWindowActive(Window(*form)));
        return form;
    }

    // The states after each step of a game started with this seed and never broken off.
    std::vector<std::string> Unbroken(std::uint32_t seed) {
        const Form form = Start(false, seed);
        std::vector<std::string> states{State(*form)};
        for (int step = 0; step < steps; ++step) {
            Step(*form);
            states.push_back(State(*form));
        }
        return states;
    }

    QString FilePath() const { return QFile::decodeName(KeptGameFilePath().c_str()); }

    QByteArray FileBytes() const {
        QFile file(FilePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void PutFile(const std::string& text) const {
        QDir().mkpath(QFileInfo(FilePath()).path());
        QFile file(FilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), static_cast<qint64>(text.size()));
    }

    ScratchState state;
};

// Closed in the middle of a game with the setting on, the window comes back at the next start
// with the very table it closed on, and play goes on as if there had been no break: the same
// cards come with the next deals and the rival answers as it would have.
TEST_F(ContinuedGameTest, AGameClosedMidwayGoesOnAtTheNextStartAsIfUnbroken) {
    constexpr std::uint32_t seed = 20270104;
    const std::vector<std::string> unbroken = Unbroken(seed);
    const struct {
        const char* name;
        bool (*here)(const TForm2&, int step);
    } cases[] = {
        {"the first deal, nothing lifted", [](const TForm2&, int step) { return step == 0; }},
        {"a later round with a card lifted",
         [](const TForm2& form, int step) {
             return step > 3 && TableInspector::Phase(form) == phSelect &&
                    TableInspector::Player(form).SelCount > 0;
         }},
        {"a result showing",
         [](const TForm2& form, int step) {
             return step > 3 && TableInspector::Phase(form) == phResult;
         }},
        {"a result showing in the second game",
         [](const TForm2& form, int step) {
             return step > 18 && TableInspector::Phase(form) == phResult;
         }},
    };
    for (const auto& at : cases) {
        SCOPED_TRACE(at.name);
        int closedAt = 0;
        std::string closedOn;
        QImage closedPicture;
        {
            const Form first = Start(true, seed);
            while (!at.here(*first, closedAt)) {
                Step(*first);
                ++closedAt;
                ASSERT_LT(closedAt, steps);
            }
            closedOn = State(*first);
            closedPicture = Table(*first);
            EXPECT_TRUE(KeepsGameAtClose(*first));
            first->Close();
        }
        ASSERT_EQ(closedOn, unbroken.at(static_cast<std::size_t>(closedAt)));
        ASSERT_TRUE(QFileInfo::exists(FilePath()));
        EXPECT_EQ(QFileInfo(FilePath()).permissions() &
                      ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
                  QFile::Permissions());

        const Form next = Start(true, seed + 1); // another start, another clock
        EXPECT_EQ(State(*next), closedOn);
        EXPECT_EQ(Table(*next), closedPicture);
        EXPECT_FALSE(QFileInfo::exists(FilePath())) << "the same game could be continued twice";
        for (int step = closedAt; step < steps; ++step) {
            Step(*next);
            ASSERT_EQ(State(*next), unbroken.at(static_cast<std::size_t>(step + 1)))
                << "step " << step + 1;
        }
    }
}

// The program may end without the window closing, as when the session ends; and the window
// closing ends the program. Either way the game is kept, and once: a second notice of the end
// with the table as it was writes nothing again.
TEST_F(ContinuedGameTest, AGameIsKeptOnceHoweverTheProgramEnds) {
    const auto quit = [] {
        QTimer::singleShot(0, qApp, [] { QCoreApplication::quit(); });
        QCoreApplication::exec();
    };
    const Form form = Start(true, 9);
    Step(*form);
    quit();
    const auto kept = GameInFile(FileBytes());
    ASSERT_TRUE(kept.has_value()) << "not kept when the program quit";
    EXPECT_EQ(*kept, *form->KeptTable());

    PutFile("written again?");
    form->Close();
    quit();
    EXPECT_EQ(FileBytes(), "written again?");

    Step(*form); // the table changed since: kept afresh
    quit();
    ASSERT_TRUE(GameInFile(FileBytes()).has_value());
    EXPECT_EQ(*GameInFile(FileBytes()), *form->KeptTable());
}

// A game kept as the window closes is not left unfinished: it counts once, when it ends after
// the next start, with the rounds of both runs (drawn ones too) as the unbroken game counts
// them. Without the setting, the same close leaves it.
TEST_F(ContinuedGameTest, AKeptGameCountsOnceWhenItEnds) {
    struct TCounted {
        TGameEnd end;
        TGameRounds rounds;
    };
    std::vector<TCounted> counted;
    const auto count = [&counted](TForm2& form) {
        form.OnGameCounted = [&counted](TGameEnd end, const TGameRounds& rounds) {
            counted.push_back({end, rounds});
        };
    };
    constexpr int before = 6; // two rounds judged and cleared
    bool drawBefore = false;
    for (std::uint32_t seed = 21; seed < 81; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        counted.clear();
        bool overBefore = false;
        {
            const Form unbroken = Start(false, seed);
            count(*unbroken);
            for (int step = 0; step < before; ++step) {
                Step(*unbroken);
            }
            overBefore = unbroken->GameOver();
            const int scored =
                TableInspector::Player(*unbroken).Points + TableInspector::Rival(*unbroken).Points;
            drawBefore = drawBefore || (!overBefore && scored < 2);
            while (!unbroken->GameOver()) {
                Step(*unbroken);
            }
        }
        if (overBefore) {
            continue; // nothing left to keep
        }
        ASSERT_EQ(counted.size(), 1U);
        const TCounted expected = counted[0];
        for (const bool continueGame : {false, true}) {
            SCOPED_TRACE(continueGame ? "kept" : "not kept");
            counted.clear();
            Form first = Start(continueGame, seed);
            count(*first);
            for (int step = 0; step < before; ++step) {
                Step(*first);
            }
            first->Close();
            first.reset(); // the program's end
            if (!continueGame) {
                ASSERT_EQ(counted.size(), 1U);
                EXPECT_EQ(counted[0].end, TGameEnd::Abandoned);
                continue;
            }
            EXPECT_TRUE(counted.empty()) << "a kept game was counted as it closed";
            const Form next = Start(true, seed + 1000);
            count(*next);
            while (!next->GameOver()) {
                Step(*next);
            }
            ASSERT_EQ(counted.size(), 1U);
            EXPECT_EQ(counted[0].end, expected.end);
            EXPECT_EQ(counted[0].rounds.Won, expected.rounds.Won);
            EXPECT_EQ(counted[0].rounds.Lost, expected.rounds.Lost);
            EXPECT_EQ(counted[0].rounds.Drawn, expected.rounds.Drawn);
        }
    }
    EXPECT_TRUE(drawBefore) << "no seed drew a round before the close: take others";
}

// A game that has ended is not kept, and the game this run kept before (at the session's
// request, with play going on) goes: the next start deals.
TEST_F(ContinuedGameTest, AGameOverIsNotKept) {
    constexpr std::uint32_t seed = 7;
    const std::string freshDeal = Unbroken(seed + 1).front();
    {
        const Form first = Start(true, seed);
        Step(*first);
        // Kept as the session would ask for it, with play going on after.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::quit(); });
        QCoreApplication::exec();
        ASSERT_TRUE(GameInFile(FileBytes()).has_value());
        first->Show(); // quitting closed the window, which the session's request does not
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Window(*first)));
        while (TableInspector::Phase(*first) != phGameSet) {
            Step(*first);
        }
        EXPECT_FALSE(KeepsGameAtClose(*first));
        first->Close();
    }
    EXPECT_FALSE(QFileInfo::exists(FilePath()));
    const Form next = Start(true, seed + 1);
    EXPECT_EQ(State(*next), freshDeal);
}

// A game another copy of the program kept while this one played is neither written over nor
// removed as this one closes: it goes on at the next start. The game closed here mid-way then
// cannot be kept, and counts as left.
TEST_F(ContinuedGameTest, AGameAnotherCopyKeptIsLeftForTheNextStart) {
    {
        const Form other = Start(true, 9);
        Step(*other);
        other->Close();
    }
    const QByteArray other = FileBytes(); // the other copy's game
    ASSERT_TRUE(GameInFile(other).has_value());
    ASSERT_TRUE(QFile::remove(FilePath()));
    for (const bool gameOver : {false, true}) {
        SCOPED_TRACE(gameOver ? "closed at the game's end" : "closed mid-way");
        ASSERT_TRUE(UpdateRecordFile([](const TRecordFile&) { return TRecord{}; }));
        {
            const Form form = Start(true, 4);
            Step(*form);
            Step(*form); // a round judged
            while (gameOver && TableInspector::Phase(*form) != phGameSet) {
                Step(*form);
            }
            PutFile(other.toStdString());
            form->Close();
        }
        EXPECT_EQ(FileBytes(), other);
        EXPECT_EQ(ReadRecordFile().Record.Abandoned, gameOver ? 0 : 1);
    }
}

// A kept file that holds no game the rules can reach starts a new deal, says nothing and stays
// as it was; a FIFO is not opened, so the start does not wait on it.
TEST_F(ContinuedGameTest, ABadKeptFileGivesANewDealAndNoMessage) {
    constexpr std::uint32_t seed = 11;
    const std::string freshDeal = Unbroken(seed).front();
    std::string good;
    {
        const Form first = Start(true, 3);
        Step(*first);
        Step(*first);
        good = FileText(*first->KeptTable());
    }
    const auto replaced = [&good](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    const struct {
        const char* name;
        std::string text; // empty for a FIFO
    } cases[] = {
        {"a broken value", replaced("Player1.Number=", "Player1.Number=x")},
        {"inconsistent counts", replaced("Player.CardsLeft=", "Player.CardsLeft=1")},
        {"a future format", replaced("Format=1", "Format=2")},
        {"foreign text", "[General]\nColourMarks=true\n"},
        {"cut short", good.substr(0, good.size() * 2 / 3)},
        {"a FIFO", ""},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.name);
        QFile::remove(FilePath());
        if (bad.text.empty()) {
            QDir().mkpath(QFileInfo(FilePath()).path());
            ASSERT_EQ(mkfifo(QFile::encodeName(FilePath()).constData(), 0600), 0);
        } else {
            PutFile(bad.text);
        }
        const ErrorBoxWatcher boxes;
        const Form form = Start(true, seed);
        EXPECT_EQ(State(*form), freshDeal);
        QTest::qWait(50);
        EXPECT_TRUE(boxes.Boxes().isEmpty());
        if (bad.text.empty()) {
            EXPECT_TRUE(QFileInfo(FilePath()).exists() && !QFileInfo(FilePath()).isFile());
        } else {
            EXPECT_EQ(FileBytes().toStdString(), bad.text);
        }
    }
    QFile::remove(FilePath());
}

// Where the game cannot be kept (a file stands where its folder should be), the window closes
// as it would without the setting: no error box, and nothing else written.
TEST_F(ContinuedGameTest, AGameThatCannotBeKeptClosesQuietly) {
    const QString folder = QFileInfo(FilePath()).path();
    QDir().mkpath(QFileInfo(folder).path());
    {
        QFile blocker(folder);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    const ErrorBoxWatcher boxes;
    {
        const Form form = Start(true, 4);
        Step(*form);
        form->Close();
        QTest::qWait(50);
    }
    EXPECT_TRUE(boxes.Boxes().isEmpty());
    EXPECT_TRUE(QFileInfo(folder).isFile());
    EXPECT_EQ(QDir(QFileInfo(folder).path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("quorvel")});
}

// A game kept while the program goes on (the session asked for its data) goes again when the
// setting is turned off before the window closes: the game it was has been played on and counts
// as this run ends it, so a later start must not continue it. The quit stands in for the
// session's request, which a test cannot send.
TEST_F(ContinuedGameTest, AGameKeptAndPlayedOnGoesWhenTheSettingIsTurnedOff) {
    const Form form = Start(true, 9);
    Step(*form);
    QTimer::singleShot(0, qApp, [] { QCoreApplication::quit(); });
    QCoreApplication::exec();
    ASSERT_TRUE(GameInFile(FileBytes()).has_value());
    form->Show(); // quitting closed the window, which the session's request does not
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window(*form)));
    form->SetContinueGame(false);
    Step(*form);
    form->Close();
    EXPECT_FALSE(QFileInfo::exists(FilePath()));
}

// A game that could not be kept is left as the window closes, as it would be without the
// setting: with a round judged it counts as abandoned, in a record file that can be written.
TEST_F(ContinuedGameTest, AGameThatCannotBeKeptCountsAsLeft) {
    ASSERT_TRUE(QDir().mkpath(FilePath())); // a folder in the kept game's place
    for (const bool quits : {false, true}) {
        SCOPED_TRACE(quits ? "the program quits" : "the window closes");
        ASSERT_TRUE(UpdateRecordFile([](const TRecordFile&) { return TRecord{}; }));
        {
            const Form form = Start(true, 4);
            Step(*form);
            Step(*form); // a round judged
            if (quits) {
                QTimer::singleShot(0, qApp, [] { QCoreApplication::quit(); });
                QCoreApplication::exec();
            } else {
                form->Close();
            }
        }
        EXPECT_TRUE(QFileInfo(FilePath()).isDir());
        EXPECT_EQ(ReadRecordFile().Record.Abandoned, 1);
    }
}

// With the setting off, a kept game is neither read, taken nor written over, and closing
// mid-game keeps nothing: every start deals a new game.
TEST_F(ContinuedGameTest, WithTheSettingOffNothingIsReadOrWritten) {
    constexpr std::uint32_t seed = 5;
    const std::string freshDeal = Unbroken(seed).front();
    {
        const Form form = Start(false, seed);
        Step(*form);
        form->Close();
    }
    EXPECT_FALSE(QFileInfo::exists(FilePath())) << "a game was kept";

    std::string kept;
    {
        const Form form = Start(true, 2);
        Step(*form);
        kept = FileText(*form->KeptTable());
    }
    PutFile(kept);
    const QDateTime written = QFileInfo(FilePath()).lastModified();
    {
        const Form form = Start(false, seed);
        EXPECT_EQ(State(*form), freshDeal);
        Step(*form);
        Step(*form);
        form->Close();
    }
    EXPECT_EQ(FileBytes().toStdString(), kept);
    EXPECT_EQ(QFileInfo(FilePath()).lastModified(), written);
}

// The setting is read as the other check items' are: true or false alone, off otherwise, and
// saving it rewrites its own line and keeps the rest.
TEST(ContinueGameSetting, ReadsOnlyItsOwnValue) {
    const struct {
        const char* text;
        bool on;
    } cases[] = {
        {"", false},
        {"[General]\nContinueGame=true\n", true},
        {"[General]\nContinueGame = true\nZoom=150\n", true},
        {"[General]\nContinueGame=True\n", false},
        {"[General]\nContinueGame=1\n", false},
        {"[General]\nContinueGame=true\nContinueGame=false\n", false},
        {"[General]\nScoreInWindow=true\n", false},
        {"[Table]\nContinueGame=true\n", false},
    };
    const auto write = [](const std::string& text) {
        const QString path = QFile::decodeName(SettingsFilePath().c_str());
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        return file.open(QIODevice::WriteOnly) &&
               file.write(text.data(), static_cast<qint64>(text.size())) ==
                   static_cast<qint64>(text.size());
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const ScratchConfig config;
        ASSERT_TRUE(write(c.text));
        EXPECT_EQ(ReadSettings().ContinueGame, c.on);
    }
    const ScratchConfig config;
    ASSERT_TRUE(write("[General]\nZoom=150\n# mine\nContinueGame=false\n"));
    EXPECT_TRUE(SaveContinueGame(true));
    QFile file(QFile::decodeName(SettingsFilePath().c_str()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "[General]\nZoom=150\n# mine\nContinueGame=true\n");
}

} // namespace
