#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: MIT
# A home folder as a user's, for the tests that start the real program: they run with it as
# HOME, and each must give the program and its helpers a home of their own and leave this one
# as it found it.
#   user-home.sh make HOME   makes it afresh, with a few files a home has, and lists it
#   user-home.sh check HOME  fails, naming what changed, unless it is as made
set -euo pipefail
if [ $# -ne 2 ] || { [ "$1" != make ] && [ "$1" != check ]; }; then
  echo "usage: $0 make|check HOME" >&2
  exit 2
fi
home=$2
listing=$home.listing # beside the home, not in it

# Every entry with its type, mode, size and modification time; the folder itself too.
list() {
  (cd "$home" && find . -printf '%p %y %m %s %T@\n' | LC_ALL=C sort)
}

if [ "$1" = make ]; then
  rm -rf "$home" "$listing"
  mkdir -m 700 "$home"
  mkdir -p "$home/.config" "$home/.local/share" "$home/.cache"
  printf 'export PATH\n' >"$home/.profile"
  list >"$listing"
  exit 0
fi

[ -f "$listing" ] || { echo "user-home: $home was never made" >&2; exit 1; }
if ! changes=$(list | diff "$listing" -); then
  echo "user-home: FAIL: the tests changed the home folder they were given ($home):" >&2
  echo "$changes" >&2
  exit 1
fi
echo "user-home: $home is as it was made"
