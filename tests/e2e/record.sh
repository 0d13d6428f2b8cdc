#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: MIT
# The real game's commands New game and Quit by their keys, with the record they leave: Ctrl+N
# with a round judged deals a new game at once, the caption as it was, and counts the game left in
# the record file; Ctrl+Q closes the window and the game exits with status 0, counting the game it
# leaves. A start with no round judged and Ctrl+Q leaves the file as it was.
#
# Usage: record.sh PATH-OF-QUORVEL
set -euo pipefail
if [ $# -ne 1 ] || [ ! -x "$1" ]; then
  echo "usage: $0 PATH-OF-QUORVEL" >&2
  exit 2
fi
source "$(dirname "$0")/session.sh"
record=$XDG_STATE_HOME/quorvel/statistics

start_display
start_window_manager
start_game "$1"
start_title="Quorvel - 0 You   Rival 0"
poll 10 "the dealt table" dealt

# A round judged: the title scores it, or stays for a draw.
xdotool key z Return
judged() { [ "$(title)" != "$start_title" ] || { read_table && [[ ${rival[*]} == *lifted:* ]]; }; }
poll 10 "the rival's answer" judged
[ ! -e "$record" ] || fail "the record was written before a game was counted"

xdotool key ctrl+n
new_deal() { dealt && [ "$(title)" = "$start_title" ]; }
poll 10 "a new deal at once after Ctrl+N, with the caption's games as they were" new_deal
counted() { grep -qx "Abandoned=$1" "$record" 2>/dev/null; }
poll 5 "the game left counted in $record" counted 1
[ "$(stat -c %a "$(dirname "$record")")" = 700 ] || fail "the record's folder is not private"
note "Ctrl+N dealt a new game and counted the one left: $(grep -c = "$record") numbers kept"

xdotool key z Return
poll 10 "the rival's answer" judged
xdotool key ctrl+q
await_exit "Ctrl+Q"
counted 2 || fail "the game left by Ctrl+Q was not counted: $(cat "$record")"
note "Ctrl+Q closed the window, exit status 0, the game left counted"

kept=$(stat -c '%i %Y %s' "$record")
start_game "$1"
poll 10 "the dealt table" dealt
xdotool key ctrl+q
await_exit "Ctrl+Q"
[ "$(stat -c '%i %Y %s' "$record")" = "$kept" ] || fail "a game with no round changed the record"
note "Ctrl+Q with no round judged left the record as it was"
echo "e2e: PASS"
