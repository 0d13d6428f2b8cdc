#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: MIT
# The installed program's window under a virtual X server: its class is the desktop entry's
# StartupWMClass, so the task bar groups it with the entry; its title is exactly the scoreboard,
# with nothing added; it carries the icon, the 32 x 32 picture among its sizes. window.sh STAGE ID.
set -euo pipefail
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/../support/xvfb.sh"
source "$(dirname "$0")/../support/slowness.sh"
stage=$1
id=$2
bindir=$3
export LC_ALL=C.UTF-8
unset LANGUAGE LC_MESSAGES # the program speaks English, whatever the caller's locale

scratch=$(mktemp -d)
# A home of its own: the program, started without a session bus, makes libdbus start one through
# the X display, which writes its address into the home folder.
export HOME=$scratch/home XDG_CACHE_HOME=$scratch/home/.cache XDG_CONFIG_HOME=$scratch/home/.config
mkdir -m 700 "$HOME"
pids=()
finish() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    rm -rf "$scratch"
}
trap finish EXIT

# Waits for a command to succeed, up to thirty seconds scaled to the build and the machine's load
# (the suite runs in parallel).
poll_seconds=$(scaled 30)
poll() {
    for _ in $(seq $((poll_seconds * 10))); do
        if "$@" 2>/dev/null; then
            return 0
        fi
        sleep 0.1
    done
    return 1
}

xvfb_start "$scratch" -screen 0 1024x768x24
pids+=("$xvfb_pid")
# Done waiting once the server accepts clients, or has ended.
display_ready() { xvfb_ready "$scratch" || [ -n "$xvfb_failed" ]; }
poll display_ready && [ -z "$xvfb_failed" ] ||
    fail "${xvfb_failed:-timed out after $poll_seconds s waiting for Xvfb to accept connections}"

# The settings from a folder of its own, never the tester's.
env -u QT_SCALE_FACTOR QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$scratch/config" "$stage/$bindir/quorvel" \
    2>"$scratch/log" &
pids+=($!)
# Done waiting once the window shows, or at once when the program has ended without one.
ended=""
find_window() {
    xdotool search --pid "${pids[1]}" --name '^Quorvel - ' >"$scratch/window" && return 0
    kill -0 "${pids[1]}" 2>/dev/null && return 1
    ended=yes
}
if ! poll find_window || [ -n "$ended" ]; then
    [ -z "$ended" ] || fail "the program ended before it showed its window: $(cat "$scratch/log")"
    fail "no window came up within $poll_seconds s: $(cat "$scratch/log")"
fi
window=$(head -n 1 "$scratch/window")

wm_class=$(xprop -id "$window" WM_CLASS)
class=$(echo "$wm_class" | sed -n 's/.*= "\(.*\)", "\(.*\)"$/\2/p')
startup_class=$(sed -n 's/^StartupWMClass=//p' "$stage/share/applications/$id.desktop")
[ -n "$class" ] && [ "$class" = "$startup_class" ] ||
    fail "the window's class ($wm_class) is not the entry's StartupWMClass '$startup_class'"

title=$(xprop -id "$window" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p')
[ "$title" = "Quorvel - 0 You   Rival 0" ] || fail "the title bar reads '$title'"

# _NET_WM_ICON is a list of pictures, each its width, its height and then its pixels. The game
# sets it once its first frame is out, so it is waited for.
icon_sizes() {
    sizes=$(xprop -len 100000000 -notype -id "$window" 32c _NET_WM_ICON |
        sed 's/^_NET_WM_ICON = //' | tr ',' '\n' |
        awk '{ v[n++] = $1 } END { for (p = 0; p < n; p += 2 + v[p] * v[p + 1]) print v[p] "x" v[p + 1] }')
    echo "$sizes" | grep -qx '32x32'
}
sizes=""
poll icon_sizes || fail "the window's icon has no 32 x 32 picture (sizes: $sizes)"
echo "class $class, title '$title', icon sizes $(echo $sizes)"
