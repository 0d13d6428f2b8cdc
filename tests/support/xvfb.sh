# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: MIT
# Shared by every script that starts a private X server (sourced, not run), so that each starts
# it the same way:
# - -displayfd: Xvfb picks a free display number itself and writes it once it accepts clients;
# - -noreset: without it the server resets each time its last client leaves (each xdotool or
#   xprop call made before the program is up), and a client that connects at that moment, the
#   program itself among them, is told it "could not connect to display";
# - -nolisten tcp: nothing outside the machine reaches it.
# The caller waits with its own bounded poll on xvfb_ready, having recorded xvfb_pid first, so
# that its clean-up stops the server whenever the run ends.

# xvfb_start DIR [XVFB OPTIONS...]: starts Xvfb with its log in DIR/xvfb.log; sets xvfb_pid.
xvfb_start() {
  local dir=$1
  shift
  : >"$dir/display"
  Xvfb -displayfd 3 -nolisten tcp -noreset "$@" 3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
  xvfb_pid=$!
}

# xvfb_ready DIR: true once the server accepts clients, with DISPLAY then exported; sets
# xvfb_failed to a sentence saying why when the server has ended.
xvfb_ready() {
  local dir=$1 number="" state=""
  xvfb_failed=""
  read -r _ _ state _ 2>/dev/null <"/proc/$xvfb_pid/stat" || state=X
  if [ "$state" = Z ] || [ "$state" = X ]; then
    xvfb_failed="Xvfb exited: $(tail -n 5 "$dir/xvfb.log" 2>/dev/null | tr '\n' ' ')"
    return 1
  fi
  read -r number 2>/dev/null <"$dir/display" || return 1
  [[ $number =~ ^[0-9]+$ ]] || return 1
  DISPLAY=":$number" xdpyinfo >/dev/null 2>&1 || return 1
  export DISPLAY=":$number"
}
