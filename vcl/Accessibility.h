// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "Classes.h"

class QAccessibleInterface;
class QLabel;
class QWidget;
class TForm;
class TImage;

// What the layer tells assistive technology such as a screen reader, through Qt's accessibility
// interfaces: a form's window is a frame named by its caption, an image with a click handler can
// be pressed, a label offers its text. None of it runs until a screen reader asks.

// Installs the factory that gives the layer's widgets their interfaces; called once, by the
// application object, before any widget exists.
void InstallAccessibility();

// A widget of the layer that describes itself. The factory asks the widget's type, which is
// final once its constructor runs: the interface is made and kept on the first query, and no
// screen reader can ask that early (Qt's bridge comes up in the message loop).
class AccessibleWidget {
public:
    virtual QAccessibleInterface* CreateAccessible() = 0;

protected:
    ~AccessibleWidget() = default;
};

// The interfaces of the layer's widgets, made by the widgets themselves.
QAccessibleInterface* NewFormAccessible(QWidget* window);
QAccessibleInterface* NewImageAccessible(QWidget* widget, TImage& image);
QAccessibleInterface* NewLabelAccessible(QLabel* label);

// Told before and after each user action on a form while a screen reader listens: a click on
// one of its controls (by mouse, key or assistive technology) or a key its preview took. Actions
// that run inside another one belong to it.
class TActionWatcher {
public:
    // Whether the watcher wants to hear of actions now.
    virtual bool Listening() const = 0;
    virtual void BeforeAction() = 0;
    virtual void AfterAction() = 0;

protected:
    ~TActionWatcher() = default;

private:
    friend class UserAction;
    int depth_ = 0;
    bool watching_ = false;
};

// Marks one user action on a form (or on a control owned by it) for the form's watcher, for as
// long as it lives.
class UserAction {
public:
    explicit UserAction(TComponent* formOrControl);
    ~UserAction();
    UserAction(const UserAction&) = delete;
    UserAction& operator=(const UserAction&) = delete;

private:
    TActionWatcher* watcher_ = nullptr;
};
