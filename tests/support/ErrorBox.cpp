// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include "ErrorBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

ErrorBoxWatcher::ErrorBoxWatcher() {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { CloseOpenBox(); });
    timer_.start();
}

void ErrorBoxWatcher::CloseOpenBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) {
        return;
    }
    boxes_.append({box->windowTitle(), box->text()});
    box->button(QMessageBox::Ok)->click();
}
