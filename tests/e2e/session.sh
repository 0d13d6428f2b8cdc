# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: MIT
# Shared by the end-to-end scripts (sourced, not run): a private X display with a window manager,
# the real game on it, and reading its window back: the title, and the cards from a screenshot.
# The Wayland script starts its compositor and the game itself and uses the rest.
#
# Everything started here is stopped by process id when the sourcing script exits, INT, TERM and
# HUP among the ways; the clean-up ignores further signals, so that a second Ctrl-C leaves nothing
# running (the session bus, a background job, ignores INT itself).

# The tools run under C.UTF-8, as xprop prints the title's ★ and × as UTF-8 only under a UTF-8
# locale, and with no LANGUAGE. The game speaks English under C.UTF-8 too, unless the script puts
# the locale variables it is to run under into game_locale (as "LANG=C" "LANGUAGE=de"): nothing
# here depends on the caller's locale.
export LC_ALL=C.UTF-8
unset LANG LANGUAGE LC_MESSAGES
game_locale=(LANG=C.UTF-8)
unset WAYLAND_DISPLAY

e2e_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$e2e_dir/../support/xvfb.sh"
source "$e2e_dir/../support/slowness.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/quorvel-e2e.XXXXXX")
# A home folder of the session's own: nothing here reads or writes the user's. The window manager
# and the game keep their caches and settings in it, and a program started without a session
# bus, whose libdbus then starts one through the X display, writes that bus's address under it.
export HOME=$work/home
mkdir -m 700 "$HOME"
export XDG_CACHE_HOME=$work/cache XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
export XDG_STATE_HOME=$work/state
# Their runtime folder: private, as a desktop session's is, for the session's bus and the
# accessibility bus it starts as much as for the game.
runtime=$work/runtime
mkdir -m 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
started=()  # process ids, in the order started
game_pid="" # the game's, while it runs
win=""      # the game's window
client_area="" # the part of $win that shows the game's client area (WxH+X+Y), if not all of it
# No single wait, nor all of them together, may run past this (seconds of the script's clock).
# Every bound here is for a plain build on an idle machine, and scaled to this one's.
deadline=$((SECONDS + $(scaled 45)))

note() { echo "e2e: $*"; }

show_logs() {
  local log
  for log in "$work"/*.log; do
    [ -s "$log" ] || continue
    # A running Xvfb's log only tells of the display numbers it found taken.
    [ "$log" = "$work/xvfb.log" ] && [ -n "${xvfb_pid:-}" ] && ! has_exited "$xvfb_pid" && continue
    echo "--- $(basename "$log"):" >&2
    tail -n 20 "$log" >&2
  done
}

fail() {
  echo "e2e: FAIL: $*" >&2
  show_logs
  exit 1
}

# Stops each process still running, the last started first, and removes the scratch folder,
# whatever signals come meanwhile.
stop_all() {
  local status=$? i pid waited
  trap '' INT TERM HUP
  trap - EXIT
  for ((i = ${#started[@]} - 1; i >= 0; i--)); do
    pid=${started[i]}
    kill "$pid" 2>/dev/null || continue
    for ((waited = 0; waited < 30; waited++)); do
      has_exited "$pid" && break
      sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
  exit "$status"
}
trap stop_all EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

# True once a child has ended (a zombie that is not yet waited for counts as ended).
has_exited() {
  local state=""
  [ -r "/proc/$1/stat" ] || return 0
  read -r _ _ state _ <"/proc/$1/stat" 2>/dev/null || return 0
  [ "$state" = Z ] || [ "$state" = X ]
}

# poll SECONDS WHAT COMMAND...: runs COMMAND every tenth of a second until it succeeds; fails the
# run with WHAT, and the $seen that COMMAND left, when SECONDS or the overall deadline pass.
seen=""
# Whether the game shows a window besides its own: the context menu, while it is open.
menu_open() { [ "$(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | wc -l)" -gt 1 ]; }

poll() {
  local seconds=$1 what=$2
  shift 2
  local until=$((SECONDS + $(scaled "$seconds")))
  ((until > deadline)) && until=$deadline
  seen=""
  while true; do
    if "$@"; then
      return 0
    fi
    ((SECONDS >= until)) && fail "timed out waiting for $what${seen:+; last seen: $seen}"
    sleep 0.1
  done
}

# A session bus of the test's own, as every desktop session has one. The game reaches it for the
# desktop's settings; without one, libdbus would start a bus of its own through the X display and
# write its address into the home folder, and Qt keeps what it set up for the missing bus.
start_session_bus() {
  dbus-daemon --session --nofork --print-address=3 3>"$work/bus" >"$work/dbus.log" 2>&1 &
  bus_pid=$!
  started+=("$bus_pid")
  poll 10 "the session bus" bus_ready
  export DBUS_SESSION_BUS_ADDRESS
  DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")
}
bus_ready() {
  has_exited "$bus_pid" && fail "the session bus exited"
  [ -s "$work/bus" ]
}

# A private X server (tests/support/xvfb.sh), with a session bus, as a desktop's display has,
# unless one was started already. The screen is 1024x768 unless e2e_screen names another size
# (WIDTHxHEIGHT).
start_display() {
  [ -n "${bus_pid:-}" ] || start_session_bus
  xvfb_start "$work" -screen 0 "${e2e_screen:-1024x768}x24" -dpi 96
  started+=("$xvfb_pid")
  poll 15 "Xvfb to accept connections" display_ready
  note "X display $DISPLAY"
}
display_ready() {
  xvfb_ready "$work" && return 0
  [ -z "$xvfb_failed" ] || fail "$xvfb_failed"
  return 1
}

# A small window manager, as a desktop has one: it gives the new window the focus and closes the
# focused window on Alt+F4 by asking it to close (WM_DELETE_WINDOW), as a window's close box does.
# e2e_openbox_rc names other settings for it.
start_window_manager() {
  openbox --sm-disable --config-file "${e2e_openbox_rc:-$e2e_dir/openbox-rc.xml}" \
    >"$work/openbox.log" 2>&1 &
  wm_pid=$!
  started+=("$wm_pid")
  poll 15 "the window manager to start" window_manager_ready
}
window_manager_ready() {
  has_exited "$wm_pid" && fail "the window manager exited"
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# start_game BINARY [ARGUMENTS...]: starts the game and waits for its window, managed and focused.
start_game() {
  env -u LC_ALL "${game_locale[@]}" QT_QPA_PLATFORM=xcb "$@" >"$work/game.log" 2>&1 &
  game_pid=$!
  started+=("$game_pid")
  poll 15 "the game's window" find_window
  # The window manager marks the windows it has taken on; from then on its keys work too.
  poll 10 "the window manager to take the window" managed
  timeout "$(scaled 10)" xdotool windowactivate --sync "$win" >/dev/null 2>&1 || true
  poll 10 "the window to get the keyboard focus" focused
}
find_window() {
  has_exited "$game_pid" && fail "the game exited before showing its window"
  win=$(xdotool search --onlyvisible --name '^Quorvel' 2>/dev/null | head -n 1)
  [ -n "$win" ]
}
managed() { xprop -id "$win" WM_STATE 2>/dev/null | grep -q 'window state: Normal'; }
focused() {
  seen="focus on $(xdotool getwindowfocus 2>/dev/null)"
  [ "$(xdotool getwindowfocus 2>/dev/null)" = "$win" ]
}

# The window's title, as UTF-8.
title() {
  local line
  line=$(xprop -id "$win" _NET_WM_NAME 2>/dev/null) || return 1
  [[ $line == *' = "'*'"' ]] || return 1
  line=${line#*= \"}
  printf '%s' "${line%\"}"
}

# Ends the game with Alt+F4 and checks that it exits by itself with status 0.
close_game() {
  xdotool key alt+F4
  await_exit "Alt+F4"
}

# await_exit WHAT: the game exits by itself after WHAT, with status 0.
await_exit() {
  poll 10 "the game to exit after $1" has_exited "$game_pid"
  local status=0
  wait "$game_pid" || status=$?
  # Reaped: its number may be reused, so it is no longer stopped on exit.
  local pid kept=()
  for pid in "${started[@]}"; do
    [ "$pid" = "$game_pid" ] || kept+=("$pid")
  done
  started=("${kept[@]}")
  game_pid=""
  [ "$status" -eq 0 ] || fail "the game exited with status $status"
}

# --- The table, read from a screenshot of the window -----------------------------------------
#
# Cards are 73x105; the rival's row is at y=56 from x=72, the player's at y=280 from x=80, 80
# apart; a selected card is drawn 32 px higher. Each card is sampled on its left and right edge
# columns on seven rows, relative to its top at home: just above the lifted card, the lifted top
# row, the home top row, the lifted bottom row, just below it, the home bottom row, just below
# that. So a card one pixel off its place does not pass.
sample_rows=(-33 -32 0 72 73 104 105)
home_pattern="..CCCC."   # per row: . background, C the card's colour
lifted_pattern=".CCC..."

card_left() { # side (player|rival), slot
  if [ "$1" = player ]; then echo $((80 + 80 * $2)); else echo $((72 + 80 * $2)); fi
}
card_top() { if [ "$1" = player ]; then echo 280; else echo 56; fi; }

# Plain background: the top corners, beside both rows, between the player's row and the button,
# below the button; each x,y.
# shellcheck disable=SC2054
background_points=(6,6 515,6 30,100 500,100 36,330 500,330 150,390 268,455)

sample_format=""
for point in "${background_points[@]}"; do
  sample_format+="%[hex:p{$point}] "
done
for side in rival player; do
  for slot in 0 1 2 3 4; do
    left=$(card_left $side $slot)
    top=$(card_top $side)
    for row in "${sample_rows[@]}"; do
      sample_format+="%[hex:p{$left,$((top + row))}] %[hex:p{$((left + 72)),$((top + row))}] "
    done
    # The columns just outside the card, halfway down, where it is in either place.
    sample_format+="%[hex:p{$((left - 1)),$((top + 40))}] %[hex:p{$((left + 73)),$((top + 40))}] "
  done
done
per_card=$((2 * ${#sample_rows[@]} + 2))
unset point side slot left top row

palette=" 000000 0000FF 00FF00 00FFFF FF0000 800080 FFFF00 FFFFFF "
button_face=EFEFEF # the window's background: the button colour of Qt's standard palette

# The dealt table: the plain background, and each card a solid block of a palette colour.
dealt() {
  read_table || return 1
  [ "$background" = "$button_face" ] || return 1
  local card
  for card in "${rival[@]}" "${player[@]}"; do
    [[ $card == home:* && $palette == *" ${card#home:} "* ]] || return 1
  done
}

# read_table: takes a screenshot and sets background (one colour, or "mixed") and the arrays
# player and rival, one word per slot: home:RRGGBB, lifted:RRGGBB, gone, or odd(...) for anything
# else (a card half drawn, not one colour, or not exactly in one of its two places).
read_table() {
  local values i
  import -window "$win" ${client_area:+-crop "$client_area" +repage} "$work/shot.png" 2>/dev/null ||
    return 1
  read -r -a values < <(convert "$work/shot.png" -format "$sample_format" info: 2>/dev/null) || true
  local count=${#background_points[@]}
  ((${#values[@]} == count + 10 * per_card)) || return 1
  background=${values[0]}
  for ((i = 1; i < count; i++)); do
    [ "${values[i]}" = "$background" ] || background=mixed
  done
  rival=() player=()
  for i in 0 1 2 3 4; do
    rival+=("$(card_state "${values[@]:count + per_card * i:per_card}")")
    player+=("$(card_state "${values[@]:count + per_card * (5 + i):per_card}")")
  done
  seen="background $background; rival ${rival[*]}; you ${player[*]}"
}

# card_state: the samples of one card, row by row (left, right), then the two outside it.
card_state() {
  local samples=("$@") bg=$background color=$5 pattern="" colors=() r a b
  for ((r = 0; r < 2 * ${#sample_rows[@]}; r += 2)); do
    a=${samples[r]}
    b=${samples[r + 1]}
    colors+=("$a/$b")
    if [ "$a" = "$bg" ] && [ "$b" = "$bg" ]; then
      pattern+="."
    elif [ "$a" = "$color" ] && [ "$b" = "$color" ]; then
      pattern+="C"
    else
      pattern+="?"
    fi
  done
  if [ "${samples[r]}" != "$bg" ] || [ "${samples[r + 1]}" != "$bg" ]; then
    pattern+="|outside"
  fi
  if [ "$pattern" = "${home_pattern//C/.}" ]; then
    echo gone
  elif [ "$pattern" = "$home_pattern" ]; then
    echo "home:$color"
  elif [ "$pattern" = "$lifted_pattern" ]; then
    echo "lifted:$color"
  else
    local IFS=,
    echo "odd($pattern:${colors[*]})"
  fi
}
