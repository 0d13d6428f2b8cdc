#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: MIT
# A session of the end-to-end tests ends every process it started, whatever signals come while it
# ends: a session, its bus and a helper that ignores TERM (which the clean-up waits for) are
# interrupted by a Ctrl-C, then again by a second one and a TERM while the clean-up runs.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf --one-file-system "$scratch"' EXIT
export TMPDIR=$scratch # the session's folder too
report=$scratch/report

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
ended() { ! kill -0 "$1" 2>/dev/null; }

# In a process group of its own, with INT as from a terminal, which a background job would ignore.
# shellcheck disable=SC2016 # expanded by the session's shell
env --default-signal=INT,QUIT setsid bash -c '
  source "$1/session.sh"
  start_session_bus
  (trap "" INT TERM; exec sleep 1000) &
  started+=("$!")
  echo "$bus_pid $! $work" >"$2"
  sleep 1000
' session "$here" "$report" &
session=$!
for _ in $(seq 100); do
  [ -s "$report" ] && break
  sleep 0.1
done
read -r bus helper work <"$report" || fail "the session did not start"

kill -INT -- -"$session"
sleep 0.5 # the clean-up is waiting for the helper
kill -INT -- -"$session" 2>/dev/null || true
kill -TERM "$session" 2>/dev/null || true
for _ in $(seq 100); do
  ended "$session" && break
  sleep 0.1
done
left=()
for pid in "$session" "$bus" "$helper"; do
  if ! ended "$pid"; then
    left+=("$pid: $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)")
    kill -KILL "$pid" 2>/dev/null || true
  fi
done
[ "${#left[@]}" -eq 0 ] || fail "still running 10 s after the signals: ${left[*]}"
[ ! -e "$work" ] || fail "the session left its folder $work"
echo "the session bus and the helper ended with the session"
