// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include "ScriptedRandom.h"

#include "model/Random.h"

#include <new>

ScriptedRandom::ScriptedRandom() {
    RandomScript([this] {
        if (++draws_ == failAt_) {
            throw std::bad_alloc();
        }
        if (script_.empty()) {
            return std::int32_t{0};
        }
        const std::int32_t draw = script_.front();
        script_.pop_front();
        return draw;
    });
}

ScriptedRandom::~ScriptedRandom() {
    RandomScript({});
}

void ScriptedRandom::Add(std::initializer_list<std::int32_t> draws) {
    script_.insert(script_.end(), draws);
}
