#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: MIT
# The release test (scripts/test-on.sh) and the package's throwaway root
# (tests/install/autopkgtest.sh) leave the machine as they found it, however they end: a signal
# in any phase, SIGKILL of the script or of its process group, a second run at once, a damaged
# cache, a full disk, a root left by an older run. signals.sh SOURCE CASE; the cases are at the
# end.
#
# Each case runs the real script with stand-ins for what takes minutes (debootstrap, apt, the
# suite inside the root, autopkgtest), in a mount and process namespace of the test's own that
# stands for the machine: its / made a shared mount, as systemd makes it, so that a mount that
# leaks shows in its mount table; its /dev a tmpfs of the test's own, so that nothing that goes
# wrong can touch a device node of the real machine; its files on a tmpfs that goes with the
# namespace, so that nothing is ever removed from a tree that may hold mounts, and a process
# left behind ends with the namespace. Needs root and namespaces: without them the case is
# skipped (status 77), saying why.
set -euo pipefail
source_dir=$(cd "$1" && pwd)
case_name=$2
if [ "${3:-}" != --inside ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "skipped: needs root, for mounts and namespaces"
    exit 77
  fi
  if ! unshare --mount --pid --fork true 2>/dev/null; then
    echo "skipped: this machine gives no mount or process namespaces here"
    exit 77
  fi
  scratch=$(mktemp -d)
  status=0
  unshare --mount --propagation private --pid --fork --kill-child --mount-proc \
    bash "$0" "$source_dir" "$case_name" --inside "$scratch" || status=$?
  rmdir "$scratch" # its tmpfs went with the namespace
  exit "$status"
fi
scratch=$4

# --- The machine: pid 1 of the test's namespace -----------------------------------------------

mount -t tmpfs -o size=512m,mode=0755 tmpfs "$scratch"
# The machine's own cache folder, should a run ever miss the one it is given.
mount -t tmpfs -o mode=0755 tmpfs /var/cache
mount -t tmpfs -o mode=0755,nosuid tmpfs /dev
for node in null:1:3 zero:1:5 full:1:7 random:1:8 urandom:1:9 tty:5:0 ptmx:5:2; do
  IFS=: read -r name major minor <<<"$node"
  mknod -m 0666 "/dev/$name" c "$major" "$minor"
done
mkdir /dev/pts /dev/shm
mount -t devpts -o newinstance,ptmxmode=0666,mode=0620,gid=5 devpts /dev/pts
mount -t tmpfs -o mode=1777,nosuid,nodev tmpfs /dev/shm
ln -s /proc/self/fd /dev/fd
mount --make-rshared /

machine() {
  findmnt -rn -o ID,TARGET,SOURCE,FSTYPE,PROPAGATION
  ls -lAin /dev /dev/pts /dev/shm
}
machine >"$scratch/machine.before"

problems=()
problem() { problems+=("$*"); }
show_logs() {
  local log
  for log in "$scratch"/*.log; do
    [ -s "$log" ] || continue
    echo "--- $(basename "$log"):"
    tail -n 30 "$log"
  done
}
finish() {
  if [ "${#problems[@]}" -eq 0 ]; then
    echo "$case_name: passed"
    exit 0
  fi
  printf 'FAIL: %s\n' "${problems[@]}"
  show_logs
  exit 1
}
abort() {
  problem "$@"
  finish
}

check_machine() { # check_machine WHEN: the mount table and /dev are as before the case
  machine >"$scratch/machine.now"
  if ! diff "$scratch/machine.before" "$scratch/machine.now" >"$scratch/machine.diff"; then
    problem "$1, the machine's mounts or /dev differ (< before, > now): $(cat "$scratch/machine.diff")"
  fi
}

# The processes of the namespace other than this script and its subshells, as "pid: command".
mapfile -d '' -t own_args </proc/1/cmdline
own="${own_args[*]}"
survivors() {
  local entry args
  left=()
  for entry in /proc/[0-9]*; do
    [ "${entry#/proc/}" != 1 ] || continue
    mapfile -d '' -t args <"$entry/cmdline" 2>/dev/null || continue
    [ "${#args[@]}" -gt 0 ] || continue # ended, not yet reaped
    [ "${args[*]}" != "$own" ] || continue
    left+=("${entry#/proc/}: ${args[*]}")
  done
  [ "${#left[@]}" -gt 0 ]
}
check_survivors() { # check_survivors WHEN [SECONDS]: no process of a run is left (after SECONDS)
  local tenths
  for ((tenths = 0; tenths < ${2:-0} * 10; tenths++)); do
    survivors || return 0
    sleep 0.1
  done
  if survivors; then
    problem "$1, processes of the run are still running: ${left[*]}"
  fi
}

ended() {
  local state=""
  read -r _ _ state _ 2>/dev/null <"/proc/$1/stat" || return 0
  [ "$state" = Z ] || [ "$state" = X ]
}

# start LOG COMMAND...: runs COMMAND as a terminal's foreground job runs, in a process group of its
# own (its id is $pid) with INT as it comes from a terminal.
start() {
  local log=$1
  shift
  PATH="$scratch/bin:$PATH" TMPDIR=$scratch/tmp QUORVEL_ROOT_CACHE=$cache \
    env --default-signal=INT,QUIT setsid "$@" >"$log" 2>&1 &
  pid=$!
}
# await_end SECONDS: waits for the run $pid to end, and sets $status.
await_end() {
  local tenths
  for ((tenths = 0; tenths < $1 * 10; tenths++)); do
    if ended "$pid"; then
      status=0
      wait "$pid" || status=$?
      return 0
    fi
    sleep 0.1
  done
  return 1
}
await_phase() { # await_phase NAME: a stand-in has reached NAME
  local tenths
  for ((tenths = 0; tenths < 200; tenths++)); do
    if compgen -G "$scratch/phase-$1" >/dev/null ||
      compgen -G "$cache/*/src/quorvel/phase-$1" >/dev/null ||
      compgen -G "$cache/*/root/src/quorvel/phase-$1" >/dev/null; then
      return 0
    fi
    ended "$pid" && abort "the run ended before it reached $1"
    sleep 0.1
  done
  abort "the run did not reach $1 within 20 s"
}

# --- Stand-ins ----------------------------------------------------------------------------------

# A root that chroot can enter: the few programs the release test runs in it, with their
# libraries, and apt, dpkg-buildpackage and lintian as stand-ins that pass.
stub_root=$scratch/stub-root
mkdir -p "$stub_root"/{etc/apt/apt.conf.d,etc/apt/sources.list.d,proc,sys,run,tmp,root,src} \
  "$stub_root"/{var/cache/apt/archives,usr/bin,usr/sbin,usr/lib,usr/lib64,usr/local/bin,dev/pts}
for dir in bin sbin lib lib64; do
  if [ -L "/$dir" ]; then cp -P "/$dir" "$stub_root/"; fi
done
for tool in bash env sleep date grep tail; do
  file=$(command -v "$tool")
  cp -L --parents "$file" "$stub_root"
  ldd "$file" | awk '$2 == "=>" && $3 ~ /^\// { print $3 } $1 ~ /^\// { print $1 }' |
    while read -r library; do cp -L --parents "$library" "$stub_root"; done
done
for node in null:1:3 zero:1:5 full:1:7 random:1:8 urandom:1:9 tty:5:0 ptmx:5:2; do
  IFS=: read -r name major minor <<<"$node"
  mknod -m 0666 "$stub_root/dev/$name" c "$major" "$minor"
done
printf '#!/bin/bash\nexit 0\n' >"$stub_root/usr/local/bin/apt-get"
printf '#!/bin/bash\nexit 0\n' >"$stub_root/usr/local/bin/lintian"
printf '#!/bin/bash\necho "100%% tests passed, 0 tests failed out of 1"\n' \
  >"$stub_root/usr/local/bin/dpkg-buildpackage"
chmod 0755 "$stub_root"/usr/local/bin/*
tar -C "$stub_root" -cf "$scratch/stub.tar" .

# The project: the real scripts, and in place of the suite a process that ignores TERM and works
# in the tree, as a test's daemon might, then the suite's own time.
project=$scratch/project
mkdir -p "$project/scripts"
cp "$source_dir/scripts/test-on.sh" "$source_dir/scripts/clean-copy.sh" "$project/scripts/"
cat >"$project/test.sh" <<'SUITE'
#!/bin/bash
read -r _ seconds <plan
(trap '' INT TERM HUP; exec -a stand-in-daemon sleep 1000) &
: >phase-tests
exec -a stand-in-suite sleep "$seconds"
SUITE
chmod 0755 "$project/test.sh"

# plan DEBOOTSTRAP SUITE: how long the stand-ins for debootstrap and for the tests take.
plan() {
  echo "$1 $2" >"$scratch/plan"
  echo "$1 $2" >"$project/plan"
}

mkdir -p "$scratch/bin" "$scratch/tmp"
printf '#!/bin/bash\nexit 0\n' >"$scratch/bin/apt-get"
# debootstrap lays out the root and, as the real one does for its second stage, mounts /proc
# in it while it works.
cat >"$scratch/bin/debootstrap" <<DEBOOTSTRAP
#!/bin/bash
set -e
target=\${*: -2:1}
read -r seconds _ <"$scratch/plan"
tar -C "\$target" -xf "$scratch/stub.tar"
mount -t proc proc "\$target/proc"
: >"$scratch/phase-debootstrap"
(exec -a stand-in-debootstrap sleep "\$seconds")
umount "\$target/proc"
DEBOOTSTRAP
# autopkgtest --output-dir OUT DEB SOURCE -- chroot ROOT
cat >"$scratch/bin/autopkgtest" <<AUTOPKGTEST
#!/bin/bash
read -r _ seconds <"$scratch/plan"
(trap '' INT TERM HUP; exec -a stand-in-daemon sleep 1000) &
: >"$scratch/phase-tests"
(exec -a stand-in-tests sleep "\$seconds")
mkdir -p "\$2"
printf 'starts-and-closes PASS\ndesktop-files-validate PASS\n' >"\$2/summary"
AUTOPKGTEST
chmod 0755 "$scratch"/bin/*

cache=$scratch/cache
release=trixie
warm_cache() {
  mkdir -p "$cache"
  cp "$scratch/stub.tar" "$cache/$release.tar"
}
test_on() { start "$scratch/$1.log" bash "$project/scripts/test-on.sh" "$release"; }
autopkgtest_run() {
  start "$scratch/$1.log" bash "$source_dir/tests/install/autopkgtest.sh" \
    "$project" "$scratch/quorvel.deb" "$scratch/out"
}
last_line() { tail -n 1 "$scratch/$1.log"; }

# What a run may leave in the cache: the lock, the packages, the tarball and one set aside.
check_cache() { # check_cache WHEN
  local entry extra=()
  for entry in "$cache"/*; do
    case ${entry##*/} in
      lock | "apt-$release" | "$release.tar" | "$release.tar.bad") ;;
      *) extra+=("${entry##*/}") ;;
    esac
  done
  [ "${#extra[@]}" -eq 0 ] || problem "$1, the cache holds ${extra[*]}"
  if [ -e "$cache/$release.tar" ] && ! tar -tf "$cache/$release.tar" >/dev/null 2>&1; then
    problem "$1, the cached tarball is damaged"
  fi
}
# autopkgtest.sh left nothing in TMPDIR; after a SIGKILL, at most its empty scratch folder.
check_scratch_folders() { # check_scratch_folders WHEN [killed]
  local entries
  if [ -n "${2:-}" ]; then
    entries=$(find "$scratch/tmp" -mindepth 1 ! -empty)
  else
    entries=$(ls -A "$scratch/tmp")
  fi
  [ -z "$entries" ] || problem "$1, TMPDIR holds $entries"
}

# The run after a killed one starts clean, removes what that one left, says so, and passes.
check_next_run() {
  plan 0 0
  test_on next
  await_end 60 || abort "the run after the kill did not end within 60 s"
  [ "$status" -eq 0 ] || problem "the run after the kill failed with status $status"
  grep -q "removed $cache/run-$release\..*, left by an earlier run" "$scratch/next.log" ||
    problem "the run after the kill did not say that it removed what the killed one left"
  [[ $(last_line next) == "$release: passed in "* ]] ||
    problem "the run after the kill ends with '$(last_line next)'"
  check_survivors "after the next run" 3
  check_cache "after the next run"
  check_machine "after the next run"
}

# --- The cases ----------------------------------------------------------------------------------

signo() { kill -l "$1"; }

# signal_case SCRIPT PHASE SIGNAL WHOM: SIGNAL reaches the script alone, its process group (as a
# Ctrl-C or CI's kill does) or, for "twice", the group and then a volley of INT, TERM and HUP
# while the clean-up runs.
signal_case() {
  local script=$1 phase=$2 signal=$3 whom=$4
  if [ "$phase" = debootstrap ]; then plan 60 0; else plan 0 60; fi
  [ "$script" = autopkgtest ] || [ "$phase" = debootstrap ] || warm_cache
  if [ "$script" = test-on ]; then test_on run; else autopkgtest_run run; fi
  await_phase "$phase"
  check_machine "while the run is in its $phase"
  case $whom in
    script) kill -"$signal" "$pid" ;;
    group) kill -"$signal" -- -"$pid" ;;
    twice)
      kill -"$signal" -- -"$pid"
      sleep 0.5
      for _ in 1 2 3; do
        kill -INT -- -"$pid" 2>/dev/null || true
        kill -TERM "$pid" 2>/dev/null || true
        kill -HUP -- -"$pid" 2>/dev/null || true
        sleep 0.3
      done
      ;;
  esac

  if [ "$signal" = KILL ]; then
    wait "$pid" 2>/dev/null || true
    check_survivors "after SIGKILL of the $whom" 3
    check_machine "after SIGKILL of the $whom"
    if [ "$script" = test-on ]; then
      check_next_run
    else
      check_scratch_folders "after SIGKILL of the $whom" killed
    fi
    return
  fi
  local seconds=20
  await_end "$seconds" || abort "the run did not end within $seconds s of SIG$signal"
  [ "$status" -eq $((128 + $(signo "$signal"))) ] ||
    problem "the run ended with status $status after SIG$signal"
  check_survivors "after SIG$signal" 0
  check_machine "after SIG$signal"
  if [ "$script" = test-on ]; then
    [[ $(last_line run) == "test-on.sh: $release: interrupted ($signal); removed $cache/run-$release."* ]] ||
      problem "after SIG$signal the last line is '$(last_line run)'"
    check_cache "after SIG$signal"
    [ "$phase" != debootstrap ] || [ ! -e "$cache/$release.tar" ] ||
      problem "an interrupted debootstrap left a tarball"
  else
    grep -q FAIL "$scratch/run.log" && problem "an interrupted run reports a failure"
    check_scratch_folders "after SIG$signal"
  fi
}

# A second run while one is going stops at once and says why; the first goes on.
second_run() {
  warm_cache
  plan 0 60
  test_on first
  local first=$pid
  await_phase tests
  test_on second
  await_end 10 || abort "the second run did not stop within 10 s"
  [ "$status" -ne 0 ] || problem "the second run passed"
  grep -q "another run is using $cache" "$scratch/second.log" ||
    problem "the second run does not say that another one is using the cache"
  pid=$first
  ended "$pid" && abort "the first run ended with the second"
  kill -TERM "$pid"
  await_end 20 || abort "the first run did not end within 20 s of SIGTERM"
  check_survivors "after both runs" 0
  check_cache "after both runs"
  check_machine "after both runs"
}

# A damaged tarball in the cache (a copy cut short) is set aside and made anew.
damaged_cache() {
  warm_cache
  truncate -s $(($(stat -c %s "$cache/$release.tar") / 2)) "$cache/$release.tar"
  plan 0 0
  test_on run
  await_end 60 || abort "the run did not end within 60 s"
  [ "$status" -eq 0 ] || problem "the run failed with status $status"
  grep -q "damaged" "$scratch/run.log" || problem "the run did not say that the tarball is damaged"
  [ -e "$cache/$release.tar.bad" ] || problem "the damaged tarball was not set aside"
  check_cache "after the run"
  check_survivors "after the run" 3
  check_machine "after the run"
}

# The root does not fit on the disk: the run says so, and leaves the cache as it was.
full_disk() {
  local size
  size=$(stat -c %s "$scratch/stub.tar")
  mkdir -p "$cache"
  mount -t tmpfs -o size=$((size * 3 / 2 / 1024))k tmpfs "$cache"
  machine >"$scratch/machine.before" # with the small disk
  warm_cache
  local sum
  sum=$(cksum <"$cache/$release.tar")
  plan 0 0
  test_on run
  await_end 60 || abort "the run did not end within 60 s"
  [ "$status" -ne 0 ] || problem "the run passed on a full disk"
  grep -q "the disk holding $cache is full" "$scratch/run.log" ||
    problem "the run did not name the full disk"
  [ "$(cksum <"$cache/$release.tar")" = "$sum" ] || problem "the cached tarball changed"
  check_cache "after the run"
  check_survivors "after the run" 3
  check_machine "after the run"
}

# A root left by an older version of the script, which mounted into the machine's own namespace:
# the machine's /dev bound in, a pty instance over it (which reaches the machine's /dev/pts on a
# shared /), /proc, a tmpfs, and a process still running in it.
older_leftovers() {
  warm_cache
  local old=$cache/root-$release.OLDRUN
  mkdir -p "$old"
  tar -C "$old" -xf "$scratch/stub.tar"
  mount --bind /dev "$old/dev"
  mount -t devpts -o newinstance,ptmxmode=0666 devpts "$old/dev/pts"
  mount -t proc proc "$old/proc"
  mount -t tmpfs tmpfs "$old/tmp"
  chroot "$old" /bin/bash -c "trap '' INT TERM HUP; exec -a stand-in-leftover sleep 1000" &
  disown
  plan 0 0
  test_on run
  await_end 60 || abort "the run did not end within 60 s"
  [ "$status" -eq 0 ] || problem "the run failed with status $status"
  grep -q "removed $old, left by an earlier run (processes ended: 1, mounts unmounted: 4)" \
    "$scratch/run.log" || problem "the run did not say that it removed $old"
  [ ! -e "$old" ] || problem "$old is still there"
  check_cache "after the run"
  check_survivors "after the run" 3
  check_machine "after the run" # /dev's nodes among it: nothing removed across the mounts
}

autopkgtest_passes() {
  plan 0 0
  autopkgtest_run run
  await_end 60 || abort "the run did not end within 60 s"
  [ "$status" -eq 0 ] || problem "the run failed with status $status"
  check_survivors "after the run" 0
  check_scratch_folders "after the run"
  check_machine "after the run"
}

case $case_name in
  TestOn.IntDuringDebootstrap) signal_case test-on debootstrap INT group ;;
  TestOn.KillDuringDebootstrap) signal_case test-on debootstrap KILL script ;;
  TestOn.TermDuringTests) signal_case test-on tests TERM script ;;
  TestOn.IntTwiceDuringTests) signal_case test-on tests INT twice ;;
  TestOn.KillDuringTests) signal_case test-on tests KILL script ;;
  TestOn.KillGroupDuringTests) signal_case test-on tests KILL group ;;
  TestOn.SecondRunAtOnce) second_run ;;
  TestOn.DamagedCache) damaged_cache ;;
  TestOn.FullDisk) full_disk ;;
  TestOn.OlderLeftovers) older_leftovers ;;
  Autopkgtest.Passes) autopkgtest_passes ;;
  Autopkgtest.TermDuringTests) signal_case autopkgtest tests TERM script ;;
  Autopkgtest.IntDuringTests) signal_case autopkgtest tests INT group ;;
  Autopkgtest.KillDuringTests) signal_case autopkgtest tests KILL script ;;
  *) echo "unknown case $case_name" >&2; exit 2 ;;
esac
finish
