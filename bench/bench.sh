#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: MIT
# Builds, then runs the drawing and table benchmarks on the offscreen platform: twenty
# repetitions of each, interleaved at random so that the load of the machine falls on all
# alike, reported as mean, median and spread. Further arguments go to Google Benchmark, e.g.
#   bench/bench.sh --benchmark_filter=CardFace
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh >/dev/null
QT_QPA_PLATFORM=offscreen exec build/bench/quorvel-bench --benchmark_repetitions=20 \
    --benchmark_enable_random_interleaving=true --benchmark_min_time=0.1 \
    --benchmark_report_aggregates_only=true "$@"
