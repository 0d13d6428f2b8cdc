// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "Scenario.h"

// Ends the process when one action runs for longer than any action may: a handler that never
// returns would hang the run, so the scenario up to that action is printed for replay first.
class Watchdog {
public:
    explicit Watchdog(const Scenario& scenario)
        : scenario_(scenario), thread_([this] { Watch(); }) {}
    ~Watchdog() {
        {
            const std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    void Starting(std::size_t action) {
        const std::lock_guard lock(mutex_);
        action_ = action;
        deadline_ = Clock::now() + limit;
    }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::seconds limit{30};

    void Watch() {
        std::unique_lock lock(mutex_);
        while (!done_) {
            wake_.wait_until(lock, deadline_);
            if (!done_ && Clock::now() >= deadline_) {
                Scenario replay{scenario_.seed, {}};
                replay.actions.assign(scenario_.actions.begin(),
                                      scenario_.actions.begin() +
                                          static_cast<std::ptrdiff_t>(action_ + 1));
                std::fprintf(stderr, "action %zu has run for %lld s: %s\n", action_ + 1,
                             static_cast<long long>(limit.count()), Describe(replay).c_str());
                std::abort();
            }
        }
    }

    const Scenario& scenario_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::size_t action_ = 0;
    Clock::time_point deadline_ = Clock::now() + limit;
    bool done_ = false;
    std::thread thread_; // last: it starts watching once everything above is set
};
