// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

// The arguments are read in order, as GNU programs read them: the first of --help, --version or
// a mistake decides. The toolkit's own options are recognised here by name and handed on with
// their values, since the toolkit removes them only once it starts, after this answer; it
// accepts each with one dash or two, and a few styles also as -style=NAME.

#include "app/CommandLine.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

#include "ProgramInfo.h"
#include "vcl/Translations.h"

namespace {

// The toolkit's options that take a value in the next argument (QGuiApplication's, its X11
// platform's and QApplication's).
constexpr std::array<std::string_view, 14> toolkitOptionsWithValue = {
    "platform",        "platformpluginpath", "platformtheme", "plugin",
    "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
    "display",         "geometry",           "name",          "title",
    "style",           "stylesheet",
};
// Its options that stand alone, and those that carry their value after "=".
constexpr std::array<std::string_view, 5> toolkitFlags = {"reverse", "widgetcount", "nograb",
                                                          "dograb", "sync"};
constexpr std::array<std::string_view, 3> toolkitOptionsWithEquals = {
    "style=", "stylesheet=", "qmljsdebugger="};

template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

template <std::size_t N>
bool StartsWithAny(const std::array<std::string_view, N>& prefixes, std::string_view name) {
    return std::any_of(prefixes.begin(), prefixes.end(),
                       [name](std::string_view prefix) { return name.starts_with(prefix); });
}

TCommandLine Mistake(std::string what) {
    TCommandLine mistake;
    mistake.Action = TCommandLine::caMistake;
    mistake.Mistake = std::move(what);
    return mistake;
}

} // namespace

TCommandLine ParseCommandLine(int argc, const char* const* argv,
                              const TTranslations& translations) {
    const auto mistake = [](const std::string& pattern, std::string_view what) {
        return Mistake(Format(pattern, {std::string(what)}));
    };
    TCommandLine result;
    result.ToolkitArguments.emplace_back(argc > 0 && argv[0] != nullptr ? argv[0] : "quorvel");
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            result.Action = TCommandLine::caHelp;
            return result;
        }
        if (argument == "--version" || argument == "-v") {
            result.Action = TCommandLine::caVersion;
            return result;
        }
        if (argument == "--colour-marks" || argument == "--no-colour-marks") {
            result.ColourMarks = argument == "--colour-marks";
            continue;
        }
        if (argument == "--") { // the end of the options; the program takes no arguments
            if (i + 1 < argc) {
                //: A mistake on the command line: %1 is the argument given.
                return mistake(translations.Translate("CommandLine", "unexpected argument '%1'"),
                               argv[i + 1]);
            }
            break;
        }
        if (argument.size() < 2 || argument[0] != '-') {
            //: A mistake on the command line: %1 is the argument given.
            return mistake(translations.Translate("CommandLine", "unexpected argument '%1'"),
                           argument);
        }
        const std::string_view name = argument.substr(argument.starts_with("--") ? 2 : 1);
        if (Contains(toolkitOptionsWithValue, name)) {
            if (i + 1 >= argc) {
                //: A mistake on the command line: %1 is the option, e.g. -platform.
                return mistake(translations.Translate("CommandLine", "option '%1' needs a value"),
                               argument);
            }
            result.ToolkitArguments.emplace_back(argument);
            result.ToolkitArguments.emplace_back(argv[++i]);
        } else if (Contains(toolkitFlags, name) || StartsWithAny(toolkitOptionsWithEquals, name)) {
            result.ToolkitArguments.emplace_back(argument);
        } else {
            //: A mistake on the command line: %1 is the option given.
            return mistake(translations.Translate("CommandLine", "unknown option '%1'"), argument);
        }
    }
    return result;
}

std::string Usage(const TTranslations& translations) {
    //: The answer to quorvel --help. Keep the options and the program's name as they are, and
    //: the descriptions lined up in their column; %1 is the address where bugs are reported.
    return Format(translations.Translate(
                      "CommandLine",
                      "Usage: quorvel [OPTION]...\n"
                      "Play a card game of colours and numbers against a computer rival, in one "
                      "window.\n"
                      "\n"
                      "  -h, --help             print this help and exit\n"
                      "  -v, --version          print the version and exit\n"
                      "      --colour-marks     turn the colour marks on for this run, without "
                      "saving\n"
                      "      --no-colour-marks  turn the colour marks off for this run, without "
                      "saving\n"
                      "\n"
                      "The options that every Qt program takes work as well, such as -platform "
                      "NAME,\n"
                      "-display DISPLAY, -style STYLE and -qwindowgeometry GEOMETRY.\n"
                      "In the window, F1 shows how to play.\n"
                      "\n"
                      "Report bugs at %1\n"),
                  {programBugs});
}

int Answer(const TCommandLine& commandLine, const TTranslations& translations) {
    switch (commandLine.Action) {
    case TCommandLine::caPlay:
        return 0;
    case TCommandLine::caMistake:
        std::fprintf(
            stderr, "quorvel: %s\n%s\n", commandLine.Mistake.c_str(),
            //: After a mistake on the command line.
            translations.Translate("CommandLine", "Try 'quorvel --help' for more information.")
                .c_str());
        return 1;
    case TCommandLine::caHelp:
        std::fputs(Usage(translations).c_str(), stdout);
        break;
    case TCommandLine::caVersion:
        std::printf("quorvel %s\n", programVersion);
        break;
    }
    // Output that could not be written (a full disk, a closed pipe) is a failure, as in GNU
    // programs.
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        //: When the answer to --help or --version could not be written (a full disk, a closed
        //: pipe).
        std::fprintf(stderr, "quorvel: %s\n",
                     translations.Translate("CommandLine", "write error").c_str());
        return 1;
    }
    return 0;
}
