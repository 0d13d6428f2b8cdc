// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/CommandLine.h"
#include "vcl/Translations.h"

namespace {

struct Outcome {
    bool exited = false; // on its own, within the wait
    bool crashed = false;
    int status = -1;
    std::string out;
    std::string err;
};

// An environment where Qt can open a display (its offscreen platform, on which a game started
// by mistake would play on), or that of a terminal with no display at all: no X or Wayland
// display, and a runtime folder where no compositor listens. `extra` is set on top.
QProcessEnvironment Environment(bool display, const QString& emptyRuntime,
                                const std::map<std::string, std::string>& extra) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (display) {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    } else {
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
            environment.remove(QLatin1String(name));
        }
    }
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), emptyRuntime);
    for (const auto& [name, value] : extra) {
        environment.insert(QString::fromStdString(name), QString::fromStdString(value));
    }
    return environment;
}

struct Start {
    std::vector<std::string> arguments;
    bool display = false;
    int waitMs = 10000;
    std::map<std::string, std::string> environment;
    QString output; // a file for stdout instead of the pipe
};

// Runs the program; one still running after the wait is ended.
Outcome RunQuorvel(const Start& run) {
    const QTemporaryDir runtime;
    QStringList list;
    for (const std::string& argument : run.arguments) {
        list << QString::fromStdString(argument);
    }
    QProcess process;
    process.setProcessEnvironment(Environment(run.display, runtime.path(), run.environment));
    if (!run.output.isEmpty()) {
        process.setStandardOutputFile(run.output);
    }
    process.start(QStringLiteral(QUORVEL_BINARY), list);
    Outcome outcome;
    if (!process.waitForStarted()) {
        return outcome;
    }
    outcome.exited = process.waitForFinished(run.waitMs);
    if (!outcome.exited) {
        process.kill();
        process.waitForFinished();
    }
    outcome.crashed = process.exitStatus() == QProcess::CrashExit;
    outcome.status = process.exitCode();
    outcome.out = process.readAllStandardOutput().toStdString();
    outcome.err = process.readAllStandardError().toStdString();
    return outcome;
}

Outcome RunQuorvel(const std::vector<std::string>& arguments, bool display, int waitMs = 10000) {
    return RunQuorvel(Start{arguments, display, waitMs, {}, {}});
}

std::string Mistake(const std::string& what) {
    return "quorvel: " + what + "\nTry 'quorvel --help' for more information.\n";
}

const std::string usageStart = "Usage: quorvel [OPTION]...\n";
const std::string version = std::string("quorvel ") + QUORVEL_VERSION + "\n";

struct Case {
    const char* name;
    std::vector<std::string> arguments;
    std::string out; // the whole of stdout, or for the usage its first line
    std::string err;
    int status;
};

const Case cases[] = {
    {"Help", {"--help"}, usageStart, "", 0},
    {"ShortHelp", {"-h"}, usageStart, "", 0},
    {"Version", {"--version"}, version, "", 0},
    {"ShortVersion", {"-v"}, version, "", 0},
    {"UnknownOption", {"--bogus"}, "", Mistake("unknown option '--bogus'"), 1},
    {"UnknownShortOption", {"-x"}, "", Mistake("unknown option '-x'"), 1},
    {"StrayArgument", {"cards"}, "", Mistake("unexpected argument 'cards'"), 1},
    // A lone dash is an argument (by convention standard input), not an option.
    {"LoneDash", {"-"}, "", Mistake("unexpected argument '-'"), 1},
    {"EmptyArgument", {""}, "", Mistake("unexpected argument ''"), 1},
    {"ArgumentAfterTheOptions", {"--", "-v"}, "", Mistake("unexpected argument '-v'"), 1},
    {"ToolkitOptionWithoutItsValue",
     {"-platform"},
     "",
     Mistake("option '-platform' needs a value"),
     1},
    // The first of help, version or a mistake decides, as GNU programs read their options.
    {"MistakeBeforeHelp", {"--bogus", "--help"}, "", Mistake("unknown option '--bogus'"), 1},
    {"VersionBeforeMistake", {"--version", "--bogus"}, version, "", 0},
    {"SettingsAndToolkitOptionsBeforeVersion",
     {"--colour-marks", "--no-colour-marks", "-platform", "offscreen", "-style=Fusion", "-reverse",
      "--version"},
     version,
     "",
     0},
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class CommandLine : public ::testing::TestWithParam<Case> {};

// Each answer comes the same with a display and without one, before any window is made (with
// a display a game started by mistake would still be running at the end of the wait; without
// one it would abort).
TEST_P(CommandLine, AnswersWithAndWithoutADisplay) {
    const Case& c = GetParam();
    for (const bool display : {true, false}) {
        SCOPED_TRACE(display ? "with a display" : "without a display");
        const Outcome run = RunQuorvel(c.arguments, display);
        ASSERT_TRUE(run.exited) << "still running: " << run.err;
        ASSERT_FALSE(run.crashed) << run.err;
        EXPECT_EQ(run.status, c.status);
        if (c.out == usageStart) {
            EXPECT_EQ(run.out.substr(0, usageStart.size()), usageStart) << run.out;
        } else {
            EXPECT_EQ(run.out, c.out);
        }
        EXPECT_EQ(run.err, c.err);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CommandLine, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

// The options the usage offers, each line's first column: "-h, --help" gives -h and --help.
QStringList UsageOptions() {
    const Outcome help = RunQuorvel({"--help"}, false);
    QStringList usage;
    const QRegularExpression offered(QStringLiteral(R"((?:^|[ ,])(--?[a-z][a-z-]*))"));
    for (const QString& line : QString::fromStdString(help.out).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("  "))) {
            const QString options = line.trimmed().section(QLatin1String("  "), 0, 0);
            for (auto match = offered.globalMatch(options); match.hasNext();) {
                usage << match.next().captured(1);
            }
        }
    }
    usage.sort();
    return usage;
}

// The usage names every option the manual page lists, and the other way round.
TEST(CommandLineUsage, MatchesTheManualPage) {
    QFile page(QStringLiteral(QUORVEL_MANUAL_PAGE));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString manual = QString::fromUtf8(page.readAll());
    const qsizetype options = manual.indexOf(QLatin1String(".SH OPTIONS"));
    ASSERT_GE(options, 0);
    const QString section =
        manual.mid(options, manual.indexOf(QLatin1String(".SH"), options + 1) - options);
    // In the page a dash is "\-", and each option stands on a .TP line of its own.
    QStringList listed;
    const QRegularExpression tagged(QStringLiteral(R"(^\.TP\n\.B[RI]* (.*)$)"),
                                    QRegularExpression::MultilineOption);
    for (auto match = tagged.globalMatch(section); match.hasNext();) {
        for (const QString& word : match.next().captured(1).split(QRegularExpression("[ \",]+"))) {
            QString option = word;
            option.remove(QLatin1Char('\\'));
            if (option.startsWith(QLatin1String("--")) ||
                QRegularExpression("^-[a-z]$").match(option).hasMatch()) {
                listed << option;
            }
        }
    }
    listed.sort();
    const QStringList usage = UsageOptions();
    EXPECT_FALSE(usage.isEmpty());
    EXPECT_EQ(listed, usage) << "manual page: " << listed.join(' ').toStdString()
                             << "; usage: " << usage.join(' ').toStdString();
}

// The README's table of commands shows every option the usage offers and no other, but for the
// made-up option of the row that shows how a mistake is refused.
TEST(CommandLineUsage, MatchesTheReadmesCommandTable) {
    QFile readme(QStringLiteral(QUORVEL_README));
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(readme.readAll());
    const qsizetype start = text.indexOf(QLatin1String("\n## Command line\n"));
    ASSERT_GE(start, 0);
    const QString section =
        text.mid(start, text.indexOf(QLatin1String("\n## "), start + 1) - start);
    QStringList shown;
    const QRegularExpression command(QStringLiteral(R"(`quorvel (--?[a-z][a-z-]*)`)"));
    for (const QString& line : section.split(QLatin1Char('\n'))) {
        const QStringList cells = line.split(QLatin1String(" | "));
        if (!line.startsWith(QLatin1String("| `quorvel")) || cells.size() < 2 ||
            cells.at(1).contains(QLatin1String("unknown option"))) {
            continue;
        }
        for (auto match = command.globalMatch(cells.at(0)); match.hasNext();) {
            shown << match.next().captured(1);
        }
    }
    shown.sort();
    const QStringList usage = UsageOptions();
    EXPECT_FALSE(usage.isEmpty());
    EXPECT_EQ(shown, usage) << "README: " << shown.join(' ').toStdString()
                            << "; usage: " << usage.join(' ').toStdString();
}

// How many columns a terminal gives a line: two for an East Asian wide character, none for a
// mark that combines with the letter before it, one for any other.
int Columns(const QString& line) {
    constexpr std::pair<char32_t, char32_t> wide[] = {
        {0x1100, 0x115F}, {0x2E80, 0xA4CF}, {0xAC00, 0xD7A3}, {0xF900, 0xFAFF},
        {0xFE30, 0xFE4F}, {0xFF00, 0xFF60}, {0xFFE0, 0xFFE6}, {0x20000, 0x3FFFD},
    };
    int columns = 0;
    for (const char32_t c : line.toUcs4()) {
        if (QChar::category(c) == QChar::Mark_NonSpacing) {
            continue;
        }
        const bool isWide = std::any_of(std::begin(wide), std::end(wide), [c](const auto& range) {
            return c >= range.first && c <= range.second;
        });
        columns += isWide ? 2 : 1;
    }
    return columns;
}

std::vector<std::string> Languages() {
    std::vector<std::string> languages{"en"};
    for (const QString& language : QStringLiteral(QUORVEL_LANGUAGES).split(QLatin1Char(','))) {
        languages.push_back(language.toStdString());
    }
    return languages;
}

// Every line of the usage, as the real program prints it with the build's bug address, fits a
// terminal of 80 columns with the cursor's column to spare, in English and in every catalogue.
TEST(CommandLineUsage, EveryLineFits79ColumnsInEveryLanguage) {
    ASSERT_EQ(Columns(QStringLiteral("quorvel")), 7);
    ASSERT_EQ(Columns(QStringLiteral("使い方: quorvel")), 15) << "CJK characters take two columns";
    const std::string english = RunQuorvel({"--help"}, false).out;
    for (const std::string& language : Languages()) {
        SCOPED_TRACE(language);
        const Outcome help = RunQuorvel(Start{
            {"--help"},
            false,
            10000,
            {{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "en_US.UTF-8"}, {"LANGUAGE", language}},
            {}});
        ASSERT_EQ(help.status, 0) << help.err;
        if (language != "en") {
            EXPECT_NE(help.out, english) << "the usage in its language";
        }
        for (const QString& line : QString::fromStdString(help.out).split(QLatin1Char('\n'))) {
            EXPECT_LE(Columns(line), 79) << line.toStdString();
        }
    }
}

// The usage names the build's bug address, as the manual page does.
TEST(CommandLineUsage, NamesTheBuildsBugAddress) {
    const Outcome help = RunQuorvel({"--help"}, false);
    EXPECT_NE(help.out.find(std::string("\nReport bugs at ") + QUORVEL_BUGS + "\n"),
              std::string::npos)
        << help.out;
    QFile page(QStringLiteral(QUORVEL_MANUAL_PAGE));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_TRUE(page.readAll().contains(QByteArray(".SH BUGS\nReport bugs at\n.UR ") +
                                        QUORVEL_BUGS + "\n"));
}

// The usage and the version that cannot be written, as to a full disk, are a failure, said on
// stderr.
TEST(CommandLineAnswers, AWriteErrorIsAFailure) {
    for (const char* option : {"--version", "--help"}) {
        SCOPED_TRACE(option);
        const Outcome run = RunQuorvel(Start{{option}, false, 10000, {}, "/dev/full"});
        ASSERT_TRUE(run.exited);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "quorvel: write error\n");
    }
}

const std::string noDisplay =
    "quorvel: a graphical display is needed, and neither DISPLAY nor WAYLAND_DISPLAY is set\n";

// Where no display is named, a game that would play says so in one line and exits with status
// 1, before the toolkit starts (which would abort, with advice that does not fit).
TEST(CommandLineDisplay, WithoutADisplayTheGameSaysSoInOneLine) {
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        std::map<std::string, std::string> environment;
    } cases[] = {
        {"no arguments", {}, {}},
        {"the end of the options alone", {"--"}, {}},
        {"a colour option", {"--colour-marks"}, {}},
        {"toolkit options that name no display", {"-icon", "quorvel.png", "-reverse"}, {}},
        {"empty display variables", {}, {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome run = RunQuorvel(Start{c.arguments, false, 10000, c.environment, {}});
        ASSERT_TRUE(run.exited);
        ASSERT_FALSE(run.crashed) << run.err;
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, noDisplay);
    }
}

// A platform or a display named on the command line or in the environment is the toolkit's to
// open: here none can be, and the toolkit's own message names it.
TEST(CommandLineDisplay, ADisplayNamedIsLeftToTheToolkit) {
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        std::map<std::string, std::string> environment;
        const char* named; // in the toolkit's message
    } cases[] = {
        {"-platform", {"-platform", "nosuchplatform"}, {}, "\"nosuchplatform\""},
        {"--platform", {"--platform", "nosuchplatform"}, {}, "\"nosuchplatform\""},
        {"-platformpluginpath",
         {"-platformpluginpath", "/nonexistent", "-platform", "nosuch"},
         {},
         "\"/nonexistent\""},
        {"QT_QPA_PLATFORM", {}, {{"QT_QPA_PLATFORM", "nosuchplatform"}}, "\"nosuchplatform\""},
        {"-display", {"-display", ":4242"}, {}, ":4242"},
        {"--display", {"--display", ":4242"}, {}, ":4242"},
        {"DISPLAY", {}, {{"DISPLAY", ":4242"}}, ":4242"},
        {"WAYLAND_DISPLAY", {}, {{"WAYLAND_DISPLAY", "nosuchcompositor"}}, "wl_display"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome run = RunQuorvel(Start{c.arguments, false, 10000, c.environment, {}});
        ASSERT_TRUE(run.exited);
        EXPECT_TRUE(run.crashed) << "the toolkit aborts without a platform: " << run.err;
        EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("quorvel:"), std::string::npos) << run.err;
    }
}

// How the real program takes one of the toolkit's options.
struct ToolkitCase {
    const char* name;
    std::vector<std::string> arguments;
    // What the toolkit says of the option, which shows that it got it; "" where it says nothing.
    std::string reaction;
    // What the toolkit is handed, after the program's name; none: the arguments as given.
    std::optional<std::vector<std::string>> handedOn;
};

void PrintTo(const ToolkitCase& c, std::ostream* os) {
    *os << c.name;
}

// Every option that Qt 6.4, 6.8 and 6.11 document for every program (QGuiApplication's,
// QApplication's and those of X11), and those QGuiApplication and its X11 platform take besides,
// in one spelling or the other.
const ToolkitCase toolkitCases[] = {
    {"Platform", {"-platform", "offscreen"}, "", {}},
    {"PlatformTheme", {"-platformtheme", "nosuchtheme"}, "", {}},
    {"Plugin", {"-plugin", "nosuchplugin"}, "\"nosuchplugin\"", {}},
    {"QmlDebugger", {"-qmljsdebugger", "port:3768"}, "", {}},
    {"QmlDebuggerWithEquals", {"-qmljsdebugger=port:3768"}, "", {}},
    {"WindowGeometry", {"-qwindowgeometry", "600x500+10+10"}, "", {}},
    {"WindowIcon", {"-qwindowicon", "quorvel-icon"}, "", {}},
    {"WindowTitle", {"-qwindowtitle", "Quorvel"}, "", {}},
    {"Reverse", {"-reverse"}, "", {}},
    {"Session", {"-session", "quorvel_1"}, "", {}},
    {"Style", {"-style", "NoSuchStyle"}, "'NoSuchStyle'", {}},
    {"StyleWithEquals", {"-style=NoSuchStyle"}, "'NoSuchStyle'", {}},
    {"Testability", {"-testability"}, "qttestability", {}},
    {"StyleSheet", {"-stylesheet", "/nonexistent.qss"}, "\"/nonexistent.qss\"", {}},
    {"StyleSheetWithEquals", {"--stylesheet=/nonexistent.qss"}, "\"/nonexistent.qss\"", {}},
    {"WidgetCount", {"-widgetcount"}, "", {}},
    {"Display", {"-display", ":4242"}, "", {}},
    {"Geometry", {"--geometry", "600x500"}, "", {}},
    {"Icon", {"-icon", "quorvel-icon"}, "", {}},
    {"Title", {"-title", "Quorvel"}, "", {}},
    {"Name", {"-name", "quorvel"}, "", {}},
    {"Visual", {"-visual", "0x21"}, "", {}},
    {"NoGrab", {"--nograb"}, "", {}},
    {"DoGrab", {"-dograb"}, "", {}},
    {"EndOfOptionsAlone", {"--"}, "", std::vector<std::string>{}},
    {"AmongTheGamesOwn",
     {"--colour-marks", "-reverse", "--no-colour-marks", "-title", "Q"},
     "",
     std::vector<std::string>{"-reverse", "-title", "Q"}},
};

class ToolkitOption : public ::testing::TestWithParam<ToolkitCase> {};

// The option and its value are handed to the toolkit as given, and the real program takes them:
// the toolkit says what it makes of them where it says anything, and the game plays on.
TEST_P(ToolkitOption, ReachesTheToolkitAndTheGamePlays) {
    const ToolkitCase& c = GetParam();
    std::vector<const char*> argv{"quorvel"};
    for (const std::string& argument : c.arguments) {
        argv.push_back(argument.c_str());
    }
    const auto display = [](const char* name) {
        return std::string_view(name) == "DISPLAY" ? ":0" : nullptr;
    };
    const TCommandLine parsed =
        ParseCommandLine(static_cast<int>(argv.size()), argv.data(), TTranslations(), display);
    EXPECT_EQ(parsed.Action, TCommandLine::caPlay) << parsed.Mistake;
    std::vector<std::string> handedOn{"quorvel"};
    const std::vector<std::string>& given = c.handedOn ? *c.handedOn : c.arguments;
    handedOn.insert(handedOn.end(), given.begin(), given.end());
    EXPECT_EQ(parsed.Start.ToolkitArguments, handedOn);

    const Outcome game = RunQuorvel(c.arguments, true, 1000);
    EXPECT_FALSE(game.exited) << "the game should still be playing: " << game.err;
    EXPECT_NE(game.err.find(c.reaction), std::string::npos) << game.err;
    EXPECT_EQ(game.err.find("quorvel:"), std::string::npos) << game.err;
}

INSTANTIATE_TEST_SUITE_P(Options, ToolkitOption, ::testing::ValuesIn(toolkitCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Of --colour-marks and --no-colour-marks, the last given counts; without either, the settings
// file decides.
TEST(CommandLineColourMarks, TheLastGivenCounts) {
    const struct {
        std::vector<const char*> argv;
        std::optional<bool> colourMarks;
    } cases[] = {
        {{"quorvel"}, std::nullopt},
        {{"quorvel", "--colour-marks"}, true},
        {{"quorvel", "--no-colour-marks"}, false},
        {{"quorvel", "--colour-marks", "--no-colour-marks"}, false},
        {{"quorvel", "--no-colour-marks", "-reverse", "--colour-marks"}, true},
        {{"quorvel", "--colour-marks", "--no-colour-marks", "--colour-marks", "--"}, true},
    };
    const auto display = [](const char*) { return "offscreen"; };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.argv.back());
        const TCommandLine parsed = ParseCommandLine(static_cast<int>(c.argv.size()), c.argv.data(),
                                                     TTranslations(), display);
        EXPECT_EQ(parsed.Action, TCommandLine::caPlay);
        EXPECT_EQ(parsed.Start.ColourMarks, c.colourMarks);
    }
}

} // namespace
