// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <exception>
#include <string>

// The base of every error the program shows to the user. Handlers may throw it (or anything
// else); the layer catches it where it calls the handler and shows it in the standard error box.
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : Message(std::move(message)) {}
    const char* what() const noexcept override { return Message.c_str(); }

    std::string Message;
};
