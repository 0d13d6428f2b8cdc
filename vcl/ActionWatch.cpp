// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include "ActionWatch.h"

#include "Forms.h"

UserAction::UserAction(TForm* form) {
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
