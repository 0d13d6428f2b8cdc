// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Classes.h"

class QAction;
class QMenu;
class TForm;
class TPopupMenu;

// One command of a popup menu. A check item (SetAutoCheck) shows a check mark and flips Checked
// when chosen, before OnClick runs.
class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TPopupMenu* Owner);
    ~TMenuItem() override;

    void SetCaption(const std::string& caption);
    void SetAutoCheck(bool autoCheck);
    bool Checked() const;
    void SetChecked(bool checked);

    // Chooses the item as the player does: flips a check item, then runs OnClick.
    void Click();
    TNotifyEvent OnClick;

    QAction* Handle() const { return action_.get(); }

private:
    std::unique_ptr<QAction> action_;
};

// A toolkit menu that pops up over its form, which opens it for a right-click anywhere in the
// window, the Menu key or Shift+F10 (see KeyPreview.cpp). Being the toolkit's own menu, it is
// read by screen readers and worked by the keys: arrows, Enter or space, Escape. It opens
// without a message loop of its own: Popup returns at once, and the item's OnClick runs later,
// from the application's loop.
class TPopupMenu : public TComponent {
public:
    explicit TPopupMenu(TForm* Owner);
    ~TPopupMenu() override;

    // Items in the order added; owned by the menu.
    TMenuItem* Add(const std::string& caption);

    // Opens the menu with its top-left corner at a point of the screen. From the keyboard, the
    // first item is highlighted, so that Enter chooses it.
    void Popup(int X, int Y, bool fromKeyboard = false);
    bool IsOpen() const;
    // Closes the menu, as Escape does; nothing is chosen.
    void Close();

    // Runs just before the menu opens, to bring the items up to date.
    TNotifyEvent OnPopup;

    // The toolkit's menu, made when it is first needed: a window that never asks for its menu
    // does not pay for it at start.
    QMenu* Handle() const;

private:
    friend class TMenuItem;
    void AddItem(TMenuItem* item);
    void RemoveItem(TMenuItem* item);

    TForm* form_;
    std::vector<TMenuItem*> items_; // owned as components, in the menu's order
    mutable std::unique_ptr<QMenu> menu_;
};
