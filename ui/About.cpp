// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include "ui/About.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ProgramInfo.h"
#include "vcl/Dialogs.h"
#include "vcl/Translations.h"

namespace {

// The translators of the language shown, as its catalogue credits them; none in English, or
// where the catalogue leaves the entry untranslated.
std::string TranslatorCredits() {
    constexpr std::string_view untranslated = "translator-credits";
    //: Not a text to translate word for word: the names of this language's translators, which
    //: About shows under the copyright, such as "Translated by Jane Doe" in your language (a line
    //: each, an e-mail or web address after a name if you wish). Left untranslated, About
    //: shows no such line.
    std::string credits = TranslateInstalled("About", "translator-credits");
    return credits == untranslated ? std::string() : credits;
}

// The program's name and version, what it is, its licence and copyright, who translated it, and
// its home.
std::vector<TDialogSection> AboutText() {
    std::vector<std::string> licence{
        //: %1 is the licence's name, "MIT".
        Format(TranslateInstalled("About",
                                  "Free software under the %1 licence: you may use, copy, "
                                  "change and share it, with its copyright and licence notice."),
               {programLicence}),
        //: The copyright notice under the licence: %1 is the year, %2 the holder, "The Quorvel
        //: developers"; both stay as they are.
        Format(TranslateInstalled("About", "Copyright %1 %2"),
               {programCopyrightYear, programCopyrightHolder})};
    if (std::string credits = TranslatorCredits(); !credits.empty()) {
        licence.push_back(std::move(credits));
    }
    return {
        {std::string(programName) + " " + programVersion,
         //: The program in one sentence, under its name and version.
         {TranslateInstalled("About",
                             "A card game of colours and numbers against a computer rival.")}},
        {"", std::move(licence)},
        //: %1 is the project's web address.
        {"",
         {Format(TranslateInstalled("About", "Home: %1"), {programHome}),
          //: %1 is the web address where bugs are reported.
          Format(TranslateInstalled("About", "Report a bug: %1"), {programBugs})}},
    };
}

} // namespace

std::string AboutTitle() {
    //: The title of the About window, and its button in How to play and item in the menu; %1 is
    //: the program's name.
    return Format(TranslateInstalled("About", "About %1"), {programName});
}

void ShowAbout(TForm& owner) {
    ShowTextDialog(owner, AboutTitle(), AboutText());
}
