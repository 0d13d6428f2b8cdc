// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "Play.h"

namespace {

// The seeds are spread over this many test cases, which ctest runs in parallel.
constexpr int blocks = 16;

int FromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value != nullptr && std::atoi(value) > 0 ? std::atoi(value) : fallback;
}

Scenario RandomScenario(std::uint32_t seed, int length) {
    std::mt19937 generator(seed ^ 0xA5A5A5A5U);
    Scenario scenario{seed, {}};
    for (int i = 0; i < length; ++i) {
        scenario.actions.push_back(RandomAction(generator));
    }
    return scenario;
}

// Random clicks and keys on the real window, for many deals: after every handler and every
// action the table is as the rules allow (TableLedger) and each action ran the handlers it
// should have. QUORVEL_PLAY_SEEDS (seeds per case) and QUORVEL_PLAY_ACTIONS (actions per seed)
// turn this into a soak; a failure prints the shortest failing scenario it found.
class RandomPlay : public ::testing::TestWithParam<int> {};

TEST_P(RandomPlay, EveryActionLeavesTheTableAsTheRulesAllow) {
    const int seeds = FromEnvironment("QUORVEL_PLAY_SEEDS", 8);
    const int length = FromEnvironment("QUORVEL_PLAY_ACTIONS", 500);
    PlayTotals totals;
    for (int i = 0; i < seeds; ++i) {
        const auto seed = static_cast<std::uint32_t>(i * blocks + GetParam());
        const Scenario scenario = RandomScenario(seed, length);
        if (auto result = Play(scenario, &totals); !result) {
            const Scenario shortest = Shrink(scenario, 400);
            FAIL() << result.message() << "\n\nshortest found: " << Play(shortest).message();
        }
    }
    std::cout << "random play, case " << GetParam() << ": " << seeds << " seeds, " << totals.actions
              << " actions, " << totals.rounds << " rounds, " << totals.games << " games, "
              << totals.menus << " menus opened, colour marks changed " << totals.markChanges
              << " times, " << totals.paints << " paints checked, no fault\n";
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, ::testing::Range(0, blocks));

// Sequences that reach the corners random play reaches only now and then.
TEST(EdgePlay, HandPickedSequencesKeepTheTableConsistent) {
    const struct {
        const char* name;
        const char* script;
    } cases[] = {
        {"held space on the focused OK button",
         "seed 1: type(z) click(OK,200,16) hold( ,6) type(x) hold( ,3) hold(z,4) enter"},
        {"double-clicks on OK through rounds and games",
         "seed 2: type(z) dclick(OK,100,15) type(x) dclick(OK,100,15) type(c) dclick(OK,1,1) "
         "type(v) dclick(OK,392,32) type(b) dclick(OK,5,5) dclick(OK,5,5) dclick(OK,5,5)"},
        {"drags that leave the card or the button",
         "seed 3: drag(P0,10,10,P1,10,10) drag(P0,10,10,P0,72,104) drag(P0,0,0,W,300,20) "
         "drag(OK,10,10,W,10,10) type(z) drag(OK,10,10,OK,300,30) drag(E0,5,5,E0,6,6)"},
        {"minimising between every step",
         "seed 4: type(z) minimise enter minimise enter minimise type(x) minimise type( ) "
         "minimise type( ) minimise"},
        {"the places of played and lifted cards",
         "seed 5: type(z) enter enter click(P0,36,50) dclick(P0,36,50) click(P0,36,10) "
         "type(x) click(P1,36,100) dclick(P1,36,100) click(W,116,260) click(W,116,300)"},
        {"tab to the button, then keys",
         "seed 6: type(z) tab hold( ,3) tab enter tab type(h) tab type( ) type(+) type(;)"},
        {"the context menu over a lifted card: keys, clicks and escape",
         "seed 8: type(z) rclick(P0,36,20) type(x) type( ) enter click(P1,30,50) menu type(c) "
         "escape shiftf10 hold( ,3) tab escape rclick(OK,30,10) dclick(OK,30,10) type( )"},
        {"colour marks turned on and off by keys and by a click between rounds",
         "seed 9: menu enter type(z) type( ) shiftf10 kpenter type( ) rclick(W,300,450) "
         "click(W,310,460) type(x) menu minimise escape type( ) type( )"},
        {"every other character is inert",
         "seed 7: type(!) type(0) type(9) type(a) type(M) type(~) type(}) type(\") type(,) "
         "type(-) type(.) type(/) type(:) type(<) type(=) type(@) type([) type(`) type(|)"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(PlayScript(c.script)) << c.name;
    }
}

// A failing play prints its scenario as text; the text must read back as the same actions.
TEST(Scenario, TextReadsBackAsTheSameActions) {
    std::mt19937 generator(11);
    const Scenario scenario = RandomScenario(4000000000U, 3000);
    const std::optional<Scenario> read = ParseScenario(Describe(scenario));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->seed, scenario.seed);
    EXPECT_TRUE(read->actions == scenario.actions);

    std::vector<std::uint8_t> bytes(4000);
    for (std::uint8_t& byte : bytes) {
        byte = static_cast<std::uint8_t>(generator());
    }
    const Scenario decoded{0, DecodeActions(bytes)};
    const std::optional<Scenario> decodedRead = ParseScenario(Describe(decoded));
    ASSERT_TRUE(decodedRead.has_value());
    EXPECT_TRUE(decodedRead->actions == decoded.actions);
    EXPECT_FALSE(ParseScenario("seed 1: click(Q1,2,3)").has_value());
    EXPECT_FALSE(ParseScenario("seed 1: type(z").has_value());
}

// Replays a scenario that a failing run printed: QUORVEL_REPLAY="seed 7: type(z) ...".
TEST(Replay, ScenarioFromTheEnvironment) {
    const char* script = std::getenv("QUORVEL_REPLAY");
    if (script == nullptr) {
        GTEST_SKIP() << "QUORVEL_REPLAY is not set";
    }
    EXPECT_TRUE(PlayScript(script));
}

} // namespace
