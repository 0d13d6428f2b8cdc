#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: MIT
# Installs what is missing, builds, and runs every test: a short fuzzing run, the whole suite
# under the sanitizers (each in a build tree of its own), then the suite itself.
set -euo pipefail
cd "$(dirname "$0")"
scripts/build.sh
scripts/fuzz.sh 20
scripts/sanitize.sh
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"
