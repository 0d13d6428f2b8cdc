# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: MIT
# Sourced by the scripts that make a root (test-on.sh, tests/install/autopkgtest.sh): a /dev of
# the root's own, so that nothing the root runs can reach a device node of the machine's.
# make_dev DEV: mounts a small tmpfs on DEV with the few nodes programs open by name, a pty
# instance of its own with ptmx as its link, and shared memory.
make_dev() {
  local dev=$1 node name major minor
  mount -t tmpfs -o mode=0755,nosuid,size=1m tmpfs "$dev"
  for node in null:1:3 zero:1:5 full:1:7 random:1:8 urandom:1:9 tty:5:0; do
    IFS=: read -r name major minor <<<"$node"
    mknod -m 0666 "$dev/$name" c "$major" "$minor"
  done
  mkdir "$dev/pts" "$dev/shm"
  mount -t devpts -o newinstance,ptmxmode=0666,mode=0620,gid=5 devpts "$dev/pts"
  ln -s pts/ptmx "$dev/ptmx"
  mount -t tmpfs -o mode=1777,nosuid,nodev tmpfs "$dev/shm"
  ln -s /proc/self/fd "$dev/fd"
  ln -s /proc/self/fd/0 "$dev/stdin"
  ln -s /proc/self/fd/1 "$dev/stdout"
  ln -s /proc/self/fd/2 "$dev/stderr"
}

# dev_is_own DEV: true when DEV is a /dev of the root's own, a tmpfs mounted there, not the
# machine's /dev bound in or its devtmpfs mounted anew (both are the machine's file system, seen
# again); else says which.
dev_is_own() {
  local dev=$1 type
  type=$(findmnt -n -o FSTYPE --mountpoint "$dev" 2>/dev/null | tail -n 1 || true)
  if [ "$type" != tmpfs ] || [ "$(stat -c %d "$dev")" = "$(stat -c %d /dev)" ]; then
    echo "${0##*/}: $dev: the root's /dev is the machine's (${type:-no mount of its own})," \
      "not a small one of its own: nothing is run in it" >&2
    return 1
  fi
}
