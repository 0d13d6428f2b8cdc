// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

// How a form's keys and context-menu requests are routed. The router is an event filter on the
// whole application, since a filter on the form would not see the keys addressed to its
// children, and acts by these rules:
// - A key press counts once, where the form's own window sees it, before the window hands it to
//   its focus widget. The focus widget and its parents see the same event again as it
//   propagates, and a handler may move the focus on the way (a disabled button gives it back to
//   the window), so only the window's sighting is the key's own. Keys addressed to other windows
//   (an error box) pass by.
// - Enter (Return or keypad Enter) without Shift, Ctrl or Alt clicks the form's default button
//   while that button is visible and enabled, and is consumed either way: it is never a typed
//   character.
// - A function key (F1..F12) other than the menu's Shift+F10 goes to the form's OnKeyDown while
//   KeyPreview is on, with the modifiers held; it is consumed when the handler zeroed it or
//   failed.
// - A key that is a shortcut of an item of the form's popup menu (Ctrl++, say) chooses that
//   item, and is consumed. Shift held for a key's sign is no part of it: on many keyboards + is
//   Shift and =, and Ctrl+Shift+= is Ctrl++ to the player.
// - An Alt or Ctrl chord passes by: it is a command for the window system or a menu, never a
//   typed character (Ctrl++ is not the slot key +).
// - Any other press that types one character goes to the form's OnKeyPress while KeyPreview is
//   on. It is consumed when the handler zeroed the character or failed; otherwise it goes on to
//   the focused control.
// - A press that types a character of another script than Latin (on a Russian, Greek, Arabic or
//   Hebrew layout, say), with neither Ctrl, Alt nor Meta held, goes to OnKeyPress as the
//   character the same key types on the keyboard's Latin layout, where the keyboard has one
//   besides the active layout: the form's letter keys then stay where they are on that layout,
//   as desktop shortcuts do. Qt finds that character when it matches shortcuts: on the first
//   Latin layout in the keyboard's list, unless a layout before that one types the character on
//   another key (Hebrew's ';' is left of 1), which is then the character's key. So the router
//   offers the printable ASCII characters, with and without Shift, as window shortcuts, enabled
//   only while such a press is matched. Letters come in the case the key typed, or with Shift
//   for a script without case. The press is consumed: it was the form's, whatever the handler
//   did. A key without a Latin counterpart comes as the character it typed. On a Latin layout
//   the typed character decides, so the key marked Z on a French keyboard is the form's Z.
// - The release of a consumed key is kept from the focused control too, so that a focused button
//   whose press was consumed does not click on the release.
// - The Menu key and Shift+F10 open the form's popup menu, if it has one, at the focused control
//   and are consumed. A right-click anywhere in the window opens it at the pointer; the control
//   under the pointer never sees it as a click. Some window systems also send a context-menu
//   request of their own for the Menu key: the key has already opened the menu, so that request
//   is dropped.
// - While a popup menu is open (this form's or any other), every key is the menu's: Qt hands it
//   to the menu after the form's window has seen it, so the router must not act on it too.

#include "FormInput.h"

#include <QApplication>
#include <QChar>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>
#include <QWindow>

#include "Buttons.h"
#include "Forms.h"
#include "Menus.h"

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

// True for a character of a script other than Latin: a letter or mark of Cyrillic, Greek,
// Arabic, Hebrew and the like, never a digit, space or punctuation shared by all scripts.
bool IsOfAnotherScript(char32_t character) {
    switch (QChar::script(character)) {
    case QChar::Script_Unknown:
    case QChar::Script_Inherited:
    case QChar::Script_Common:
    case QChar::Script_Latin:
        return false;
    default:
        return true;
    }
}

// The character of a Latin key: Qt names a letter's key by its capital, so a letter comes in
// the case the key typed on the active layout, or, for a script without case, capital with Shift.
char32_t LatinCharacter(QKeyCombination key, char32_t typed) {
    const auto code = static_cast<char32_t>(key.key());
    if (code < U'A' || code > U'Z') {
        return code;
    }
    const bool shift = (key.keyboardModifiers() & Qt::ShiftModifier) != 0;
    const bool capital = QChar::isUpper(typed) || (!QChar::isLower(typed) && shift);
    return capital ? code : code - U'A' + U'a';
}

bool IsPlainEnter(const QKeyEvent& key) {
    constexpr auto chords = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
           (key.modifiers() & chords) == 0;
}

// The menu item a key chooses: the key as pressed, or, for a sign typed with Shift, without it.
TMenuItem* ShortCutItem(const TPopupMenu& menu, const QKeyEvent& key) {
    constexpr auto chords = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier |
                            Qt::MetaModifier | Qt::KeypadModifier;
    const Qt::KeyboardModifiers held = key.modifiers() & chords;
    const auto code = static_cast<Qt::Key>(key.key());
    if (TMenuItem* item = menu.FindShortCut(QKeyCombination(held, code).toCombined())) {
        return item;
    }
    const bool sign = code < Qt::Key_A || (code > Qt::Key_Z && code < Qt::Key_Escape);
    if (sign && (held & Qt::ShiftModifier) != 0) {
        return menu.FindShortCut(QKeyCombination(held & ~Qt::ShiftModifier, code).toCombined());
    }
    return nullptr;
}

bool IsMenuKey(const QKeyEvent& key) {
    constexpr auto chords = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    const auto held = key.modifiers() & (chords | Qt::MetaModifier);
    return (key.key() == Qt::Key_Menu && held == 0) ||
           (key.key() == Qt::Key_F10 && held == Qt::ShiftModifier);
}

// Where a menu opened from the keyboard stands: at the middle of the focused control of the
// window, or of the window's client area when nothing in it has the focus.
QPoint KeyboardMenuPoint(const TForm& form) {
    const QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr || focus->window() != form.Handle()) {
        focus = form.ClientArea();
    }
    return focus->mapToGlobal(focus->rect().center());
}

} // namespace

bool FormInputRouter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ContextMenu) {
        return ContextMenu(watched, static_cast<const QContextMenuEvent&>(*event));
    }
    // Qt asks the window whether it overrides a key press before it matches the press against
    // the shortcuts, and delivers the press only when no enabled shortcut took it.
    if (event->type() == QEvent::ShortcutOverride && IsAddressedToForm(watched)) {
        ArmLatinKeys(static_cast<const QKeyEvent&>(*event));
        return false;
    }
    return Key(watched, event);
}

void FormInputRouter::ArmLatinKeys(const QKeyEvent& key) {
    DisarmLatinKeys();
    constexpr auto chords = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    const char32_t typed = TypedCharacter(key);
    if (!form_.KeyPreview() || QApplication::activePopupWidget() != nullptr ||
        (key.modifiers() & chords) != 0 || !IsOfAnotherScript(typed)) {
        return;
    }
    if (latinKeys_.empty()) {
        // Qt's names of the printable ASCII characters: their codes, a letter's in capitals.
        for (int code = Qt::Key_Exclam; code <= Qt::Key_AsciiTilde; ++code) {
            if (code >= 'a' && code <= 'z') {
                continue;
            }
            for (const Qt::KeyboardModifier shift : {Qt::NoModifier, Qt::ShiftModifier}) {
                const QKeyCombination combination(shift, static_cast<Qt::Key>(code));
                auto* shortcut = new QShortcut(QKeySequence(combination), form_.Handle());
                const auto take = [this, combination] { LatinKey(combination); };
                connect(shortcut, &QShortcut::activated, this, take);
                // Another shortcut of the window on the same key: the press is still this one's.
                connect(shortcut, &QShortcut::activatedAmbiguously, this, take);
                latinKeys_.push_back(shortcut);
            }
        }
    } else {
        for (QShortcut* shortcut : latinKeys_) {
            shortcut->setEnabled(true);
        }
    }
    armed_ = true;
    armedFor_ = typed;
    armedKey_ = key.key();
}

void FormInputRouter::DisarmLatinKeys() {
    if (!armed_) {
        return;
    }
    armed_ = false;
    for (QShortcut* shortcut : latinKeys_) {
        shortcut->setEnabled(false);
    }
}

void FormInputRouter::LatinKey(QKeyCombination key) {
    if (!armed_) {
        return;
    }
    DisarmLatinKeys();
    consumed_.insert(armedKey_);
    char32_t typed = LatinCharacter(key, armedFor_);
    form_.DoKeyPress(typed);
}

bool FormInputRouter::ContextMenu(QObject* watched, const QContextMenuEvent& event) {
    const auto* widget = qobject_cast<const QWidget*>(watched);
    if (form_.PopupMenu() == nullptr || widget == nullptr || widget->window() != form_.Handle()) {
        return false;
    }
    if (event.reason() == QContextMenuEvent::Mouse) {
        form_.PopupMenu()->Popup(event.globalPos().x(), event.globalPos().y());
    }
    return true;
}

bool FormInputRouter::Key(QObject* watched, QEvent* event) {
    const bool press = event->type() == QEvent::KeyPress;
    if ((!press && event->type() != QEvent::KeyRelease) || !IsAddressedToForm(watched)) {
        return false;
    }
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (QApplication::activePopupWidget() != nullptr) {
        if (!press && !key.isAutoRepeat()) {
            consumed_.erase(key.key());
        }
        return false;
    }
    if (!press) {
        if (consumed_.count(key.key()) == 0) {
            return false;
        }
        if (!key.isAutoRepeat()) {
            consumed_.erase(key.key());
        }
        return true;
    }
    DisarmLatinKeys(); // the press came through: no Latin key took it
    if (IsPlainEnter(key)) {
        consumed_.insert(key.key());
        TBitBtn* button = form_.DefaultButton();
        if (button != nullptr && button->Visible() && button->Enabled()) {
            button->Click();
        }
        return true;
    }
    if (IsMenuKey(key) && form_.PopupMenu() != nullptr) {
        consumed_.insert(key.key());
        const QPoint at = KeyboardMenuPoint(form_);
        form_.PopupMenu()->Popup(at.x(), at.y(), true);
        return true;
    }
    if (unsigned short code = FunctionKey(key); code != 0) {
        if (!form_.KeyPreview() || !form_.DoKeyDown(code, ShiftState(key))) {
            return false;
        }
        consumed_.insert(key.key());
        return true;
    }
    if (form_.PopupMenu() != nullptr) {
        if (TMenuItem* item = ShortCutItem(*form_.PopupMenu(), key)) {
            consumed_.insert(key.key());
            item->Click();
            return true;
        }
    }
    if ((key.modifiers() & (Qt::AltModifier | Qt::ControlModifier)) != 0) {
        return false;
    }
    char32_t typed = TypedCharacter(key);
    if (typed == U'\0' || !form_.KeyPreview() || !form_.DoKeyPress(typed)) {
        return false;
    }
    consumed_.insert(key.key());
    return true;
}

bool FormInputRouter::IsAddressedToForm(QObject* watched) const {
    const QWindow* window = form_.Handle()->windowHandle();
    return window != nullptr && watched == window;
}
