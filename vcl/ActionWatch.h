// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

class TForm;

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

// Marks one user action on a form, or on a control or menu of the form, for the form's watcher,
// for as long as it lives.
class UserAction {
public:
    explicit UserAction(TForm* form);
    ~UserAction();
    UserAction(const UserAction&) = delete;
    UserAction& operator=(const UserAction&) = delete;

private:
    TActionWatcher* watcher_ = nullptr;
};
