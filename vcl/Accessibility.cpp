// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include "Accessibility.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QWidget>

#include <algorithm>

#include "ExtCtrls.h"
#include "Forms.h"

namespace {

QAccessibleInterface* LayerFactory(const QString& /*className*/, QObject* object) {
    auto* widget = dynamic_cast<AccessibleWidget*>(object);
    return widget != nullptr ? widget->CreateAccessible() : nullptr;
}

// A form's window is a frame, so that a screen reader reads its title as the window's. Its name
// is the caption, minimised or not. Its children are those of a scrolling area: the client area's
// viewport and the scroll bars while they show.
class FormAccessible : public QAccessibleWidget {
public:
    explicit FormAccessible(QAbstractScrollArea* window)
        : QAccessibleWidget(window, QAccessible::Window) {}

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? widget()->windowTitle() : QAccessibleWidget::text(t);
    }

    int childCount() const override { return static_cast<int>(Children().size()); }

    QAccessibleInterface* child(int index) const override {
        const QWidgetList children = Children();
        if (index < 0 || index >= children.size()) {
            return nullptr;
        }
        return QAccessible::queryAccessibleInterface(children.at(index));
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr || !child->object()->isWidgetType()) {
            return -1;
        }
        return static_cast<int>(Children().indexOf(static_cast<QWidget*>(child->object())));
    }

private:
    QWidgetList Children() const {
        const auto* area = static_cast<const QAbstractScrollArea*>(widget());
        QWidgetList children{area->viewport()};
        for (const QScrollBar* bar : {area->horizontalScrollBar(), area->verticalScrollBar()}) {
            if (bar->isVisible()) {
                children.append(bar->parentWidget()); // the bar's container
            }
        }
        return children;
    }
};

// An image with a click handler offers one action, a press, which is a click. Like a click it
// needs the image shown and no modal box in front of the window.
class ImageAccessible : public QAccessibleWidget {
public:
    ImageAccessible(QWidget* widget, TImage& image) : QAccessibleWidget(widget), image_(image) {}

    QStringList actionNames() const override {
        return Pressable() ? QStringList{pressAction()} : QStringList{};
    }

    void doAction(const QString& actionName) override {
        if (actionName == pressAction() && Pressable() &&
            QApplication::activeModalWidget() == nullptr) {
            image_.Press();
        }
    }

    QStringList keyBindingsForAction(const QString& /*actionName*/) const override { return {}; }

private:
    bool Pressable() const { return image_.OnClick && widget()->isVisible(); }

    TImage& image_;
};

// A label is static text whose name is its text; it offers that text for reading by character,
// word or line as well. It has no caret and no selection.
class LabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit LabelAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? Label().text() : QAccessibleWidget::text(t);
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(t);
    }

    void selection(int /*selectionIndex*/, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int /*startOffset*/, int /*endOffset*/) override {}
    void removeSelection(int /*selectionIndex*/) override {}
    void setSelection(int /*selectionIndex*/, int /*startOffset*/, int /*endOffset*/) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int /*position*/) override {}

    QString text(int startOffset, int endOffset) const override {
        const QString all = Label().text();
        startOffset = std::clamp(startOffset, 0, static_cast<int>(all.size()));
        endOffset = endOffset < 0
                        ? static_cast<int>(all.size())
                        : std::clamp(endOffset, startOffset, static_cast<int>(all.size()));
        return all.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Label().text().size()); }

    QRect characterRect(int /*offset*/) const override { return {}; }
    int offsetAtPoint(const QPoint& /*point*/) const override { return -1; }
    void scrollToSubstring(int /*startIndex*/, int /*endIndex*/) override {}
    QString attributes(int /*offset*/, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    const QLabel& Label() const { return *static_cast<const QLabel*>(widget()); }
};

} // namespace

void InstallAccessibility() {
    QAccessible::installFactory(LayerFactory);
}

QAccessibleInterface* NewFormAccessible(QWidget* window) {
    return new FormAccessible(static_cast<QAbstractScrollArea*>(window));
}

QAccessibleInterface* NewImageAccessible(QWidget* widget, TImage& image) {
    return new ImageAccessible(widget, image);
}

QAccessibleInterface* NewLabelAccessible(QLabel* label) {
    return new LabelAccessible(label);
}

UserAction::UserAction(TComponent* formOrControl) {
    auto* form = dynamic_cast<TForm*>(formOrControl);
    if (form == nullptr && formOrControl != nullptr) {
        form = dynamic_cast<TForm*>(formOrControl->Owner());
    }
    if (form == nullptr || form->ActionWatcher == nullptr) {
        return;
    }
    watcher_ = form->ActionWatcher;
    if (watcher_->depth_++ == 0 && watcher_->Listening()) {
        watcher_->watching_ = true;
        DispatchEvent([watcher = watcher_] { watcher->BeforeAction(); });
    }
}

UserAction::~UserAction() {
    if (watcher_ == nullptr || --watcher_->depth_ != 0 || !watcher_->watching_) {
        return;
    }
    watcher_->watching_ = false;
    DispatchEvent([watcher = watcher_] { watcher->AfterAction(); });
}
