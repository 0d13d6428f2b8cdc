// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLatin1String>
#include <QScreen>
#include <QTemporaryFile>

#include <cstdlib>

// Screens of a suite's own on Qt's offscreen platform: their layout, in the platform's JSON form,
// is written to a file that lives as long as this object, and QT_QPA_PLATFORM names it for the
// application made next. Qt reads the screens when the application is made.
class OffscreenScreens {
public:
    explicit OffscreenScreens(const char* layout)
        : file_(QDir::tempPath() + QStringLiteral("/quorvel-screens-XXXXXX.json")) {
        if (!file_.open()) {
            return;
        }
        file_.write(layout);
        file_.close();
        const QByteArray platform = "offscreen:configfile=" + QFile::encodeName(file_.fileName());
        setenv("QT_QPA_PLATFORM", platform.constData(), 1);
        ready_ = true;
    }
    bool Ready() const { return ready_; }

private:
    QTemporaryFile file_;
    bool ready_ = false;
};

// The screen of that name, or the primary one with a failure.
inline QScreen* ScreenNamed(const char* name) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == QLatin1String(name)) {
            return screen;
        }
    }
    ADD_FAILURE() << "no screen " << name;
    return QGuiApplication::primaryScreen();
}
