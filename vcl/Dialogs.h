// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Classes.h"

class TForm;

// A part of a dialog's text: a heading (none when empty) and its paragraphs, in which a line
// feed starts a new line.
struct TDialogSection {
    std::string Heading;
    std::vector<std::string> Paragraphs;
};

// A button of a text dialog, beside its closing button. OnClick runs with the dialog still
// open (Sender is the form); another dialog it opens comes over this one.
struct TDialogButton {
    std::string Caption;
    TNotifyEvent OnClick;
};

// Opens a window of text over a form, as desktop programs show their help and their About: the
// title, the text in a view that a screen reader reads and its review keys reach, and a row of
// buttons that ends with "Close". The window is modal: while it is open neither the form nor an
// earlier dialog gets any input. Escape, Enter or Close close it, and the focus then goes back
// where it was. The call returns at once; the dialog frees itself once it is closed.
void ShowTextDialog(TForm& owner, const std::string& title, const std::vector<TDialogSection>& text,
                    const std::vector<TDialogButton>& buttons = {});

// Opens a window of short lines over a form, each one label that a screen reader reads whole
// (a name with its number, as "Games played: 3"), and a row of buttons that ends with "Close".
// Modal, sized to its screen and closed as ShowTextDialog's window is; the focus starts on Close.
// After a button's OnClick has run, the lines are read again from `lines`. The call returns at
// once; the dialog frees itself once it is closed.
void ShowLinesDialog(TForm& owner, const std::string& title,
                     const std::function<std::vector<std::string>()>& lines,
                     const std::vector<TDialogButton>& buttons = {});

// Asks a question in the desktop's standard question box, over whatever window is in front, and
// waits for the answer: true for Yes, false for No, Escape or the box closed.
bool AskYesNo(const std::string& title, const std::string& question);
