// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdlib>

// Gives a suite, before its application exists, English under C.UTF-8 whatever the caller's
// locale is, also for the programs it starts: a test that is about the language chooses it
// itself.
inline void UseTestLocale() {
    setenv("LANG", "C.UTF-8", 1);
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) {
        unsetenv(variable);
    }
}
