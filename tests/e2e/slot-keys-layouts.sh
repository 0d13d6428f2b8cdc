#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: MIT
# The slot keys of the real game under other keyboard layouts, on a private X display. With a
# layout of another script than Latin (Russian, Greek, Arabic, Hebrew) the keys at the places of
# Z X C V B and H J K L ; on the keyboard's Latin layout select the slots, as desktop shortcuts
# do; a character the layout types that is no letter of its script decides as typed. With a
# Latin layout the characters decide: on a French keyboard the key marked Z selects slot 1 and
# the key at the US Z, which types W, selects nothing. The layouts change while the game runs.
#
# Keys go by keycode (evdev's, which Xvfb uses), so that what they type is the layout's doing.
# xdotool types a keycode in the keyboard's first group, whichever group is locked, so each
# layout under test comes first, with US English after it as the Latin one.
#
# Usage: slot-keys-layouts.sh PATH-OF-QUORVEL
set -euo pipefail
if [ $# -ne 1 ] || [ ! -x "$1" ]; then
  echo "usage: $0 PATH-OF-QUORVEL" >&2
  exit 2
fi
source "$(dirname "$0")/session.sh"

# The keys by their place: the US layout's name of each keycode used here.
declare -A place=([13]=4 [24]=Q [25]=W [43]=H [44]=J [45]=K [46]=L [47]=';' [49]='`'
  [52]=Z [53]=X [54]=C [55]=V [56]=B [59]=',')

# use_layout LAYOUTS: the keyboard's layouts (setxkbmap's list), checked to have been taken. The
# display runs with -noreset, so the keymap stays when setxkbmap disconnects.
use_layout() {
  setxkbmap -layout "$1" || fail "setxkbmap -layout $1 failed"
  setxkbmap -query | grep -qx "layout: *$1" || fail "the display did not take layout $1"
  layout=$1
  note "layout $1"
}

start_display
use_layout ru,us
start_window_manager
start_game "$1"
poll 10 "the dealt table (background $button_face, ten solid cards of the palette at home)" dealt
colors=("${player[@]#home:}")
note "dealt: you ${colors[*]}"

# The player's row with the card of one slot lifted, or none for -1.
row_lifted() {
  local words=() slot
  for slot in 0 1 2 3 4; do
    if [ "$slot" = "$1" ]; then words+=("lifted:${colors[slot]}"); else words+=("home:${colors[slot]}"); fi
  done
  echo "${words[*]}"
}
row_is() { read_table && [ "$background" = "$button_face" ] && [ "${player[*]}" = "$1" ]; }
key_name() { # KEY as xdotool takes it, e.g. shift+52
  local code=${1##*+}
  echo "${1%"$code"}${place[$code]} (keycode $code)"
}

# toggles KEY SLOT: under the layout, KEY lifts the card of SLOT (from 0) alone; pressed again,
# it puts the card back, which every inert check and the run's last check see.
toggles() {
  xdotool key "$1"
  poll 5 "the key at $(key_name "$1") under $layout to lift the card of slot $(($2 + 1)) alone" \
    row_is "$(row_lifted "$2")"
  xdotool key "$1"
}

# inert KEY MARKER: KEY selects nothing. MARKER, a key that toggles slot 1, lifts that card
# before KEY and puts it back after: whatever KEY did to any card would show at the end.
inert() {
  xdotool key "$2"
  poll 5 "the marker key to lift the card of slot 1 alone" row_is "$(row_lifted 0)"
  xdotool key "$1" "$2"
  poll 5 "the key at $(key_name "$1") under $layout to select nothing" row_is "$(row_lifted -1)"
}

# Russian, the first group: Shift+4 types ';' here ('$' on the US layout), and selects slot 5 as
# typed, which shows that the Russian group is the one typing.
toggles shift+13 4
for key in 52:0 53:1 54:2 55:3 56:4 43:0 44:1 45:2 46:3 47:4; do
  toggles "${key%:*}" "${key#*:}"
done
toggles shift+52 0 # a capital Я is a Z too
inert 24 52        # й is at the place of Q, no slot key
note "Russian: the slot keys work at their Latin places"

# Greek types ';' at the place of Q: as typed, it selects slot 5.
use_layout gr,us
toggles 24 4
toggles 52 0
toggles 46 3
# Arabic types '~' with Shift at the place of Z: a character of every script, taken as typed.
use_layout ara,us
inert shift+52 52
toggles 52 0
toggles 47 4
# Hebrew types ';' at the place of the backquote; the key at the US ';' is then no slot key, as
# the US ';' is already on the Hebrew layout.
use_layout il,us
toggles 49 4
toggles 52 0
toggles 56 4
note "Greek, Arabic and Hebrew: the letter keys work at their Latin places"

# French (AZERTY): Z is at the place of the US W, ';' at the US ','.
use_layout fr
toggles 25 0
inert 52 25
toggles 59 4
inert 47 25
note "French: the keys marked Z and ; select slots 1 and 5, the keys at the US Z and ; nothing"

poll 5 "the last key to put its card back" row_is "$(row_lifted -1)"
close_game
note "Alt+F4 closed the window; the game exited with status 0"
echo "e2e: PASS"
