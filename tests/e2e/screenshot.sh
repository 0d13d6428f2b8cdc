#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: MIT
# Takes the README's picture of a round in progress: the real game on a private X display, every
# card of the player's largest colour group lifted with the mouse, played with Enter, and the
# rival's answer on the table. The window is taken with its title bar, which is the scoreboard.
# Run by hand; not part of the test suite.
#
# Usage: screenshot.sh PATH-OF-QUORVEL [OUTPUT.png]   (default: docs/screenshot.png)
set -euo pipefail
if [ $# -lt 1 ] || [ ! -x "$1" ]; then
  echo "usage: $0 PATH-OF-QUORVEL [OUTPUT.png]" >&2
  exit 2
fi
output=${2:-$(cd "$(dirname "$0")/../.." && pwd)/docs/screenshot.png}
source "$(dirname "$0")/session.sh"

start_session_bus
start_display
start_window_manager
start_game "$1"

poll 10 "the dealt table" dealt

# The colour the player holds most of, and its cards.
group=$(printf '%s\n' "${player[@]#home:}" | sort | uniq -c | sort -rn | awk 'NR == 1 { print $2 }')
for slot in 0 1 2 3 4; do
  if [ "${player[slot]}" = "home:$group" ]; then
    xdotool mousemove --window "$win" --sync $((80 + 80 * slot + 36)) 332 click 1
  fi
done
xdotool key Return

answered() {
  read_table || return 1
  [[ " ${rival[*]} " == *" lifted:"* ]]
}
poll 10 "the rival's answer" answered
mkdir -p "$(dirname "$output")"
import -frame -window "$win" "$output"
note "saved $output ($(title))"

close_game
