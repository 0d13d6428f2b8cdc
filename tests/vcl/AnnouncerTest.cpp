// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FreeComponent.h"
#include "vcl/Announcer.h"

namespace {

TEST(AnnouncerTest, MessagesReachTheListenerInOrderAndNothingWithoutOne) {
    const std::unique_ptr<TAnnouncer, FreeComponent> announcer(new TAnnouncer(nullptr));
    EXPECT_FALSE(announcer->Listening()); // no screen reader on the offscreen platform
    announcer->Announce("unheard");
    std::vector<std::string> heard;
    announcer->OnAnnounce = [&heard](const std::string& message) { heard.push_back(message); };
    EXPECT_TRUE(announcer->Listening());
    for (const char* message : {"one", "two", "three", "four", "five"}) {
        announcer->Announce(message);
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"one", "two", "three", "four", "five"}));
}

} // namespace
