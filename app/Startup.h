// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>

#include "app/StartOptions.h"

class TForm2;

// The program's start-up: the application object, its title, desktop name and icon, the
// player's settings, the main window, and the message loop until the window is closed. An
// exception that escapes is shown in the standard error box. onCreated runs once the main window
// exists, before the loop; onStep, as each step of the start-up is done, with the step's name
// ("application", "language", "window", "settings"). The start-up measurements use both; the
// program passes nothing, and then a step costs one test of an empty function.
int RunQuorvel(const TStartOptions& options = {},
               const std::function<void(TForm2&)>& onCreated = {},
               const std::function<void(const char*)>& onStep = {});
