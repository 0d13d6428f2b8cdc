#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: MIT
# The real game with Orca listening, on a private X display and a private session bus: a whole
# game played by keys, what Orca says of each step checked as it goes (orca_game.py), and once
# Orca has exited, its whole log checked for each step heard once and nothing else. The game is
# then closed with Alt+F4 and must exit with status 0.
#
# Usage: orca-game.sh PATH-OF-QUORVEL
set -euo pipefail
if [ $# -ne 1 ] || [ ! -x "$1" ]; then
  echo "usage: $0 PATH-OF-QUORVEL" >&2
  exit 2
fi
source "$(dirname "$0")/session.sh"
deadline=$((SECONDS + $(scaled 150))) # Orca takes its time to start and to stop

start_accessible_session_bus
start_display
start_window_manager
start_game "$1"
wait_for_tree
start_orca
A11Y_SECONDS_LEFT=$((deadline - SECONDS - 25)) "$python" "$a11y_dir/orca_game.py" play "$win" "$orca_log" "$work/expected" ||
  fail "the game as heard through Orca"
# Closed while Orca still listens, as a player would: a game left alone once its screen reader
# has gone can wait on the bridge for an answer that never comes.
close_game
echo "a11y: the game exited with status 0"
stop_orca
"$python" "$a11y_dir/orca_game.py" verify "$orca_log" "$work/expected" ||
  fail "Orca's log after it exited"
# What the bridge warns of, with Orca listening, is the toolkit's business, not the player's.
! grep -q "qt\.accessibility" "$work/game.log" ||
  fail "the game printed the bridge's warnings: $(grep -m 3 "qt\.accessibility" "$work/game.log")"
