// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include "Menus.h"

#include <QAction>
#include <QMenu>

#include "ActionWatch.h"
#include "Forms.h"

TMenuItem::TMenuItem(TPopupMenu* Owner) : TComponent(Owner), action_(std::make_unique<QAction>()) {
    QObject::connect(action_.get(), &QAction::triggered, [this] {
        if (OnClick) {
            const UserAction action(static_cast<TPopupMenu*>(this->Owner())->form_);
            DispatchEvent([this] { OnClick(this); });
        }
    });
    Owner->AddItem(this);
}

// Deleting the action takes it out of the toolkit's menu.
TMenuItem::~TMenuItem() {
    static_cast<TPopupMenu*>(Owner())->RemoveItem(this);
}

void TMenuItem::SetCaption(const std::string& caption) {
    action_->setText(QString::fromStdString(caption));
}
void TMenuItem::SetAutoCheck(bool autoCheck) {
    action_->setCheckable(autoCheck);
}
bool TMenuItem::Checked() const {
    return action_->isChecked();
}
// Setting the check mark is not choosing the item: OnClick does not run.
void TMenuItem::SetChecked(bool checked) {
    action_->setChecked(checked);
}

void TMenuItem::Click() {
    action_->trigger();
}

namespace {

// The menu as the toolkit draws and reads it. A click outside closes it and goes no further:
// the card or button under the pointer must not take it as its own press.
std::unique_ptr<QMenu> NewMenu(QWidget* parent) {
    auto menu = std::make_unique<QMenu>(parent);
    menu->setAttribute(Qt::WA_NoMouseReplay);
    return menu;
}

} // namespace

TPopupMenu::TPopupMenu(TForm* Owner) : TComponent(Owner), form_(Owner) {}

// The items go before their menu.
TPopupMenu::~TPopupMenu() {
    DestroyComponents();
}

// The menu is a child of the form's window, so that the window system keeps it above it.
QMenu* TPopupMenu::Handle() const {
    if (!menu_) {
        menu_ = NewMenu(form_->Handle());
        for (TMenuItem* item : items_) {
            menu_->addAction(item->Handle());
        }
    }
    return menu_.get();
}

void TPopupMenu::AddItem(TMenuItem* item) {
    items_.push_back(item);
    if (menu_) {
        menu_->addAction(item->Handle());
    }
}

void TPopupMenu::RemoveItem(TMenuItem* item) {
    std::erase(items_, item);
}

TMenuItem* TPopupMenu::Add(const std::string& caption) {
    auto* item = new TMenuItem(this);
    item->SetCaption(caption);
    return item;
}

void TPopupMenu::Popup(int X, int Y, bool fromKeyboard) {
    if (OnPopup) {
        DispatchEvent([this] { OnPopup(this); });
    }
    QMenu* menu = Handle();
    menu->popup(QPoint(X, Y));
    if (fromKeyboard && !menu->actions().isEmpty()) {
        menu->setActiveAction(menu->actions().front());
    }
}

bool TPopupMenu::IsOpen() const {
    return menu_ && menu_->isVisible();
}

void TPopupMenu::Close() {
    if (menu_) {
        menu_->close();
    }
}
