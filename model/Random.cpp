// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include "model/Random.h"

#include <random>

namespace {

struct RandomSource {
    std::mt19937 generator;
    std::function<std::int32_t()> script;
};

RandomSource& Source() {
    static RandomSource source;
    return source;
}

std::int32_t Draw() {
    RandomSource& source = Source();
    if (source.script) {
        return source.script();
    }
    return static_cast<std::int32_t>(source.generator() >> 1U);
}

} // namespace

void RandomSeed(std::uint32_t seed) {
    Source().generator.seed(seed);
}

int RandomBelow(int n) {
    return n > 0 ? Draw() % n : 0;
}

void RandomScript(std::function<std::int32_t()> script) {
    Source().script = std::move(script);
}
