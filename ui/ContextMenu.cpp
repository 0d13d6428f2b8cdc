// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include "ui/ContextMenu.h"

#include "ui/About.h"
#include "ui/HowToPlay.h"
#include "ui/Settings.h"
#include "ui/Unit2.h"
#include "vcl/Menus.h"
#include "vcl/Translations.h"

std::string ColourMarksCaption() {
    //: The menu item that turns the colour marks on the cards on and off; How to play quotes it.
    return Translate("ContextMenu", "Colour marks");
}

// Each item is one call: its caption, and what choosing it does.
TPopupMenu* NewContextMenu(TForm2& form) {
    auto* menu = new TPopupMenu(&form);

    TMenuItem* colourMarks = menu->Add(ColourMarksCaption());
    colourMarks->SetAutoCheck(true);
    colourMarks->OnClick = [&form, colourMarks](TObject* /*Sender*/) {
        form.SetColourMarks(colourMarks->Checked());
        SaveColourMarks(colourMarks->Checked()); // unwritable: the choice holds for this run
    };

    menu->Add(HowToPlayTitle())->OnClick = [&form](TObject* /*Sender*/) { ShowHowToPlay(form); };
    menu->Add(AboutTitle())->OnClick = [&form](TObject* /*Sender*/) { ShowAbout(form); };

    // The check marks follow the settings however they were last changed.
    menu->OnPopup = [&form, colourMarks](TObject* /*Sender*/) {
        colourMarks->SetChecked(form.ColourMarks());
    };
    return menu;
}
