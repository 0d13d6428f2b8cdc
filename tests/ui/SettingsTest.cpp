// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "ErrorBox.h"
#include "OpenWatch.h"
#include "ScopedVariable.h"
#include "ScratchConfig.h"
#include "Table.h"
#include "ui/Settings.h"
#include "vcl/Menus.h"

namespace {

namespace fs = std::filesystem;

// The settings file in the scratch configuration folder, and its folder.
fs::path SettingsFile() {
    return SettingsFilePath();
}
fs::path SettingsFolder() {
    return SettingsFile().parent_path();
}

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

// What lies at a path, told without opening anything but a plain file, so that a FIFO or a
// device can be compared before and after.
std::string Describe(const fs::path& path) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    switch (status.type()) {
    case fs::file_type::not_found:
        return "nothing";
    case fs::file_type::symlink:
        return "a link to " + fs::read_symlink(path, error).string();
    case fs::file_type::regular:
        return "a file of " + Contents(path);
    case fs::file_type::directory: {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(path, error)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        std::string entries = "a folder of";
        for (const std::string& name : names) {
            entries += " " + name;
        }
        return entries;
    }
    case fs::file_type::fifo:
        return "a FIFO";
    case fs::file_type::character:
        return "a device";
    default:
        return "something else";
    }
}

const std::string on = "[General]\nColourMarks=true\n";

// The XDG base-directory rules: an absolute XDG_CONFIG_HOME names the folder byte for byte;
// unset, empty or relative, it is ~/.config.
TEST(SettingsFile, LivesWhereTheXdgRulesPutTheSettingsOfAQtProgramOfTheGamesId) {
    const struct {
        const char* name;
        const char* config;
        std::string path;
    } cases[] = {
        {"absolute", "/srv/config", "/srv/config/quorvel/Quorvel.conf"},
        {"not UTF-8", "/srv/\xff\xfe", "/srv/\xff\xfe/quorvel/Quorvel.conf"},
        {"unset", nullptr, "/home/player/.config/quorvel/Quorvel.conf"},
        {"empty", "", "/home/player/.config/quorvel/Quorvel.conf"},
        {"relative", "config", "/home/player/.config/quorvel/Quorvel.conf"},
        {"relative to here", "./config", "/home/player/.config/quorvel/Quorvel.conf"},
    };
    const ScopedVariable home("HOME", "/home/player");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ScopedVariable config("XDG_CONFIG_HOME", c.config);
        EXPECT_EQ(SettingsFilePath(), c.path);
    }
}

// The file is written where the path says: in a folder named by bytes that are not UTF-8, and
// in ~/.config rather than below the current folder for a relative XDG_CONFIG_HOME.
TEST(SettingsFile, IsWrittenInTheFolderNamed) {
    const ScratchConfig scratch;
    const std::string root = scratch.Path().toStdString();
    {
        const std::string folder = root + "/\xff\xfe-config";
        const ScopedVariable config("XDG_CONFIG_HOME", folder.c_str());
        EXPECT_TRUE(SaveColourMarks(true));
        EXPECT_EQ(Contents(folder + "/quorvel/Quorvel.conf"), on);
        EXPECT_TRUE(ReadSettings().ColourMarks);
        EXPECT_EQ(Describe(root), "a folder of \xff\xfe-config");
    }
    fs::remove_all(root + "/\xff\xfe-config");
    const fs::path here = fs::current_path();
    fs::create_directory(root + "/here");
    fs::current_path(root + "/here");
    {
        const ScopedVariable home("HOME", (root + "/home").c_str());
        const ScopedVariable config("XDG_CONFIG_HOME", "config");
        EXPECT_TRUE(SaveColourMarks(true));
        EXPECT_TRUE(ReadSettings().ColourMarks);
    }
    fs::current_path(here);
    EXPECT_EQ(Contents(root + "/home/.config/quorvel/Quorvel.conf"), on);
    EXPECT_EQ(Describe(root + "/here"), "a folder of");
}

std::string OfSize(std::size_t size) {
    std::string text = on + ";";
    text.resize(size - 1, 'x');
    return text + "\n";
}

// Whatever the file holds, reading it gives a setting and never fails; only the words "true"
// and "false" count, and a file with a broken line counts as broken whatever else it holds. A
// missing file is not made by reading.
TEST(SettingsFile, EveryFileReadsAsASettingOrTheDefault) {
    const auto text = [](std::string bytes) { return [bytes] { Write(SettingsFile(), bytes); }; };
    const auto link = [](const fs::path& target) {
        return [target] {
            fs::create_directories(SettingsFolder());
            fs::create_symlink(target, SettingsFile());
        };
    };
    const struct {
        const char* name;
        std::function<void()> make;
        bool colourMarks;
    } cases[] = {
        {"missing folder", [] {}, false},
        {"missing file", [] { fs::create_directories(SettingsFolder()); }, false},
        {"empty", text(""), false},
        {"on", text(on), true},
        {"off", text("[General]\nColourMarks=false\n"), false},
        {"on, no group, other keys, no final line feed", text("Other=1\nColourMarks = true"), true},
        {"on, among comments, blank lines and bytes that are not UTF-8",
         text("; mine\n\n[General]\n# \xff\n  Name=\xc3\x28\n\tColourMarks\t=\ttrue\t\n\n"), true},
        {"on, with CR LF line ends", text("[General]\r\nColourMarks=true\r\n"), true},
        {"the last of two counts", text("ColourMarks=true\n[General]\nColourMarks=false\n"), false},
        {"the last of two counts, on", text("[General]\nColourMarks=false\nColourMarks=true\n"),
         true},
        {"in another group", text("[Faces]\nColourMarks=true\n"), false},
        {"in another group after General", text(on + "[Faces]\nColourMarks=false\n"), true},
        {"a group of another case", text("[general]\nColourMarks=true\n"), false},
        {"TRUE", text("[General]\nColourMarks=TRUE\n"), false},
        {"True", text("[General]\nColourMarks=True\n"), false},
        {"quoted", text("[General]\nColourMarks=\"true\"\n"), false},
        {"quoted with blanks", text("[General]\nColourMarks=\" true \"\n"), false},
        {"a number", text("[General]\nColourMarks=1\n"), false},
        {"a word", text("[General]\nColourMarks=maybe\n"), false},
        {"a list", text("[General]\nColourMarks=true, true\n"), false},
        {"a size", text("[General]\nColourMarks=@Size(1 2)\n"), false},
        {"a typed value", text("[General]\nColourMarks=@Variant(\\0\\0\\0\\x1\\x1)\n"), false},
        {"no value", text("[General]\nColourMarks\n"), false},
        {"a valid line, then a broken one", text(on + "a line of no setting\n"), false},
        {"a valid line, then a broken group", text(on + "[Faces\n"), false},
        {"a valid line, then a NUL", text(on + std::string("x=\0\n", 4)), false},
        {"a valid line, then an empty key", text(on + "=x\n"), false},
        {"a valid line, then a key of blanks", text(on + " \t= x\n"), false},
        {"binary garbage",
         [] {
             std::string bytes;
             for (int i = 0; i < 4096; ++i) {
                 bytes += static_cast<char>((i * 7919 + 13) % 256);
             }
             Write(SettingsFile(), bytes);
         },
         false},
        {"broken group and quotes", text("[General\nColourMarks=\"true\n[\n=\n\\\n"), false},
        {"1 MiB", text(OfSize(1 << 20)), true},
        {"1 MiB and a byte", text(OfSize((1 << 20) + 1)), false},
        {"a folder in its place", [] { fs::create_directories(SettingsFile()); }, false},
        {"a link to the file",
         [] {
             Write(SettingsFolder() / "mine.conf", on);
             fs::create_symlink("mine.conf", SettingsFile());
         },
         true},
        {"a link to a folder", link(".."), false},
        {"a link to a device", link("/dev/zero"), false},
        {"a dangling link", link("nowhere"), false},
        {"its folder a file", [] { Write(SettingsFolder(), on); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ScratchConfig config;
        c.make();
        const bool existed = fs::exists(SettingsFolder());
        EXPECT_EQ(ReadSettings().ColourMarks, c.colourMarks);
        EXPECT_EQ(fs::exists(SettingsFolder()), existed) << "reading made nothing";
    }
}

// A FIFO in the file's place is not opened: the start would wait on it, or take what a writer
// put there for settings. What the writer put in stays unread, and saving writes nothing into it.
TEST(SettingsFile, AFifoIsNeitherReadNorWrittenOver) {
    const ScratchConfig config;
    fs::create_directories(SettingsFolder());
    ASSERT_EQ(mkfifo(SettingsFile().c_str(), 0600), 0);
    const int writer = open(SettingsFile().c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(write(writer, on.data(), on.size()), static_cast<ssize_t>(on.size()));
    OpenWatch watch(SettingsFile());
    ASSERT_TRUE(watch.Watching());
    auto reading = std::async(std::launch::async, [] { return ReadSettings().ColourMarks; });
    if (reading.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        close(writer); // the end of the FIFO lets the reader go
        FAIL() << "reading the settings waits on the FIFO";
    }
    EXPECT_FALSE(reading.get());
    EXPECT_FALSE(SaveColourMarks(false));
    EXPECT_EQ(Describe(SettingsFile()), "a FIFO");
    std::string left(100, '\0');
    left.resize(static_cast<std::size_t>(std::max<ssize_t>(0, read(writer, left.data(), 100))));
    EXPECT_EQ(left, on) << "the FIFO holds only what its writer put there";
    close(writer);
    EXPECT_FALSE(watch.Opened()) << "the FIFO was opened";
}

// Changing a setting rewrites the line that counts, or adds one under [General], and keeps every
// other byte of the player's file; the value is then read back.
TEST(SettingsFile, ChangingASettingRewritesItsLineAndKeepsEveryOtherByte) {
    const struct {
        const char* name;
        std::optional<std::string> before; // none: no file
        std::string key;
        std::string value;
        std::string after;
    } cases[] = {
        {"no file", std::nullopt, "ColourMarks", "true", on},
        {"the player's file",
         "; my settings\n\n[Faces]\nSize=2\n\n[General]\n# marks\nZoom = 150\n"
         "  ColourMarks = false ; off\nName=\xff\xfe\n\n",
         "ColourMarks", "true",
         "; my settings\n\n[Faces]\nSize=2\n\n[General]\n# marks\nZoom = 150\n"
         "ColourMarks=true\nName=\xff\xfe\n\n"},
        {"CR LF line ends", "[General]\r\nColourMarks=false\r\nOther=1\r\n", "ColourMarks", "true",
         "[General]\r\nColourMarks=true\r\nOther=1\r\n"},
        {"CR LF line ends, a key added", "[General]\r\nOther=1\r\n", "ColourMarks", "true",
         "[General]\r\nColourMarks=true\r\nOther=1\r\n"},
        {"CR LF line ends, [General] added", "[Faces]\r\nSize=2\r\n", "Zoom", "150",
         "[Faces]\r\nSize=2\r\n[General]\r\nZoom=150\r\n"},
        {"the last of two", "ColourMarks=false\n[General]\nColourMarks=false\n", "ColourMarks",
         "true", "ColourMarks=false\n[General]\nColourMarks=true\n"},
        {"no line for it yet", "[Faces]\nColourMarks=false\n\n[General]\nOther=1\n", "ColourMarks",
         "true", "[Faces]\nColourMarks=false\n\n[General]\nColourMarks=true\nOther=1\n"},
        {"[General] last, with no final line feed", "[Faces]\n[General]", "ColourMarks", "true",
         "[Faces]\n[General]\nColourMarks=true"},
        {"no [General], no final line feed", "; a comment", "ColourMarks", "true",
         "; a comment\n[General]\nColourMarks=true\n"},
        {"another group only", "[Faces]\nSize=2\n", "ColourMarks", "false",
         "[Faces]\nSize=2\n[General]\nColourMarks=false\n"},
        {"another key", on, "Zoom", "150", "[General]\nZoom=150\nColourMarks=true\n"},
        {"the same value", "[General]\nColourMarks = true\n", "ColourMarks", "true",
         "[General]\nColourMarks = true\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ScratchConfig config;
        if (c.before) {
            ASSERT_TRUE(Write(SettingsFile(), *c.before));
        }
        EXPECT_TRUE(SaveSetting(c.key, c.value));
        EXPECT_EQ(Contents(SettingsFile()), c.after);
        if (c.key == "ColourMarks") {
            EXPECT_EQ(ReadSettings().ColourMarks, c.value == "true");
        }
        EXPECT_EQ(Describe(SettingsFolder()), "a folder of Quorvel.conf") << "nothing left over";
    }
}

// The new file replaces the old one whole: a reader that holds the old file keeps it as it was,
// the player's permissions and link stay, and a write that fails half way, as on a full disk,
// leaves the old file as it was and nothing beside it.
TEST(SettingsFile, TheNewFileReplacesTheOldOneWhole) {
    const ScratchConfig config;
    const std::string before = "; " + std::string(4000, 'x') + "\n[General]\nColourMarks=false\n";
    ASSERT_TRUE(Write(SettingsFolder() / "mine.conf", before));
    fs::create_symlink("mine.conf", SettingsFile());
    fs::permissions(SettingsFolder() / "mine.conf",
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_hard_link(SettingsFolder() / "mine.conf", SettingsFolder() / "held");

    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit small{1000, limit.rlim_max};
    const auto previous = std::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails instead
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool savedOnAFullDisk = SaveColourMarks(true);
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(savedOnAFullDisk);
    EXPECT_EQ(Contents(SettingsFile()), before);
    EXPECT_EQ(Describe(SettingsFolder()), "a folder of Quorvel.conf held mine.conf")
        << "nothing left over";

    EXPECT_TRUE(SaveColourMarks(true));
    EXPECT_EQ(Contents(SettingsFolder() / "held"), before);
    EXPECT_EQ(Contents(SettingsFile()), before.substr(0, before.size() - 6) + "true\n");
    EXPECT_EQ(Describe(SettingsFile()), "a link to mine.conf");
    EXPECT_EQ(fs::status(SettingsFile()).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// A device node of the scratch folder's own where the superuser may make one, so that a save
// that went wrong could replace nothing of the machine's; elsewhere the machine's null device,
// which no other user may replace.
fs::path ScratchDevice() {
    const fs::path node = SettingsFolder().parent_path() / "null";
    if (mknod(node.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) {
        return node;
    }
    return "/dev/null";
}

// Nothing is written over a file the game would not read, nor where its folder cannot be; the
// save says so, and whatever lay there is as it was. The links point into the scratch folder.
TEST(SettingsFile, NothingIsWrittenOverAFileTheGameWouldNotRead) {
    const auto link = [](const std::function<fs::path()>& target) {
        return [target] {
            fs::create_directories(SettingsFolder());
            fs::create_symlink(target(), SettingsFile());
        };
    };
    const struct {
        const char* name;
        std::function<void()> make;
    } cases[] = {
        {"its folder a file", [] { Write(SettingsFolder(), "not a folder"); }},
        {"a folder in its place", [] { Write(SettingsFile() / "x", "x"); }},
        {"a link to a folder", link([] { return SettingsFolder().parent_path(); })},
        {"a link to a device", link(ScratchDevice)},
        {"a link to a FIFO", link([] {
             const fs::path fifo = SettingsFolder().parent_path() / "fifo";
             mkfifo(fifo.c_str(), 0600);
             return fifo;
         })},
        {"a dangling link", link([] { return fs::path("nowhere"); })},
        {"more than 1 MiB", [] { Write(SettingsFile(), OfSize((1 << 20) + 1)); }},
        {"a broken line", [] { Write(SettingsFile(), on + "a line of no setting\n"); }},
        {"an empty key", [] { Write(SettingsFile(), on + "=x\n"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ScratchConfig config;
        c.make();
        const std::string before = Describe(SettingsFile());
        const std::string folder = Describe(SettingsFolder());
        const std::string target = Describe(fs::weakly_canonical(SettingsFile()));
        EXPECT_FALSE(SaveColourMarks(false));
        EXPECT_EQ(Describe(SettingsFile()), before);
        EXPECT_EQ(Describe(SettingsFolder()), folder);
        EXPECT_EQ(Describe(fs::weakly_canonical(SettingsFile())), target);
    }
}

// A device in the file's place, or behind a link, is never opened, neither at start nor by a
// save: a device may act on being opened. The device is a node of the scratch folder's own, so
// that the watch sees its opens alone.
TEST(SettingsFile, ADeviceIsNeverOpened) {
    for (const bool link : {false, true}) {
        SCOPED_TRACE(link ? "a link to a device" : "a device");
        const ScratchConfig config;
        fs::create_directories(SettingsFolder());
        const fs::path node = ScratchDevice();
        if (node == "/dev/null") {
            GTEST_SKIP() << "only the superuser may make a device node of its own to watch";
        }
        if (link) {
            fs::create_symlink(node, SettingsFile());
        } else {
            fs::rename(node, SettingsFile());
        }
        const fs::path device = link ? node : SettingsFile();
        OpenWatch watch(device);
        ASSERT_TRUE(watch.Watching());
        EXPECT_FALSE(ReadSettings().ColourMarks);
        EXPECT_FALSE(SaveColourMarks(true));
        EXPECT_FALSE(watch.Opened()) << "the device was opened";
        EXPECT_EQ(fs::symlink_status(device).type(), fs::file_type::character);
    }
}

// The folders made for the settings are the player's alone, as the XDG rules ask, whatever the
// umask lets through; a folder that was there keeps its mode.
TEST(SettingsFile, TheFoldersMadeForItArePrivate) {
    const ScratchConfig scratch;
    const std::string root = scratch.Path().toStdString();
    const mode_t umaskBefore = umask(0);
    {
        const std::string folder = root + "/config";
        const ScopedVariable config("XDG_CONFIG_HOME", folder.c_str());
        EXPECT_TRUE(SaveColourMarks(true));
        EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
        EXPECT_EQ(fs::status(folder + "/quorvel").permissions(), fs::perms::owner_all);
        EXPECT_EQ(fs::status(folder + "/quorvel/Quorvel.conf").permissions(),
                  fs::perms::owner_read | fs::perms::owner_write);
    }
    const fs::perms open = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                           fs::perms::others_read | fs::perms::others_exec;
    fs::create_directory(root + "/quorvel");
    fs::permissions(root + "/quorvel", open);
    EXPECT_TRUE(SaveColourMarks(true));
    umask(umaskBefore);
    EXPECT_EQ(fs::status(root + "/quorvel").permissions(), open);
    EXPECT_EQ(Contents(SettingsFile()), on);
}

// Whether file permissions bind this process. They do not bind the superuser, who runs the
// suite in build roots and in the release tests.
bool PermissionsBind() {
    const QTemporaryDir folder;
    const std::string path = folder.path().toStdString() + "/locked";
    Write(path, "x");
    fs::permissions(path, fs::perms::none);
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        close(fd);
    }
    return fd < 0 && errno == EACCES;
}

// Runs one test of this program again as the unprivileged user nobody, from a copy in a folder
// of that user's own (the build tree may lie where nobody cannot reach), which is also its
// temporary and home folder, and is removed after.
testing::AssertionResult PassesAsNobody(const std::string& test) {
    const passwd* nobody = getpwnam("nobody");
    if (nobody == nullptr) {
        return testing::AssertionFailure() << "no user nobody to run the permission cases as";
    }
    // In the system's shared temporary folder, which every user can reach: the suite's own
    // temporary folder may lie in a build tree that nobody cannot.
    const QTemporaryDir home(QStringLiteral("/tmp/quorvel-nobody-XXXXXX"));
    const QString program = home.filePath(QStringLiteral("settings-test"));
    if (!QFile::copy(QCoreApplication::applicationFilePath(), program) ||
        chown(home.path().toLocal8Bit().constData(), nobody->pw_uid, nobody->pw_gid) != 0) {
        return testing::AssertionFailure() << "cannot give nobody a folder and the test program";
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("TMPDIR"), home.path());
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("setpriv"),
                  {QStringLiteral("--reuid=%1").arg(nobody->pw_uid),
                   QStringLiteral("--regid=%1").arg(nobody->pw_gid),
                   QStringLiteral("--clear-groups"), QStringLiteral("--"), program,
                   QStringLiteral("--gtest_filter=") + QString::fromStdString(test)});
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        return testing::AssertionFailure()
               << "setpriv did not run or end: " << process.errorString().toStdString();
    }
    const std::string output = process.readAll().toStdString();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0 ||
        output.find("[  PASSED  ] 1 test.") == std::string::npos ||
        output.find("SKIPPED") != std::string::npos) {
        return testing::AssertionFailure() << "as nobody:\n" << output;
    }
    return testing::AssertionSuccess();
}

// A file the player may not read reads as the default, and nothing is saved over a file or into
// a folder the player protected from writing. Run by the superuser, the cases run as nobody.
TEST(SettingsPermissions, WhatThePlayerProtectedIsLeftAsItWas) {
    if (!PermissionsBind()) {
        ASSERT_EQ(geteuid(), 0U) << "permissions do not bind this process, which is no superuser";
        EXPECT_TRUE(PassesAsNobody("SettingsPermissions.WhatThePlayerProtectedIsLeftAsItWas"));
        return;
    }
    constexpr fs::perms readOnly = fs::perms::owner_read | fs::perms::owner_exec;
    const struct {
        const char* name;
        fs::perms file;   // none: no file
        fs::perms folder; // of the settings file
        bool colourMarks;
    } cases[] = {
        {"an unreadable file", fs::perms::none, fs::perms::owner_all, false},
        {"a read-only file", fs::perms::owner_read, fs::perms::owner_all, true},
        {"a read-only folder", fs::perms::owner_read | fs::perms::owner_write, readOnly, true},
        {"no file in a read-only folder", fs::perms::unknown, readOnly, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ScratchConfig config;
        fs::create_directories(SettingsFolder());
        if (c.file != fs::perms::unknown) {
            ASSERT_TRUE(Write(SettingsFile(), on));
        }
        const std::string before = Describe(SettingsFile());
        if (c.file != fs::perms::unknown) {
            fs::permissions(SettingsFile(), c.file);
        }
        fs::permissions(SettingsFolder(), c.folder);
        EXPECT_EQ(ReadSettings().ColourMarks, c.colourMarks);
        EXPECT_FALSE(SaveColourMarks(false));
        fs::permissions(SettingsFolder(), fs::perms::owner_all);
        if (c.file != fs::perms::unknown) {
            fs::permissions(SettingsFile(), fs::perms::owner_read | fs::perms::owner_write);
        }
        EXPECT_EQ(Describe(SettingsFile()), before);
        EXPECT_EQ(Describe(SettingsFolder()),
                  c.file != fs::perms::unknown ? "a folder of Quorvel.conf" : "a folder of");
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
        {"[General]\nZoom=0150\n", 100, false},
        {"[General]\nZoom=00150\n", 100, false},
        {"[General]\nZoom=+150\n", 100, false},
        {"[General]\nZoom=150%\n", 100, false},
        {"[General]\nZoom=-100\n", 100, false},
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
    EXPECT_NE(Contents(SettingsFile()).find("Other=kept"), std::string::npos);
}

// The score line's key reads as the colour marks' does, true or false alone, beside the others;
// saving it rewrites its own line and keeps the rest.
TEST(SettingsFile, TheScoreInTheWindowReadsOnlyItsOwnValue) {
    const struct {
        const char* text;
        bool score;
    } cases[] = {
        {"", false},
        {"[General]\nScoreInWindow=true\n", true},
        {"[General]\nScoreInWindow = true\nZoom=150\n", true},
        {"[General]\nScoreInWindow=false\nColourMarks=true\n", false},
        {"[General]\nScoreInWindow=True\n", false},
        {"[General]\nScoreInWindow=1\n", false},
        {"[General]\nScoreInWindow=true\nScoreInWindow=false\n", false},
        {"[General]\nFitToWindow=true\nColourMarks=true\n", false},
        {"[Table]\nScoreInWindow=true\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const ScratchConfig config;
        ASSERT_TRUE(Write(SettingsFile(), c.text));
        EXPECT_EQ(ReadSettings().ScoreInWindow, c.score);
    }
    const ScratchConfig config;
    ASSERT_TRUE(Write(SettingsFile(), "[General]\nZoom=150\n# mine\nScoreInWindow=false\n"));
    EXPECT_TRUE(SaveScoreInWindow(true));
    EXPECT_EQ(Contents(SettingsFile()), "[General]\nZoom=150\n# mine\nScoreInWindow=true\n");
    const TSettings settings = ReadSettings();
    EXPECT_TRUE(settings.ScoreInWindow);
    EXPECT_EQ(settings.Zoom, 150);
    EXPECT_FALSE(settings.ColourMarks);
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
    const QMenu* menu = form->PopupMenu()->Handle();
    for (int down = 0; down < menu->actions().size() && menu->activeAction() != nullptr &&
                       menu->activeAction()->text() != QLatin1String("Colour marks");
         ++down) {
        QTest::keyClick(Window(), Qt::Key_Down);
    }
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
    EXPECT_EQ(Describe(config.Path().toStdString()), "a folder of");
}

} // namespace
