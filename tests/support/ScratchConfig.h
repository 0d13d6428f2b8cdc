// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <optional>

// Points XDG_CONFIG_HOME, and XDG_STATE_HOME at a folder "state" in it, at a fresh empty folder
// for as long as it lives, and back where they were after: the game then reads and writes its
// settings and its record there, never in the tester's own folders.
class ScratchConfig {
public:
    ScratchConfig() {
        if (const char* previous = std::getenv("XDG_CONFIG_HOME")) {
            previous_ = previous;
        }
        if (const char* previous = std::getenv("XDG_STATE_HOME")) {
            previousState_ = previous;
        }
        setenv("XDG_CONFIG_HOME", QFile::encodeName(folder_.path()).constData(), 1);
        setenv("XDG_STATE_HOME", QFile::encodeName(StatePath()).constData(), 1);
    }
    ~ScratchConfig() {
        Restore("XDG_CONFIG_HOME", previous_);
        Restore("XDG_STATE_HOME", previousState_);
    }
    ScratchConfig(const ScratchConfig&) = delete;
    ScratchConfig& operator=(const ScratchConfig&) = delete;

    QString Path() const { return folder_.path(); }
    QString StatePath() const { return folder_.path() + QStringLiteral("/state"); }

private:
    static void Restore(const char* name, const std::optional<QByteArray>& previous) {
        if (previous) {
            setenv(name, previous->constData(), 1);
        } else {
            unsetenv(name);
        }
    }

    QTemporaryDir folder_;
    std::optional<QByteArray> previous_;
    std::optional<QByteArray> previousState_;
};
