// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QString>
#include <QtGlobal>

#include <cstdlib>

#include "ScratchConfig.h"
#include "TestLocale.h"
#include "vcl/Forms.h"

namespace {

// Qt's offscreen platform says so each time a popup menu opens, as it cannot raise a window or
// grab the keyboard; the menus work all the same. Every other message goes on to Qt's handler.
QtMessageHandler qtHandler = nullptr;

void QuietAboutPopups(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && (message == QLatin1String("This plugin does not support raise()") ||
                                 message == QLatin1String("This plugin does not support grabbing "
                                                          "the keyboard"))) {
        return;
    }
    qtHandler(type, context, message);
}

} // namespace

// One application for the whole suite, on Qt's offscreen platform unless a platform is named.
// Whatever the suite changes in the game's settings goes to a scratch folder; its locale is the
// tests' own.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    UseTestLocale();
    const ScratchConfig config;
    qtHandler = qInstallMessageHandler(QuietAboutPopups);
    const TApplication application;
    Application->SetTitle("Quorvel");
    return RUN_ALL_TESTS();
}
