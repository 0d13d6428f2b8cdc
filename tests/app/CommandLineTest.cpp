// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <ostream>
#include <string>
#include <vector>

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
// display, and a runtime folder where no compositor listens.
QProcessEnvironment Environment(bool display, const QString& emptyRuntime) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (display) {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    } else {
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
            environment.remove(QLatin1String(name));
        }
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), emptyRuntime);
    }
    return environment;
}

// Runs the program with these arguments; one still running after the wait is ended.
Outcome RunQuorvel(const std::vector<std::string>& arguments, bool display, int waitMs = 10000) {
    const QTemporaryDir runtime;
    QStringList list;
    for (const std::string& argument : arguments) {
        list << QString::fromStdString(argument);
    }
    QProcess process;
    process.setProcessEnvironment(Environment(display, runtime.path()));
    process.start(QStringLiteral(QUORVEL_BINARY), list);
    Outcome run;
    if (!process.waitForStarted()) {
        return run;
    }
    run.exited = process.waitForFinished(waitMs);
    if (!run.exited) {
        process.kill();
        process.waitForFinished();
    }
    run.crashed = process.exitStatus() == QProcess::CrashExit;
    run.status = process.exitCode();
    run.out = process.readAllStandardOutput().toStdString();
    run.err = process.readAllStandardError().toStdString();
    return run;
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

// The usage names every option the manual page lists, and the other way round.
TEST(CommandLineUsage, MatchesTheManualPage) {
    const Outcome help = RunQuorvel({"--help"}, false);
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
    listed.sort();
    usage.sort();
    EXPECT_FALSE(usage.isEmpty());
    EXPECT_EQ(listed, usage) << "manual page: " << listed.join(' ').toStdString()
                             << "; usage: " << usage.join(' ').toStdString();
}

// The toolkit's own options reach the toolkit: it refuses a platform it does not have, in either
// spelling, and starts the game on one that needs no display.
TEST(CommandLineToolkit, OptionsReachTheToolkit) {
    for (const char* spelling : {"-platform", "--platform"}) {
        SCOPED_TRACE(spelling);
        const Outcome run = RunQuorvel({spelling, "nosuchplatform"}, false);
        ASSERT_TRUE(run.exited);
        EXPECT_TRUE(run.crashed) << "the toolkit aborts without a platform";
        EXPECT_NE(run.err.find("\"nosuchplatform\""), std::string::npos) << run.err;
    }
    const Outcome game =
        RunQuorvel({"-platform", "offscreen", "-qwindowtitle", "Quorvel"}, false, 1500);
    EXPECT_FALSE(game.exited) << "the game should still be playing: " << game.err;
}

} // namespace
