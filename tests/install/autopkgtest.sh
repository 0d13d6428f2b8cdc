#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: MIT
# Runs the package's own tests (debian/tests) against the built package, as Debian's CI does,
# with autopkgtest's chroot runner in a throwaway root: this machine's system seen through an
# overlay whose changes stay in memory, in a mount and process namespace of its own, so that
# installing the package and what its tests need leaves the machine as it was: a root that is
# not such an overlay (the machine's / bound in its place, say) is refused before anything is
# installed in it, as is one whose /dev is the machine's. Needs root.
# autopkgtest.sh SOURCE DEB OUT.
#
# What the namespace mounts never reaches the machine and goes with it; every process started in
# it ends with it, and it ends with this script, by SIGKILL too. INT, TERM or HUP end the run
# within seconds, with the scratch folder removed and the status of the signal (130 for a
# Ctrl-C), not as a failed test; the clean-up ignores every signal that comes during it, and
# ends processes and takes the root down as scripts/root-teardown.sh does. The namespace has a /tmp
# of its own, a folder of the scratch folder's tmpfs, so that every temporary file of the run
# (autopkgtest's FIFO and copies among them, which it leaves when a signal ends it) goes with
# the namespace; SOURCE, DEB and OUT may lie in the machine's /tmp all the same, their folders
# bound into the run's. The scratch folder is made beside OUT, as OUT.scratch.XXXXXX, or as
# /var/tmp/quorvel-autopkgtest.XXXXXX where OUT lies in /tmp. A killed run leaves at most that
# folder, empty. The root has
# a /dev of its own and a read-only /sys, so that a package test cannot write the machine's.
set -euo pipefail
source "$(dirname "$0")/../../scripts/root-teardown.sh"
if [ "${1:-}" != --inside ]; then
    scratch=""
    namespace=""
    finish() {
        local status=$?
        shield # the clean-up is not cut short, whatever comes
        trap - EXIT
        if [ -n "$namespace" ]; then
            ended "$namespace" || end_namespace "$namespace"
            wait "$namespace" 2>/dev/null || true
        fi
        # What was mounted on the scratch folder stayed in the namespace: it is empty here.
        if [ -n "$scratch" ] && [ -e "$scratch" ] && ! take_down "$scratch"; then
            note "left $(how_to_remove "$scratch")"
        fi
        exit "$status"
    }
    trap finish EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
    trap 'exit 129' HUP
    # Beside OUT, unless OUT lies in the /tmp that the run covers with its own.
    case $(realpath -m -- "$3") in
    /tmp | /tmp/*) scratch=$(mktemp -d /var/tmp/quorvel-autopkgtest.XXXXXX) ;;
    *) scratch=$(mktemp -d "$(realpath -m -- "$3").scratch.XXXXXX") ;;
    esac
    # A background job would ignore INT; the run inside takes it as a terminal gives it.
    env --default-signal=INT,QUIT setpriv --pdeathsig KILL \
        unshare --mount --propagation private --pid --fork --kill-child --mount-proc \
        bash "$0" --inside "$scratch" "$@" &
    namespace=$!
    status=0
    wait "$namespace" || status=$?
    namespace=""
    exit "$status"
fi
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/../../scripts/root-dev.sh"
scratch=$2
source_dir=$3
deb=$4
out=$5

# Pid 1 of the namespace: a signal ends every other process in it, and the run, with its status.
halt() {
    shield
    end_others
    echo "autopkgtest: interrupted" >&2
    exit "$1"
}
trap 'halt 130' INT
trap 'halt 143' TERM
trap 'halt 129' HUP

mount -t tmpfs -o size=2g tmpfs "$scratch"
mkdir "$scratch/upper" "$scratch/work" "$scratch/root" "$scratch/tmp"
root=$scratch/root
mount -t overlay overlay -o "lowerdir=/,upperdir=$scratch/upper,workdir=$scratch/work" "$root"
# Everything from here on is installed into the root: it must be the overlay, a file system of
# its own, and not the machine's seen again (a bind of /), which would take it all in.
if [ "$(findmnt -n -o FSTYPE --mountpoint "$root" | tail -n 1)" != overlay ] ||
    [ "$(stat -c %d "$root")" = "$(stat -c %d /)" ]; then
    fail "the throwaway root $root is not an overlay of its own but the machine's /:" \
        "nothing is installed in it"
fi
mount -t proc proc "$root/proc"
make_dev "$root/dev"
dev_is_own "$root/dev" || fail "the throwaway root's /dev is not its own"
mount -t sysfs -o ro,nosuid,nodev,noexec sysfs "$root/sys"
for empty in tmp run; do
    mount -t tmpfs tmpfs "$root/$empty"
done
rm -rf "$out"
chmod 1777 "$scratch/tmp"
# What the run is given in the machine's /tmp stays where it was named: each of its folders is
# bound into the run's own /tmp at the same place.
for given in "$source_dir" "$(dirname -- "$deb")" "$(dirname -- "$out")"; do
    given=$(realpath -m -- "$given")
    case $given in
    /tmp/*)
        mkdir -p "$scratch/tmp/${given#/tmp/}"
        mount --bind "$given" "$scratch/tmp/${given#/tmp/}"
        ;;
    esac
done
mount --rbind "$scratch/tmp" /tmp
# In the background, so that a signal acts at once; with INT as from a terminal, which a
# background job would ignore. TMPDIR is /tmp, which autopkgtest passes on to the tests in the
# root, where /tmp is the root's own; the runtime folder the suite gives its tests is not there.
env --default-signal=INT,QUIT -u XDG_RUNTIME_DIR TMPDIR=/tmp autopkgtest --output-dir "$out" "$deb" "$source_dir" -- chroot "$root" >"$out.log" 2>&1 &
if ! wait "$!"; then
    fail "autopkgtest: $(tail -n 40 "$out.log")"
fi
grep -E '^(starts-and-closes|desktop-files-validate) ' "$out/summary" ||
    fail "autopkgtest ran no test: $(cat "$out/summary")"
