// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include "ui/About.h"

#include <string>
#include <vector>

#include "ProgramInfo.h"
#include "vcl/Dialogs.h"
#include "vcl/Translations.h"

namespace {

// The program's name and version, what it is, its licence and copyright, and its home.
std::vector<TDialogSection> AboutText() {
    return {
        {std::string(programName) + " " + programVersion,
         //: The program in one sentence, under its name and version.
         {Translate("About", "A card game of colours and numbers against a computer rival.")}},
        {"",
         //: %1 is the licence's name, "MIT".
         {Format(Translate("About", "Free software under the %1 licence: you may use, copy, "
                                    "change and share it, with its copyright and licence "
                                    "notice."),
                 {programLicence}),
          programCopyright}},
        //: %1 is the project's web address.
        {"",
         {Format(Translate("About", "Home: %1"), {programHome}),
          //: %1 is the web address where bugs are reported.
          Format(Translate("About", "Report a bug: %1"), {programBugs})}},
    };
}

} // namespace

std::string AboutTitle() {
    //: The title of the About window, and its button in How to play and item in the menu; %1 is
    //: the program's name.
    return Format(Translate("About", "About %1"), {programName});
}

void ShowAbout(TForm& owner) {
    ShowTextDialog(owner, AboutTitle(), AboutText());
}
