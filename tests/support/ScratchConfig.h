// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <optional>

// Points XDG_CONFIG_HOME at a fresh empty folder for as long as it lives, and back where it was
// after: the game then reads and writes its settings there, never in the tester's own folder.
class ScratchConfig {
public:
    ScratchConfig() {
        if (const char* previous = std::getenv("XDG_CONFIG_HOME")) {
            previous_ = previous;
        }
        setenv("XDG_CONFIG_HOME", QFile::encodeName(folder_.path()).constData(), 1);
    }
    ~ScratchConfig() {
        if (previous_) {
            setenv("XDG_CONFIG_HOME", previous_->constData(), 1);
        } else {
            unsetenv("XDG_CONFIG_HOME");
        }
    }
    ScratchConfig(const ScratchConfig&) = delete;
    ScratchConfig& operator=(const ScratchConfig&) = delete;

    QString Path() const { return folder_.path(); }

private:
    QTemporaryDir folder_;
    std::optional<QByteArray> previous_;
};
