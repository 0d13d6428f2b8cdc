#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: MIT
# The real program under load. Starts it on its own Xvfb display (no window manager), sends a few
# thousand random clicks and keys at full speed through the XTEST extension, as a mouse and a
# keyboard do, and checks that it stays alive and responsive (its title still changes with
# play), that its resident memory after the last action is within a few percent of that after
# the first hundred, and that closing the window ends it with exit code 0.
#
# Resident memory (VmRSS) also counts the pages of fonts and libraries mapped from files, which
# the kernel drops and reads back as it likes; between two readings they can differ by more than
# a megabyte with no change in the program. So the check is on the program's own pages
# (anonymous and shared memory, where a leak would show), measured against the whole resident
# size; both figures are printed.
#
# usage: load-test.sh QUORVEL X11-WINDOW [ACTIONS]
# QUORVEL_LOAD_SEED picks the sequence. Under AddressSanitizer (ASAN_OPTIONS set) the memory
# check is left out, since its quarantine keeps freed blocks resident on purpose; the exit code
# then also says that LeakSanitizer found no leak.
set -euo pipefail
source "$(dirname "$0")/../support/xvfb.sh"
source "$(dirname "$0")/../support/slowness.sh"

program=$1
x11window=$2
actions=${3:-3000}
RANDOM=${QUORVEL_LOAD_SEED:-1}
export LC_ALL=C.UTF-8
unset LANGUAGE LC_MESSAGES # the program speaks English, whatever the caller's locale
export QT_QPA_PLATFORM=xcb
growthLimit=5 # percent

work=$(mktemp -d)
# A home of its own: the program, started without a session bus, makes libdbus start one through
# the X display, which writes its address into the home folder.
export HOME=$work/home XDG_CACHE_HOME=$work/home/.cache XDG_CONFIG_HOME=$work/home/.config
mkdir -m 700 "$HOME"
xvfb=""
bus=""
pid=""
cleanup() {
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
        kill "$pid"
    fi
    if [ -n "$xvfb" ]; then
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
    fi
    [ -z "$bus" ] || kill "$bus" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    if [ -s "$work/program.log" ]; then
        sed 's/^/program: /' "$work/program.log" >&2
    fi
    exit 1
}

# poll TENTHS COMMAND...: runs the command every tenth of a second until it succeeds, for up to
# TENTHS scaled to the build and the machine's load.
poll() {
    local tries
    tries=$(scaled "$1")
    shift
    for ((try = 0; try < tries; try++)); do
        if "$@"; then
            return 0
        fi
        sleep 0.1
    done
    return 1
}

xvfb_start "$work" -screen 0 1024x768x24
xvfb=$xvfb_pid
# Done waiting once the server accepts clients, or has ended.
display_ready() { xvfb_ready "$work" || [ -n "$xvfb_failed" ]; }
poll 100 display_ready && [ -z "$xvfb_failed" ] ||
    fail "${xvfb_failed:-timed out waiting for Xvfb to accept connections}"

# A session bus of its own, as a desktop has: without one, libdbus would start one through the
# X display, with its address in the home folder.
dbus-daemon --session --nofork --print-address=3 3>"$work/bus" 2>"$work/dbus.log" &
bus=$!
poll 100 test -s "$work/bus" || fail "the session bus did not start: $(cat "$work/dbus.log")"
export DBUS_SESSION_BUS_ADDRESS
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")

# Its settings from a folder of its own, never the tester's: the faces as they are by default.
XDG_CONFIG_HOME="$work/config" "$program" >"$work/program.log" 2>&1 &
pid=$!

find_window() {
    window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1)
    [ -n "$window" ]
}
title() {
    xprop -id "$window" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p'
}
dealt() {
    [[ "$(title)" == "Quorvel - "* ]]
}
alive() {
    kill -0 "$pid" 2>/dev/null || fail "the program died"
}
# Returns once the program has read every event sent before; then its memory is read.
settle() {
    "$x11window" ping "$window" || fail "the program does not answer"
    "$x11window" ping "$window" || fail "the program does not answer"
}
rss() {
    awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status"
}
own() {
    awk '/^(RssAnon|RssShmem):/ { kB += $2 } END { print kB }' "/proc/$pid/status"
}

# Done waiting once the window shows, or at once when the program has ended without one.
window_or_end() { find_window || ! kill -0 "$pid" 2>/dev/null; }
if ! poll 600 window_or_end || [ -z "$window" ]; then
    kill -0 "$pid" 2>/dev/null || fail "the program ended before it showed its window"
    fail "no window appeared; windows of the program: $(xdotool search --pid "$pid" 2>&1 | tr '\n' ' ')"
fi
poll 100 dealt || fail "the title is not the scoreboard: $(title)"
# Without a window manager the window never becomes active; focus it so that keys arrive.
timeout "$(scaled 20)" xdotool windowfocus --sync "$window" || fail "the window did not take the focus"
eval "$(xdotool getwindowgeometry --shell "$window")" # X, Y: the client area's origin

# Every printable character as a key name, space included.
keys=(space exclam quotedbl numbersign dollar percent ampersand apostrophe parenleft parenright
    asterisk plus comma minus period slash 0 1 2 3 4 5 6 7 8 9 colon semicolon less equal greater
    question at A B C D E F G H I J K L M N O P Q R S T U V W X Y Z bracketleft backslash
    bracketright asciicircum underscore grave a b c d e f g h i j k l m n o p q r s t u v w x y z
    braceleft bar braceright asciitilde)
# The card images by tag: the player's row, then the rival's; then the OK button.
lefts=(80 160 240 320 400 72 152 232 312 392 80)
tops=(280 280 280 280 280 56 56 56 56 56 396)
widths=(73 73 73 73 73 73 73 73 73 73 393)
heights=(105 105 105 105 105 105 105 105 105 105 33)

# Appends one random action to the array `batch`, as xdotool commands.
random_action() {
    local pick=$((RANDOM % 100)) target
    if ((pick < 42)); then
        target=$((pick < 28 ? RANDOM % 10 : pick < 36 ? 10 : RANDOM % 11))
        batch+=(mousemove
            $((X + lefts[target] + RANDOM % widths[target]))
            $((Y + tops[target] + RANDOM % heights[target])))
        if ((pick < 36)); then
            batch+=(click --delay 0 1)
        else
            batch+=(click --repeat 2 --delay 1 1) # a double-click
        fi
    elif ((pick < 88)); then
        batch+=(key --delay 0 "${keys[RANDOM % ${#keys[@]}]}")
    elif ((pick < 95)); then
        batch+=(key --delay 0 Return)
    else
        batch+=(key --delay 0 space)
    fi
}

send() {
    local count=$1
    for ((i = 0; i < count; i++)); do
        random_action
    done
    xdotool "${batch[@]}"
    batch=()
}

# The first hundred begin with three games played by keys, one card a round, so that every
# screen of the game (and the code and font pages it needs) has been shown once before the
# memory is first read: each of those games reaches its end within its fifteen keys. Each step
# waits for the program, so that no screen is skipped by repaints running together.
for ((game = 0; game < 3; game++)); do
    for key in z x c v b; do
        xdotool key --delay 0 "$key" key --delay 0 space
        settle
        xdotool key --delay 0 space
        settle
    done
done
batch=()
send 70
settle
alive
first=$(rss)
firstOwn=$(own)
for ((sent = 100; sent < actions; sent += 100)); do
    send $((actions - sent < 100 ? actions - sent : 100))
    alive
done
settle
alive
last=$(rss)
lastOwn=$(own)

# Responsive: a few rounds played by keys change the scoreboard.
before=$(title)
changed=""
for ((round = 0; round < 40; round++)); do
    xdotool key --delay 0 z x c v b space
    settle
    if [ "$(title)" != "$before" ]; then
        changed=yes
        break
    fi
done
[ -n "$changed" ] || fail "the title stayed \"$before\" through 40 rounds"

percent() {
    awk -v from="$1" -v to="$2" -v of="$3" 'BEGIN { printf "%.2f", (to - from) * 100 / of }'
}
growth=$(percent "$first" "$last" "$first")
ownGrowth=$(percent "$firstOwn" "$lastOwn" "$first")
echo "load: $actions actions; resident $first kB after 100, $last kB after $actions ($growth %);" \
    "own pages $firstOwn kB, then $lastOwn kB ($ownGrowth % of the resident size);" \
    "the title still changes: $(title)"
if [ -z "${ASAN_OPTIONS:-}" ] &&
    awk -v g="$ownGrowth" -v limit="$growthLimit" 'BEGIN { exit !(g > limit) }'; then
    fail "the program's own memory grew by $ownGrowth % of its resident size under load"
fi

"$x11window" close "$window" || fail "could not ask the window to close"
poll 200 eval '! kill -0 "$pid" 2>/dev/null' || fail "the program did not end after its window closed"
status=0
wait "$pid" || status=$?
pid=""
[ "$status" -eq 0 ] || fail "the program ended with exit code $status"
echo "closed: exit code 0"
