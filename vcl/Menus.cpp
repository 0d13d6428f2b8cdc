// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include "Menus.h"

#include <QAction>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

#include <algorithm>

#include "ActionWatch.h"
#include "Forms.h"

TShortCut TextToShortCut(const std::string& text) {
    const QKeySequence keys = QKeySequence::fromString(QString::fromStdString(text));
    return keys.isEmpty() ? 0 : keys[0].toCombined();
}

namespace {

// The toolkit's style, with the shortcuts kept left to right in a right-to-left menu: "Ctrl++"
// laid out right to left as it is would read "++Ctrl".
class MenuStyle : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        const qsizetype tab = item != nullptr ? item->text.indexOf(QLatin1Char('\t')) : -1;
        if (element != CE_MenuItem || tab < 0 || option->direction != Qt::RightToLeft) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        QStyleOptionMenuItem isolated(*item);
        // LEFT-TO-RIGHT ISOLATE ... POP DIRECTIONAL ISOLATE around the shortcut.
        isolated.text =
            item->text.left(tab + 1) + QChar(0x2066) + item->text.mid(tab + 1) + QChar(0x2069);
        QProxyStyle::drawControl(element, &isolated, painter, widget);
    }
};

// The menu as the toolkit draws and reads it. A click outside closes it and goes no further:
// the card or button under the pointer must not take it as its own press.
std::unique_ptr<QMenu> NewMenu(QWidget* parent, QStyle& style) {
    auto menu = std::make_unique<QMenu>(parent);
    menu->setAttribute(Qt::WA_NoMouseReplay);
    menu->setStyle(&style);
    return menu;
}

// A menu opens in the direction of the widget it opens from, and a submenu in its menu's. This
// menu opens from its form, which keeps its own controls left to right in every language, so
// the menus are told the language's direction themselves.
void FollowLanguageDirection(QMenu& menu) {
    menu.setLayoutDirection(QGuiApplication::layoutDirection());
    for (const QAction* action : menu.actions()) {
        if (action->menu() != nullptr) {
            FollowLanguageDirection(*action->menu());
        }
    }
}

} // namespace

TMenuItem::TMenuItem(TPopupMenu* Owner) : TMenuItem(*Owner, Owner, nullptr) {}

TMenuItem::TMenuItem(TMenuItem* Owner) : TMenuItem(Owner->menu_, Owner, Owner) {}

TMenuItem::TMenuItem(TPopupMenu& menu, TComponent* owner, TMenuItem* parent)
    : TComponent(owner), menu_(menu), parent_(parent), action_(std::make_unique<QAction>()) {
    QObject::connect(action_.get(), &QAction::triggered, [this] {
        if (OnClick) {
            const UserAction action(menu_.Form());
            DispatchEvent([this] { OnClick(this); });
        }
    });
    if (parent_ != nullptr) {
        parent_->AddItem(this);
    } else {
        menu_.AddItem(this);
    }
}

// Deleting the action takes it out of the toolkit's menu; the submenu's items go before it.
TMenuItem::~TMenuItem() {
    DestroyComponents();
    if (parent_ != nullptr) {
        parent_->RemoveItem(this);
    } else {
        menu_.RemoveItem(this);
    }
}

// A separator's "-" only marks it as one: it has no text to show.
void TMenuItem::SetCaption(const std::string& caption) {
    const bool separator = caption == "-";
    action_->setSeparator(separator);
    action_->setText(separator ? QString() : QString::fromStdString(caption));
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

bool TMenuItem::Enabled() const {
    return action_->isEnabled();
}
void TMenuItem::SetEnabled(bool enabled) {
    action_->setEnabled(enabled);
}

// The toolkit shows the first of an action's keys. It never runs a context menu's keys itself:
// they count only for a menu that stands in a menu bar, so the form's key routing looks them up.
void TMenuItem::SetShortCut(TShortCut shortCut) {
    QList<QKeySequence> keys = action_->shortcuts();
    if (keys.isEmpty()) {
        keys.append(QKeySequence(shortCut));
    } else {
        keys.front() = QKeySequence(shortCut);
    }
    action_->setShortcuts(keys);
    action_->setShortcutVisibleInContextMenu(true);
}

void TMenuItem::SetSecondaryShortCuts(const std::vector<TShortCut>& shortCuts) {
    QList<QKeySequence> keys{action_->shortcut()};
    for (const TShortCut shortCut : shortCuts) {
        keys.append(QKeySequence(shortCut));
    }
    action_->setShortcuts(keys);
}

TMenuItem* TMenuItem::FindShortCut(TShortCut shortCut) {
    if (shortCut == 0) {
        return nullptr;
    }
    for (const QKeySequence& keys : action_->shortcuts()) {
        if (!keys.isEmpty() && keys[0].toCombined() == shortCut) {
            return this;
        }
    }
    for (TMenuItem* item : items_) {
        if (TMenuItem* found = item->FindShortCut(shortCut)) {
            return found;
        }
    }
    return nullptr;
}

TMenuItem* TMenuItem::Add(const std::string& caption) {
    auto* item = new TMenuItem(this);
    item->SetCaption(caption);
    return item;
}

void TMenuItem::AddItem(TMenuItem* item) {
    items_.push_back(item);
    if (submenu_) {
        submenu_->addAction(item->Handle());
        item->Build(*submenu_);
    } else if (builtIn_ != nullptr) {
        Build(*builtIn_);
    }
}

void TMenuItem::RemoveItem(TMenuItem* item) {
    std::erase(items_, item);
}

void TMenuItem::Build(QMenu& in) {
    builtIn_ = &in;
    if (!submenu_ && !items_.empty()) {
        submenu_ = NewMenu(&in, menu_.Style());
        for (TMenuItem* item : items_) {
            submenu_->addAction(item->Handle());
            item->Build(*submenu_);
        }
        action_->setMenu(submenu_.get());
    }
}

void TMenuItem::Click() {
    action_->trigger();
}

TPopupMenu::TPopupMenu(TForm* Owner) : TComponent(Owner), form_(Owner) {}

QStyle& TPopupMenu::Style() const {
    if (!style_) {
        style_ = std::make_unique<MenuStyle>();
    }
    return *style_;
}

// The items go before their menu.
TPopupMenu::~TPopupMenu() {
    DestroyComponents();
}

// The menu is a child of the form's window, so that the window system keeps it above it.
QMenu* TPopupMenu::Handle() const {
    if (!menu_) {
        menu_ = NewMenu(form_->Handle(), Style());
        for (TMenuItem* item : items_) {
            menu_->addAction(item->Handle());
            item->Build(*menu_);
        }
    }
    return menu_.get();
}

TMenuItem* TPopupMenu::FindShortCut(TShortCut shortCut) const {
    for (TMenuItem* item : items_) {
        if (TMenuItem* found = item->FindShortCut(shortCut)) {
            return found;
        }
    }
    return nullptr;
}

void TPopupMenu::AddItem(TMenuItem* item) {
    items_.push_back(item);
    if (menu_) {
        menu_->addAction(item->Handle());
        item->Build(*menu_);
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
    FollowLanguageDirection(*menu);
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
