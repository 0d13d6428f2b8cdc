#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: MIT
# The system tests' waits scale with the build and the machine's load, and stay within what their
# time limits in CTest allow for: CTest hands every test the build's factor, and a wait of S
# seconds becomes at least FACTOR x S and at most twice that, whatever the load. slowness.sh
# FACTOR, the factor that CMake chose for this build.
set -euo pipefail
support=$(cd "$(dirname "$0")/../support" && pwd)
expected=$1
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

[ "${QUORVEL_TEST_SLOWNESS:-}" = "$expected" ] ||
  fail "CTest gives the tests QUORVEL_TEST_SLOWNESS='${QUORVEL_TEST_SLOWNESS:-}', not this build's $expected"

for factor in 1 3; do
  for seconds in 1 10 45; do
    scaled=$(QUORVEL_TEST_SLOWNESS=$factor bash -c 'source "$1/slowness.sh" && scaled "$2"' _ "$support" "$seconds")
    lowest=$((factor * seconds))
    highest=$((2 * factor * seconds))
    ((scaled >= lowest && scaled <= highest)) ||
      fail "a wait of $seconds s in a build $factor times slower becomes $scaled s, not $lowest to $highest s"
  done
done
echo "waits of 1, 10 and 45 s scale with factors 1 and 3 within twice that; this build's factor is $expected, load $(cut -d ' ' -f 1 /proc/loadavg) on $(nproc) processors"
