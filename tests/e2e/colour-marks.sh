#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: MIT
# The colour marks on the real game, on a private X display with its own configuration folder:
# the command line sets them for one run and saves nothing; a broken settings file starts the
# game plain, with exit status 0; the context menu, opened by the Menu key, Shift+F10 and a
# right-click, turns them on and off by the keys and the mouse and saves the choice, which the
# next start reads; a click outside the open menu closes it and lifts no card.
#
# Usage: colour-marks.sh PATH-OF-QUORVEL
set -euo pipefail
if [ $# -ne 1 ] || [ ! -x "$1" ]; then
  echo "usage: $0 PATH-OF-QUORVEL" >&2
  exit 2
fi
source "$(dirname "$0")/session.sh"

settings=$XDG_CONFIG_HOME/quorvel/Quorvel.conf

start_display
start_window_manager

# Each player card at home, sampled where its mark stands (the middle of most marks, the side
# of the black card's ring), low on its face, and below the card, where a lifted card is not.
mark_format=""
for slot in 0 1 2 3 4; do
  left=$((80 + 80 * slot))
  mark_format+="%[hex:p{$((left + 14)),294}] %[hex:p{$((left + 7)),294}] %[hex:p{$((left + 36)),375}] "
done
unset slot left
# faces: sets marks to five words, marked or plain, and lifted to how many cards stand lifted.
faces() {
  local values i
  import -window "$win" "$work/marks.png" 2>/dev/null || return 1
  read -r -a values < <(convert "$work/marks.png" -format "$mark_format" info: 2>/dev/null) || true
  ((${#values[@]} == 15)) || return 1
  marks=() lifted=0
  for i in 0 1 2 3 4; do
    if [ "${values[3 * i]}" != "${values[3 * i + 2]}" ] || [ "${values[3 * i + 1]}" != "${values[3 * i + 2]}" ]; then
      marks+=(marked)
    else
      marks+=(plain)
    fi
    [ "${values[3 * i + 2]}" = "$button_face" ] && lifted=$((lifted + 1))
  done
  seen="faces ${marks[*]}, $lifted lifted"
}
all_faces() { faces && [ "${marks[*]}" = "$1 $1 $1 $1 $1" ] && [ "$lifted" = 0 ]; }
menu_closed() { ! menu_open; }
# The menu takes the keyboard just after it is mapped, which no window state tells: keys sent in
# between would be lost.
menu_ready() {
  poll 10 "the menu to open on $1" menu_open
  sleep 0.3
}
# A line of the settings file, or "none".
saved() { grep -h '^ColourMarks=' "$settings" 2>/dev/null || echo none; }

# The command line wins over the settings for one run, and nothing is written.
mkdir -p "$(dirname "$settings")"
printf '[General]\nColourMarks=true\n' >"$settings"
start_game "$1" --no-colour-marks
poll 10 "plain faces with --no-colour-marks over a file that asks for marks" dealt
poll 10 "plain faces" all_faces plain
close_game
[ "$(cat "$settings")" = "$(printf '[General]\nColourMarks=true')" ] || fail "the file changed"
note "--no-colour-marks: plain faces, the settings file untouched"

rm -rf "$XDG_CONFIG_HOME"
start_game "$1" --colour-marks
poll 10 "marked faces with --colour-marks" all_faces marked
close_game
[ ! -e "$XDG_CONFIG_HOME" ] || fail "--colour-marks wrote $(find "$XDG_CONFIG_HOME")"
note "--colour-marks: marked faces, nothing written"

# A broken file: the game starts plain, shows no error box, and exits with status 0.
mkdir -p "$(dirname "$settings")"
head -c 3000 /dev/urandom >"$settings"
printf '\n[General\nColourMarks=@Variant(\\0\n' >>"$settings"
start_game "$1"
poll 10 "the dealt table over a broken settings file" dealt
sleep 0.5
menu_closed || fail "a second window opened (an error box?)"
close_game
note "a broken settings file: plain faces, no other window, exit status 0"

# The menu, by keys and the mouse; the choice is saved and read at the next start.
rm -rf "$XDG_CONFIG_HOME"
start_game "$1"
poll 10 "the dealt table" dealt
xdotool key Menu
menu_ready "the Menu key"
xdotool key Down Down Return # past New game and Statistics
poll 10 "the menu to close" menu_closed
poll 10 "marked faces after Colour marks was chosen" all_faces marked
[ "$(saved)" = "ColourMarks=true" ] || fail "saved: $(saved)"
note "Menu key, Return: marks on, saved"

# Near the card's lower right corner, so that the menu, which opens below and right of the
# pointer, hides none of the points the faces are read at.
xdotool mousemove --window "$win" --sync $((160 + 68)) $((280 + 103)) click 3
menu_ready "a right-click on a card"
all_faces marked || fail "the right-clicked card moved: $seen"
xdotool mousemove --window "$win" --sync $((400 + 36)) $((280 + 20)) click 1
poll 10 "the menu to close on a click elsewhere" menu_closed
sleep 0.3
all_faces marked || fail "the click that closed the menu went on to a card: $seen"
note "right-click on a card, click on another: the menu closed, no card lifted"

# F10 by its keycode on the PC keyboard Xvfb loads: xdotool's own look-up of the name in newer
# keyboard data finds it on a level that needs Alt.
xdotool key shift+76
menu_ready Shift+F10
xdotool key z x c v b h
sleep 0.3
menu_open || fail "a slot key closed the menu"
xdotool key Escape
poll 10 "Escape to close the menu" menu_closed
# Read once the menu is gone, since it may stand over the cards.
all_faces marked || fail "a slot key reached the table while the menu was open: $seen"
xdotool key x
poll 10 "the slot key to work again once the menu is closed" eval 'faces && [ "$lifted" = 1 ]'
note "Shift+F10, the slot keys, Escape: the keys did nothing while the menu was open"
close_game

start_game "$1"
poll 10 "marked faces read from the saved settings" all_faces marked
xdotool mousemove --window "$win" --sync 300 200 click 3
menu_ready "a right-click on the centre label"
# On the item, the third, below New game, Statistics and a separator (22, 22 and 2 pixels).
xdotool mousemove --window "$win" --sync 330 $((200 + 46 + 12)) click 1
poll 10 "plain faces after the item was clicked" all_faces plain
[ "$(saved)" = "ColourMarks=false" ] || fail "saved: $(saved)"
close_game
note "saved settings read at start; the item clicked: marks off, saved"
