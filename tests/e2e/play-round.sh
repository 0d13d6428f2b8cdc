#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: MIT
# The real game on a private X display, played the way a person plays it: the mouse lifts a card,
# a slot key changes the selection, Enter plays it, the rival answers and the title scores the
# round, space clears the played cards, and Alt+F4 closes the window, after which the game must
# exit with status 0. The deal is random, so every check follows from the colours on screen.
#
# Usage: play-round.sh PATH-OF-QUORVEL [LOCALE-VARIABLE=VALUE...]
# The game runs under the locale variables given (as LANG=C LANGUAGE=de), English under C.UTF-8
# without any; the checks expect English either way.
set -euo pipefail
if [ $# -lt 1 ] || [ ! -x "$1" ]; then
  echo "usage: $0 PATH-OF-QUORVEL [LOCALE-VARIABLE=VALUE...]" >&2
  exit 2
fi
source "$(dirname "$0")/session.sh"
[ $# -lt 2 ] || game_locale=("${@:2}")

start_display
start_window_manager
start_game "$1"

start_title="Quorvel - 0 You   Rival 0"
now=$(title) || fail "the window has no _NET_WM_NAME"
[ "$now" = "$start_title" ] || fail "the title at start is '$now', expected '$start_title'"
note "title at start: $now"

poll 10 "the dealt table (background $button_face, ten solid cards of the palette at home)" dealt
player_colors=("${player[@]#home:}")
rival_colors=("${rival[@]#home:}")
note "dealt: rival ${rival_colors[*]}; you ${player_colors[*]}"

# table_is RIVAL PLAYER: the screen shows exactly these cards (words as read_table gives them).
table_is() {
  read_table && [ "$background" = "$button_face" ] &&
    [ "${rival[*]}" = "$1" ] && [ "${player[*]}" = "$2" ]
}
# The five words of a row: the listed slots lifted, the others at home, in the colours dealt.
row_with_lifted() {
  local -n hand=$1
  local words=() slot
  for slot in 0 1 2 3 4; do
    if [[ " ${*:2} " == *" $slot "* ]]; then
      words+=("lifted:${hand[slot]}")
    else
      words+=("home:${hand[slot]}")
    fi
  done
  echo "${words[*]}"
}
rival_home=$(row_with_lifted rival_colors)
# Slots as a person counts them, from 1.
counted() {
  local slot out=()
  for slot; do out+=($((slot + 1))); done
  echo "${out[*]}"
}

# A click on the second card lifts it.
xdotool mousemove --window "$win" --sync $((160 + 36)) $((280 + 52)) click 1
poll 10 "the clicked card (slot 2) to rise 32 px" \
  table_is "$rival_home" "$(row_with_lifted player_colors 1)"
note "a click lifted the card of slot 2"

# K is the third slot's key: a card of the same colour joins the selection, one of another
# colour starts a new one.
if [ "${player_colors[2]}" = "${player_colors[1]}" ]; then
  chosen=(1 2)
else
  chosen=(2)
fi
xdotool key k
poll 10 "the key K to leave exactly slot(s) $(counted "${chosen[@]}") lifted" \
  table_is "$rival_home" "$(row_with_lifted player_colors "${chosen[@]}")"
player_played=$(row_with_lifted player_colors "${chosen[@]}")
note "after K the lifted slot(s): $(counted "${chosen[@]}")"

# Enter runs OK: the rival lifts every card of one colour in its hand.
answers=()
declare -A answer_size=()
for color in $(printf '%s\n' "${rival_colors[@]}" | sort -u); do
  slots=()
  for slot in 0 1 2 3 4; do
    [ "${rival_colors[slot]}" = "$color" ] && slots+=("$slot")
  done
  row=$(row_with_lifted rival_colors "${slots[@]}")
  answers+=("$row")
  answer_size[$row]=${#slots[@]}
done
rival_answered() {
  read_table && [ "$background" = "$button_face" ] && [ "${player[*]}" = "$player_played" ] ||
    return 1
  local answer
  for answer in "${answers[@]}"; do
    if [ "${rival[*]}" = "$answer" ]; then
      rival_played=$answer
      return 0
    fi
  done
  return 1
}
xdotool key Return
poll 10 "the rival to answer with one whole colour group after Enter" rival_answered
note "the rival answered: $rival_played"

# More cards win; equal counts go by the numbers, which are not read here.
mine=${#chosen[@]}
theirs=${answer_size[$rival_played]}
win_title="Quorvel - 0 You ★  Rival 0"
loss_title="Quorvel - 0 You  × Rival 0"
if ((mine > theirs)); then
  expected=("$win_title")
elif ((mine < theirs)); then
  expected=("$loss_title")
else
  expected=("$win_title" "$loss_title" "$start_title")
fi
title_scores() {
  local now e
  now=$(title) || return 1
  seen="title '$now'"
  for e in "${expected[@]}"; do
    [ "$now" = "$e" ] && return 0
  done
  return 1
}
poll 5 "the title to score $mine card(s) against $theirs: '${expected[*]}'" title_scores
scored=$(title)
note "judged $mine against $theirs: $scored"

# Space runs OK again: the played cards leave the table, the others stay, the score stays.
xdotool key space
rival_left=${rival_played//lifted:??????/gone}
if ((theirs < 5)); then
  poll 10 "the played cards to vanish after space" \
    table_is "$rival_left" "${player_played//lifted:??????/gone}"
  now=$(title)
  [ "$now" = "$scored" ] || fail "the title changed to '$now' after the cards were cleared"
  note "space cleared the played cards"
else
  # A rival hand of one colour (1 deal in 4096) empties in one round, which ends the game: the
  # rival wins it. The two-line result covers the row above the player's cards, so only the
  # rival's row is read.
  rival_gone() { read_table && [ "${rival[*]}" = "$rival_left" ]; }
  poll 10 "the rival's cards to vanish after space" rival_gone
  game_title="Quorvel - 0 You  × Rival 1"
  now=$(title)
  [ "$now" = "$game_title" ] || fail "the title after the game is '$now', expected '$game_title'"
  note "space ended the game, the rival's hand being empty"
fi

close_game
note "Alt+F4 closed the window; the game exited with status 0"
echo "e2e: PASS"
