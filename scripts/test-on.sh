#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: MIT
# Tests the tree on another Debian release: test-on.sh RELEASE (bookworm, trixie or sid).
# Makes a minimal root of that release with debootstrap (kept as a tarball in the cache folder,
# QUORVEL_ROOT_CACHE, default /var/cache/quorvel-roots), unpacks it afresh, copies a clean copy
# of the tree in, and there first builds the Debian package with its tests from its
# Build-Depends alone, as a distribution's build machine does, before anything else is
# installed; then runs ./test.sh, and lintian on the package. Needs root (debootstrap, chroot)
# and a machine whose apt reaches Debian's archive.
#
# The machine is left as it was, however the run ends:
# - The run works in a mount and process namespace of its own. What it mounts (the root's /proc,
#   /sys, /dev and the rest, and what debootstrap mounts) never reaches the machine's mount
#   table, even where / is a shared mount as systemd makes it, and goes with the namespace; every
#   process of the run ends with it. The namespace ends with this script, by SIGKILL too.
# - The root's /dev is a small tmpfs of its own, with a few device nodes and a pty instance of
#   its own: nothing of the machine's /dev is bound in, and nothing can delete a node of it. A
#   root whose /dev is the machine's after all is refused before anything runs in it.
# - INT, TERM or HUP end the processes inside and the run within seconds, from the script's
#   first line on; the status is the signal's (130, 143, 129), also when the terminal that hung
#   up can no longer be written to. The clean-up, after a signal or at the end of a run that
#   ended by itself, ignores every signal that comes during it (SIGKILL aside) and goes on to
#   its end. How processes are ended and a root taken down is scripts/root-teardown.sh's, shared
#   with the package test.
#   The last line says how the run ended and what it removed, or what it left and how to remove
#   that.
# - One run at a time uses a cache folder: a second one stops at once, naming the lock. One
#   started while the processes of a killed run are still ending waits a moment for them.
# - A killed run leaves its folder, CACHE/run-RELEASE.XXXXXX (the unpacked root, a half-made
#   base), with nothing mounted in it and nothing running. The next run removes it, and says so;
#   so it does with the roots of older versions of this script (CACHE/root-*, which may still
#   have mounts, some of them peers of the machine's own: each is made private and then
#   unmounted, the deepest first, until none is left, and their processes ended), and never
#   removes across a mount or unmounts anything outside such a root.
# - The cached tarball is written under a temporary name, checked and then renamed, and its size
#   and checksum are written beside it last (RELEASE.tar.sum); a tarball that does not match
#   them, or has none, is set aside as RELEASE.tar.bad and made anew. A disk that fills up is
#   named as the cause, wherever it does.
set -euo pipefail
# Until the handlers below are set, a signal ends the script at once: there is nothing to undo.
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP
me=${0##*/}
script=$(cd "$(dirname "$0")" && pwd)/${0##*/}
cd "$(dirname "$0")/.."
project=$PWD
source "$project/scripts/root-dev.sh"
source "$project/scripts/root-teardown.sh"

# Roots, bases and partial tarballs of earlier runs that were killed, and those of older versions
# of this script, which mounted into the machine's own namespace and may have left mounts and
# processes behind. Called with the cache's lock held, so none of them is in use.
# The one being removed is $clearing, for the last line should the removal not end.
clear_leftovers() {
  local left
  for left in "$cache"/run-* "$cache"/root-* "$cache"/debootstrap-* "$cache"/*.tar.new; do
    [ -e "$left" ] || [ -L "$left" ] || continue
    clearing=$left
    if ! take_down "$left"; then
      note "cannot remove $left, left by an earlier run"
      exit 1
    fi
    note "removed $left, left by an earlier run" \
      "(processes ended: $teardown_ended, mounts unmounted: $teardown_unmounted)"
    clearing=""
  done
}

# Takes the cache's lock, and writes this script's process id into it. A run holding it stops
# this one at once; but where the run that took it has ended and the lock is still held, by its
# processes as its namespace ends after a SIGKILL, this one waits for them a moment.
take_lock() {
  local holder waited
  exec 9>>"$cache/lock"
  for ((waited = 0; ; waited++)); do
    flock -n 9 && break
    holder=""
    read -r holder _ 2>/dev/null <"$cache/lock" || true
    if ! [[ $holder =~ ^[0-9]+$ ]] || ! ended "$holder"; then
      note "another run is using $cache (it holds $cache/lock): wait for it to end," \
        "or give this one a cache folder of its own in QUORVEL_ROOT_CACHE"
      exit 1
    fi
    if [ "$waited" -ge 50 ]; then
      note "the run that took $cache/lock (process $holder) has ended, but processes of it" \
        "still hold the lock after 10 s: see 'fuser -v $cache/lock', and end them"
      exit 1
    fi
    flock -w 0.2 9 && break
  done
  echo "$$" >"$cache/lock"
}

# --- Outside: the lock, the namespace and the clean-up ------------------------------------------

namespace="" # the process that holds the run's namespace (unshare), while it runs
run=""       # the run's folder in the cache
clearing=""  # what an earlier run left, while it is being removed
release=""
interrupted=""

finish() {
  local status=$?
  shield # the clean-up is not cut short, whatever comes
  trap - EXIT
  if [ -n "$busy" ]; then
    kill -TERM "$busy" 2>/dev/null || true
    wait "$busy" 2>/dev/null || true
  fi
  if [ -n "$namespace" ]; then
    ended "$namespace" || end_namespace "$namespace"
    wait "$namespace" 2>/dev/null || true
  fi
  local outcome=""
  if [ -n "$interrupted" ]; then
    outcome="interrupted ($interrupted)"
  elif [ "$status" -eq 137 ]; then
    outcome="killed"
  elif [ "$status" -ne 0 ]; then
    outcome="failed"
  fi
  local name=${release:-$me}
  if [ -n "$clearing" ] && [ -e "$clearing" ]; then
    note "$name: $outcome; left $(how_to_remove "$clearing")${interrupted:+, or let the next run remove it}"
  elif [ -n "$run" ] && [ -e "$run" ]; then
    # Nothing of the run is mounted or runs here: its mounts and processes lived in its
    # namespace.
    if take_down "$run"; then
      [ -z "$outcome" ] || note "$name: $outcome; removed $run"
    else
      note "$name: ${outcome:-passed}; left $(how_to_remove "$run")"
    fi
  elif [ -n "$interrupted" ]; then
    note "$name: $outcome"
  fi
  exit "$status"
}

stop() { # stop SIGNAL
  shield
  interrupted=$1
  case $1 in
    INT) exit 130 ;;
    HUP) exit 129 ;;
    *) exit 143 ;;
  esac
}

outside() {
  trap finish EXIT
  trap 'stop INT' INT
  trap 'stop TERM' TERM
  trap 'stop HUP' HUP
  case ${1:-} in
    bookworm | trixie | sid) ;;
    *) echo "usage: $0 bookworm|trixie|sid" >&2; exit 2 ;;
  esac
  release=$1
  [ "$(id -u)" -eq 0 ] || { echo "$0: must run as root (debootstrap and chroot)" >&2; exit 2; }
  cache=${QUORVEL_ROOT_CACHE:-/var/cache/quorvel-roots}
  mkdir -p "$cache"
  cache=$(cd "$cache" && pwd -P) # as the mount table names it
  # Held by every process of the run, so that it is free only once all of them have ended.
  take_lock
  clear_leftovers
  mkdir -p "$cache/apt-$release"
  run=$(mktemp -d "$cache/run-$release.XXXXXX")
  chmod 0755 "$run" # apt downloads as its own user, which must reach the root's folders

  # The namespace ends when this script does: unshare gets SIGKILL when its parent dies, and
  # its child, the first process inside, when unshare does; the kernel then ends every other
  # process inside. A background job would ignore INT; the run inside takes it as a terminal
  # gives it.
  env --default-signal=INT,QUIT setpriv --pdeathsig KILL \
    unshare --mount --propagation private --pid --fork --kill-child --mount-proc \
    bash "$script" --inside "$release" "$run" &
  namespace=$!
  local status=0
  wait "$namespace" || status=$?
  namespace=""
  return "$status"
}

# --- Inside: pid 1 of the run's namespace ---------------------------------------------------------

# Ends every other process of the namespace, and then this one with the signal's status.
halt() { # halt SIGNAL
  shield
  end_others
  case $1 in
    INT) exit 130 ;;
    HUP) exit 129 ;;
    *) exit 143 ;;
  esac
}

# Runs a command in the background and waits for it, so that a signal acts at once. The command
# takes INT as from a terminal, which a background job would ignore.
step() {
  env --default-signal=INT,QUIT "$@" &
  wait "$!"
}

# The space left on the disk holding the cache, in MB.
free_mb() { df -B1M --output=avail "$cache" | tail -n 1 | tr -d ' '; }

# Explains why a step failed, from its log and the disk: a full disk by name, else the log's
# end. A step that fills the disk may say so in any words, or none (tar "Wrote only 8192 of
# 10240 bytes", debootstrap "Tried to extract package, but file already exists"): what is left
# on the disk tells.
explain() { # explain WHAT LOG
  local free
  free=$(free_mb)
  if [ "$free" -lt 64 ] || grep -q 'No space left on device' "$2" 2>/dev/null; then
    note "$1 failed: the disk holding $cache is full ($free MB free)"
  else
    note "$1 failed:"
    tail -n 20 "$2" >&2
  fi
}

packages_needed() {
  step apt-get update -qq 2>/dev/null || true
  command -v debootstrap >/dev/null || step apt-get install -y -qq debootstrap >/dev/null
}

make_root_tarball() {
  local base=$run/base new=$run/$release.tar
  mkdir -m 0755 "$base"
  echo "Making a $release root from $mirror"
  # The keyring of the machine knows the current releases; unstable is signed with them too.
  if ! step debootstrap --variant=minbase --include=git,ca-certificates,sudo \
    "$release" "$base" "$mirror" >"$logs/debootstrap.log" 2>&1; then
    explain debootstrap "$logs/debootstrap.log"
    return 1
  fi
  echo "deb $mirror $release main" >"$base/etc/apt/sources.list"
  rm -f "$base/etc/apt/sources.list.d/"*
  printf 'Acquire::Check-Valid-Until "false";\nAcquire::Retries "3";\n' \
    >"$base/etc/apt/apt.conf.d/90snapshot-mirror"
  # Downloaded packages stay in the cache bind-mounted here, for the next run.
  rm -f "$base/etc/apt/apt.conf.d/docker-clean"
  if ! step tar -C "$base" -cf "$new" . 2>"$logs/tar.log" ||
    ! step tar -tf "$new" >/dev/null 2>"$logs/tar.log"; then
    explain "packing the $release root" "$logs/tar.log"
    return 1
  fi
  local sum
  step sha256sum "$new" >"$logs/checksum"
  read -r sum _ <"$logs/checksum"
  if ! echo "$(stat -c %s "$new") $sum" >"$new.sum" 2>"$logs/record.log"; then
    explain "recording the $release root's size and checksum" "$logs/record.log"
    return 1
  fi
  # The record last: a tarball without it, should the run end in between, is made anew.
  rm -f "$record"
  mv "$new" "$tarball"
  mv "$new.sum" "$record"
  take_down "$base" || true # else removed with the run's folder
}

# The cached tarball as a run wrote it: its size and checksum, kept beside it, match. tar -t
# alone accepts a tarball cut at the end of a member.
tarball_matches() {
  local size sum actual
  read -r size sum 2>/dev/null <"$record" || return 1
  [ "$(stat -c %s "$tarball")" = "$size" ] || return 1
  step sha256sum "$tarball" >"$logs/checksum" || return 1
  read -r actual _ <"$logs/checksum"
  [ "$actual" = "$sum" ]
}

inside() {
  trap 'halt INT' INT
  trap 'halt TERM' TERM
  trap 'halt HUP' HUP
  release=$1
  run=$2
  cache=$(dirname "$run")
  tarball=$cache/$release.tar
  record=$tarball.sum
  # The logs in memory, so that they still take the error when the disk is full.
  logs=$run/logs
  mkdir "$logs"
  mount -t tmpfs -o size=16m tmpfs "$logs"

  packages_needed
  # The archive as apt is set up to reach it here: the first source that serves Debian's main
  # suites. Its Release files may be a snapshot's, expired by this machine's clock.
  mirror=$(apt-get indextargets --format '$(REPO_URI)' 'Created-By: Packages' 2>/dev/null |
    grep -v -- '-security/' | grep '/debian/$' | head -n 1 || true)
  mirror=${mirror:-http://deb.debian.org/debian/}
  if [ -f "$tarball" ] && ! tarball_matches; then
    local why="its size or checksum differs from those written with it"
    [ -f "$record" ] || why="without its size and checksum, $record, written last"
    rm -f "$record"
    mv -f "$tarball" "$tarball.bad"
    note "the cached $tarball is damaged or unfinished ($why):" \
      "set aside as $tarball.bad; making a new one"
  fi
  [ -f "$tarball" ] || make_root_tarball

  local root=$run/root
  mkdir -m 0755 "$root"
  if ! step tar -C "$root" -xf "$tarball" 2>"$logs/tar.log"; then
    explain "unpacking $tarball" "$logs/tar.log"
    exit 1
  fi
  # The root is a mount point of its own, as a machine's root is: tools that make a mount
  # namespace of the system (autopkgtest's throwaway root, for one) need that.
  mount --bind "$root" "$root"
  mount -t proc proc "$root/proc"
  mount -t sysfs -o ro,nosuid,nodev,noexec sysfs "$root/sys"
  make_dev "$root/dev"
  dev_is_own "$root/dev" || exit 1
  mount -t tmpfs -o mode=0755 tmpfs "$root/run"
  mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
  mkdir -p "$root/var/cache/apt/archives"
  mount --bind "$cache/apt-$release" "$root/var/cache/apt/archives"
  cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true

  # The tree as a fresh clone has it: what is committed and what is new but not ignored; and a
  # second copy, without git, for the package's build, which leaves its files in its tree.
  if ! step scripts/clean-copy.sh "$project" "$root/src/quorvel" >"$logs/copy.log" 2>&1 ||
    ! step scripts/clean-copy.sh "$project" "$root/src/package/quorvel" >>"$logs/copy.log" 2>&1 ||
    ! { git -C "$root/src/quorvel" init -q && git -C "$root/src/quorvel" add -A &&
      git -C "$root/src/quorvel" -c user.name=test -c user.email=test@localhost \
        commit -q -m "tree under test"; } >>"$logs/copy.log" 2>&1; then
    explain "copying the tree into the root" "$logs/copy.log"
    exit 1
  fi

  echo "Testing on $release"
  local start=$SECONDS status=0
  step chroot "$root" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    HOME=/root LANG=C.UTF-8 CI="${CI:-}" TERM=dumb /bin/bash -euo pipefail -c '
    echo "== $(date +%T) the Debian package, with its tests, from its Build-Depends alone"
    export DEBIAN_FRONTEND=noninteractive
    cd /src/package/quorvel
    package_start=$SECONDS
    # What a build machine installs: build-essential and the Build-Depends, no recommended
    # package, so that a test that needs more than they bring fails here.
    apt-get update -qq
    apt-get build-dep -y -qq --no-install-recommends ./ >/dev/null
    # The first error of a parallel build lies far above its last lines: both are shown.
    dpkg-buildpackage -us -uc -b >/tmp/package.log 2>&1 || {
        echo "-- the first errors of the build:"
        grep -n -m 20 -E "error:|\*\*\* |FAILED" /tmp/package.log || true
        # CTest runs verbosely there: each line a test writes is led by its number.
        for number in $(sed -n "/tests FAILED:/,/^Errors/ s/^[[:space:]]*\([0-9][0-9]*\) - .*/\1/p" \
            /tmp/package.log); do
            echo "-- the output of failed test $number:"
            grep "^$number: " /tmp/package.log | tail -n 40
        done
        echo "-- its last lines:"
        tail -n 60 /tmp/package.log
        exit 1
    }
    grep -E "tests passed|tests failed" /tmp/package.log || true
    echo "== $(date +%T) the package built in $((SECONDS - package_start)) s; the suite"
    cd /src/quorvel
    suite_start=$SECONDS
    ./test.sh
    echo "== $(date +%T) the suite passed in $((SECONDS - suite_start)) s; lintian"
    lintian --pedantic --fail-on error,warning /src/package/quorvel_*.changes
  ' || status=$?
  if [ "$status" -ne 0 ]; then
    local free
    free=$(free_mb)
    [ "$free" -ge 64 ] || note "the disk holding $cache is full ($free MB free)"
    echo "$release: failed after $((SECONDS - start)) s"
    exit "$status"
  fi
  echo "$release: passed in $((SECONDS - start)) s"
}

if [ "${1:-}" = --inside ]; then
  inside "$2" "$3"
else
  outside "$@"
fi
