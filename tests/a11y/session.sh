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

# The session bus, with accessibility on, as a desktop with a screen reader has it.
start_accessible_session_bus() {
  start_session_bus
  local properties=(IsEnabled)
  # at-spi2-core 2.62 and later have IsEnabled alone.
  gdbus introspect --session --dest org.a11y.Bus --object-path /org/a11y/bus |
    grep -q ScreenReaderEnabled && properties+=(ScreenReaderEnabled)
  local property
  for property in "${properties[@]}"; do
    gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
      --method org.freedesktop.DBus.Properties.Set org.a11y.Status "$property" '<true>' \
      >/dev/null || fail "cannot switch accessibility on ($property)"
  done
  a11y_bus=$(gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
    --method org.a11y.Bus.GetAddress | sed -n "s/^('\(.*\)',)$/\1/p")
  [ -n "$a11y_bus" ] || fail "the accessibility bus has no address"
  note "session bus and accessibility bus up"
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
  # Orca 43 to 48 take a settings folder (-u); Orca 51 has no such option and keeps its settings
  # under XDG_DATA_HOME, which the session has made a throwaway folder already.
  local settings=$XDG_DATA_HOME/orca options=()
  local help
  help=$(orca --help 2>&1 || true)
  if [[ $help == *--user-prefs* ]]; then
    settings=$work/orca-settings
    options=(-u "$settings")
  fi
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
    orca "${options[@]}" --debug-file "$orca_log" >"$work/orca.log" 2>&1 &
  orca_pid=$!
  started+=("$orca_pid")
  poll 30 "Orca to listen for events and keys" orca_ready
  note "Orca $(orca --version | sed -n 's/^Orca version \([^,]*\).*/\1/p') is listening"
}
# Orca is ready once it has spoken, taken the keys and asked for the events the game tells by:
# Orca 43 listens to the keystrokes through the registry; 48 and 51 grab their keys themselves.
orca_ready() {
  has_exited "$orca_pid" && fail "Orca exited"
  grep -q "SPEECH OUTPUT: 'Screen reader on.'" "$orca_log" 2>/dev/null || return 1
  local listeners events
  listeners=$(gdbus call --address "$a11y_bus" --dest org.a11y.atspi.Registry \
    --object-path /org/a11y/atspi/registry/deviceeventcontroller \
    --method org.a11y.atspi.DeviceEventController.GetKeystrokeListeners 2>/dev/null) || true
  [[ $listeners == *listeners* ]] ||
    grep -q -E "KEYBINDINGS: .* key grabs .* added|AXDeviceManager: Grab id for" "$orca_log" ||
    return 1
  events=$(gdbus call --address "$a11y_bus" --dest org.a11y.atspi.Registry \
    --object-path /org/a11y/atspi/registry \
    --method org.a11y.atspi.Registry.GetRegisteredEvents 2>/dev/null) || return 1
  [[ $events == *Object:StateChanged:Showing* || $events == *Object:Announcement* ]]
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
