#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: MIT
# The real game as a native Wayland client. weston runs on a private socket, on its X11 backend
# inside a private Xvfb, which gives it a real seat: XTEST input on weston's window reaches the
# game as wl_pointer and wl_keyboard events. The game runs on Qt's Wayland platform with no X
# display, and its protocol trace (WAYLAND_DEBUG) shows what it asks of the compositor and what
# input it gets; the screen shows its cards.
#
# The game must bind xdg_wm_base, name itself by its app id, and set the exact first title. It
# is played one card a round, a mouse click for the first and the slot keys of both hands for
# the others, Enter to play and space to clear, to the end of a game and its new deal, and on
# through more games until three rounds are played. Every title it sets must be a well-formed
# scoreboard and follow the rounds. Ctrl+plus then zooms the table, and Ctrl+0 gives the actual
# size back. The close button of Qt's own window decoration ends it, with status 0 and nothing on
# stderr but the trace.
#
# Usage: play-wayland.sh PATH-OF-QUORVEL APP-ID
set -euo pipefail
if [ $# -ne 2 ] || [ ! -x "$1" ]; then
  echo "usage: $0 PATH-OF-QUORVEL APP-ID" >&2
  exit 2
fi
app_id=$2
source "$(dirname "$0")/session.sh"
deadline=$((SECONDS + $(scaled 90))) # more than the X run: two servers start, and a sanitized game is slow

trace=$work/trace.log
socket=wayland-quorvel

start_display

# --- weston, and the game on it -------------------------------------------------------------

# Its X window is smaller than the X screen, so that the pointer can come in from outside it,
# and large enough for the game's window at a zoom of 125 %.
weston_w=720 weston_h=660
start_compositor() {
  XDG_RUNTIME_DIR=$runtime weston --backend=x11-backend.so --use-pixman --width=$weston_w --height=$weston_h \
    --socket="$socket" --config="$e2e_dir/weston.ini" --log="$work/weston.log" \
    >"$work/weston-output.log" 2>&1 &
  weston_pid=$!
  started+=("$weston_pid")
  poll 15 "weston's socket and X window" compositor_ready
  note "weston on $socket, X window $win"
}
compositor_ready() {
  has_exited "$weston_pid" && fail "weston exited"
  [ -S "$runtime/$socket" ] || return 1
  win=$(xdotool search --class '^Weston Compositor$' 2>/dev/null | head -n 1)
  [ -n "$win" ]
}

# Built with the sanitizers, the game would list the leak suppressions it used on stderr too;
# a report of theirs still comes there, and fails the run.
start_wayland_game() {
  env -u DISPLAY -u LC_ALL "${game_locale[@]}" QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=$socket \
    WAYLAND_DEBUG=1 XDG_RUNTIME_DIR="$runtime" \
    LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0" \
    "$1" >"$work/game-output.log" 2>"$trace" &
  game_pid=$!
  started+=("$game_pid")
}

# The trace in libwayland 1.22's form, which the patterns below are written for: later versions
# name each line's queue ("{Default Queue}"), write an object as wl_surface#26 where 1.22 wrote
# wl_surface@26, and 1.26 stamps each line with the time of day rather than milliseconds.
protocol() {
  sed -E 's/^\[[^]]*\] (\{[^}]*\} )?/[0.000] /; s/([]A-Za-z0-9_])#([0-9]+)/\1@\2/g' "$trace"
}

# traced REGEX: the lines of the trace that match (extended regex), after line $mark.
mark=0
traced() { protocol | tail -n +$((mark + 1)) | grep -E -- "$1"; }
in_trace() { traced "$1" >/dev/null; }
# Sets mark to the trace's end, so that traced sees only what follows.
mark_trace() { mark=$(wc -l <"$trace"); }
request='^\[ *[0-9]+\.[0-9]{3}\]  -> '
event='^\[ *[0-9]+\.[0-9]{3}\] '

start_compositor
start_wayland_game "$1"

# The toplevel, its surface, its title and app id, in the requests before its first frame.
toplevel_ready() {
  has_exited "$game_pid" && fail "the game exited before showing its window"
  in_trace "${request}wl_surface@[0-9]+\.attach\(wl_buffer@"
}
poll 20 "the game's first frame" toplevel_ready
in_trace "${request}wl_registry@[0-9]+\.bind\([0-9]+, \"xdg_wm_base\"," ||
  fail "the game did not bind xdg_wm_base"
surface=$(traced "${request}xdg_wm_base@[0-9]+\.get_xdg_surface\(" | head -n 1 |
  sed -E 's/.*, (wl_surface@[0-9]+)\)$/\1/')
[[ $surface == wl_surface@* ]] || fail "the game made no xdg_surface"
in_trace "${request}xdg_toplevel@[0-9]+\.set_app_id\(\"$app_id\"\)$" ||
  fail "the game did not set the app id $app_id: $(traced 'set_app_id' || echo none)"

# The titles set so far, one a line.
titles() { protocol | sed -n -E "s/${request}xdg_toplevel@[0-9]+\.set_title\(\"(.*)\"\)$/\1/p"; }
start_title="Quorvel - 0 You   Rival 0"
first=$(titles | head -n 1)
[ "$first" = "$start_title" ] || fail "the first title is '$first', expected '$start_title'"
note "xdg_wm_base bound, app id $app_id, first title: $first"

# --- Where the game is on weston's window -----------------------------------------------------

# The surface's size, decoration included.
geometry=$(traced "${request}xdg_surface@[0-9]+\.set_window_geometry\(" | tail -n 1) ||
  fail "the game set no window geometry before its first frame"
[[ $geometry =~ \(([0-9]+),\ ([0-9]+),\ ([0-9]+),\ ([0-9]+)\)$ ]] ||
  fail "odd window geometry: $geometry"
surface_right=$((BASH_REMATCH[1] + BASH_REMATCH[3]))

# weston gives a new window the keyboard once it has mapped it.
poll 10 "the keyboard focus on the game's surface" \
  in_trace "${event}wl_keyboard@[0-9]+\.enter\([0-9]+, $surface, "

# The pointer comes into weston's window from outside, to the middle of it, which the game's
# window covers wherever weston puts it. The trace gives the point in the surface's own
# coordinates, and so where the surface lies. An enter may still come from where the pointer was
# before; the motion of a small step after the last enter tells that this enter is the probe's.
read -r screen_w screen_h < <(xdotool getdisplaygeometry)
xdotool mousemove --sync $((screen_w - 1)) $((screen_h - 1))
mark_trace
probe_x=$((weston_w / 2)) probe_y=$((weston_h / 2))
xdotool mousemove --window "$win" --sync "$probe_x" "$probe_y"
xdotool mousemove --window "$win" --sync $((probe_x + 7)) $((probe_y + 5))
entered() {
  local line x="" y=""
  while read -r line; do
    [[ $line =~ \ ([0-9]+)\.0+,\ ([0-9]+)\.0+\)$ ]] || continue
    if [[ $line == *.enter\(* ]]; then
      x=${BASH_REMATCH[1]} y=${BASH_REMATCH[2]}
    elif [ -n "$x" ] && ((BASH_REMATCH[1] == x + 7 && BASH_REMATCH[2] == y + 5)); then
      surface_x=$((probe_x - x)) surface_y=$((probe_y - y))
      return 0
    fi
  done < <(traced "${event}wl_pointer@[0-9]+\.(enter\([0-9]+, $surface, |motion\()")
  return 1
}
poll 10 "the pointer to enter the game's surface and move in it" entered
note "the surface's origin at $surface_x,$surface_y of weston's window, $surface_right wide"

# pixels X Y WIDTH HEIGHT: the colours of a strip of $work/screen.png, one RRGGBB a line.
pixels() {
  convert "$work/screen.png" -crop "$3x$4+$1+$2" +repage -depth 8 rgb:- |
    od -An -v -tx1 -w3 | tr -d ' ' | tr a-f A-F
}

# Qt draws its decoration inside the surface: a title bar above the client area and borders. It
# is measured on the screen: the rival's first card (73 x 105 at 72,56 of the client area) is
# followed from a point inside it, near its top left corner where it is solid, to its edges.
find_client_area() {
  import -window "$win" "$work/screen.png" 2>/dev/null || return 1
  local x=$((surface_x + 84)) y=$((surface_y + 100)) row col color left top right bottom
  mapfile -t row < <(pixels 0 "$y" "$weston_w" 1)
  mapfile -t col < <(pixels "$x" 0 1 "$weston_h")
  color=${row[x]:-none}
  seen="colour $color at $x,$y"
  [[ $palette == *" $color "* ]] || return 1
  left=$x right=$x top=$y bottom=$y
  while ((left > 0)) && [ "${row[left - 1]}" = "$color" ]; do left=$((left - 1)); done
  while [ "${row[right + 1]:-}" = "$color" ]; do right=$((right + 1)); done
  while ((top > 0)) && [ "${col[top - 1]}" = "$color" ]; do top=$((top - 1)); done
  while [ "${col[bottom + 1]:-}" = "$color" ]; do bottom=$((bottom + 1)); done
  seen+="; a block $((right - left + 1)) x $((bottom - top + 1)) at $left,$top"
  client_x=$((left - 72)) client_y=$((top - 56))
  ((right - left + 1 == 73 && bottom - top + 1 == 105))
}
poll 10 "the rival's first card, 73 x 105, near the surface's top left" find_client_area
title_bar=$((client_y - surface_y))
client_area="${weston_w}x$weston_h+$client_x+$client_y" # the image's edge cuts it to size
note "Qt's decoration: a title bar of $title_bar px, borders of $((client_x - surface_x)) px"

# --- Play ---------------------------------------------------------------------------------------

poll 10 "the dealt table" dealt
note "dealt: rival ${rival[*]#home:}; you ${player[*]#home:}"

# The score as the titles must show it.
you_wins=0 rival_wins=0 stars=0 crosses=0
scoreboard() { # stars crosses [you_wins rival_wins]
  local marks_you="" marks_rival="" i
  for ((i = 0; i < $1; i++)); do marks_you+="★"; done
  for ((i = 0; i < $2; i++)); do marks_rival+="×"; done
  echo "Quorvel - ${3:-$you_wins} You $marks_you $marks_rival Rival ${4:-$rival_wins}"
}

# expect_title WHAT SCOREBOARD...: the titles the game has set since the last step are each
# one of those given, and all the same one; none at all only if one of those given is the score
# already shown. The score is then taken from the title.
titles_seen=1
expect_title() {
  local what=$1 new=() title
  shift
  mapfile -t new < <(titles | tail -n +$((titles_seen + 1)))
  titles_seen=$((titles_seen + ${#new[@]}))
  if ((${#new[@]} == 0)); then
    title=$(scoreboard "$stars" "$crosses")
  else
    title=${new[-1]}
    [ "$(printf '%s\n' "${new[@]}" | sort -u | wc -l)" -eq 1 ] ||
      fail "$what set ${#new[@]} different titles: ${new[*]}"
  fi
  local e
  for e; do
    if [ "$title" = "$e" ]; then
      [[ $e =~ ^Quorvel\ -\ ([0-9]+)\ You\ (★*)\ (×*)\ Rival\ ([0-9]+)$ ]]
      you_wins=${BASH_REMATCH[1]} rival_wins=${BASH_REMATCH[4]}
      stars=${#BASH_REMATCH[2]} crosses=${#BASH_REMATCH[3]}
      return 0
    fi
  done
  if ((${#new[@]} == 0)); then
    fail "$what set no title, the score staying '$title'; expected one of: $*"
  fi
  fail "$what set the title '$title'; expected one of: $*"
}

# The player's row and the rival's as the screen must show them, one read_table word a slot.
mine=("${player[@]}") theirs=("${rival[@]}")
lifted() { # the row with the listed slots lifted
  local -n hand=$1
  local out=("${hand[@]}") slot
  for slot in "${@:2}"; do out[slot]=lifted:${hand[slot]#home:}; done
  echo "${out[*]}"
}
cleared() { # the row with its lifted cards gone
  local -n hand=$1
  local out=("${hand[@]}") slot
  for slot in 0 1 2 3 4; do [[ ${out[slot]} == lifted:* ]] && out[slot]=gone; done
  echo "${out[*]}"
}
table_is() { # RIVAL PLAYER, as words of read_table; RIVAL may be "" for any rival row
  read_table && [ "$background" = "$button_face" ] && [ "${player[*]}" = "$2" ] &&
    { [ -z "$1" ] || [ "${rival[*]}" = "$1" ]; }
}
# The rival's answer: every card it holds of one colour lifted, the rest as they were.
answered() {
  table_is "" "$1" || return 1
  local slot color="" out=()
  for slot in 0 1 2 3 4; do
    [[ ${rival[slot]} == lifted:* ]] && color=${rival[slot]#lifted:}
  done
  [ -n "$color" ] || return 1
  for slot in 0 1 2 3 4; do
    case ${theirs[slot]} in
      home:"$color") out+=("lifted:$color") ;;
      *) out+=("${theirs[slot]}") ;;
    esac
  done
  [ "${rival[*]}" = "${out[*]}" ]
}
in_hand() { # the row's slots still in hand
  local -n hand=$1
  local slot
  for slot in 0 1 2 3 4; do [[ ${hand[slot]} == home:* ]] && echo "$slot"; done
}

# point X Y: moves the pointer to X,Y of the client area and waits until the game has it there.
point() {
  mark_trace
  xdotool mousemove --window "$win" --sync $((client_x + $1)) $((client_y + $2))
  local sx=$((client_x - surface_x + $1)) sy=$((client_y - surface_y + $2))
  poll 10 "the pointer at $sx,$sy of the surface" pointer_at "$sx" "$sy"
}
pointer_at() {
  in_trace "${event}wl_pointer@[0-9]+\.(enter\([0-9]+, $surface|motion\([0-9]+), $1\.0+, $2\.0+\)$"
}

# play_round: one card, Enter, space. One card a round: the second card by a click at first, then
# the rightmost card left by its key, on the left hand's row and the right hand's by turns. Sets
# game_over once a hand is empty.
keys=(z x c v b h j k l semicolon)
round=0
play_round() {
  local slot key how played answer count left won lost
  round=$((round + 1))
  if ((round == 1)); then
    slot=1
    point $((80 + 80 * slot + 36)) $((280 + 52))
    xdotool click 1
    how="a click"
  else
    mapfile -t left < <(in_hand mine)
    slot=${left[-1]}
    key=${keys[slot + 5 * (round % 2)]}
    xdotool key "$key"
    how="the key $key"
  fi
  played=$(lifted mine "$slot")
  poll 10 "$how to lift the card of slot $((slot + 1))" table_is "${theirs[*]}" "$played"
  read -r -a mine <<<"$played"

  # Enter: the rival answers and the round is scored. More cards win; equal counts go by the
  # numbers, which are not read here.
  xdotool key Return
  poll 10 "the rival to answer after Enter" answered "$played"
  answer=("${rival[@]}")
  count=$(grep -o lifted <<<"${answer[*]}" | wc -l)
  won=$(scoreboard $((stars + 1)) "$crosses") lost=$(scoreboard "$stars" $((crosses + 1)))
  if ((count > 1)); then
    expect_title "Enter, 1 card against $count," "$lost"
  else
    expect_title "Enter, 1 card against 1," "$(scoreboard "$stars" "$crosses")" "$won" "$lost"
  fi
  note "round $round: $how and Enter, 1 card against $count: $(scoreboard "$stars" "$crosses")"
  theirs=("${answer[@]}")

  # Space: the played cards leave the table.
  xdotool key space
  read -r -a theirs <<<"$(cleared theirs)"
  read -r -a mine <<<"$(cleared mine)"
  if [ -n "$(in_hand mine)" ] && [ -n "$(in_hand theirs)" ]; then
    poll 10 "space to clear the played cards" table_is "${theirs[*]}" "${mine[*]}"
    expect_title "space after round $round" "$(scoreboard "$stars" "$crosses")"
    game_over=""
    return
  fi
  # A hand is empty: the game is over, and goes to the side with more rounds. The two-line
  # result covers the row above the player's cards, so only the rival's row is read.
  poll 10 "space to clear the last cards" rival_row_is "${theirs[*]}"
  if ((stars > crosses)); then
    expect_title "the game's end" "$(scoreboard "$stars" "$crosses" $((you_wins + 1)) "$rival_wins")"
  elif ((stars < crosses)); then
    expect_title "the game's end" "$(scoreboard "$stars" "$crosses" "$you_wins" $((rival_wins + 1)))"
  else
    expect_title "the drawn game's end" "$(scoreboard "$stars" "$crosses")"
  fi
  note "game over: $(scoreboard "$stars" "$crosses")"
  game_over=yes
}
rival_row_is() { read_table && [ "${rival[*]}" = "$1" ]; }

# A whole game, and more rounds in the next one until both hands' keys have been used.
while true; do
  play_round
  if [ -n "$game_over" ]; then
    xdotool key space
    poll 10 "space to deal a new game" dealt
    expect_title "the new deal" "$(scoreboard 0 0)"
    note "space dealt a new game: $(scoreboard "$stars" "$crosses")"
    ((round >= 3)) && break
    mine=("${player[@]}") theirs=("${rival[@]}")
  fi
done

# --- The zoom ----------------------------------------------------------------------------------

# block_at X Y: the solid block of a card's colour around X,Y of the client area, as WxH+LEFT+TOP
# of the client area, in $block.
block_at() {
  import -window "$win" "$work/screen.png" 2>/dev/null || return 1
  local x=$((client_x + $1)) y=$((client_y + $2)) row col color left right top bottom
  mapfile -t row < <(pixels 0 "$y" "$weston_w" 1)
  mapfile -t col < <(pixels "$x" 0 1 "$weston_h")
  color=${row[x]:-none}
  [[ $palette == *" $color "* ]] || { seen="colour $color at $x,$y"; return 1; }
  left=$x right=$x top=$y bottom=$y
  while ((left > 0)) && [ "${row[left - 1]}" = "$color" ]; do left=$((left - 1)); done
  while [ "${row[right + 1]:-}" = "$color" ]; do right=$((right + 1)); done
  while ((top > 0)) && [ "${col[top - 1]}" = "$color" ]; do top=$((top - 1)); done
  while [ "${col[bottom + 1]:-}" = "$color" ]; do bottom=$((bottom + 1)); done
  block="$((right - left + 1))x$((bottom - top + 1))+$((left - client_x))+$((top - client_y))"
  seen="a block $block"
}
# Ctrl+plus zooms the table to 125 %: the rival's first card, 73 x 105 at 72,56, is then 91 x 131
# at 90,70, drawn whole there; Ctrl+0 gives the actual size back. Each card is measured from a
# point near its top left corner, left of and above its number.
xdotool key ctrl+plus
poll 10 "Ctrl+plus to zoom the rival's first card to 91 x 131 at 90,70" \
  eval 'block_at 95 80 && [ "$block" = 91x131+90+70 ]'
xdotool key ctrl+0
poll 10 "Ctrl+0 to give the card its 73 x 105 at 72,56 back" \
  eval 'block_at 76 64 && [ "$block" = 73x105+72+56 ]'
note "Ctrl+plus zoomed the table, Ctrl+0 gave the actual size back"

# --- Close, and what the game wrote ------------------------------------------------------------

# The close button is the rightmost of the title bar's buttons: the last dark pixels on the title
# bar's middle row.
import -window "$win" "$work/screen.png" 2>/dev/null || fail "no screenshot"
mapfile -t bar < <(pixels "$client_x" $((surface_y + title_bar / 2)) \
  $((surface_x + surface_right - client_x)) 1)
close_x=""
for ((i = ${#bar[@]} - 1; i >= 0; i--)); do
  if ((0x${bar[i]:0:2} < 0x80 && 0x${bar[i]:2:2} < 0x80 && 0x${bar[i]:4:2} < 0x80)); then
    close_x=$((i - 2))
    break
  fi
done
[ -n "$close_x" ] || fail "no close button on the title bar"
point "$close_x" $((title_bar / 2 - title_bar))
xdotool click 1
await_exit "a click on the close button"
note "the close button closed the window; the game exited with status 0"

malformed=$(titles | grep -v -E '^Quorvel - (0|[1-9][0-9]*) You ★* ×* Rival (0|[1-9][0-9]*)$' || true)
[ -z "$malformed" ] || fail "titles that are no scoreboard: $malformed"
# libwayland's lines: a request or event, or one discarded for an object already gone.
trace_line='^\[ *[0-9]+\.[0-9]{3}\] (discarded )?( -> )?[][A-Za-z0-9_]+@[0-9]+\.[][A-Za-z0-9_ ]+\(.*\)$'
odd=$(protocol | grep -v -E "$trace_line" | head -n 5 || true)
[ -z "$odd" ] || fail "the game wrote more than the protocol trace on stderr: $odd"
[ ! -s "$work/game-output.log" ] || fail "the game wrote on stdout: $(head -n 5 "$work/game-output.log")"
note "$(titles | wc -l) titles, each a scoreboard; nothing on stderr but the trace"
echo "e2e: PASS"
