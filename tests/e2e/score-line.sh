#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: MIT
# The score in the window on the real game, on a private X display with its own configuration
# folder: a settings file that asks for it starts the game with the line under OK, which reads as
# the title and changes with it; the context menu, by keys, takes it away, the band below OK is
# then plain window colour again and the choice is saved; the next start reads it.
#
# Usage: score-line.sh PATH-OF-QUORVEL
set -euo pipefail
if [ $# -ne 1 ] || [ ! -x "$1" ]; then
  echo "usage: $0 PATH-OF-QUORVEL" >&2
  exit 2
fi
source "$(dirname "$0")/session.sh"

settings=$XDG_CONFIG_HOME/quorvel/Quorvel.conf

start_display
start_window_manager

# The band below OK, where the line stands: its colours, and "plain" when it is the window's
# colour alone.
band() {
  import -window "$win" "$work/band.png" 2>/dev/null || return 1
  band_colours=$(convert "$work/band.png" -crop 487x32+33+433 +repage -format %k info: 2>/dev/null) ||
    return 1
  [ "$band_colours" = 1 ] && band=plain || band=drawn
  seen="band $band ($band_colours colours), title '$(title)'"
}
band_is() { band && [ "$band" = "$1" ]; }
saved() { grep -h '^ScoreInWindow=' "$settings" 2>/dev/null || echo none; }

mkdir -p "$(dirname "$settings")"
printf '[General]\nScoreInWindow=true\n' >"$settings"
start_game "$1"
poll 10 "the dealt table" dealt
poll 10 "the score line drawn from the settings" band_is drawn
before=$(convert "$work/band.png" -crop 487x32+33+433 +repage rgb:- | md5sum | cut -c1-32)
first_title=$(title)
# A round judged changes the title, and the line with it; but one card against one of the same
# number is a draw, which changes neither (about one first round in twenty), so such a round is
# cleared and the next card played, until one scores. The title is set in the same step as the
# rival's cards are lifted, so once they show, a title still the same is a draw.
keys=(z x c v b)
rival_answered() { read_table && [[ " ${rival[*]} " == *" lifted:"* ]]; }
rival_cleared() { read_table && [[ " ${rival[*]} " != *" lifted:"* ]]; }
for ((round = 1; ; round++)); do
  poll 10 "the table before round $round" read_table
  for ((slot = 0; slot < 4; slot++)); do
    [[ ${player[slot]} != home:* ]] || break
  done
  xdotool key "${keys[slot]}" Return
  poll 10 "the rival to answer in round $round" rival_answered
  [ "$(title)" = "$first_title" ] || break
  note "round $round drawn: ${rival[*]}"
  ((round < 4)) || fail "four rounds drawn in a row, the title still '$first_title'"
  xdotool key space
  poll 10 "the drawn round $round to be cleared" rival_cleared
done
line_changed() {
  band_is drawn &&
    [ "$(convert "$work/band.png" -crop 487x32+33+433 +repage rgb:- | md5sum | cut -c1-32)" != "$before" ]
}
poll 10 "the line to follow the title" line_changed
note "ScoreInWindow=true: the line shown and following the title ($(title))"

# The menu opens on its first item; Up wraps round to the last, Quit, then goes to Zoom, past
# Continue the game on the next start, and to the item.
xdotool key Menu
poll 10 "the menu to open" menu_open
sleep 0.3 # the menu takes the keyboard just after it is mapped; no window state tells when
xdotool key Up Up Up Up Return
poll 10 "the menu to close" eval '! menu_open'
poll 10 "the band plain once the item is chosen" band_is plain
[ "$(saved)" = "ScoreInWindow=false" ] || fail "saved: $(saved)"
close_game
note "the item chosen by keys: the line gone, saved"

start_game "$1"
poll 10 "the dealt table" dealt
band_is plain || fail "the saved choice was not read: $seen"
close_game
note "the saved choice read at start: no line"
