#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: MIT
# The real game on a private X display and a private session bus with accessibility on, played
# through AT-SPI as an assistive tool would (atspi_client.py says what is checked), then closed
# with Alt+F4; the game must exit with status 0.
#
# Usage: atspi-client.sh PATH-OF-QUORVEL [LOCALE-VARIABLE=VALUE...]
# The game runs under the locale variables given (as LANG=C LANGUAGE=de), English under C.UTF-8
# without any; the checks expect English either way.
set -euo pipefail
if [ $# -lt 1 ] || [ ! -x "$1" ]; then
  echo "usage: $0 PATH-OF-QUORVEL [LOCALE-VARIABLE=VALUE...]" >&2
  exit 2
fi
source "$(dirname "$0")/session.sh"
[ $# -lt 2 ] || game_locale=("${@:2}")
deadline=$((SECONDS + $(scaled 75)))

start_accessible_session_bus
start_display
start_window_manager
start_game "$1"
wait_for_tree
A11Y_SECONDS_LEFT=$((deadline - SECONDS)) "$python" "$a11y_dir/atspi_client.py" "$win" || fail "the AT-SPI client's checks"
close_game
echo "a11y: the game exited with status 0"
