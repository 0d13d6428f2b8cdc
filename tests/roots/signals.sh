#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: MIT
# The release test (scripts/test-on.sh) and the package's throwaway root
# (tests/install/autopkgtest.sh) leave the machine as they found it, however they end: a signal
# in any phase or during the clean-up, a terminal that hangs up, SIGKILL of the script or of its
# process group, a second run at once or right after a killed one, a damaged cache, a full disk,
# a root left by an older run; and a root that is not the run's own (the machine's / in place of
# the package test's overlay, the machine's /dev in the root) is refused. signals.sh SOURCE WORK CASE, with WORK a folder of the build tree for its scratch
# folder; the cases are at the end.
#
# Each case runs the real script with stand-ins for what takes minutes (debootstrap, apt, the
# suite inside the root, autopkgtest), in a mount and process namespace of the test's own that
# stands for the machine: its / made a shared mount, as systemd makes it, so that a mount that
# leaks shows in its mount table; its /dev, /sys (with cgroup hierarchies and the tracing folder
# as mounts of their own) and /tmp tmpfs stand-ins of the test's own, so that nothing that goes
# wrong can touch a device node, a cgroup or a temporary file of the real machine; its files on
# a tmpfs that goes with the namespace, so that nothing is ever removed from a tree that may hold
# mounts, and a process left behind ends with the namespace. The machine's own mount table,
# outside, is compared before and after. Needs root and namespaces: without them the case is
# skipped (status 77), saying why.
set -euo pipefail
source_dir=$(cd "$1" && pwd)
work=$(cd "$2" && pwd)
case_name=$3
if [ "${4:-}" != --inside ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "skipped: needs root, for mounts and namespaces"
    exit 77
  fi
  if ! unshare --mount --pid --fork true 2>/dev/null; then
    echo "skipped: this machine gives no mount or process namespaces here"
    exit 77
  fi
  for tree in "$source_dir" "$work"; do
    if [ "$tree" = /tmp ] || [[ $tree == /tmp/* ]]; then
      echo "skipped: $tree lies in /tmp, which the cases cover with a stand-in"
      exit 77
    fi
  done
  scratch=$(mktemp -d "$work/scratch.XXXXXX")
  mounts_before=$(cat /proc/self/mountinfo)
  status=0
  unshare --mount --propagation private --pid --fork --kill-child --mount-proc \
    bash "$0" "$source_dir" "$work" "$case_name" --inside "$scratch" || status=$?
  rmdir "$scratch" # its tmpfs went with the namespace
  if [ "$(cat /proc/self/mountinfo)" != "$mounts_before" ]; then
    echo "FAIL: the mount table outside the test's namespace changed (< before, > after):"
    diff <(echo "$mounts_before") /proc/self/mountinfo || true
    exit 1
  fi
  exit "$status"
fi
scratch=$5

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
mount -t tmpfs -o mode=0755 sys-stand-in /sys
mkdir -p /sys/fs/cgroup /sys/kernel/tracing
mount -t tmpfs -o mode=0755 cgroup-stand-in /sys/fs/cgroup
for hierarchy in cpu memory pids unified; do
  mkdir "/sys/fs/cgroup/$hierarchy"
  mount -t tmpfs -o mode=0755 cgroup-stand-in "/sys/fs/cgroup/$hierarchy"
done
mount -t tmpfs -o mode=0755 tracing-stand-in /sys/kernel/tracing
mount -t tmpfs -o mode=1777 tmp-stand-in /tmp
mount --make-rshared /
for stand_in in /dev /dev/pts /dev/shm /sys /sys/fs/cgroup /sys/fs/cgroup/* /sys/kernel/tracing /tmp; do
  mount --make-shared "$stand_in"
done

machine() {
  findmnt -rn -o ID,TARGET,SOURCE,FSTYPE,PROPAGATION
  ls -lAin /dev /dev/pts /dev/shm /sys /tmp
}
# The machine without what is mounted at DIR or below it.
machine_without() { machine | awk -v dir="$1" '$2 != dir && index($2, dir "/") != 1'; }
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

# The terminal of a run that a case hangs up: a pty of the test's own, held open by a process
# that stands for the terminal's window ($terminal); its other end is $tty.
open_terminal() {
  local child="" tenths
  script -q -f -c 'exec sleep 1000' "$scratch/terminal.log" </dev/null >/dev/null 2>&1 &
  terminal=$!
  for ((tenths = 0; tenths < 100; tenths++)); do
    read -r child _ 2>/dev/null <"/proc/$terminal/task/$terminal/children" || true
    tty=$(readlink "/proc/$child/fd/0" 2>/dev/null || true)
    [[ $tty != /dev/pts/* ]] || return 0
    sleep 0.1
  done
  abort "the terminal did not open within 10 s"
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
for tool in bash env sleep date grep tail head; do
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
# in the tree, as a test's daemon might, then the suite's own time; asked to, it first writes a
# file of FILL bytes into the tree.
project=$scratch/project
mkdir -p "$project/scripts"
cp "$source_dir/scripts/"*.sh "$project/scripts/"
mkdir -p "$project/tests/install"
cp "$source_dir/tests/install/autopkgtest.sh" "$source_dir/tests/install/common.sh" \
  "$project/tests/install/"
cat >"$project/test.sh" <<'SUITE'
#!/bin/bash
read -r _ seconds fill <plan
(trap '' INT TERM HUP; exec -a stand-in-daemon sleep 1000) &
: >phase-tests
[ -z "$fill" ] || head -c "$fill" /dev/zero >filler || exit 1
exec -a stand-in-suite sleep "$seconds"
SUITE
chmod 0755 "$project/test.sh"
: >"$scratch/quorvel.deb" # the package, which the stand-in autopkgtest only reads

# plan DEBOOTSTRAP SUITE [FILL]: how long the stand-ins for debootstrap and for the tests take,
# and what the suite writes.
plan() {
  echo "$*" >"$scratch/plan"
  echo "$*" >"$project/plan"
}

mkdir -p "$scratch/bin" "$scratch/tmp"
cache=$scratch/cache
real_rm=$(command -v rm)
printf '#!/bin/bash\nexit 0\n' >"$scratch/bin/apt-get"
# debootstrap lays out the root and, as the real one does for its second stage, mounts /proc
# in it while it works. When a package does not fit on the disk it says only that a file
# already exists, as the real one does.
cat >"$scratch/bin/debootstrap" <<DEBOOTSTRAP
#!/bin/bash
set -e
target=\${*: -2:1}
read -r seconds _ <"$scratch/plan"
if ! tar -C "\$target" -xf "$scratch/stub.tar" 2>/dev/null; then
  echo "E: Tried to extract package, but file already exists. Exit..."
  exit 1
fi
mount -t proc proc "\$target/proc"
: >"$scratch/phase-debootstrap"
(exec -a stand-in-debootstrap sleep "\$seconds")
umount "\$target/proc"
DEBOOTSTRAP
# rm takes its time over the leftover roots of the cases that ask it, as over a large tree; and
# over the run's own folder (the package test's scratch folder) in the clean-up, for those that
# ask that, then removes it.
cat >"$scratch/bin/rm" <<RM
#!/bin/bash
if [ -e "$scratch/slow-removal" ] && [[ " \$* " == *" $cache/root-"* ]]; then
  : >"$scratch/phase-removal"
  exec -a stand-in-rm sleep 1000
fi
for argument; do
  [ -e "$scratch/slow-clean-up" ] || break
  case \$argument in
    "$cache"/run-*/* | "$scratch"/out.scratch.*/*) ;;
    "$cache"/run-* | "$scratch"/out.scratch.*)
      : >"$scratch/phase-clean-up"
      (exec -a stand-in-rm sleep 3)
      ;;
  esac
done
exec "$real_rm" "\$@"
RM
# mount is the real one, but for the cases that ask it binds / itself where an overlay of it was
# asked for, as a run that lost its overlay would.
real_mount=$(command -v mount)
cat >"$scratch/bin/mount" <<MOUNT
#!/bin/bash
if [ -e "$scratch/overlay-as-bind" ] && [[ " \$* " == *" -t overlay "* ]]; then
  exec "$real_mount" --bind / "\${*: -1}"
fi
exec "$real_mount" "\$@"
MOUNT
# autopkgtest --output-dir OUT DEB SOURCE -- chroot ROOT. As the real one does, it keeps a FIFO
# and an output folder in TMPDIR (else /tmp), removed only when it ends by itself; it runs
# commands in the root, which need its /dev and a TMPDIR that is there; the package test of the
# cases that ask it writes into the root's /dev, and tells whether it could write its /sys.
cat >"$scratch/bin/autopkgtest" <<AUTOPKGTEST
#!/bin/bash
read -r _ seconds _ <"$scratch/plan"
root=\${*: -1}
[ -r "\$3" ] && [ -d "\$4" ] || { echo "autopkgtest: cannot read \$3 or \$4" >&2; exit 1; }
fifo=\$(mktemp -u --tmpdir autopkgtest-fifo.XXXXXX)
mkfifo "\$fifo"
work=\$(mktemp -d --tmpdir autopkgtest.output.XXXXXX)
chroot "\$root" /bin/sh -c ': >/dev/null && head -c 1 /dev/urandom >/dev/null && mktemp -d >/dev/null' ||
  exit 1
if [ -e "$scratch/package-test-writes" ]; then
  touch "\$root/dev/quorvel-marker" || true
  [ ! -w "\$root/sys" ] || echo "the package test can write the root's /sys" >>"$scratch/package-test.log"
fi
(trap '' INT TERM HUP; exec -a stand-in-daemon sleep 1000) &
: >"$scratch/phase-tests"
(exec -a stand-in-tests sleep "\$seconds")
mkdir -p "\$2"
printf 'starts-and-closes PASS\ndesktop-files-validate PASS\n' >"\$2/summary"
"$real_rm" -rf "\$fifo" "\$work"
AUTOPKGTEST
chmod 0755 "$scratch"/bin/*

release=trixie
# The cache as a run leaves it, made once by a run of the case's own in a folder of its own;
# each case gets a copy of the tarball and what the run keeps beside it.
warm=$scratch/warm
make_warm() {
  [ ! -e "$warm/$release.tar" ] || return 0
  plan 0 0
  PATH="$scratch/bin:$PATH" TMPDIR=$scratch/tmp QUORVEL_ROOT_CACHE=$warm \
    bash "$project/scripts/test-on.sh" "$release" >"$scratch/warm.log" 2>&1 ||
    abort "the run that makes the cached root failed"
}
warm_cache() {
  make_warm
  mkdir -p "$cache"
  cp "$warm/$release.tar"* "$cache/"
}
test_on() { start "$scratch/$1.log" bash "$project/scripts/test-on.sh" "$release"; }
autopkgtest_run() {
  start "$scratch/$1.log" bash "$project/tests/install/autopkgtest.sh" \
    "$project" "$scratch/quorvel.deb" "$scratch/out"
}
last_line() { tail -n 1 "$scratch/$1.log"; }

# What a run may leave in the cache: the lock, the packages, the tarball with its record, and
# one set aside.
check_cache() { # check_cache WHEN
  local entry extra=()
  for entry in "$cache"/*; do
    case ${entry##*/} in
      lock | "apt-$release" | "$release.tar" | "$release.tar.sum" | "$release.tar.bad") ;;
      *) extra+=("${entry##*/}") ;;
    esac
  done
  [ "${#extra[@]}" -eq 0 ] || problem "$1, the cache holds ${extra[*]}"
  if [ -e "$cache/$release.tar" ] && ! tar -tf "$cache/$release.tar" >/dev/null 2>&1; then
    problem "$1, the cached tarball is damaged"
  fi
}
# autopkgtest.sh left nothing in TMPDIR, and beside its output at most its scratch folder, empty,
# after a SIGKILL.
check_scratch_folders() { # check_scratch_folders WHEN [killed]
  local entries left
  entries=$(ls -A "$scratch/tmp")
  [ -z "$entries" ] || problem "$1, TMPDIR holds $entries"
  if [ -n "${2:-}" ]; then
    left=$(find "$scratch" -maxdepth 1 -name 'out.scratch.*' ! -empty)
  else
    left=$(find "$scratch" -maxdepth 1 -name 'out.scratch.*')
  fi
  [ -z "$left" ] || problem "$1, the run left $left"
}

# The run after a killed or interrupted one starts clean, removes LEFT (by default the folder
# that one left), says so, and passes.
check_next_run() { # check_next_run [LEFT]
  local left=${1:-$cache/run-$release.}
  plan 0 0
  test_on next
  await_end 60 || abort "the next run did not end within 60 s"
  [ "$status" -eq 0 ] || problem "the next run failed with status $status"
  grep -F "removed $left" "$scratch/next.log" | grep -q ", left by an earlier run" ||
    problem "the next run did not say that it removed $left"
  [[ $(last_line next) == "$release: passed in "* ]] ||
    problem "the next run ends with '$(last_line next)'"
  check_survivors "after the next run" 3
  check_cache "after the next run"
  check_machine "after the next run"
}

# --- The cases ----------------------------------------------------------------------------------

signo() { kill -l "$1"; }

# signal_case SCRIPT PHASE SIGNAL WHOM: SIGNAL reaches the script alone, its process group (as a
# Ctrl-C or CI's kill does), for "twice" the group and then a volley of INT, TERM and HUP while
# the clean-up runs, or for "terminal" the group after its terminal has gone, whose writes then
# fail (as a shell sends HUP to its jobs when its terminal hangs up). PHASE "removal" is the
# removal of a root an older run left, before anything else.
signal_case() {
  local script=$1 phase=$2 signal=$3 whom=$4 old=$cache/root-$release.OLDRUN
  [ "$script" = autopkgtest ] || [ "$phase" = debootstrap ] || warm_cache
  case $phase in
    debootstrap) plan 60 0 ;;
    removal)
      plan 0 0
      mkdir -p "$old"
      tar -C "$old" -xf "$scratch/stub.tar"
      : >"$scratch/slow-removal"
      ;;
    *) plan 0 60 ;;
  esac
  local log=$scratch/run.log
  if [ "$whom" = terminal ]; then
    open_terminal
    log=$tty
  fi
  if [ "$script" = test-on ]; then
    start "$log" bash "$project/scripts/test-on.sh" "$release"
  else
    start "$log" bash "$project/tests/install/autopkgtest.sh" \
      "$project" "$scratch/quorvel.deb" "$scratch/out"
  fi
  await_phase "$phase"
  [ "$whom" = terminal ] || check_machine "while the run is in its $phase" # the terminal's pty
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
    terminal)
      kill -KILL "$terminal"
      wait "$terminal" 2>/dev/null || true
      kill -"$signal" -- -"$pid"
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
    local removed="removed $cache/run-$release."
    [ "$phase" != removal ] || removed="left $old"
    [ "$whom" = terminal ] || [[ $(last_line run) == "test-on.sh: $release: interrupted ($signal); $removed"* ]] ||
      problem "after SIG$signal the last line is '$(last_line run)'"
    [ "$phase" = removal ] || check_cache "after SIG$signal"
    [ "$phase" != debootstrap ] || [ ! -e "$cache/$release.tar" ] ||
      problem "an interrupted debootstrap left a tarball"
    if [ "$phase" = removal ]; then
      rm "$scratch/slow-removal"
      check_next_run "$old"
    fi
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

end_holder() { # end_holder PID: ends a process started by flock, and flock
  local child=""
  read -r child _ 2>/dev/null <"/proc/$1/task/$1/children" || true
  [ -z "$child" ] || kill -KILL "$child"
  kill -KILL "$1"
  wait "$1" 2>/dev/null || true
}

# A run started right after a killed one, while a process of that one still holds the lock as
# its namespace dies: the run waits for it, and runs once it has gone ("released"); if it stays
# ("kept"), the run stops after a while, saying that the run holding the lock has ended.
lock_after_kill() { # lock_after_kill released|kept
  local outcome=$1 lock_id
  warm_cache
  plan 0 60
  test_on killed
  await_phase tests
  kill -KILL "$pid"
  wait "$pid" 2>/dev/null || true
  check_survivors "after SIGKILL of the script" 3
  # The process that stays holds the lock itself, as the kernel lists only locks whose holder
  # still runs, and those waiting behind them.
  flock -o "$cache/lock" sleep 1000 </dev/null >/dev/null 2>&1 &
  local holder=$!
  local tenths
  for ((tenths = 0; tenths < 100; tenths++)); do
    grep -q "FLOCK .* $holder " /proc/locks && break
    sleep 0.1
  done
  lock_id=$(printf '%02x:%02x:%d' "$(stat -c %Hd "$cache/lock")" "$(stat -c %Ld "$cache/lock")" \
    "$(stat -c %i "$cache/lock")")
  plan 0 0
  test_on next
  for ((tenths = 0; tenths < 100; tenths++)); do
    grep -q -- "-> FLOCK .* $lock_id " /proc/locks && break
    if ended "$pid"; then
      end_holder "$holder"
      abort "the run did not wait for the lock: '$(last_line next)'"
    fi
    sleep 0.1
  done
  [ "$tenths" -lt 100 ] || abort "the run did not wait for the lock within 10 s"
  if [ "$outcome" = released ]; then
    end_holder "$holder"
    await_end 60 || abort "the run did not end within 60 s of the lock's release"
    [ "$status" -eq 0 ] || problem "the run failed with status $status"
    grep -q "removed $cache/run-$release\..*, left by an earlier run" "$scratch/next.log" ||
      problem "the run did not say that it removed what the killed one left"
    [[ $(last_line next) == "$release: passed in "* ]] ||
      problem "the run ends with '$(last_line next)'"
  else
    await_end 60 || abort "the run did not stop within 60 s"
    end_holder "$holder"
    [ "$status" -ne 0 ] || problem "the run passed with the lock held"
    grep -q "has ended" "$scratch/next.log" ||
      problem "the run does not say that the run holding the lock has ended: '$(last_line next)'"
    check_next_run
    return
  fi
  check_survivors "after the run" 3
  check_cache "after the run"
  check_machine "after the run"
}

# A damaged tarball in the cache is set aside and made anew: one cut short in a member
# ("half"), one cut at a member's end, which tar -t accepts ("boundary"), and one without what a
# run keeps beside it ("unrecorded").
damaged_cache() { # damaged_cache half|boundary|unrecorded
  local tarball=$cache/$release.tar
  warm_cache
  case $1 in
    half) truncate -s $(($(stat -c %s "$tarball") / 2)) "$tarball" ;;
    boundary)
      local blocks
      mapfile -t blocks < <(tar -tR -f "$tarball" | sed -n 's/^block \([0-9]*\): .*/\1/p')
      truncate -s $((blocks[${#blocks[@]} / 2] * 512)) "$tarball"
      tar -tf "$tarball" >/dev/null 2>&1 ||
        abort "tar -t refuses the tarball cut at a member's end, which this case needs"
      ;;
    unrecorded) find "$cache" -maxdepth 1 -name "$release.tar.*" -delete ;;
  esac
  plan 0 0
  test_on run
  await_end 60 || abort "the run did not end within 60 s"
  [ "$status" -eq 0 ] || problem "the run failed with status $status"
  grep -q "set aside as $tarball.bad" "$scratch/run.log" ||
    problem "the run did not say that it set the tarball aside"
  [ -e "$tarball.bad" ] || problem "the damaged tarball was not set aside"
  check_cache "after the run"
  check_survivors "after the run" 3
  check_machine "after the run"
}

# A checksum of the cached tarball and what is kept beside it, if any.
cached_sum() { cat "$cache/$release.tar"* 2>/dev/null | cksum || true; }

# The disk fills up where PLACE needs room: debootstrap laying out the root, the tarball being
# packed, the root being unpacked from the cache, or the tests writing in it. The run says that
# the disk is full, and leaves the cache as it was.
full_disk() { # full_disk debootstrap|packing|unpacking|tests
  local place=$1 tarball_kb root_kb size fill=""
  tarball_kb=$(($(stat -c %s "$scratch/stub.tar") / 1024))
  root_kb=$(du -sk "$stub_root" | cut -f 1)
  case $place in
    debootstrap) size=$((root_kb / 2)) ;;
    packing) size=$((root_kb + tarball_kb / 2)) ;;
    unpacking) size=$((tarball_kb + root_kb / 2)) ;;
    tests) size=$((tarball_kb + root_kb + 2048)) fill=$((size * 1024)) ;;
  esac
  make_warm
  mkdir -p "$cache"
  mount -t tmpfs -o size=${size}k tmpfs "$cache"
  machine >"$scratch/machine.before" # with the small disk
  [ "$place" = debootstrap ] || [ "$place" = packing ] || cp "$warm/$release.tar"* "$cache/"
  local sum
  sum=$(cached_sum)
  plan 0 0 $fill
  test_on run
  await_end 60 || abort "the run did not end within 60 s"
  [ "$status" -ne 0 ] || problem "the run passed on a full disk"
  grep -q "the disk holding $cache is full" "$scratch/run.log" ||
    problem "the run did not name the full disk"
  [ "$(cached_sum)" = "$sum" ] ||
    problem "the cached tarball changed"
  check_cache "after the run"
  check_survivors "after the run" 3
  check_machine "after the run"
}

# A root left by an older version of the script, which mounted into the machine's own namespace,
# is removed in one run, with nothing outside it unmounted. LAYOUT "pty": the machine's /dev
# bound in, a pty instance over it (which reached the machine's /dev/pts as well, on a shared /),
# /proc, a tmpfs, and a process still running in it. "peers": /proc, then the root bound onto
# itself, which hides that /proc, and the machine's /sys bound in with all its mounts; as / is
# shared, each mount of /sys was made a second time in the folder under the root's bind, hidden
# too, and each copy of /sys is a peer of the machine's, so that an unmount of one would reach
# the machine's cgroups.
older_leftovers() { # older_leftovers pty|peers
  warm_cache
  local old=$cache/root-$release.OLDRUN ended=0
  mkdir -p "$old"
  tar -C "$old" -xf "$scratch/stub.tar"
  if [ "$1" = pty ]; then
    mount --bind /dev "$old/dev"
    mount -t devpts -o newinstance,ptmxmode=0666 devpts "$old/dev/pts"
    mount -t proc proc "$old/proc"
    mount -t tmpfs tmpfs "$old/tmp"
    chroot "$old" /bin/bash -c "trap '' INT TERM HUP; exec -a stand-in-leftover sleep 1000" &
    disown
    ended=1
  else
    mount -t proc proc "$old/proc"
    mount --bind "$old" "$old"
    mount --rbind /sys "$old/sys"
  fi
  local mounted
  mounted=$(findmnt -rn -o TARGET | grep -c -x -e "$old" -e "$old/.*")
  machine_without "$old" >"$scratch/machine.before"
  plan 0 0
  test_on run
  await_end 60 || abort "the run did not end within 60 s"
  [ "$status" -eq 0 ] || problem "the run failed with status $status"
  grep -qF "removed $old, left by an earlier run (processes ended: $ended, mounts unmounted: $mounted)" \
    "$scratch/run.log" || problem "the run did not say that it removed $old and its $mounted mounts"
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

# Given a package, a source tree and an output folder in the machine's /tmp, which the run
# covers with its own, it reads and writes them where they were named, and keeps its scratch
# folder out of /tmp and leaves none.
autopkgtest_given_in_tmp() {
  plan 0 0
  local given
  given=$(mktemp -d /tmp/given.XXXXXX)
  cp "$scratch/quorvel.deb" "$given/"
  cp -a "$project" "$given/source"
  start "$scratch/run.log" bash "$project/tests/install/autopkgtest.sh" \
    "$given/source" "$given/quorvel.deb" "$given/out"
  await_end 60 || abort "the run did not end within 60 s"
  [ "$status" -eq 0 ] || problem "the run failed with status $status: $(tail -n 3 "$scratch/run.log")"
  [ -s "$given/out/summary" ] || problem "the run's results did not reach $given/out"
  [ -z "$(find /var/tmp -maxdepth 1 -name 'quorvel-autopkgtest.*')" ] ||
    problem "the run left its scratch folder in /var/tmp"
  check_survivors "after the run" 0
  "$real_rm" -rf --one-file-system "$given"
  check_machine "after the run"
}

# The package test writes into the root's /dev and could write its /sys: neither is the
# machine's.
autopkgtest_writes() {
  : >"$scratch/package-test-writes"
  autopkgtest_passes
  [ ! -s "$scratch/package-test.log" ] || problem "$(cat "$scratch/package-test.log")"
}

# A root that is not one of the run's own is refused before anything is installed or run in it:
# the package test's root is / itself, bound where its overlay belongs ("overlay"), so that the
# package and what its tests need would go into the machine; or the root's /dev is the
# machine's, bound in where its own small one belongs ("dev").
refused_root() { # refused_root autopkgtest|test-on overlay|dev
  local script=$1 fault=$2 why
  [ "$script" != test-on ] || warm_cache # by the scripts as they are
  case $fault in
    overlay)
      : >"$scratch/overlay-as-bind"
      why=" is not an overlay of its own"
      ;;
    dev)
      printf 'make_dev() { mount --rbind /dev "$1"; }\n' >>"$project/scripts/root-dev.sh"
      why="'s /dev is the machine's"
      ;;
  esac
  plan 0 0
  if [ "$script" = test-on ]; then
    test_on run
  else
    autopkgtest_run run
  fi
  await_end 60 || abort "the run did not end within 60 s"
  [ "$status" -ne 0 ] || problem "the run passed with a root that is not its own"
  grep -qF -- "$why" "$scratch/run.log" || problem "the run does not say that its root$why"
  if [ "$script" = test-on ]; then
    ! grep -q "Testing on" "$scratch/run.log" || problem "the suite ran in the root"
    check_cache "after the run"
  else
    [ ! -e "$scratch/phase-tests" ] || problem "autopkgtest ran in the root"
    check_scratch_folders "after the run"
  fi
  check_survivors "after the run" 3
  check_machine "after the run"
}

# A run that ended by itself gets signals while it removes its folder: INT, TERM, HUP and QUIT as
# Ctrl-C, a closing terminal and Ctrl-\ give them, PIPE as a reader that went away, and others a
# stray kill may send: the clean-up goes on to the end, the folder goes, the run's
# status is its own and its last line says it passed.
signals_during_clean_up() { # signals_during_clean_up test-on|autopkgtest
  local script=$1
  [ "$script" != test-on ] || warm_cache
  plan 0 0
  : >"$scratch/slow-clean-up"
  if [ "$script" = test-on ]; then
    test_on run
  else
    autopkgtest_run run
  fi
  await_phase clean-up
  kill -INT -- -"$pid"
  sleep 0.3
  kill -TERM "$pid" 2>/dev/null || true
  kill -HUP -- -"$pid" 2>/dev/null || true
  kill -QUIT -- -"$pid" 2>/dev/null || true # Ctrl-\
  for signal in PIPE USR1 ALRM; do # a reader gone, a stray kill
    kill -"$signal" "$pid" 2>/dev/null || true
  done
  kill -INT -- -"$pid" 2>/dev/null || true
  await_end 20 || abort "the run did not end within 20 s of its clean-up's start"
  [ "$status" -eq 0 ] || problem "the run ended with status $status, where it had passed"
  if [ "$script" = test-on ]; then
    [[ $(last_line run) == "$release: passed in "* ]] ||
      problem "the last line is '$(last_line run)'"
    local left
    left=$(compgen -G "$cache/run-*" || true)
    [ -z "$left" ] || problem "the clean-up left $left"
    check_cache "after the run"
  else
    check_scratch_folders "after the run"
  fi
  check_survivors "after the run" 0
  check_machine "after the run"
}

case $case_name in
  TestOn.IntDuringDebootstrap) signal_case test-on debootstrap INT group ;;
  TestOn.KillDuringDebootstrap) signal_case test-on debootstrap KILL script ;;
  TestOn.TermDuringTests) signal_case test-on tests TERM script ;;
  TestOn.IntTwiceDuringTests) signal_case test-on tests INT twice ;;
  TestOn.HangupDuringTests) signal_case test-on tests HUP terminal ;;
  TestOn.KillDuringTests) signal_case test-on tests KILL script ;;
  TestOn.KillGroupDuringTests) signal_case test-on tests KILL group ;;
  TestOn.TermDuringRemoval) signal_case test-on removal TERM script ;;
  TestOn.IntDuringRemoval) signal_case test-on removal INT group ;;
  TestOn.SecondRunAtOnce) second_run ;;
  TestOn.LockReleasedAfterKill) lock_after_kill released ;;
  TestOn.LockKeptAfterKill) lock_after_kill kept ;;
  TestOn.DamagedCache) damaged_cache half ;;
  TestOn.CacheCutAtMember) damaged_cache boundary ;;
  TestOn.CacheUnrecorded) damaged_cache unrecorded ;;
  TestOn.FullDiskInDebootstrap) full_disk debootstrap ;;
  TestOn.FullDiskPacking) full_disk packing ;;
  TestOn.FullDiskUnpacking) full_disk unpacking ;;
  TestOn.FullDiskInTests) full_disk tests ;;
  TestOn.OlderLeftovers) older_leftovers pty ;;
  TestOn.OlderLeftoverPeers) older_leftovers peers ;;
  TestOn.SignalsDuringCleanUp) signals_during_clean_up test-on ;;
  TestOn.MachineDevBoundIn) refused_root test-on dev ;;
  Autopkgtest.Passes) autopkgtest_passes ;;
  Autopkgtest.GivenInTmp) autopkgtest_given_in_tmp ;;
  Autopkgtest.RootWithoutOverlay) refused_root autopkgtest overlay ;;
  Autopkgtest.MachineDevBoundIn) refused_root autopkgtest dev ;;
  Autopkgtest.SignalsDuringCleanUp) signals_during_clean_up autopkgtest ;;
  Autopkgtest.TestWritesDevAndSys) autopkgtest_writes ;;
  Autopkgtest.TermDuringTests) signal_case autopkgtest tests TERM script ;;
  Autopkgtest.IntDuringTests) signal_case autopkgtest tests INT group ;;
  Autopkgtest.KillDuringTests) signal_case autopkgtest tests KILL script ;;
  *) echo "unknown case $case_name" >&2; exit 2 ;;
esac
finish
