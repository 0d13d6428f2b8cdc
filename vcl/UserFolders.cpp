// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include "vcl/UserFolders.h"

#include <cerrno>
#include <cstdlib>
#include <vector>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// $HOME, or the password entry's home when HOME is unset or empty, as the shell has it.
std::string HomeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return home;
    }
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
        found != nullptr && found->pw_dir != nullptr) {
        return found->pw_dir;
    }
    return {};
}

// A path in the variable that is not absolute is ignored, as the XDG rules say.
std::string XdgFolder(const char* variable, const char* belowHome) {
    if (const char* folder = std::getenv(variable); folder != nullptr && *folder == '/') {
        return folder;
    }
    const std::string home = HomeFolder();
    return home.empty() ? std::string() : home + belowHome;
}

} // namespace

std::string UserConfigFolder() {
    return XdgFolder("XDG_CONFIG_HOME", "/.config");
}

std::string UserStateFolder() {
    return XdgFolder("XDG_STATE_HOME", "/.local/state");
}

bool MakePrivateFolder(const std::string& path) {
    if (path.empty()) {
        return false;
    }
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        struct stat status {};
        if (mkdir(part.c_str(), 0700) != 0 &&
            (errno != EEXIST || stat(part.c_str(), &status) != 0 || !S_ISDIR(status.st_mode))) {
            return false;
        }
        if (slash == std::string::npos) {
            return true;
        }
    }
}
