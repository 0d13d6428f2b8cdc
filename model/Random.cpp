// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include "model/Random.h"

#include <algorithm>
#include <locale>
#include <random>
#include <sstream>
#include <string>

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

std::string RandomState() {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << Source().generator;
    return text.str();
}

// The standard library writes the words and, in GNU's, the position among them after: the
// count of numbers is whatever it writes for a generator. A word wider than 32 bits or a
// position past the words would read back as a generator that draws beyond the 31 bits.
bool IsRandomState(std::string_view state) {
    static const std::size_t numbers = [] {
        std::istringstream text(RandomState());
        std::size_t count = 0;
        for (std::string number; text >> number;) {
            ++count;
        }
        return count;
    }();
    constexpr std::size_t words = std::mt19937::state_size;
    std::size_t count = 0;
    for (std::size_t begin = 0; begin <= state.size(); ++count) {
        const std::size_t end = std::min(state.find(' ', begin), state.size());
        const std::string_view number = state.substr(begin, end - begin);
        if (number.empty() || number.size() > 10 ||
            number.find_first_not_of("0123456789") != std::string_view::npos ||
            (number.size() > 1 && number.front() == '0')) {
            return false;
        }
        const unsigned long long value = std::stoull(std::string(number));
        if (count < words ? value > 0xFFFFFFFFULL : value > words) {
            return false;
        }
        begin = end + 1;
    }
    return count == numbers && numbers >= words;
}

bool RestoreRandomState(std::string_view state) {
    if (!IsRandomState(state)) {
        return false;
    }
    std::istringstream text{std::string(state)};
    text.imbue(std::locale::classic());
    std::mt19937 generator;
    if (!(text >> generator)) {
        return false;
    }
    Source().generator = generator;
    return true;
}
