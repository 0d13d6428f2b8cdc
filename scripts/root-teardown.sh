# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: MIT
# Sourced by the scripts that make a root (test-on.sh, tests/install/autopkgtest.sh): how a run
# ends its processes and takes a root down, the same in each. Processes asked to end get
# $teardown_grace seconds after TERM, then SIGKILL; what is mounted below a root is unmounted, the
# deepest first; the root is removed without crossing into a file system mounted in it.

teardown_grace=5

# The signals that would end the shell: a clean-up ignores each of them, so that it goes on to
# its end whatever comes during it (SIGKILL alone can cut it short). Bash ignores QUIT itself;
# its children would not.
teardown_signals=(HUP INT QUIT TERM PIPE USR1 USR2 ALRM VTALRM PROF XCPU XFSZ)
shield() { trap '' "${teardown_signals[@]}"; }

# A terminal that has hung up fails every write: that must not change how the run ends.
note() { echo "${0##*/}: $*" >&2 || true; }

# True once the process PID has ended (a zombie not yet waited for counts as ended).
ended() {
  local state=""
  read -r _ _ state _ 2>/dev/null <"/proc/$1/stat" || return 0
  [ "$state" = Z ] || [ "$state" = X ]
}

# Ends a run's namespace, held by the process PID (unshare): asks its first process to stop, which
# gives the others the grace and then ends, and kills the namespace if it has not ended by then
# and a little after; the kernel ends whatever is left in it.
end_namespace() { # end_namespace PID
  local namespace=$1 init="" waited
  read -r init _ 2>/dev/null <"/proc/$namespace/task/$namespace/children" || true
  if [ -n "$init" ]; then
    kill -TERM "$init" 2>/dev/null || true
  else
    kill -KILL "$namespace" 2>/dev/null || true # not forked yet: its child dies with it
  fi
  for ((waited = 0; waited < (teardown_grace + 5) * 10; waited++)); do
    ended "$namespace" && return 0
    sleep 0.1
  done
  note "the run did not end within $((teardown_grace + 5)) s of TERM; killed"
  [ -z "$init" ] || kill -KILL "$init" 2>/dev/null || true
  kill -KILL "$namespace" 2>/dev/null || true
}

# For pid 1 of a namespace: asks every other process in it to end, and gives them the grace;
# what is left ends with this process, by the kernel's SIGKILL.
end_others() {
  local waited
  kill -TERM -1 2>/dev/null || true
  for ((waited = 0; waited < teardown_grace * 10; waited++)); do
    kill -0 -1 2>/dev/null || break
    sleep 0.1
  done
}

# Ends the processes whose root folder or working folder is DIR or below it, TERM first and
# SIGKILL after the grace; prints how many.
end_processes_in() {
  local dir=$1 entry pid place count=0 found=() waited
  for entry in /proc/[0-9]*; do
    pid=${entry#/proc/}
    [ "$pid" != $$ ] && [ "$pid" != "$BASHPID" ] || continue
    for place in root cwd; do
      place=$(readlink "$entry/$place" 2>/dev/null) || continue
      if [ "$place" = "$dir" ] || [[ $place == "$dir"/* ]]; then
        kill -TERM "$pid" 2>/dev/null && found+=("$pid")
        break
      fi
    done
  done
  for ((waited = 0; waited < teardown_grace * 10 && ${#found[@]} > 0; waited++)); do
    for pid in "${!found[@]}"; do
      ! ended "${found[pid]}" || { unset "found[pid]"; count=$((count + 1)); }
    done
    [ "${#found[@]}" -eq 0 ] || sleep 0.1
  done
  for pid in "${found[@]}"; do
    kill -KILL "$pid" 2>/dev/null || true
    count=$((count + 1))
  done
  echo "$count"
}

# Reads the mount points at DIR and below it from this namespace's mount table, the deepest first
# (a mount point sorts after its parent's), each once for every mount stacked there.
mounts_below() {
  local dir=$1 point
  while read -r _ _ _ _ point _; do
    point=${point//\\040/ }
    point=${point//\\011/$'\t'}
    point=${point//\\012/$'\n'}
    point=${point//\\134/\\}
    if [ "$point" = "$dir" ] || [[ $point == "$dir"/* ]]; then
      printf '%s\n' "$point"
    fi
  done </proc/self/mountinfo | sort -r
}

# Unmounts everything at DIR and below it, lazily, the deepest first; prints how many. Each mount
# is made private first, with all below it: a root that an older version bound /sys into, on a
# shared /, holds copies that are peers of the machine's /sys, and an unmount of one of them
# would unmount the machine's own cgroups too. A mount hidden under another (what was mounted
# in a root before it was bound onto itself, or what the shared / copied under that bind) shows
# only once the one over it is gone, so this goes round until none is left. A mount point
# reached through a symbolic link is left alone, as it may lead outside DIR.
unmount_below() {
  local dir=$1 point count=0 round before points
  for ((round = 0; round < 100; round++)); do
    mapfile -t points < <(mounts_below "$dir")
    [ "${#points[@]}" -gt 0 ] || break
    for point in "${points[@]}"; do
      [ "$(realpath -m -- "$point")" = "$point" ] || continue
      mount --make-rprivate "$point" 2>/dev/null || true
    done
    before=$count
    for point in "${points[@]}"; do
      [ "$(realpath -m -- "$point")" = "$point" ] || continue
      umount -l "$point" 2>/dev/null && count=$((count + 1))
    done
    [ "$count" -gt "$before" ] || break
  done
  echo "$count"
}

# Removes DIR without crossing into a file system mounted below it; true when it is gone. In the
# background ($busy while it runs), so that a signal acts at once on a large tree.
busy=""
remove_tree() {
  rm -rf --one-file-system "$1" 2>/dev/null &
  busy=$!
  wait "$busy" || true
  busy=""
  [ ! -e "$1" ]
}

# Takes the root DIR down: ends what runs in it, unmounts what is mounted below it and removes
# it; true when it is gone. Sets $teardown_ended and $teardown_unmounted, the counts.
teardown_ended=0
teardown_unmounted=0
take_down() { # take_down DIR
  teardown_ended=$(end_processes_in "$1")
  teardown_unmounted=$(unmount_below "$1")
  remove_tree "$1"
}

# What is left at DIR and how to remove it, for a message.
how_to_remove() {
  local dir=$1 mounted
  mounted=$(mounts_below "$dir" | wc -l)
  if [ "$mounted" -gt 0 ]; then
    echo "$dir, with $mounted mounts at or below it (see 'grep $dir /proc/self/mountinfo'):" \
      "make each private and unmount it, the deepest first ('mount --make-rprivate POINT'," \
      "then 'umount -l POINT'), then remove it with 'rm -rf --one-file-system $dir'"
  else
    echo "$dir: remove it with 'rm -rf --one-file-system $dir'"
  fi
}
