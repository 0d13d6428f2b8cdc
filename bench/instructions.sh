#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: MIT
# The work of the start-up, counted in instructions, which a busy machine does not disturb as it
# disturbs times: each start-up harness (the game, the same frame drawn with plain Qt, the bare
# Qt window) runs under valgrind's callgrind up to its first frame, N times each (3 unless a
# number is given), and the medians are compared. The count leaves out what time alone shows:
# page faults, cache misses, the kernel's work.
#   bench/instructions.sh [runs]
# With QUORVEL_BENCH_DIR naming a folder of built harnesses, nothing is built.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-3}
case $runs in '' | *[!0-9]* | 0) echo "usage: $0 [runs, default 3]" >&2; exit 2 ;; esac
command -v valgrind >/dev/null || { echo "$0: needs valgrind" >&2; exit 2; }
if [ -z "${QUORVEL_BENCH_DIR:-}" ]; then
    scripts/build.sh >/dev/null
fi
bench=${QUORVEL_BENCH_DIR:-build/bench}

work=$(mktemp -d "${TMPDIR:-/tmp}/quorvel-instructions.XXXXXX")
trap 'rm -rf --one-file-system "$work"' EXIT
mkdir -p "$work/config/quorvel"
printf '[General]\nColourMarks=false\n' >"$work/config/quorvel/Quorvel.conf"
export QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$work/config" QUORVEL_FIRST_FRAME_EXIT=1

for run in $(seq "$runs"); do
    for harness in quorvel raw bare; do
        valgrind --tool=callgrind --callgrind-out-file=/dev/null "$bench/startup-$harness" \
            >"$work/out" 2>&1 || { cat "$work/out" >&2; exit 1; }
        awk -v harness="$harness" '/Collected :/ { print harness, $NF }' "$work/out" \
            >>"$work/counts"
    done
done

sort -k1,1 -k2,2n "$work/counts" | awk -v runs="$runs" '
    { values[$1, ++n[$1]] = $2 }
    END {
        for (h in n) median[h] = values[h, int((n[h] + 1) / 2)]
        printf "instructions to the first frame, offscreen platform, median of %d runs each\n", runs
        printf "%-14s %14d\n%-14s %14d\n%-14s %14d\n", "quorvel", median["quorvel"], "raw Qt",
            median["raw"], "bare Qt", median["bare"]
        printf "%-14s %14.3f\n%-14s %14.3f\n", "quorvel / raw", median["quorvel"] / median["raw"],
            "quorvel / bare", median["quorvel"] / median["bare"]
    }'
