# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: MIT
# Shared by the accessibility tests (sourced, not run): the end-to-end session of ../e2e (a
# private X display with a window manager, the game on it) plus a private session bus with
# accessibility switched on, and a screen reader started on it. Everything started here is
# stopped by process id when the sourcing script exits; the accessibility bus and its registry,
# which the session bus starts on demand, end with it.

source "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/../e2e/session.sh"
# shellcheck disable=SC2034 # for the scripts that source this
a11y_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
python=/usr/bin/python3 # the system python, which has pyatspi
# No settings of the user's desktop are read or written.
export GSETTINGS_BACKEND=memory
export PYTHONDONTWRITEBYTECODE=1 # nothing written into the source tree
# Under the sanitizers, the game here runs with the AT-SPI bridge's leftover suppressed as well.
if [[ ${LSAN_OPTIONS:-} =~ (^|:)suppressions=([^:]+) ]]; then
  cat "${BASH_REMATCH[2]}" "$a11y_dir/../sanitizers/lsan-atspi.supp" >"$work/lsan.supp"
  LSAN_OPTIONS=${LSAN_OPTIONS/suppressions=${BASH_REMATCH[2]}/suppressions=$work/lsan.supp}
fi

# A session bus of our own, with accessibility on, as a desktop with a screen reader has it.
start_session_bus() {
  dbus-daemon --session --nofork --print-address=3 3>"$work/bus" >"$work/dbus.log" 2>&1 &
  bus_pid=$!
  started+=("$bus_pid")
  poll 10 "the session bus" bus_ready
  export DBUS_SESSION_BUS_ADDRESS
  DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")
  local property
  for property in IsEnabled ScreenReaderEnabled; do
    gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
      --method org.freedesktop.DBus.Properties.Set org.a11y.Status "$property" '<true>' \
      >/dev/null || fail "cannot switch accessibility on ($property)"
  done
  a11y_bus=$(gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
    --method org.a11y.Bus.GetAddress | sed -n "s/^('\(.*\)',)$/\1/p")
  [ -n "$a11y_bus" ] || fail "the accessibility bus has no address"
  note "session bus and accessibility bus up"
}
bus_ready() {
  has_exited "$bus_pid" && fail "the session bus exited"
  [ -s "$work/bus" ]
}

# The game's accessible tree is up once the bridge has registered it with the registry.
wait_for_tree() {
  poll 20 "the game on the accessibility bus" "$python" -c '
import sys, pyatspi
sys.exit(0 if any(a is not None and a.name == "Quorvel" and a.childCount
                  for a in pyatspi.Registry.getDesktop(0)) else 1)'
}

# start_orca: Debian's Orca, with settings of its own in a throwaway folder, its debug log in
# $orca_log (flushed line by line, so that the test can wait for what it says), and no speech
# synthesiser: Orca logs each utterance as SPEECH OUTPUT all the same.
start_orca() {
  local settings=$work/orca-settings
  mkdir -p "$settings"
  # Run by Orca as it loads its settings.
  cat >"$settings/orca-customizations.py" <<'PYTHON'
import orca.debug
if orca.debug.debugFile:
    orca.debug.debugFile.reconfigure(line_buffering=True)
PYTHON
  orca_log=$work/orca-debug.log
  # Never --replace: that would end every Orca of this user, a person's too.
  SPEECHD_CMD=$work/no-speech-dispatcher SPEECHD_ADDRESS=unix_socket:$work/speechd.sock \
    orca -u "$settings" --debug-file "$orca_log" >"$work/orca.log" 2>&1 &
  orca_pid=$!
  started+=("$orca_pid")
  poll 30 "Orca to listen for events and keys" orca_ready
  note "Orca is listening"
}
orca_ready() {
  has_exited "$orca_pid" && fail "Orca exited"
  grep -q "SPEECH OUTPUT: 'Screen reader on.'" "$orca_log" 2>/dev/null || return 1
  gdbus call --address "$a11y_bus" --dest org.a11y.atspi.Registry \
    --object-path /org/a11y/atspi/registry/deviceeventcontroller \
    --method org.a11y.atspi.DeviceEventController.GetKeystrokeListeners 2>/dev/null |
    grep -q listeners || return 1
  gdbus call --address "$a11y_bus" --dest org.a11y.atspi.Registry \
    --object-path /org/a11y/atspi/registry \
    --method org.a11y.atspi.Registry.GetRegisteredEvents 2>/dev/null |
    grep -q "Object:StateChanged:Showing"
}

# Ends Orca by SIGTERM and waits for it to exit; one that takes too long is killed. Its log is
# written line by line, so it is complete either way.
stop_orca() {
  kill -TERM "$orca_pid" 2>/dev/null || true
  local waited
  for ((waited = 0; waited < 200; waited++)); do
    has_exited "$orca_pid" && return 0
    sleep 0.1
  done
  note "Orca did not exit within 20 s of SIGTERM; killed"
  kill -KILL "$orca_pid" 2>/dev/null || true
}
