// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include "TitleEvents.h"

#include <QAccessible>
#include <QString>
#include <QWidget>

namespace {

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
void IgnoreUpdate(QAccessibleEvent* /*event*/) {}
#endif

} // namespace

void SetTitleTellingScreenReaders(QWidget& window, const QString& title) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Qt 6.8 tells a screen reader of every new title, and Orca 48 speaks each: the narration
    // says each change of the scoreboard already, so the player would hear it twice. Orca 48
    // reads the title afresh when asked for it, so the toolkit's word is held back.
    const QAccessible::UpdateHandler toolkit = QAccessible::installUpdateHandler(IgnoreUpdate);
    window.setWindowTitle(title);
    QAccessible::installUpdateHandler(toolkit);
#else
    window.setWindowTitle(title);
#endif
#if QT_VERSION >= QT_VERSION_CHECK(6, 11, 0)
    // Qt 6.11 tells nothing of a new title of a window whose role is a window (a plain widget
    // window, a filler, still tells it), and Orca 51 reads the title from what it was told last:
    // without this it would read the scoreboard of the window's activation. Orca 51 does not
    // speak a new title that differs from the last by a mark or a number.
    QAccessibleEvent event(&window, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
#endif
}
