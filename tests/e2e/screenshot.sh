#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: MIT
# Takes the README's picture of a round in progress: the real game on a private X display, every
# card of the player's largest colour group lifted with the mouse, played with Enter, and the
# rival's answer on the table. The window is taken with its title bar, which is the scoreboard.
# Given a second output, it then turns the colour marks on through the context menu (Menu key,
# Return) and takes the same round with the colour marks. Run by hand; not part of the test suite.
#
# Usage: screenshot.sh PATH-OF-QUORVEL [OUTPUT.png [COLOUR-MARKS.png]]
#   (default: docs/screenshot.png; the README's second picture is docs/screenshot-colour-marks.png)
set -euo pipefail
if [ $# -lt 1 ] || [ ! -x "$1" ]; then
  echo "usage: $0 PATH-OF-QUORVEL [OUTPUT.png [COLOUR-MARKS.png]]" >&2
  exit 2
fi
output=${2:-$(cd "$(dirname "$0")/../.." && pwd)/docs/screenshot.png}
marks_output=${3:-}
source "$(dirname "$0")/session.sh"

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

if [ -n "$marks_output" ]; then
  xdotool key Menu
  poll 10 "the context menu" menu_open
  sleep 0.3 # the menu takes the keyboard just after it is mapped; no window state tells when
  xdotool key Down Down Return # Colour marks, after New game and Statistics
  # The ten faces are redrawn in one go: the first picture that differs, taken twice alike.
  redrawn() {
    ! menu_open || return 1
    import -frame -window "$win" "$work/marks-a.png" 2>/dev/null &&
      [ "$(compare -metric AE "$output" "$work/marks-a.png" null: 2>&1)" != 0 ] &&
      import -frame -window "$win" "$work/marks-b.png" 2>/dev/null &&
      [ "$(compare -metric AE "$work/marks-a.png" "$work/marks-b.png" null: 2>&1)" = 0 ]
  }
  poll 10 "the faces with colour marks" redrawn
  mkdir -p "$(dirname "$marks_output")"
  cp "$work/marks-b.png" "$marks_output"
  note "saved $marks_output"
fi

close_game
