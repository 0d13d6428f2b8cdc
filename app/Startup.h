// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>

#include "app/StartOptions.h"

class TForm2;

// The program's start-up: the application object, its title, desktop name and icon, the
// player's settings, the main window, and the message loop until the window is closed. An
// exception that escapes is shown in the standard error box. onCreated runs once the main window
// exists, before the loop; the start-up measurements use it, the program passes nothing.
int RunQuorvel(const TStartOptions& options = {},
               const std::function<void(TForm2&)>& onCreated = {});
