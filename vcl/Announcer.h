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
// the focus stays where it is. Without a screen reader it does nothing.
class TAnnouncer : public TComponent {
public:
    // The messages are told as coming from the form that owns the announcer, directly or through
    // its owners; with none, from a hidden object of the announcer's own.
    explicit TAnnouncer(TComponent* Owner);
    ~TAnnouncer() override;

    // Whether anyone hears the messages: a screen reader, or OnAnnounce.
    bool Listening() const;
    void Announce(const std::string& message);

    // Runs with every message, as a screen reader is told it, and makes the announcer listened
    // to by itself: for tests and logs.
    std::function<void(const std::string& message)> OnAnnounce;

private:
    void Tell(const QString& message);

    // Never shown: keeps what the announcer makes out of the tree a person browses.
    std::unique_ptr<QWidget> host_;
};
