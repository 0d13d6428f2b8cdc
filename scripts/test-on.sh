#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: MIT
# Tests the tree on another Debian release: test-on.sh RELEASE (bookworm, trixie or sid).
# Makes a minimal root of that release with debootstrap (kept as a tarball in the cache folder,
# QUORVEL_ROOT_CACHE, default /var/cache/quorvel-roots), unpacks it afresh, copies a clean copy
# of the tree in, and there runs ./test.sh, then builds the Debian package with its tests and
# runs lintian on it. Everything it mounts is unmounted and the root removed, however it ends.
# Needs root (debootstrap, chroot) and a machine whose apt reaches Debian's archive.
set -euo pipefail
release=${1:-}
case $release in
  bookworm | trixie | sid) ;;
  *) echo "usage: $0 bookworm|trixie|sid" >&2; exit 2 ;;
esac
cd "$(dirname "$0")/.."
project=$PWD
[ "$(id -u)" -eq 0 ] || { echo "$0: must run as root (debootstrap and chroot)" >&2; exit 2; }

cache=${QUORVEL_ROOT_CACHE:-/var/cache/quorvel-roots}
tarball=$cache/$release.tar
mkdir -p "$cache/apt-$release"

packages_needed() {
  apt-get update -qq 2>/dev/null || true
  command -v debootstrap >/dev/null || apt-get install -y -qq debootstrap >/dev/null
}

make_root_tarball() {
  local base
  base=$(mktemp -d "$cache/debootstrap-$release.XXXXXX")
  chmod 0755 "$base"
  echo "Making a $release root from $mirror"
  # The keyring of the machine knows the current releases; unstable is signed with them too.
  debootstrap --variant=minbase --include=git,ca-certificates,sudo \
      "$release" "$base" "$mirror" >"$base.log" 2>&1 ||
    { tail -n 20 "$base.log" >&2; rm -rf "$base" "$base.log"; return 1; }
  echo "deb $mirror $release main" >"$base/etc/apt/sources.list"
  rm -f "$base/etc/apt/sources.list.d/"*
  printf 'Acquire::Check-Valid-Until "false";\nAcquire::Retries "3";\n' \
      >"$base/etc/apt/apt.conf.d/90snapshot-mirror"
  # Downloaded packages stay in the cache bind-mounted here, for the next run.
  rm -f "$base/etc/apt/apt.conf.d/docker-clean"
  tar -C "$base" -cf "$tarball.new" .
  mv "$tarball.new" "$tarball"
  rm -rf "$base" "$base.log"
}

root=
mounts=()
cleanup() {
  local status=$?
  local index
  for ((index = ${#mounts[@]} - 1; index >= 0; index--)); do
    umount -l "${mounts[index]}" 2>/dev/null || true
  done
  if [ -n "$root" ] && [ -d "$root" ]; then
    # Only remove the root when nothing is mounted below it any more.
    if ! grep -q " $root/" /proc/self/mounts; then rm -rf "$root"; fi
  fi
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

mount_in_root() { # mount_in_root TARGET ARGS...
  local target=$root/$1
  shift
  [ -e "$target" ] || mkdir -p "$target"
  mount "$@" "$target"
  mounts+=("$target")
}

packages_needed
# The archive as apt is set up to reach it here: the first source that serves Debian's main
# suites. Its Release files may be a snapshot's, expired by this machine's clock.
mirror=$(apt-get indextargets --format '$(REPO_URI)' 'Created-By: Packages' 2>/dev/null |
    grep -v -- '-security/' | grep '/debian/$' | head -n 1 || true)
mirror=${mirror:-http://deb.debian.org/debian/}
[ -f "$tarball" ] || make_root_tarball

root=$(mktemp -d "$cache/root-$release.XXXXXX")
chmod 0755 "$root" # apt downloads as its own user, which must reach the root's folders
tar -C "$root" -xf "$tarball"
# The root is a mount point of its own, as a machine's root is: tools that make a mount
# namespace of the system (autopkgtest's throwaway root, for one) need that.
mount_in_root . --bind "$root"
mount_in_root proc -t proc proc
mount_in_root sys --rbind /sys
mount --make-rslave "$root/sys"
mount_in_root dev --bind /dev
mount_in_root dev/pts -t devpts -o newinstance,ptmxmode=0666 devpts
mount_in_root dev/ptmx --bind "$root/dev/pts/ptmx"
mount_in_root dev/shm -t tmpfs -o mode=1777 tmpfs
mount_in_root run -t tmpfs -o mode=0755 tmpfs
mount_in_root tmp -t tmpfs -o mode=1777 tmpfs
mount_in_root var/cache/apt/archives --bind "$cache/apt-$release"
cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true

# The tree as a fresh clone has it: what is committed and what is new but not ignored.
scripts/clean-copy.sh "$project" "$root/src/quorvel"
git -C "$root/src/quorvel" init -q && git -C "$root/src/quorvel" add -A &&
  git -C "$root/src/quorvel" -c user.name=test -c user.email=test@localhost \
      commit -q -m "tree under test"

echo "Testing on $release"
start=$SECONDS
chroot "$root" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    HOME=/root LANG=C.UTF-8 CI="${CI:-}" TERM=dumb /bin/bash -euo pipefail -c '
  cd /src/quorvel
  ./test.sh
  echo "== $(date +%T) the Debian package, with its tests"
  export DEBIAN_FRONTEND=noninteractive
  apt-get build-dep -y -qq ./ >/dev/null
  dpkg-buildpackage -us -uc -b >/tmp/package.log 2>&1 || { tail -n 60 /tmp/package.log; exit 1; }
  grep -E "tests passed|tests failed" /tmp/package.log || true
  echo "== lintian"
  lintian --pedantic --fail-on error,warning ../quorvel_*.changes
'
echo "$release: passed in $((SECONDS - start)) s"
