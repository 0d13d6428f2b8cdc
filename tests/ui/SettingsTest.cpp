// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTest>

#include <functional>
#include <string>
#include <unistd.h>

#include "ErrorBox.h"
#include "ScratchConfig.h"
#include "Table.h"
#include "ui/Settings.h"
#include "vcl/Menus.h"

namespace {

// The settings file in the scratch configuration folder, and its folder.
QString SettingsFile() {
    return QString::fromStdString(SettingsFilePath());
}
QString SettingsFolder() {
    return QFileInfo(SettingsFile()).absolutePath();
}

bool Write(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

// Permissions do not stop the superuser, who runs the tests in some build roots: there only the
// cases that no permission can lift are checked.
bool PermissionsHold() {
    return geteuid() != 0;
}

TEST(SettingsFile, LivesWhereAQtProgramOfTheGamesIdKeepsItsSettings) {
    const ScratchConfig config;
    EXPECT_EQ(SettingsFile(), config.Path() + QStringLiteral("/quorvel/Quorvel.conf"));
}

// Whatever the file holds, reading it gives a setting and never fails; only the game's own two
// values count. A missing file is not made by reading.
TEST(SettingsFile, EveryFileReadsAsASettingOrTheDefault) {
    const struct {
        const char* name;
        std::function<void()> make;
        bool colourMarks;
    } cases[] = {
        {"missing folder", [] {}, false},
        {"missing file", [] { QDir().mkpath(SettingsFolder()); }, false},
        {"empty", [] { Write(SettingsFile(), ""); }, false},
        {"on", [] { Write(SettingsFile(), "[General]\nColourMarks=true\n"); }, true},
        {"off", [] { Write(SettingsFile(), "[General]\nColourMarks=false\n"); }, false},
        {"on, no group, other keys, no final line feed",
         [] { Write(SettingsFile(), "Other=1\nColourMarks = true"); }, true},
        {"in another group", [] { Write(SettingsFile(), "[Faces]\nColourMarks=true\n"); }, false},
        {"a number", [] { Write(SettingsFile(), "[General]\nColourMarks=1\n"); }, false},
        {"a word", [] { Write(SettingsFile(), "[General]\nColourMarks=maybe\n"); }, false},
        {"a list", [] { Write(SettingsFile(), "[General]\nColourMarks=true, true\n"); }, false},
        {"a size", [] { Write(SettingsFile(), "[General]\nColourMarks=@Size(1 2)\n"); }, false},
        {"true as a typed value",
         [] { Write(SettingsFile(), "[General]\nColourMarks=@Variant(\\0\\0\\0\\x1\\x1)\n"); },
         true},
        {"no value", [] { Write(SettingsFile(), "[General]\nColourMarks\n"); }, false},
        {"binary garbage",
         [] {
             QByteArray bytes;
             for (int i = 0; i < 4096; ++i) {
                 bytes.append(static_cast<char>((i * 7919 + 13) % 256));
             }
             Write(SettingsFile(), bytes);
         },
         false},
        {"broken group and quotes",
         [] { Write(SettingsFile(), "[General\nColourMarks=\"true\n[\n=\n\\\n"); }, false},
        {"a folder in its place", [] { QDir().mkpath(SettingsFile()); }, false},
        {"a dangling link",
         [] {
             QDir().mkpath(SettingsFolder());
             QFile::link(SettingsFolder() + QStringLiteral("/nowhere"), SettingsFile());
         },
         false},
        {"its folder a file", [] { Write(SettingsFolder(), "[General]\nColourMarks=true\n"); },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ScratchConfig config;
        c.make();
        const bool existed = QFileInfo::exists(SettingsFolder());
        EXPECT_EQ(ReadSettings().ColourMarks, c.colourMarks);
        EXPECT_EQ(QFileInfo::exists(SettingsFolder()), existed) << "reading made nothing";
    }
}

TEST(SettingsFile, AnUnreadableFileReadsAsTheDefault) {
    if (!PermissionsHold()) {
        GTEST_SKIP() << "the superuser reads every file";
    }
    const ScratchConfig config;
    ASSERT_TRUE(Write(SettingsFile(), "[General]\nColourMarks=true\n"));
    QFile::setPermissions(SettingsFile(), {});
    EXPECT_FALSE(ReadSettings().ColourMarks);
    QFile::setPermissions(SettingsFile(), QFile::ReadOwner | QFile::WriteOwner);
}

// Saving writes the one key and keeps the rest of the file; a file that cannot be written is
// left as it was and the save says so.
TEST(SettingsFile, SavingKeepsTheOtherKeysAndFailsQuietlyWhereItCannotWrite) {
    {
        const ScratchConfig config;
        EXPECT_TRUE(SaveColourMarks(true)) << "the folder is made";
        EXPECT_TRUE(ReadSettings().ColourMarks);
        ASSERT_TRUE(Write(SettingsFile(), "[General]\nColourMarks=true\nOther=kept\n"));
        EXPECT_TRUE(SaveColourMarks(false));
        EXPECT_FALSE(ReadSettings().ColourMarks);
        EXPECT_TRUE(Contents(SettingsFile()).contains("Other=kept"))
            << Contents(SettingsFile()).toStdString();
    }
    const struct {
        const char* name;
        std::function<void()> make;
        bool permissions;
    } unwritable[] = {
        {"its folder a file", [] { Write(SettingsFolder(), "not a folder"); }, false},
        {"a folder in its place", [] { QDir().mkpath(SettingsFile() + QStringLiteral("/x")); },
         false},
        {"read-only file and folder",
         [] {
             Write(SettingsFile(), "[General]\nColourMarks=true\n");
             QFile::setPermissions(SettingsFile(), QFile::ReadOwner);
             QFile::setPermissions(SettingsFolder(), QFile::ReadOwner | QFile::ExeOwner);
         },
         true},
    };
    for (const auto& c : unwritable) {
        SCOPED_TRACE(c.name);
        if (c.permissions && !PermissionsHold()) {
            continue;
        }
        const ScratchConfig config;
        c.make();
        const QByteArray before = Contents(SettingsFile());
        EXPECT_FALSE(SaveColourMarks(false));
        EXPECT_EQ(Contents(SettingsFile()), before);
        QFile::setPermissions(SettingsFolder(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

// The zoom and the fitting read as the colour marks do: only a zoom step, as a whole number, and
// true or false count; anything else gives 100 % and no fitting, and leaves the other keys be.
TEST(SettingsFile, TheZoomAndTheFittingReadOnlyTheirOwnValues) {
    const struct {
        const char* text;
        int zoom;
        bool fit;
    } cases[] = {
        {"", 100, false},
        {"[General]\nZoom=150\nFitToWindow=true\n", 150, true},
        {"[General]\nZoom=300\nFitToWindow=false\nColourMarks=true\n", 300, false},
        {"[General]\nZoom= 200 \n", 200, false},
        {"[General]\nZoom=137\nFitToWindow=1\n", 100, false},
        {"[General]\nZoom=400\n", 100, false},
        {"[General]\nZoom=75\n", 100, false},
        {"[General]\nZoom=1.5\nFitToWindow=maybe\n", 100, false},
        {"[General]\nZoom=abc\nFitToWindow=\n", 100, false},
        {"[General]\nZoom=150, 200\n", 100, false},
        {"[Table]\nZoom=150\nFitToWindow=true\n", 100, false},
        {"[General]\nZoom=0x96\n", 100, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const ScratchConfig config;
        ASSERT_TRUE(Write(SettingsFile(), c.text));
        const TSettings settings = ReadSettings();
        EXPECT_EQ(settings.Zoom, c.zoom);
        EXPECT_EQ(settings.FitToWindow, c.fit);
    }
    const ScratchConfig config;
    ASSERT_TRUE(Write(SettingsFile(), "[General]\nColourMarks=true\nOther=kept\n"));
    EXPECT_TRUE(SaveZoom(250));
    EXPECT_TRUE(SaveFitToWindow(true));
    const TSettings settings = ReadSettings();
    EXPECT_EQ(settings.Zoom, 250);
    EXPECT_TRUE(settings.FitToWindow);
    EXPECT_TRUE(settings.ColourMarks);
    EXPECT_TRUE(Contents(SettingsFile()).contains("Other=kept"));
}

using SettingsWindowTest = TableTest;

const Hand hand{{{1, 4}, {2, 6}, {3, 2}, {6, 9}, {7, 10}}};

// Choosing "Colour marks" while the settings cannot be written still turns the marks on for
// this run, with no error box; the file stays as it was.
TEST_F(SettingsWindowTest, AChangeThatCannotBeSavedStillHoldsForThisRun) {
    const ScratchConfig config;
    ASSERT_TRUE(Write(SettingsFolder(), "a file where the folder should be"));
    const ErrorBoxWatcher boxes;
    Open(hand, hand);
    const std::string before = State();
    QTest::keyClick(Window(), Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_TRUE(form->PopupMenu()->IsOpen());
    QTest::keyClick(Window(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !form->PopupMenu()->IsOpen(); }, 2000));
    EXPECT_TRUE(form->ColourMarks());
    EXPECT_EQ(State(), before);
    EXPECT_TRUE(boxes.Boxes().isEmpty());
    EXPECT_EQ(Contents(SettingsFolder()), "a file where the folder should be");
}

// Playing writes nothing: only the player's change of a setting does.
TEST_F(SettingsWindowTest, PlayingWritesNoSettings) {
    const ScratchConfig config;
    Open(hand, hand);
    for (const char key : std::string("zx c  v ")) {
        Type(key);
    }
    ClickOK();
    QTest::keyClick(Window(), Qt::Key_Menu);
    QTest::keyClick(Window(), Qt::Key_Escape);
    EXPECT_TRUE(QDir(config.Path()).isEmpty());
}

} // namespace
