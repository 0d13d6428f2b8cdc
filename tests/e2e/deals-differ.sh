#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: MIT
# The deal follows the clock: the real game, started twice on a private X display with the
# second start at least a second after the first, deals two different tables. Each table is
# read from a screenshot as the colours of its ten cards; two independent deals show the same
# ten colours by chance once in 8^10 (about 10^9) pairs of starts, so this does not fail by luck.
#
# Usage: deals-differ.sh PATH-OF-QUORVEL
set -euo pipefail
if [ $# -ne 1 ] || [ ! -x "$1" ]; then
  echo "usage: $0 PATH-OF-QUORVEL" >&2
  exit 2
fi
source "$(dirname "$0")/session.sh"

# deal BINARY: starts the game, sets $deal to the colours it dealt and $shown to the second
# (of the clock) by which its window was up, and closes it again.
deal() {
  start_game "$1"
  poll 10 "the dealt table (ten solid cards of the palette at home)" dealt
  shown=$(date +%s)
  deal="rival ${rival[*]#home:}; you ${player[*]#home:}"
  close_game
}

a_second_later() { (($(date +%s) > shown)); }

start_display
start_window_manager
deal "$1"
first=$deal
note "first start dealt: $first"
# The first game seeded its deal before its window was up, so from the next second on the
# clock differs from its seed.
poll 3 "the clock to pass the first start's second" a_second_later
deal "$1"
note "second start dealt: $deal"
[ "$deal" != "$first" ] || fail "two starts a second or more apart dealt the same table"
echo "e2e: PASS"
