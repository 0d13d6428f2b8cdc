// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include "ui/About.h"

#include <string>

#include "ProgramInfo.h"

std::vector<TDialogSection> AboutText() {
    return {
        {std::string(programName) + " " + programVersion, {programSummary}},
        {"",
         {std::string("Free software under the ") + programLicence +
              " licence: you may use, copy, change and share it, with its copyright and licence "
              "notice.",
          programCopyright}},
        {"", {std::string("Home: ") + programHome, std::string("Report a bug: ") + programBugs}},
    };
}

void ShowAbout(TForm& owner) {
    ShowTextDialog(owner, std::string("About ") + programName, AboutText());
}
