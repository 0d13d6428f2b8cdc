// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QTimer>

// Watches for the standard error box while it lives, records what each box said, and closes it
// the way a user would, so that a test can go on after the modal loop returns.
class ErrorBoxWatcher {
public:
    ErrorBoxWatcher();

    struct Box {
        QString title;
        QString text;
    };
    const QList<Box>& Boxes() const { return boxes_; }

private:
    void CloseOpenBox();

    QTimer timer_;
    QList<Box> boxes_;
};
