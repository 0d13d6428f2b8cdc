#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: MIT
# Builds the main window's fuzz target with clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer into build-fuzz/ and runs it for SECONDS (default 20). libFuzzer's
# output goes to build-fuzz/fuzz.log (follow it with tail -f); its summary is printed at the
# end, the whole log on a failure. The corpus grows in build-fuzz/corpus from run to run; a
# failing input is saved as build-fuzz/crash-* and replays with
#   QT_QPA_PLATFORM=offscreen build-fuzz/tests/fuzz/table_fuzz build-fuzz/crash-...
# which prints the scenario to replay in the random-play test.
# usage: scripts/fuzz.sh [SECONDS [more libFuzzer options]]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
seconds=${1:-20}
shift || true
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS="$flags" -DQUORVEL_BUILD_FUZZ=ON
cmake --build build-fuzz -j "$(nproc)" --target table_fuzz
mkdir -p build-fuzz/corpus
export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS="suppressions=$PWD/build-fuzz/lsan.supp" # composed for this Qt by CMake
# libFuzzer's leak check after every input scans the whole heap and takes most of the time;
# LeakSanitizer still checks the process when it exits, so it stays off between inputs.
status=0
QT_QPA_PLATFORM=offscreen build-fuzz/tests/fuzz/table_fuzz -max_total_time="$seconds" \
    -max_len=2048 -timeout=60 -detect_leaks=0 -print_final_stats=1 \
    -artifact_prefix=build-fuzz/ "$@" build-fuzz/corpus >build-fuzz/fuzz.log 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
    cat build-fuzz/fuzz.log
    echo "fuzzing failed with exit code $status" >&2
    exit "$status"
fi
grep -E '^(Done|stat::)|DONE' build-fuzz/fuzz.log
