#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: MIT
# Where the resident memory at the first frame goes, mapping by mapping. Each start-up harness
# (the game, the same frame drawn with plain Qt, the bare Qt window) copies its memory map at
# that frame, and the resident kilobytes of each mapping are compared: the game's against the
# plain-Qt frame's, and those against the bare window's. Each harness runs N times (5 unless a
# number is given) after one uncounted run, and each mapping counts with its median.
# Then the resident set at the end of each phase of the start-up (the harnesses' marks, read as
# they pass), medians again, and the peak at the first frame.
#   bench/memory.sh [runs]
# With QUORVEL_BENCH_DIR naming a folder of built harnesses, nothing is built.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
case $runs in '' | *[!0-9]* | 0) echo "usage: $0 [runs, default 5]" >&2; exit 2 ;; esac
if [ -z "${QUORVEL_BENCH_DIR:-}" ]; then
    scripts/build.sh >/dev/null
fi
bench=${QUORVEL_BENCH_DIR:-build/bench}

work=$(mktemp -d "${TMPDIR:-/tmp}/quorvel-memory.XXXXXX")
trap 'rm -rf --one-file-system "$work"' EXIT
# A configuration of the measurement's own: the game reads a settings file, as every start with
# one does.
mkdir -p "$work/config/quorvel"
printf '[General]\nColourMarks=false\n' >"$work/config/quorvel/Quorvel.conf"
export QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$work/config" QUORVEL_PHASE_MEMORY=1

# One line per mapping of a memory map: "harness mapping kB". Anonymous mappings count together
# as [anon], and the harness's own executable as [program].
resident() {
    awk -v harness="$1" '
        /^[0-9a-f]+-[0-9a-f]+ / {
            name = NF >= 6 ? $6 : "[anon]"
            if (name ~ /\/startup-[a-z]+$/) name = "[program]"
            next
        }
        /^Rss:/ { kb[name] += $2 }
        END { for (name in kb) print harness, name, kb[name] }' "$2"
}

harnesses=(quorvel raw bare)
for run in $(seq 0 "$runs"); do
    for harness in "${harnesses[@]}"; do
        map=$work/$harness.smaps
        QUORVEL_FIRST_FRAME_MAP=$map "$bench/startup-$harness" >"$work/out" 2>&1 || {
            cat "$work/out" >&2
            exit 1
        }
        # The first run of each warms the page cache and fontconfig's caches.
        if [ "$run" -gt 0 ]; then
            resident "$harness" "$map" >>"$work/samples"
            # "harness phase kB" for each phase's mark, and the peak at the first frame.
            awk -v harness="$harness" '
                $1 == "phase" { print harness, $2, $5 }
                $1 == "first-frame" { print harness, "first-frame", $4 }' "$work/out" \
                >>"$work/phases"
        fi
    done
done

# Each mapping's median over the runs (a run without the mapping counts as 0 kB), then a table
# of the mappings that differ, the largest difference from the game's first.
sort -k1,1 -k2,2 -k3,3n "$work/samples" | awk -v runs="$runs" '
    function flush() {
        if (key == "") return
        # The runs that lack the mapping are the lowest values.
        wanted = int(runs / 2) + 1
        median[key] = wanted <= runs - n ? 0 : values[wanted - (runs - n)]
    }
    {
        if ($1 SUBSEP $2 != key) { flush(); key = $1 SUBSEP $2; n = 0 }
        values[++n] = $3
        names[$2] = 1
    }
    END {
        flush()
        printf "resident kB at the first frame, offscreen platform, median of %d runs each\n", runs
        printf "%9s %9s %9s %9s %9s  %s\n", "quorvel", "raw Qt", "bare Qt", "q - raw", "raw - bare",
            "mapping"
        for (name in names) {
            q = median["quorvel" SUBSEP name] + 0
            r = median["raw" SUBSEP name] + 0
            b = median["bare" SUBSEP name] + 0
            total_q += q; total_r += r; total_b += b
            if (q != r || r != b)
                printf "%9d %9d %9d %+9d %+9d  %s\n", q, r, b, q - r, r - b, name | "sort -k4,4gr -k5,5gr"
        }
        close("sort -k4,4gr -k5,5gr")
        printf "%9d %9d %9d %+9d %+9d  %s\n", total_q, total_r, total_b, total_q - total_r,
            total_r - total_b, "total of the medians"
    }'

# The resident set at each phase's end, by its median over the runs; a phase a harness does not
# have keeps the figure of the one before.
sort -k1,1 -k2,2 -k3,3n "$work/phases" | awk '
    function flush() {
        if (key != "") median[key] = values[int((n + 1) / 2)]
    }
    {
        if ($1 SUBSEP $2 != key) { flush(); key = $1 SUBSEP $2; n = 0 }
        values[++n] = $3
    }
    END {
        flush()
        split("main languages application language window settings ready shown painting " \
              "first-frame", order, " ")
        split("exec, dynamic loading, static set-up|the player'"'"'s languages, catalogue search|" \
              "the application object|the language installed|the window and its controls built|" \
              "settings read and applied|the window icon put off|show: style, polish, layout|" \
              "up to the first paint event|the first frame (peak, VmHWM)", holds, "|")
        printf "\nresident kB at the end of each phase, median of the runs\n"
        printf "%-42s %9s %9s %9s %9s\n", "phase", "quorvel", "raw Qt", "bare Qt", "q - raw"
        split("quorvel raw bare", harnesses, " ")
        for (i = 1; i <= 10; i++) {
            for (h = 1; h <= 3; h++) {
                k = harnesses[h] SUBSEP order[i]
                if (k in median) last[h] = median[k]
            }
            printf "%-42s %9d %9d %9d %+9d\n", holds[i], last[1], last[2], last[3], last[1] - last[2]
        }
    }'
