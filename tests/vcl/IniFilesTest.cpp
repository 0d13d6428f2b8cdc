// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include "vcl/IniFiles.h"
#include "OpenWatch.h"
#include "ScopedVariable.h"
#include "vcl/FileLock.h"
#include "vcl/UserFolders.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include <pwd.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

bool Write(const fs::path& path, std::string_view text) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
    return file.good();
}

std::string Contents(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return file ? std::string(std::istreambuf_iterator<char>(file), {}) : "(none)";
}

// A fresh empty folder for one case, removed after.
class Scratch {
public:
    fs::path Path() const { return QFile::encodeName(folder_.path()).toStdString(); }
    fs::path File() const { return Path() / "data.ini"; }

private:
    QTemporaryDir folder_;
};

std::string OfSize(std::size_t size) {
    std::string text = "[General]\nKey=yes\n;";
    text.resize(size - 1, 'x');
    return text + "\n";
}

const char* StateName(TIniFileState state) {
    switch (state) {
    case ifMissing:
        return "missing";
    case ifRead:
        return "read";
    case ifBroken:
        return "broken";
    case ifRefused:
        return "refused";
    }
    return "?";
}

// Which entry counts: the last in its section, keys before the first header in [General],
// sections told apart by case, blanks around "=" not part of either side. A line of no kind
// makes the whole file broken, its values the defaults, however good the other lines are.
TEST(IniFile, ReadsTheEntryThatCountsOrFindsTheFileBroken) {
    const struct {
        const char* name;
        std::string text;
        TIniFileState state;
        const char* general; // General/Key, "-" for none
        const char* other;   // Other/Key
    } cases[] = {
        {"empty", "", ifRead, "-", "-"},
        {"before the first header", "Key=a\n[Other]\nKey=b\n", ifRead, "a", "b"},
        {"before the first header and under [General]", "Key=a\n[General]\nKey=b\n", ifRead, "b",
         "-"},
        {"the last of two", "[Other]\nKey=a\nKey=b\n", ifRead, "-", "b"},
        {"a section met twice", "[Other]\nKey=a\n[General]\nKey=g\n[Other]\nKey=b\n", ifRead, "g",
         "b"},
        {"a section of another case", "[other]\nKey=a\n[GENERAL]\nKey=b\n", ifRead, "-", "-"},
        {"blanks and tabs around", " \tKey \t=\t two  words \t\n", ifRead, "two  words", "-"},
        {"an empty value", "Key=\n", ifRead, "", "-"},
        {"an \"=\" in the value", "Key=a=b\n", ifRead, "a=b", "-"},
        {"comments, blank lines, no final line end", "; c\n# d\n\n  \nKey=a", ifRead, "a", "-"},
        {"CR LF line ends", "[Other]\r\nKey=a\r\n[General]\r\nKey=b\r\n", ifRead, "b", "a"},
        {"bytes that are not UTF-8", "Key=\xff\xfe\n[\xc3\x28]\n", ifRead, "\xff\xfe", "-"},
        {"1 MiB", OfSize(1 << 20), ifRead, "yes", "-"},
        {"1 MiB and a byte", OfSize((1 << 20) + 1), ifBroken, "-", "-"},
        {"an empty key", "Key=a\n=x\n", ifBroken, "-", "-"},
        {"a key of blanks", "Key=a\n \t= x\n", ifBroken, "-", "-"},
        {"no \"=\"", "Key=a\nKey\n", ifBroken, "-", "-"},
        {"an unclosed header", "Key=a\n[Other\n", ifBroken, "-", "-"},
        {"an empty header", "Key=a\n[]\n", ifBroken, "-", "-"},
        {"a NUL", std::string("Key=a\nX=\0\n", 10), ifBroken, "-", "-"},
        {"a NUL in a comment", std::string("Key=a\n;\0\n", 9), ifBroken, "-", "-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Scratch scratch;
        ASSERT_TRUE(Write(scratch.File(), c.text));
        const TIniFile file(scratch.File());
        EXPECT_STREQ(StateName(file.State()), StateName(c.state));
        EXPECT_EQ(file.ReadString("General", "Key", "-"), c.general);
        EXPECT_EQ(file.ReadString("Other", "Key", "-"), c.other);
        EXPECT_EQ(file.ValueExists("General", "Key"), std::string_view(c.general) != "-");
    }
}

// Integers and flags read back only as the writer writes them: any other spelling is the
// default, so that a hand-edited "0150" or "True" never passes for a value.
TEST(IniFile, IntegersAndFlagsReadOnlyAsWritten) {
    const struct {
        const char* value;
        int integer;              // with the default 7
        std::optional<bool> flag; // none: the default
    } cases[] = {
        {"150", 150, std::nullopt},
        {" 150 ", 150, std::nullopt},
        {"0", 0, std::nullopt},
        {"-42", -42, std::nullopt},
        {"2147483647", INT_MAX, std::nullopt},
        {"-2147483648", INT_MIN, std::nullopt},
        {"2147483648", 7, std::nullopt},
        {"0150", 7, std::nullopt},
        {"00", 7, std::nullopt},
        {"-0", 7, std::nullopt},
        {"-07", 7, std::nullopt},
        {"+150", 7, std::nullopt},
        {"150%", 7, std::nullopt},
        {"1.5", 7, std::nullopt},
        {"0x96", 7, std::nullopt},
        {"1 50", 7, std::nullopt},
        {"-", 7, std::nullopt},
        {"", 7, std::nullopt},
        {"true", 7, true},
        {"false", 7, false},
        {"TRUE", 7, std::nullopt},
        {"False", 7, std::nullopt},
        {"1", 1, std::nullopt},
        {"yes", 7, std::nullopt},
        {"\"true\"", 7, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const Scratch scratch;
        ASSERT_TRUE(Write(scratch.File(), "[General]\nKey=" + std::string(c.value) + "\n"));
        const TIniFile file(scratch.File());
        EXPECT_EQ(file.ReadInteger("General", "Key", 7), c.integer);
        EXPECT_EQ(file.ReadBool("General", "Key", true), c.flag.value_or(true));
        EXPECT_EQ(file.ReadBool("General", "Key", false), c.flag.value_or(false));
    }
    const Scratch scratch;
    TIniFile file(scratch.File());
    for (const int value : {0, 150, -42, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(value);
        ASSERT_TRUE(file.WriteInteger("General", "Key", value));
        EXPECT_EQ(file.ReadInteger("General", "Key", 7), value);
    }
    ASSERT_TRUE(file.WriteBool("General", "Flag", true));
    EXPECT_TRUE(file.ReadBool("General", "Flag", false));
    ASSERT_TRUE(file.WriteBool("General", "Flag", false));
    EXPECT_FALSE(file.ReadBool("General", "Flag", true));
}

// A change rewrites the line that counts, or adds one below the section's header (or a header
// and the line at the end), with the line end the file already uses; every other byte is kept.
TEST(IniFile, AChangeTouchesOnlyItsOwnLine) {
    const struct {
        const char* name;
        std::optional<std::string> before; // none: no file
        std::string section;
        std::string value;
        std::string after;
    } cases[] = {
        {"no file", std::nullopt, "General", "on", "[General]\nKey=on\n"},
        {"the line that counts", "Key=a\n[General]\n; mine\n  Key = b ; old\nName=\xff\n\n",
         "General", "on", "Key=a\n[General]\n; mine\nKey=on\nName=\xff\n\n"},
        {"below the first header of the section",
         "[Other]\nKey=x\n\n[General]\nZ=1\n[General]\nY=2\n", "General", "on",
         "[Other]\nKey=x\n\n[General]\nKey=on\nZ=1\n[General]\nY=2\n"},
        {"another section", "Key=a\n[Other]\nZ=1\n", "Other", "on",
         "Key=a\n[Other]\nKey=on\nZ=1\n"},
        {"a header with no final line end", "[Other]\n[General]", "General", "on",
         "[Other]\n[General]\nKey=on"},
        {"no header, no final line end", "; a comment", "General", "on",
         "; a comment\n[General]\nKey=on\n"},
        {"keys with no header", "Z=1\n", "General", "on", "Z=1\n[General]\nKey=on\n"},
        {"a section not there yet", "[General]\nKey=a\n", "Other", "on",
         "[General]\nKey=a\n[Other]\nKey=on\n"},
        {"CR LF, the line that counts", "[General]\r\nKey=a\r\nZ=1\r\n", "General", "on",
         "[General]\r\nKey=on\r\nZ=1\r\n"},
        {"CR LF, a new line", "[General]\r\nZ=1\r\n", "General", "on",
         "[General]\r\nKey=on\r\nZ=1\r\n"},
        {"CR LF, a new section", "[Other]\r\nZ=1\r\n", "General", "on",
         "[Other]\r\nZ=1\r\n[General]\r\nKey=on\r\n"},
        {"CR LF, a header with no final line end", "; c\r\n[General]", "General", "on",
         "; c\r\n[General]\r\nKey=on"},
        {"CR LF, no final line end", "; c\r\nZ=1", "General", "on",
         "; c\r\nZ=1\r\n[General]\r\nKey=on\r\n"},
        {"the same value, spelt the player's way", "[General]\nKey =  on\n", "General", "on",
         "[General]\nKey =  on\n"},
        {"an empty value", "[General]\nKey=a\n", "General", "", "[General]\nKey=\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Scratch scratch;
        if (c.before) {
            ASSERT_TRUE(Write(scratch.File(), *c.before));
        }
        TIniFile file(scratch.File());
        ASSERT_TRUE(file.WriteString(c.section, "Key", c.value));
        EXPECT_EQ(file.ReadString(c.section, "Key", "-"), c.value) << "read back before saving";
        ASSERT_TRUE(file.UpdateFile());
        EXPECT_EQ(Contents(scratch.File()), c.after);
        EXPECT_EQ(TIniFile(scratch.File()).ReadString(c.section, "Key", "-"), c.value);
        std::error_code error;
        EXPECT_EQ(std::distance(fs::directory_iterator(scratch.Path(), error), {}), 1)
            << "nothing left beside the file";
    }
}

// What cannot stay one line read back as written is refused whole, and the text stays as it was.
TEST(IniFile, NamesAndValuesThatWouldNotReadBackAreRefused) {
    const struct {
        const char* name;
        std::string section;
        std::string ident;
        std::string value;
    } cases[] = {
        {"an empty ident", "General", "", "x"},
        {"an \"=\" in the ident", "General", "A=B", "x"},
        {"an ident that reads as a header", "General", "[Key", "x"},
        {"an ident that reads as a comment", "General", ";Key", "x"},
        {"an ident that reads as a comment, #", "General", "#Key", "x"},
        {"blanks around the ident", "General", " Key", "x"},
        {"a line end in the ident", "General", "Key\nZ", "x"},
        {"a line end in the value", "General", "Key", "x\nZ=1"},
        {"a CR in the value", "General", "Key", "x\r"},
        {"a NUL in the value", "General", "Key", std::string("x\0y", 3)},
        {"blanks around the value", "General", "Key", "x "},
        {"an empty section", "", "Key", "x"},
        {"a bracket in the section", "A]B", "Key", "x"},
        {"a line end in the section", "A\nB", "Key", "x"},
    };
    const std::string before = "; mine\n[General]\nKey=a\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Scratch scratch;
        ASSERT_TRUE(Write(scratch.File(), before));
        TIniFile file(scratch.File());
        EXPECT_FALSE(file.WriteString(c.section, c.ident, c.value));
        EXPECT_TRUE(file.UpdateFile()) << "nothing to save";
        EXPECT_EQ(Contents(scratch.File()), before);
    }
}

// What a folder holds, down to each plain file's bytes, told without opening anything else.
std::string Inventory(const fs::path& folder) {
    std::string seen;
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(folder, error)) {
        const fs::file_status status = fs::symlink_status(entry.path(), error);
        seen += entry.path().filename().string() + ":" +
                std::to_string(static_cast<int>(status.type())) +
                (status.type() == fs::file_type::regular ? "=" + Contents(entry.path()) : "") + " ";
    }
    return seen;
}

// What lies at the path decides what may be read and written: a broken file is left as it was
// unless it is cleared to be replaced, and nothing but a plain file (or a link to one) is read or
// replaced, cleared or not.
TEST(IniFile, OnlyAPlainFileIsReadOrReplaced) {
    const auto link = [](const char* target) {
        return [target](const fs::path& file) { fs::create_symlink(target, file); };
    };
    const struct {
        const char* name;
        std::function<void(const fs::path&)> make; // given the file's path
        TIniFileState state;
        bool writes;          // a change is saved
        bool clearedWrites;   // a change after Clear() is saved
        bool viaFile = false; // the path is below a plain file, as if it were a folder
    } cases[] = {
        {"missing", [](const fs::path&) {}, ifMissing, true, true},
        {"a plain file", [](const fs::path& f) { Write(f, "Key=a\n"); }, ifRead, true, true},
        {"a link to a plain file",
         [](const fs::path& f) {
             Write(f.parent_path() / "target", "Key=a\n");
             fs::create_symlink("target", f);
         },
         ifRead, true, true},
        {"broken", [](const fs::path& f) { Write(f, "Key=a\nbroken\n"); }, ifBroken, false, true},
        {"over 1 MiB", [](const fs::path& f) { Write(f, OfSize((1 << 20) + 1)); }, ifBroken, false,
         true},
        {"a folder", [](const fs::path& f) { fs::create_directory(f); }, ifRefused, false, false},
        {"a FIFO", [](const fs::path& f) { mkfifo(f.c_str(), 0600); }, ifRefused, false, false},
        {"a link to a folder", link("."), ifRefused, false, false},
        {"a link to a device", link("/dev/null"), ifRefused, false, false},
        {"a dangling link", link("nowhere"), ifRefused, false, false},
        {"its folder a file", [](const fs::path& f) { Write(f.parent_path(), "x"); }, ifRefused,
         false, false, true},
    };
    for (const auto& c : cases) {
        for (const bool cleared : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (cleared ? ", cleared" : ""));
            const Scratch scratch;
            const fs::path path = c.viaFile ? scratch.Path() / "file" / "data.ini" : scratch.File();
            c.make(path);
            const std::string before = Inventory(scratch.Path());
            TIniFile file(path);
            EXPECT_STREQ(StateName(file.State()), StateName(c.state));
            if (cleared) {
                file.Clear();
                EXPECT_EQ(file.ReadString("General", "Key", "-"), "-");
            }
            const bool writes = cleared ? c.clearedWrites : c.writes;
            EXPECT_EQ(file.WriteString("General", "New", "b"), writes);
            EXPECT_EQ(file.UpdateFile(), writes);
            if (!writes) {
                EXPECT_EQ(Inventory(scratch.Path()), before) << "the folder is as it was";
                continue;
            }
            const TIniFile again(path);
            EXPECT_EQ(again.ReadString("General", "New", "-"), "b");
            EXPECT_EQ(again.ReadString("General", "Key", "-"),
                      c.state == ifRead && !cleared ? "a" : "-");
            EXPECT_EQ(fs::symlink_status(path).type(),
                      std::string_view(c.name).find("link") != std::string_view::npos
                          ? fs::file_type::symlink
                          : fs::file_type::regular);
        }
    }
    TIniFile unnamed("");
    EXPECT_STREQ(StateName(unnamed.State()), "refused") << "no file named";
    EXPECT_FALSE(unnamed.WriteString("General", "Key", "a"));
}

// A device node of the scratch folder's own, which only the superuser may make, so that the
// watch sees this node's opens alone and not every program's of the machine's null device.
std::optional<fs::path> ScratchDevice(const fs::path& folder) {
    const fs::path node = folder / "null";
    if (mknod(node.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
        return std::nullopt;
    }
    return node;
}

// Reads, changes, clears and saves the file at the path, and locks it, watching the node (a FIFO
// or a device, at the path or behind a link there) for an open.
testing::AssertionResult NeverOpened(const fs::path& node, const fs::path& path) {
    OpenWatch watch(node);
    if (!watch.Watching()) {
        return testing::AssertionFailure() << "cannot watch " << node;
    }
    const fs::file_type type = fs::symlink_status(node).type();
    {
        TIniFile file(path);
        if (file.State() != ifRefused) {
            return testing::AssertionFailure() << "read as " << StateName(file.State());
        }
        file.WriteString("General", "Key", "a");
        file.Clear();
        file.UpdateFile();
        if (TFileLock(path, std::chrono::milliseconds(0)).Locked()) {
            return testing::AssertionFailure() << "locked";
        }
    }
    if (watch.Opened()) {
        return testing::AssertionFailure() << "opened";
    }
    if (fs::symlink_status(node).type() != type) {
        return testing::AssertionFailure() << "replaced";
    }
    return testing::AssertionSuccess();
}

// A FIFO in the file's place, or behind a link, is looked at and never opened: opening one may
// wait for a writer, or take what a writer put there.
TEST(IniFile, AFifoIsNeverOpened) {
    for (const bool link : {false, true}) {
        SCOPED_TRACE(link ? "a link to a FIFO" : "a FIFO");
        const Scratch scratch;
        const fs::path fifo = scratch.Path() / "fifo";
        ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
        if (link) {
            fs::create_symlink("fifo", scratch.File());
        }
        EXPECT_TRUE(NeverOpened(fifo, link ? scratch.File() : fifo));
    }
}

// Nor is a device, which may act on being opened.
TEST(IniFile, ADeviceIsNeverOpened) {
    for (const bool link : {false, true}) {
        SCOPED_TRACE(link ? "a link to a device" : "a device");
        const Scratch scratch;
        const auto device = ScratchDevice(scratch.Path());
        if (!device) {
            GTEST_SKIP() << "only the superuser may make a device node of its own to watch";
        }
        if (link) {
            fs::create_symlink(device->filename(), scratch.File());
        }
        EXPECT_TRUE(NeverOpened(*device, link ? scratch.File() : *device));
    }
}

// A new file and the folders made for it are the player's alone, whatever the umask lets
// through; a file that was there keeps its mode, and a folder that was there its own.
TEST(IniFile, ANewFileIsPrivateAndAnOldOneKeepsItsMode) {
    const mode_t umaskBefore = umask(0);
    {
        const Scratch scratch;
        const fs::path path = scratch.Path() / "made" / "below" / "data.ini";
        TIniFile file(path);
        ASSERT_TRUE(file.WriteString("General", "Key", "a"));
        ASSERT_TRUE(file.UpdateFile());
        EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(fs::status(path.parent_path()).permissions(), fs::perms::owner_all);
        EXPECT_EQ(fs::status(path.parent_path().parent_path()).permissions(), fs::perms::owner_all);
    }
    {
        const Scratch scratch;
        ASSERT_TRUE(Write(scratch.File(), "Key=a\n"));
        const fs::perms mode = fs::perms::owner_read | fs::perms::owner_write |
                               fs::perms::group_read | fs::perms::others_read;
        fs::permissions(scratch.File(), mode);
        TIniFile file(scratch.File());
        ASSERT_TRUE(file.WriteString("General", "Key", "b"));
        ASSERT_TRUE(file.UpdateFile());
        EXPECT_EQ(fs::status(scratch.File()).permissions(), mode);
    }
    umask(umaskBefore);
}

// Nothing is written when nothing changed: not even a missing file is made.
TEST(IniFile, NothingChangedWritesNothing) {
    const Scratch scratch;
    {
        TIniFile file(scratch.Path() / "below" / "data.ini");
        EXPECT_TRUE(file.UpdateFile());
    }
    EXPECT_EQ(Inventory(scratch.Path()), "");
    ASSERT_TRUE(Write(scratch.File(), "Key = a\n"));
    const auto before = fs::last_write_time(scratch.File());
    const auto inode = [&] {
        struct stat status {};
        stat(scratch.File().c_str(), &status);
        return status.st_ino;
    };
    const ino_t inodeBefore = inode();
    TIniFile file(scratch.File());
    ASSERT_TRUE(file.WriteString("General", "Key", "a"));
    EXPECT_TRUE(file.UpdateFile());
    EXPECT_EQ(inode(), inodeBefore) << "not replaced";
    EXPECT_EQ(fs::last_write_time(scratch.File()), before);
}

// The XDG base-directory rules: an absolute variable names the folder byte for byte; unset,
// empty or relative, the folder below the home, which without HOME is the password entry's.
TEST(UserFolders, AreWhereTheXdgRulesPutThem) {
    const passwd* entry = getpwuid(getuid());
    ASSERT_NE(entry, nullptr);
    const std::string own = entry->pw_dir;
    const struct {
        const char* name;
        const char* home;
        const char* variable;
        std::string config;
        std::string state;
    } cases[] = {
        {"absolute", "/home/player", "/srv/x", "/srv/x", "/srv/x"},
        {"not UTF-8", "/home/player", "/srv/\xff\xfe", "/srv/\xff\xfe", "/srv/\xff\xfe"},
        {"unset", "/home/player", nullptr, "/home/player/.config", "/home/player/.local/state"},
        {"empty", "/home/player", "", "/home/player/.config", "/home/player/.local/state"},
        {"relative", "/home/player", "x", "/home/player/.config", "/home/player/.local/state"},
        {"relative to here", "/home/player", "./x", "/home/player/.config",
         "/home/player/.local/state"},
        {"no HOME", nullptr, nullptr, own + "/.config", own + "/.local/state"},
        {"an empty HOME", "", nullptr, own + "/.config", own + "/.local/state"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ScopedVariable home("HOME", c.home);
        const ScopedVariable config("XDG_CONFIG_HOME", c.variable);
        const ScopedVariable state("XDG_STATE_HOME", c.variable);
        EXPECT_EQ(UserConfigFolder(), c.config);
        EXPECT_EQ(UserStateFolder(), c.state);
    }
}

// The folder and the missing ones above it are made private, whatever the umask lets through;
// one already there keeps its mode; a file in the way is no folder.
TEST(UserFolders, MakePrivateFolderMakesWhatIsMissingPrivate) {
    const mode_t umaskBefore = umask(0);
    const Scratch scratch;
    fs::permissions(scratch.Path(), fs::perms::owner_all | fs::perms::group_read |
                                        fs::perms::group_exec | fs::perms::others_read |
                                        fs::perms::others_exec);
    const fs::path made = scratch.Path() / "a" / "b" / "c";
    EXPECT_TRUE(MakePrivateFolder(made.string()));
    for (const fs::path& folder : {made, made.parent_path(), made.parent_path().parent_path()}) {
        SCOPED_TRACE(folder.string());
        EXPECT_TRUE(fs::is_directory(folder));
        EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
    }
    EXPECT_EQ(fs::status(scratch.Path()).permissions() & fs::perms::others_exec,
              fs::perms::others_exec)
        << "a folder that was there keeps its mode";
    EXPECT_TRUE(MakePrivateFolder(made.string())) << "already there";
    EXPECT_TRUE(MakePrivateFolder(made.string() + "/")) << "with a final slash";
    ASSERT_TRUE(Write(scratch.Path() / "file", "x"));
    EXPECT_FALSE(MakePrivateFolder((scratch.Path() / "file").string()));
    EXPECT_FALSE(MakePrivateFolder((scratch.Path() / "file" / "below").string()));
    EXPECT_EQ(Contents(scratch.Path() / "file"), "x");
    umask(umaskBefore);
}

// One holder at a time: a second lock on the same file waits while the first is held, and gets
// it as soon as the first lets go; kept past its patience, it gives up rather than wait for good.
TEST(FileLock, TakesTurnsAndNeverWaitsForGood) {
    const Scratch scratch;
    const std::string path = (scratch.Path() / "data.lock").string();
    {
        auto first = std::make_unique<TFileLock>(path);
        ASSERT_TRUE(first->Locked());
        EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
        auto second = std::async(std::launch::async, [&path] {
            return TFileLock(path, std::chrono::milliseconds(50)).Locked();
        });
        if (second.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
            first.reset(); // lets the waiter go
            FAIL() << "the second lock waits for as long as the first is held";
        }
        EXPECT_FALSE(second.get()) << "taken while the first holds it";
    }
    const TFileLock again(path, std::chrono::milliseconds(0));
    EXPECT_TRUE(again.Locked()) << "free once the first has gone";

    auto holder = std::make_unique<TFileLock>(path + "2");
    ASSERT_TRUE(holder->Locked());
    std::thread letGo([&holder] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        holder.reset();
    });
    const TFileLock waiter(path + "2", std::chrono::minutes(1));
    letGo.join();
    EXPECT_TRUE(waiter.Locked()) << "got the lock when its holder let go";
}

// A lock that cannot be had says so: its folder missing, or a folder in its place.
TEST(FileLock, SaysSoWhenItCannotBeHad) {
    const Scratch scratch;
    EXPECT_FALSE(TFileLock((scratch.Path() / "missing" / "data.lock").string()).Locked());
    fs::create_directory(scratch.Path() / "folder.lock");
    EXPECT_FALSE(TFileLock((scratch.Path() / "folder.lock").string()).Locked());
    fs::create_symlink("elsewhere.lock", scratch.Path() / "link.lock");
    EXPECT_FALSE(TFileLock((scratch.Path() / "link.lock").string()).Locked());
    EXPECT_FALSE(fs::exists(scratch.Path() / "elsewhere.lock")) << "made nothing through a link";
}

} // namespace
