// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include "AccessibleFaces.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QWidget>

#include <algorithm>

#include "ExtCtrls.h"

namespace {

// A modal box of the program other than the widget's own window is open: nothing behind it can be
// reached, by mouse, keyboard or assistive technology.
bool BehindModalBox(const QWidget* widget) {
    const QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr && modal != widget->window();
}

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
// needs the image shown and no modal box in front of the window; without them it offers none.
class ImageAccessible : public QAccessibleWidget {
public:
    ImageAccessible(QWidget* widget, TImage& image) : QAccessibleWidget(widget), image_(image) {}

    QStringList actionNames() const override {
        return Pressable() ? QStringList{pressAction()} : QStringList{};
    }

    void doAction(const QString& actionName) override {
        if (actionName == pressAction() && Pressable()) {
            image_.Press();
        }
    }

    QStringList keyBindingsForAction(const QString& /*actionName*/) const override { return {}; }

private:
    bool Pressable() const {
        return image_.OnClick && widget()->isVisible() && !BehindModalBox(widget());
    }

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

// A push button, named by its text and pressed as Qt presses its own buttons for assistive
// technology (the button goes down, and clicks as it comes up a moment later); it also takes the
// focus on request. Behind a modal box it offers and runs no action: Qt's own face would click
// it there.
class ButtonAccessible : public QAccessibleWidget {
public:
    explicit ButtonAccessible(QAbstractButton* button)
        : QAccessibleWidget(button, QAccessible::PushButton) {}

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) {
            return QAccessibleWidget::text(t);
        }
        const QString name = widget()->accessibleName();
        return name.isEmpty() ? WithoutMnemonic(Button().text()) : name;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = Button().isDown();
        return state;
    }

    QStringList actionNames() const override {
        if (BehindModalBox(widget())) {
            return {};
        }
        QStringList names;
        if (widget()->isEnabled()) {
            names << pressAction();
        }
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& actionName) override {
        if (BehindModalBox(widget()) || !widget()->isEnabled()) {
            return;
        }
        if (actionName == pressAction()) {
            Button().animateClick();
        } else {
            QAccessibleWidget::doAction(actionName);
        }
    }

    QStringList keyBindingsForAction(const QString& /*actionName*/) const override { return {}; }

private:
    QAbstractButton& Button() const { return *static_cast<QAbstractButton*>(widget()); }

    // "&&" is a literal ampersand; a single one marks the mnemonic and is not spoken.
    static QString WithoutMnemonic(const QString& text) {
        QString spoken;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == u'&' && i + 1 < text.size()) {
                ++i;
            }
            spoken += text[i];
        }
        return spoken;
    }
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

QAccessibleInterface* NewButtonAccessible(QAbstractButton* button) {
    return new ButtonAccessible(button);
}
