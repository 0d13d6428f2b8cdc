// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

// How a form's keys are routed. The filter watches the whole application, since a filter on the
// form would not see the keys addressed to its children, and acts by these rules:
// - A key press counts once, where the form's own window sees it, before the window hands it to
//   its focus widget. The focus widget and its parents see the same event again as it
//   propagates, and a handler may move the focus on the way (a disabled button gives it back to
//   the window), so only the window's sighting is the key's own. Keys addressed to other windows
//   (an error box) pass by.
// - Enter (Return or keypad Enter) without Shift, Ctrl or Alt clicks the form's default button
//   while that button is visible and enabled, and is consumed either way: it is never a typed
//   character.
// - A function key (F1..F12) goes to the form's OnKeyDown while KeyPreview is on, with the
//   modifiers held; it is consumed when the handler zeroed it or failed.
// - An Alt chord passes by: it is a command for the window system or a menu, never a typed
//   character.
// - Any other press that types one character goes to the form's OnKeyPress while KeyPreview is
//   on. It is consumed when the handler zeroed the character or failed; otherwise it goes on to
//   the focused control.
// - The release of a consumed key is kept from the focused control too, so that a focused button
//   whose press was consumed does not click on the release.

#include "KeyPreview.h"

#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

#include "Buttons.h"
#include "Forms.h"

namespace {

// The typed character of a key press, or 0 when the press types none or several.
char32_t TypedCharacter(const QKeyEvent& event) {
    const QList<uint> text = event.text().toUcs4();
    return text.size() == 1 ? static_cast<char32_t>(text.front()) : U'\0';
}

// The virtual key code of a function key, or 0 for any other key.
unsigned short FunctionKey(const QKeyEvent& event) {
    const int key = event.key();
    return key >= Qt::Key_F1 && key <= Qt::Key_F12
               ? static_cast<unsigned short>(VK_F1 + (key - Qt::Key_F1))
               : 0;
}

TShiftState ShiftState(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    return ((modifiers & Qt::ShiftModifier) != 0 ? ssShift : 0) |
           ((modifiers & Qt::AltModifier) != 0 ? ssAlt : 0) |
           ((modifiers & Qt::ControlModifier) != 0 ? ssCtrl : 0);
}

bool IsPlainEnter(const QKeyEvent& key) {
    constexpr auto chords = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
           (key.modifiers() & chords) == 0;
}

} // namespace

bool KeyPreviewFilter::eventFilter(QObject* watched, QEvent* event) {
    const bool press = event->type() == QEvent::KeyPress;
    if ((!press && event->type() != QEvent::KeyRelease) || !IsAddressedToForm(watched)) {
        return false;
    }
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (!press) {
        if (consumed_.count(key.key()) == 0) {
            return false;
        }
        if (!key.isAutoRepeat()) {
            consumed_.erase(key.key());
        }
        return true;
    }
    if (IsPlainEnter(key)) {
        consumed_.insert(key.key());
        TBitBtn* button = form_.DefaultButton();
        if (button != nullptr && button->Visible() && button->Enabled()) {
            button->Click();
        }
        return true;
    }
    if (unsigned short code = FunctionKey(key); code != 0) {
        if (!form_.KeyPreview() || !form_.DoKeyDown(code, ShiftState(key))) {
            return false;
        }
        consumed_.insert(key.key());
        return true;
    }
    if ((key.modifiers() & Qt::AltModifier) != 0) {
        return false;
    }
    char32_t typed = TypedCharacter(key);
    if (typed == U'\0' || !form_.KeyPreview() || !form_.DoKeyPress(typed)) {
        return false;
    }
    consumed_.insert(key.key());
    return true;
}

bool KeyPreviewFilter::IsAddressedToForm(QObject* watched) const {
    const QWindow* window = form_.Handle()->windowHandle();
    return window != nullptr && watched == window;
}
