// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Classes.h"

class QAction;
class QMenu;
class QStyle;
class TForm;
class TPopupMenu;

// A key with the modifiers held, as a menu item's shortcut: the toolkit's key code with its
// modifier flags. 0 is none.
using TShortCut = int;
// The shortcut a text names, in the toolkit's portable form: "Ctrl++", "Ctrl+-", "F1", and
// "Num+" for a key of the keypad ("Ctrl+Num++"). 0 for a text that names none.
TShortCut TextToShortCut(const std::string& text);

// One command of a popup menu. A check item (SetAutoCheck) shows a check mark and flips Checked
// when chosen, before OnClick runs. An item with items of its own opens them as a submenu; an
// item whose caption is "-" is a separator line.
class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TPopupMenu* Owner);
    // An item of another item's submenu.
    explicit TMenuItem(TMenuItem* Owner);
    ~TMenuItem() override;

    void SetCaption(const std::string& caption);
    void SetAutoCheck(bool autoCheck);
    bool Checked() const;
    void SetChecked(bool checked);
    // A disabled item is greyed, and neither it nor its keys choose it.
    bool Enabled() const;
    void SetEnabled(bool enabled);

    // The key that chooses the item while the menu's form is active, shown beside its caption,
    // and further keys that choose it too, not shown (another key of the same sign, or the
    // keypad's).
    void SetShortCut(TShortCut shortCut);
    void SetSecondaryShortCuts(const std::vector<TShortCut>& shortCuts);
    // The item, or the item of its submenu, that the key chooses; none if no item does.
    TMenuItem* FindShortCut(TShortCut shortCut);

    // Adds an item to the item's submenu, in order; owned by the item.
    TMenuItem* Add(const std::string& caption);

    // Chooses the item as the player does: flips a check item, then runs OnClick.
    void Click();
    TNotifyEvent OnClick;

    QAction* Handle() const { return action_.get(); }

private:
    friend class TPopupMenu;
    TMenuItem(TPopupMenu& menu, TComponent* owner, TMenuItem* parent);
    void AddItem(TMenuItem* item);
    void RemoveItem(TMenuItem* item);
    // Called once the item's action stands in a toolkit menu: makes the submenu of its items.
    void Build(QMenu& in);

    TPopupMenu& menu_;
    TMenuItem* parent_; // the item whose submenu this item is in, if any
    std::unique_ptr<QAction> action_;
    std::vector<TMenuItem*> items_; // owned as components, in the menu's order
    std::unique_ptr<QMenu> submenu_;
    QMenu* builtIn_ = nullptr; // the toolkit menu the action stands in, once there is one
};

// A toolkit menu that pops up over its form, which opens it for a right-click anywhere in the
// window, the Menu key or Shift+F10 (see FormInput.cpp). Being the toolkit's own menu, it is
// read by screen readers and worked by the keys: arrows, Enter or space, Escape. It opens
// without a message loop of its own: Popup returns at once, and the item's OnClick runs later,
// from the application's loop.
class TPopupMenu : public TComponent {
public:
    explicit TPopupMenu(TForm* Owner);
    ~TPopupMenu() override;

    // Items in the order added; owned by the menu.
    TMenuItem* Add(const std::string& caption);

    // The item of the menu or of its submenus that a key chooses; none if no item does.
    TMenuItem* FindShortCut(TShortCut shortCut) const;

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

    TForm* Form() const { return form_; }

private:
    friend class TMenuItem;
    void AddItem(TMenuItem* item);
    void RemoveItem(TMenuItem* item);
    // The style the menu and its submenus are drawn in, made with the menu.
    QStyle& Style() const;

    TForm* form_;
    std::vector<TMenuItem*> items_;         // owned as components, in the menu's order
    mutable std::unique_ptr<QStyle> style_; // outlives the menus, which the items' go before
    mutable std::unique_ptr<QMenu> menu_;
};
