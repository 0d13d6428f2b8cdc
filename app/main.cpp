// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include "app/Startup.h"

// The program takes no command-line arguments and reads no settings.
int main() {
    return RunQuorvel();
}
