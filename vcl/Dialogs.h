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

// A button of a dialog of lines. OnClick runs with the dialog open and is handed `reread`, which
// reads the dialog's lines again: at once, or once a question it asked has been answered.
struct TLinesButton {
    std::string Caption;
    std::function<void(const std::function<void()>& reread)> OnClick;
};

// Opens a window of short lines over a form, each one label that a screen reader reads whole
// (a name with its number, as "Games played: 3"), and a row of buttons that ends with "Close".
// Modal, sized to its screen and closed as ShowTextDialog's window is; the focus starts on Close.
// The lines are read from `lines` as it opens, and again when a button asks. The call returns at
// once; the dialog frees itself once it is closed.
void ShowLinesDialog(TForm& owner, const std::string& title,
                     const std::function<std::vector<std::string>()>& lines,
                     const std::vector<TLinesButton>& buttons = {});

// Asks a question in the desktop's standard question box, modal over whatever window is in
// front, with No as the default; OnYes runs once Yes is chosen. The call returns at once, as the
// dialogs do, without a message loop of its own.
void AskYesNo(const std::string& title, const std::string& question,
              const std::function<void()>& onYes);
