#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: MIT
# Installs what building and playing need, builds the game alone, and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/build.sh play
exec build/app/quorvel
