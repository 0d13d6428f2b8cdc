// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>
#include <string>
#include <vector>

class TForm2;

// The program's start-up: the application object, its title, desktop name and icon, the main
// window, and the message loop until the window is closed. An exception that escapes is shown
// in the standard error box. The toolkit is started with toolkitArguments (the program's name and
// the toolkit's own options). onCreated runs once the main window exists, before the loop; the
// start-up measurements use it, the program passes nothing.
int RunQuorvel(std::vector<std::string> toolkitArguments = {"quorvel"},
               const std::function<void(TForm2&)>& onCreated = {});
