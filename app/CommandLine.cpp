// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

// The arguments are read in order, as GNU programs read them: the first of --help, --version or
// a mistake decides. The toolkit's own options are recognised here by name and handed on with
// their values, since the toolkit removes them only once it starts, after this answer; it
// accepts each with one dash or two, and a few also with the value after "=". A game to be
// played needs a display: where none is named, the player is told so here, since the toolkit
// would end the program with an abort and advice that does not fit.

#include "app/CommandLine.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

#include "ProgramInfo.h"
#include "vcl/Translations.h"

namespace {

enum TToolkitValue {
    tvNone,   // the option stands alone
    tvNext,   // its value is the next argument
    tvEquals, // its value follows "=" in the same argument; the name includes the "="
};

struct TToolkitOption {
    std::string_view Name; // without its dash
    TToolkitValue Value;
    bool ChoosesDisplay = false; // names the platform or the display itself
};

// Every option that Qt takes out of the command line of every program (Qt 6.4 to 6.11): those
// that QGuiApplication and QApplication document, those that QGuiApplication takes while X11 is
// the platform, and those of the X11 platform itself.
constexpr auto toolkitOptions = std::to_array<TToolkitOption>({
    // QCoreApplication
    {"qmljsdebugger", tvNext},
    {"qmljsdebugger=", tvEquals},
    // QGuiApplication
    {"platform", tvNext, true},
    {"platformpluginpath", tvNext},
    {"platformtheme", tvNext},
    {"plugin", tvNext},
    {"qwindowgeometry", tvNext},
    {"qwindowicon", tvNext},
    {"qwindowtitle", tvNext},
    {"reverse", tvNone},
    {"session", tvNext},
    {"style", tvNext},
    {"style=", tvEquals},
    {"testability", tvNone},
    // QApplication
    {"stylesheet", tvNext},
    {"stylesheet=", tvEquals},
    {"widgetcount", tvNone},
    // X11: the names QGuiApplication also takes while X11 is the platform, then the platform's
    {"geometry", tvNext},
    {"icon", tvNext},
    {"title", tvNext},
    {"display", tvNext, true},
    {"dograb", tvNone},
    {"name", tvNext},
    {"nograb", tvNone},
    {"visual", tvNext},
});

const TToolkitOption* FindToolkitOption(std::string_view name) {
    const auto found =
        std::find_if(toolkitOptions.begin(), toolkitOptions.end(), [name](const auto& option) {
            return option.Value == tvEquals ? name.starts_with(option.Name) : name == option.Name;
        });
    return found == toolkitOptions.end() ? nullptr : &*found;
}

// Whether the toolkit has a display to open: the environment names an X or Wayland display, or
// a platform, or the command line chose one.
bool DisplayChosen(const TCommandLine& commandLine,
                   const std::function<const char*(const char*)>& variable) {
    const auto set = [&variable](const char* name) {
        const char* value = variable(name);
        return value != nullptr && *value != '\0';
    };
    return commandLine.ChoosesDisplay || set("DISPLAY") || set("WAYLAND_DISPLAY") ||
           set("QT_QPA_PLATFORM");
}

TCommandLine Mistake(std::string what) {
    TCommandLine mistake;
    mistake.Action = TCommandLine::caMistake;
    mistake.Mistake = std::move(what);
    return mistake;
}

} // namespace

TCommandLine ParseCommandLine(int argc, const char* const* argv, const TTranslations& translations,
                              const std::function<const char*(const char*)>& variable) {
    const auto mistake = [](const std::string& pattern, std::string_view what) {
        return Mistake(Format(pattern, {std::string(what)}));
    };
    TCommandLine result;
    result.Start.ToolkitArguments = {argc > 0 && argv[0] != nullptr ? argv[0] : "quorvel"};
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
            result.Start.ColourMarks = argument == "--colour-marks";
            continue;
        }
        if (argument == "--") { // the end of the options; the program takes no arguments
            if (i + 1 < argc) {
                //: A mistake on the command line: %1 is the argument given.
                return mistake(
                    translations.TranslateLoaded("CommandLine", "unexpected argument '%1'"),
                    argv[i + 1]);
            }
            break;
        }
        if (argument.size() < 2 || argument[0] != '-') {
            //: A mistake on the command line: %1 is the argument given.
            return mistake(translations.TranslateLoaded("CommandLine", "unexpected argument '%1'"),
                           argument);
        }
        const TToolkitOption* option =
            FindToolkitOption(argument.substr(argument.starts_with("--") ? 2 : 1));
        if (option == nullptr) {
            //: A mistake on the command line: %1 is the option given.
            return mistake(translations.TranslateLoaded("CommandLine", "unknown option '%1'"),
                           argument);
        }
        if (option->Value == tvNext && i + 1 >= argc) {
            //: A mistake on the command line: %1 is the option, e.g. -platform.
            return mistake(translations.TranslateLoaded("CommandLine", "option '%1' needs a value"),
                           argument);
        }
        result.Start.ToolkitArguments.emplace_back(argument);
        if (option->Value == tvNext) {
            result.Start.ToolkitArguments.emplace_back(argv[++i]);
        }
        result.ChoosesDisplay = result.ChoosesDisplay || option->ChoosesDisplay;
    }
    if (!DisplayChosen(result, variable)) {
        result.Action = TCommandLine::caNoDisplay;
    }
    return result;
}

std::string Usage(const TTranslations& translations) {
    //: The answer to quorvel --help. Keep the options and the program's name as they are, and
    //: the descriptions lined up in their column; %1 is the address where bugs are reported.
    //: Every line fits 79 columns, a wide (CJK) character taking two: wrap a longer one, and
    //: indent a description's second line to its column.
    return Format(translations.TranslateLoaded(
                      "CommandLine",
                      "Usage: quorvel [OPTION]...\n"
                      "Play a card game of colours and numbers against a computer rival.\n"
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
    case TCommandLine::caNoDisplay: {
        //: When the game is started where there is no graphical display, as in a plain SSH
        //: session. Keep DISPLAY and WAYLAND_DISPLAY as they are.
        const std::string message = translations.TranslateLoaded(
            "CommandLine", "a graphical display is needed, and neither DISPLAY nor "
                           "WAYLAND_DISPLAY is set");
        std::fprintf(stderr, "quorvel: %s\n", message.c_str());
        return 1;
    }
    case TCommandLine::caMistake:
        std::fprintf(
            stderr, "quorvel: %s\n%s\n", commandLine.Mistake.c_str(),
            //: After a mistake on the command line.
            translations
                .TranslateLoaded("CommandLine", "Try 'quorvel --help' for more information.")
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
                     translations.TranslateLoaded("CommandLine", "write error").c_str());
        return 1;
    }
    return 0;
}
