#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: MIT
# Runs the package's own tests (debian/tests) against the built package, as Debian's CI does,
# with autopkgtest's chroot runner in a throwaway root: this machine's system seen through an
# overlay whose changes stay in memory, in a mount namespace of its own, so that installing the
# package and what its tests need leaves the machine as it was. Needs root.
# autopkgtest.sh SOURCE DEB OUT.
set -euo pipefail
if [ "${1:-}" != --inside ]; then
    scratch=$(mktemp -d)
    status=0
    unshare --mount --propagation private bash "$0" --inside "$scratch" "$@" || status=$?
    rmdir "$scratch"
    exit "$status"
fi
source "$(dirname "$0")/common.sh"
scratch=$2
source_dir=$3
deb=$4
out=$5

mount -t tmpfs -o size=2g tmpfs "$scratch"
mkdir "$scratch/upper" "$scratch/work" "$scratch/root"
root=$scratch/root
mount -t overlay overlay -o "lowerdir=/,upperdir=$scratch/upper,workdir=$scratch/work" "$root"
mount -t proc proc "$root/proc"
mount --rbind /dev "$root/dev"
mount --rbind /sys "$root/sys"
for empty in tmp run; do
    mount -t tmpfs tmpfs "$root/$empty"
done
rm -rf "$out"
if ! autopkgtest --output-dir "$out" "$deb" "$source_dir" -- chroot "$root" >"$out.log" 2>&1; then
    fail "autopkgtest: $(tail -n 40 "$out.log")"
fi
grep -E '^(starts-and-closes|desktop-files-validate) ' "$out/summary" ||
    fail "autopkgtest ran no test: $(cat "$out/summary")"
