#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: MIT
# The application object's end on each platform (TeardownCheck.cpp says what is checked): on
# Qt's offscreen platform, on X11 (a private Xvfb) and on Wayland (weston's headless backend, in
# a private runtime folder). Built with the sanitizers, the Wayland run also fails on a read of
# the arguments after they were freed.
#
# Usage: teardown.sh PATH-OF-TEARDOWN-CHECK
set -euo pipefail
if [ $# -ne 1 ] || [ ! -x "$1" ]; then
  echo "usage: $0 PATH-OF-TEARDOWN-CHECK" >&2
  exit 2
fi
source "$(dirname "$0")/session.sh"
check=$1
socket=wayland-teardown

# run_check PLATFORM [VARIABLE=VALUE...]: the check on that platform, bounded in time.
run_check() {
  local platform=$1
  shift
  local log=$work/check-$platform.out # not a .log: its head is what tells, shown here
  if ! env "$@" QT_QPA_PLATFORM="$platform" XDG_RUNTIME_DIR="$runtime" \
    timeout "$(scaled 30)" "$check" >"$log" 2>&1; then
    grep -v '^$' "$log" | head -n 20 >&2
    fail "the application's end on $platform"
  fi
  tail -n 1 "$log"
}

run_check offscreen

start_display
run_check xcb

XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket="$socket" \
  --log="$work/weston.log" >"$work/weston-output.log" 2>&1 &
weston_pid=$!
started+=("$weston_pid")
weston_ready() {
  has_exited "$weston_pid" && fail "weston exited"
  [ -S "$runtime/$socket" ]
}
poll 15 "weston's socket" weston_ready
run_check wayland -u DISPLAY WAYLAND_DISPLAY="$socket"
