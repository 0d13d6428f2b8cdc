// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QStringList>

// Every action that an accessible face and those of its descendants list, as assistive
// technology finds them.
inline QStringList ActionsInTree(QAccessibleInterface* face) {
    QStringList names;
    if (QAccessibleActionInterface* action = face->actionInterface()) {
        names += action->actionNames();
    }
    for (int i = 0; i < face->childCount(); ++i) {
        names += ActionsInTree(face->child(i));
    }
    return names;
}
