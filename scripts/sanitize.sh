#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: MIT
# Builds the program and every test with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan/ and runs the whole suite there; any report fails its test. LeakSanitizer checks
# every process at exit (the test binaries and the real program in the load test); leftovers of
# the toolkit are listed, with their reasons, in tests/sanitizers/lsan.supp, and for Qt 6.11 and
# later also in lsan-qt6.11.supp; CMake composes the list for the build's Qt.
# The Debian package's test is left out: it builds the package from the sources, untouched by
# the sanitizers, and the plain suite runs it. Extra arguments go to ctest, e.g. -R RandomPlay.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
flags="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
cmake --build build-asan -j "$(nproc)"
export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS="suppressions=$PWD/build-asan/lsan.supp" # composed for this Qt by CMake
cd build-asan
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" -LE package "$@"
