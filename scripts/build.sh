#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: MIT
# Installs the missing packages, then configures and builds into build/:
#   build.sh play   the game alone, with only what building and playing need
#   build.sh        everything: the game, the tests and the benchmarks
# Both use the one build folder, each setting its options, so the game's objects are shared.
set -euo pipefail
cd "$(dirname "$0")/.."
case ${1:-all} in
  play)
    scripts/install-deps.sh play
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DQUORVEL_BUILD_TESTS=OFF -DQUORVEL_BUILD_BENCH=OFF
    cmake --build build -j "$(nproc)" --target quorvel
    ;;
  all)
    scripts/install-deps.sh all
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DQUORVEL_BUILD_TESTS=ON -DQUORVEL_BUILD_BENCH=ON
    cmake --build build -j "$(nproc)"
    ;;
  *) echo "usage: $0 [play|all]" >&2; exit 2 ;;
esac
