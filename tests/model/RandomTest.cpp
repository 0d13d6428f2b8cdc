// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/Random.h"

namespace {

std::vector<int> Draws(int count) {
    std::vector<int> draws;
    for (int i = 0; i < count; ++i) {
        draws.push_back(RandomBelow(1 << 30));
    }
    return draws;
}

// A generator that has drawn a while, so that its position lies inside its words.
std::string StateAfterDraws(std::uint32_t seed, int draws) {
    RandomSeed(seed);
    Draws(draws);
    return RandomState();
}

// A kept state takes the source back exactly: the draws after it are those that followed it,
// also across the point where the generator makes its next block of words.
TEST(RandomState, TakesTheDrawsBackToWhereTheStateWasTaken) {
    for (const int before : {0, 1, 623, 624, 1000}) {
        SCOPED_TRACE("after " + std::to_string(before) + " draws");
        const std::string state = StateAfterDraws(7, before);
        const std::vector<int> expected = Draws(700);
        RandomSeed(12345);
        ASSERT_TRUE(RestoreRandomState(state));
        EXPECT_EQ(Draws(700), expected);
        EXPECT_TRUE(IsRandomState(RandomState()));
    }
}

// A state changed by hand or cut short is refused, and the source draws on as before: a word
// beyond 32 bits or a position past the words would make draws out of their range.
TEST(RandomState, RefusesAnythingButAStateItWrote) {
    const std::string good = StateAfterDraws(99, 10);
    const std::size_t lastSpace = good.rfind(' ');
    const std::string firstWord = good.substr(0, good.find(' '));
    const std::string rest = good.substr(good.find(' '));
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"cut short", good.substr(0, good.size() / 2)},
        {"one number short", good.substr(0, lastSpace)},
        {"one number more", good + " 1"},
        {"a trailing blank", good + " "},
        {"a leading blank", " " + good},
        {"two blanks", firstWord + " " + rest},
        {"a line end", good + "\n"},
        {"a word of 33 bits", "4294967296" + rest},
        {"a word with a sign", "-1" + rest},
        {"a word with a leading zero", "0" + firstWord + rest},
        {"a letter", "x" + rest},
        {"a position past the words", good.substr(0, lastSpace) + " 625"},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.name);
        EXPECT_FALSE(IsRandomState(bad.text));
        RandomSeed(3);
        const std::string before = RandomState();
        EXPECT_FALSE(RestoreRandomState(bad.text));
        EXPECT_EQ(RandomState(), before);
    }
    EXPECT_TRUE(IsRandomState(good));
    EXPECT_TRUE(IsRandomState("4294967295" + rest)); // the widest word
}

} // namespace
