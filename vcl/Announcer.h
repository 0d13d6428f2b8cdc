// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Classes.h"

class QString;
class QWidget;

// Speaks short messages through a running screen reader, each once, in the order given, while
// the focus stays where it is. On Qt 6.8 and later each is an announcement that carries its text,
// told as coming from the form that owns the announcer, directly or through its owners (with
// none, from a hidden object of the announcer's own). Earlier versions have no announcement:
// there each message is a notification object of its own, named by the message, kept for ten
// seconds so that a reader that reads late still finds it. With no screen reader and no OnAnnounce
// it does nothing.
class TAnnouncer : public TComponent {
public:
    explicit TAnnouncer(TComponent* Owner);
    ~TAnnouncer() override;

    // Whether anyone hears the messages: a screen reader, or OnAnnounce.
    bool Listening() const;
    void Announce(const std::string& message);

    // Runs with every message, just before a screen reader is told it, and makes the announcer
    // listened to by itself: for tests and logs.
    std::function<void(const std::string& message)> OnAnnounce;

private:
    void Tell(const QString& message);

    // Never shown, so that what hangs from it stays out of the tree a person browses: the
    // notifications before Qt 6.8, and from Qt 6.8 on the source of the announcements of an
    // announcer without a form.
    std::unique_ptr<QWidget> host_;
};
