// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "Classes.h"

class QAccessibleInterface;
class QLabel;
class QWidget;
class TForm;
class TImage;

// What the layer tells assistive technology such as a screen reader, through Qt's accessibility
// interfaces: a form's window is a frame named by its caption, an image with a click handler can
// be pressed, a label offers its text, and a form can speak short messages. None of it runs
// until a screen reader asks.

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

class AnnouncerWidget;

// Speaks short messages through a running screen reader, each once, in the order given, while
// the focus stays where it is. Screen readers speak a notification that is shown; the announcer
// raises that for hidden objects of its own, outside any window a person can browse. Without a
// screen reader it does nothing.
class TAnnouncer : public TComponent {
public:
    explicit TAnnouncer(TComponent* Owner);
    ~TAnnouncer() override;

    // Whether anyone hears the messages: a screen reader, or OnAnnounce.
    bool Listening() const;
    void Announce(const std::string& message);

    // Runs with every message, as a screen reader is told it, and makes the announcer listened
    // to by itself: for tests and logs.
    std::function<void(const std::string& message)> OnAnnounce;

private:
    // A screen reader reads the text when it handles the event, not when the event is sent, so
    // one object would lose a message sent right after another: four take turns.
    static constexpr int ringSize = 4;
    std::unique_ptr<QWidget> host_; // never shown: keeps the ring out of the browsable tree
    std::array<AnnouncerWidget*, ringSize> ring_{};
    int next_ = 0;
};
