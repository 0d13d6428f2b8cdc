// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>

// Replaces the random source with a script while it lives. Once the script runs out, every
// further draw is 0. Counts the draws made. A draw can be made to fail, as an allocation fails.
class ScriptedRandom {
public:
    ScriptedRandom();
    ~ScriptedRandom();
    ScriptedRandom(const ScriptedRandom&) = delete;
    ScriptedRandom& operator=(const ScriptedRandom&) = delete;

    void Add(std::initializer_list<std::int32_t> draws);
    // Draw number `draw` (the first draw is 1) throws std::bad_alloc and takes nothing from the
    // script.
    void FailAt(int draw) { failAt_ = draw; }
    int Draws() const { return draws_; }
    std::size_t Left() const { return script_.size(); }

private:
    std::deque<std::int32_t> script_;
    int draws_ = 0;
    int failAt_ = 0;
};
