// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include "ui/ContextMenu.h"

#include "ui/About.h"
#include "ui/HowToPlay.h"
#include "ui/Settings.h"
#include "ui/Statistics.h"
#include "ui/Unit2.h"
#include "ui/Zoom.h"
#include "vcl/Menus.h"
#include "vcl/Translations.h"

std::string ColourMarksCaption() {
    //: The menu item that turns the colour marks on the cards on and off; How to play quotes it.
    return TranslateInstalled("ContextMenu", "Colour marks");
}

std::string ZoomCaption() {
    //: The menu's submenu that makes the table larger or smaller; How to play quotes it.
    return TranslateInstalled("ContextMenu", "Zoom");
}

std::string FitToWindowCaption() {
    //: A check item of the Zoom submenu: while it is on, the table grows and shrinks with the
    //: window; How to play quotes it.
    return TranslateInstalled("ContextMenu", "Fit table to window");
}

std::string NewGameCaption() {
    //: The menu item that deals a new game at once; How to play quotes it.
    return TranslateInstalled("ContextMenu", "New game");
}

std::string QuitCaption() {
    //: The menu item that closes the window and ends the program; How to play quotes it.
    return TranslateInstalled("ContextMenu", "Quit");
}

std::string ScoreInWindowCaption() {
    //: The menu item that shows the score of the title bar as a line inside the window as well;
    //: How to play quotes it.
    return TranslateInstalled("ContextMenu", "Score in the window");
}

std::string ContinueGameCaption() {
    //: The menu's check item that keeps a game the player closes before its end, so that the
    //: next start goes on with it; How to play quotes it.
    return TranslateInstalled("ContextMenu", "Continue the game on the next start");
}

namespace {

// The zoom's items, each with its keys: Ctrl and the plus, minus or zero key, of the keyboard's
// main part or of the keypad. Plus is also the key that has it shifted, the one of =.
struct ZoomItems {
    TMenuItem* in;
    TMenuItem* fit;
};

ZoomItems AddZoomItems(TMenuItem& zoom, TForm2& form) {
    //: An item of the Zoom submenu: the table, its cards and the window one step larger.
    TMenuItem* in = zoom.Add(TranslateInstalled("ContextMenu", "Zoom in"));
    in->SetShortCut(TextToShortCut("Ctrl++"));
    in->SetSecondaryShortCuts({TextToShortCut("Ctrl+="), TextToShortCut("Ctrl+Num++")});
    in->OnClick = [&form](TObject* /*Sender*/) { ZoomIn(form); };

    //: An item of the Zoom submenu: one step smaller, down to the actual size.
    TMenuItem* out = zoom.Add(TranslateInstalled("ContextMenu", "Zoom out"));
    out->SetShortCut(TextToShortCut("Ctrl+-"));
    out->SetSecondaryShortCuts({TextToShortCut("Ctrl+Num+-")});
    out->OnClick = [&form](TObject* /*Sender*/) { ZoomOut(form); };

    //: An item of the Zoom submenu: the table back at its own size.
    TMenuItem* actual = zoom.Add(TranslateInstalled("ContextMenu", "Actual size"));
    actual->SetShortCut(TextToShortCut("Ctrl+0"));
    actual->SetSecondaryShortCuts({TextToShortCut("Ctrl+Num+0")});
    actual->OnClick = [&form](TObject* /*Sender*/) { ActualSize(form); };

    zoom.Add("-");
    TMenuItem* fit = zoom.Add(FitToWindowCaption());
    fit->SetAutoCheck(true);
    fit->OnClick = [&form, fit](TObject* /*Sender*/) { FitTableToWindow(form, fit->Checked()); };
    return {in, fit};
}

} // namespace

// Each item is one call: its caption, and what choosing it does.
TPopupMenu* NewContextMenu(TForm2& form) {
    auto* menu = new TPopupMenu(&form);

    // The game's commands first and Quit last, as a desktop game's menu has them; their keys
    // work while the menu is closed too.
    TMenuItem* newGame = menu->Add(NewGameCaption());
    newGame->SetShortCut(TextToShortCut("Ctrl+N"));
    newGame->OnClick = [&form](TObject* /*Sender*/) { form.NewGame(); };
    menu->Add(StatisticsTitle())->OnClick = [&form](TObject* /*Sender*/) { ShowStatistics(form); };
    menu->Add("-");

    TMenuItem* colourMarks = menu->Add(ColourMarksCaption());
    colourMarks->SetAutoCheck(true);
    colourMarks->OnClick = [&form, colourMarks](TObject* /*Sender*/) {
        form.SetColourMarks(colourMarks->Checked());
        SaveColourMarks(colourMarks->Checked()); // unwritable: the choice holds for this run
    };

    // F1 is the window's own key (TForm2::FormKeyDown); the item shows it.
    TMenuItem* howToPlay = menu->Add(HowToPlayTitle());
    howToPlay->SetShortCut(TextToShortCut("F1"));
    howToPlay->OnClick = [&form](TObject* /*Sender*/) { ShowHowToPlay(form); };
    menu->Add(AboutTitle())->OnClick = [&form](TObject* /*Sender*/) { ShowAbout(form); };

    // Beside the zoom, as both help to see the table; the items above keep their places.
    TMenuItem* scoreLine = menu->Add(ScoreInWindowCaption());
    scoreLine->SetAutoCheck(true);
    scoreLine->OnClick = [&form, scoreLine](TObject* /*Sender*/) {
        form.SetScoreInWindow(scoreLine->Checked());
        SaveScoreInWindow(scoreLine->Checked());
    };

    // Kept at the window's close (ui/KeptGameFile.cpp), so choosing it changes nothing now.
    TMenuItem* continueGame = menu->Add(ContinueGameCaption());
    continueGame->SetAutoCheck(true);
    continueGame->OnClick = [&form, continueGame](TObject* /*Sender*/) {
        form.SetContinueGame(continueGame->Checked());
        SaveContinueGame(continueGame->Checked());
    };

    const ZoomItems zoom = AddZoomItems(*menu->Add(ZoomCaption()), form);

    // As the window's close box: the program ends once the window is closed.
    menu->Add("-");
    TMenuItem* quit = menu->Add(QuitCaption());
    quit->SetShortCut(TextToShortCut("Ctrl+Q"));
    quit->OnClick = [&form](TObject* /*Sender*/) { form.Close(); };

    // The check marks follow the settings however they were last changed; Zoom in is greyed at
    // the top step.
    menu->OnPopup = [&form, colourMarks, scoreLine, continueGame, zoom](TObject* /*Sender*/) {
        colourMarks->SetChecked(form.ColourMarks());
        scoreLine->SetChecked(form.ScoreInWindow());
        continueGame->SetChecked(form.ContinueGame());
        zoom.fit->SetChecked(form.FitToWindow());
        zoom.in->SetEnabled(CanZoomIn(form));
    };
    return menu;
}
