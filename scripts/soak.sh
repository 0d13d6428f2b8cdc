#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: MIT
# The long random-play soak on the real window: by default 63 seeds in each of the 16 cases
# (1008 seeds) of 1000 actions each, over a million actions, the cases run in parallel. Prints
# the totals; a broken check fails with the shortest failing scenario it found.
# usage: scripts/soak.sh [SEEDS-PER-CASE [ACTIONS-PER-SEED]]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
export QUORVEL_PLAY_SEEDS=${1:-63}
export QUORVEL_PLAY_ACTIONS=${2:-1000}
log=build/soak.log
status=0
(cd build && QT_QPA_PLATFORM=offscreen ctest -R '^Seeds/RandomPlay' -j "$(nproc)" \
    --output-on-failure -V) >"$log" 2>&1 || status=$?
grep -E '(tests passed|tests failed)' "$log"
awk '/random play, case/ {
        for (i = 1; i <= NF; i++) {
            if ($(i + 1) ~ /^seeds/) seeds += $i
            if ($(i + 1) ~ /^actions/) actions += $i
            if ($(i + 1) ~ /^rounds/) rounds += $i
            if ($(i + 1) ~ /^games/) games += $i
        }
    }
    END { printf "soak: %d seeds, %d actions, %d rounds, %d games\n", seeds, actions, rounds, games }' "$log"
if [ "$status" -ne 0 ]; then
    echo "the soak broke a check; see $log" >&2
fi
exit "$status"
