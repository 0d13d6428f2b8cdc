#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: MIT
# Builds, then compares the game's start-up to a bare Qt window's over alternated runs
# (60 of each unless a number is given): time to the first frame and peak memory.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh >/dev/null
exec build/bench/startup-compare "$@"
