# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: MIT
# Shared by the scripts that start the real program (sourced, not run): how much longer than on
# an idle machine with a plain build each of their waits may last. QUORVEL_TEST_SLOWNESS, which
# CTest gives every test, is the build's factor (a sanitizer build runs the program some three
# times slower); the machine's load over the last minute adds up to as much again, since a test
# run beside others on a busy machine gets only its share of the processors. The tests' time
# limits in CTest allow for both.
slowness_tenths=$(awk -v build="${QUORVEL_TEST_SLOWNESS:-1}" -v cores="$(nproc)" '{
  load = $1 / cores
  if (load > 1) load = 1
  printf "%d", build * (1 + load) * 10 + 0.5
}' /proc/loadavg)

# scaled SECONDS: SECONDS made as long as this build on this machine needs, rounded up.
scaled() { echo $((($1 * slowness_tenths + 9) / 10)); }
