// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

// Coverage-guided fuzzing of the main window with libFuzzer. An input is a scenario: its first
// four bytes seed the deal, the rest is read as actions (DecodeActions). Each input is played on
// a fresh window with the same checks as the random-play test; a broken check prints the
// scenario as text, ready to replay there, and aborts, which libFuzzer records as a crash.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Play.h"
#include "ScratchConfig.h"
#include "vcl/Forms.h"

namespace {

// An input plays at most this many actions, so that every run stays short.
constexpr std::size_t maxActions = 1000;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The menu's check item saves the settings: into a scratch folder, removed at exit.
    static const ScratchConfig config;
    // Lives until libFuzzer ends the process; Application keeps it reachable.
    new TApplication;
    Application->SetTitle("Quorvel");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Scenario scenario;
    if (size < sizeof scenario.seed) {
        return 0;
    }
    std::memcpy(&scenario.seed, data, sizeof scenario.seed);
    scenario.actions = DecodeActions({data + sizeof scenario.seed, size - sizeof scenario.seed});
    if (scenario.actions.size() > maxActions) {
        scenario.actions.resize(maxActions);
    }
    if (const testing::AssertionResult result = Play(scenario); !result) {
        std::fprintf(stderr, "%s\n", result.message());
        std::abort();
    }
    return 0;
}
