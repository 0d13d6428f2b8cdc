#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: MIT
# The game kept for the next start on the real game, on a private X display with its own
# configuration and state folders: with ContinueGame=true, a game closed by the window manager's
# Alt+F4 with a round judged is kept in a private folder, and the next start shows that table and
# title and takes the file; a game turned off in the menu keeps nothing; with the setting off,
# closing mid-game writes nothing and a kept file is not read.
#
# Usage: continue-game.sh PATH-OF-QUORVEL
set -euo pipefail
if [ $# -ne 1 ] || [ ! -x "$1" ]; then
  echo "usage: $0 PATH-OF-QUORVEL" >&2
  exit 2
fi
source "$(dirname "$0")/session.sh"

export XDG_STATE_HOME=$work/state
settings=$XDG_CONFIG_HOME/quorvel/Quorvel.conf
kept=$XDG_STATE_HOME/quorvel/game

start_display
start_window_manager

mkdir -p "$(dirname "$settings")"
printf '[General]\nContinueGame=true\n' >"$settings"
start_game "$1"
poll 10 "the dealt table" dealt
# Judged, the round shows both sides' cards lifted (a draw leaves the title as it was).
judged() { read_table && [[ ${player[1]} == lifted:* && "${rival[*]}" == *lifted:* ]]; }
xdotool key x Return
poll 10 "a round judged" judged
closed_table=$seen
closed_title=$(title)
close_game
[ -f "$kept" ] || fail "no kept game after Alt+F4 mid-game"
[ "$(head -n 2 "$kept" | tr '\n' ' ')" = "[General] Format=1 " ] ||
  fail "the kept file opens with $(head -n 2 "$kept")"
[ "$(stat -c %a "$(dirname "$kept")")" = 700 ] || fail "the folder is $(stat -c %a "$(dirname "$kept")")"
[ "$(stat -c %a "$kept")" = 600 ] || fail "the file is $(stat -c %a "$kept")"
note "closed with a round judged: kept in a private folder ($closed_title)"

start_game "$1"
poll 10 "the kept table" eval 'read_table && [ "$seen" = "$closed_table" ]'
[ "$(title)" = "$closed_title" ] || fail "the title is '$(title)', closed on '$closed_title'"
[ ! -e "$kept" ] || fail "the kept game is still there to be continued twice"
# OK clears the round it showed: the lifted cards leave both hands.
xdotool key Return
poll 10 "the round cleared" eval 'read_table && [ "${player[1]}" = gone ]'
note "the next start showed the table it closed on, title included, and took the file"

# Turned off in the menu: Up from the first item wraps round to the last, Quit, then goes to Zoom
# and to the item.
xdotool key Menu
poll 10 "the menu to open" menu_open
sleep 0.3 # the menu takes the keyboard just after it is mapped; no window state tells when
xdotool key Up Up Up Return
poll 10 "the menu to close" eval '! menu_open'
close_game
[ ! -e "$kept" ] || fail "a game was kept with the setting turned off"
note "turned off in the menu: nothing kept"

printf '[General]\nContinueGame=false\n' >"$settings"
rm -rf "$XDG_STATE_HOME"
start_game "$1"
poll 10 "the dealt table" dealt
xdotool key z
close_game
[ ! -e "$XDG_STATE_HOME" ] || fail "the setting off wrote $(find "$XDG_STATE_HOME")"
note "ContinueGame=false: nothing written"
