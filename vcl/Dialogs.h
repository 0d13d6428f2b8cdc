// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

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
