#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: MIT
# Builds the Debian package twice from clean copies of the source tree, in two different folders
# and one after the other, the second copy with fresh file times, another time zone and another
# umask, and compares the .deb files byte for byte. Where they differ it shows how, with
# diffoscope when that is installed. DEB_BUILD_OPTIONS passes through (nocheck skips the tests).
# usage: scripts/check-reproducible.sh [SCRATCH]   (a new temporary folder unless given)
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
scratch=${1:-$(mktemp -d)}
mkdir -p "$scratch"
first=$scratch/first
second=$scratch/second/at/another/depth

# build FOLDER UMASK TZ: a clean copy built in FOLDER/quorvel, the packages left in FOLDER.
build() {
    local folder=$1 mask=$2 zone=$3
    rm -rf "$folder"
    "$source_dir/scripts/clean-copy.sh" "$source_dir" "$folder/quorvel"
    if [ "$folder" = "$second" ]; then
        find "$folder/quorvel" -exec touch {} +
    fi
    echo "building in $folder (umask $mask, TZ=$zone) at $(date -u +%T)"
    if ! (umask "$mask" && cd "$folder/quorvel" && TZ=$zone dpkg-buildpackage -us -uc -b) \
        >"$folder/build.log" 2>&1; then
        tail -n 40 "$folder/build.log"
        echo "the build in $folder failed; its log is $folder/build.log" >&2
        exit 1
    fi
}

build "$first" 022 UTC
build "$second" 002 JST-9

status=0
for deb in "$first"/*.deb; do
    name=$(basename "$deb")
    other=$second/$name
    if [ ! -f "$other" ]; then
        echo "DIFFERS: $name was built only once"
        status=1
    elif cmp -s "$deb" "$other"; then
        echo "identical: $name ($(sha256sum <"$deb" | cut -c1-16))"
    else
        echo "DIFFERS: $name"
        status=1
        if command -v diffoscope >/dev/null; then
            diffoscope "$deb" "$other" || true
        else
            # Without diffoscope: the listings, then every file that differs.
            diff <(dpkg-deb -c "$deb") <(dpkg-deb -c "$other") || true
            rm -rf "$scratch/a" "$scratch/b"
            dpkg-deb -R "$deb" "$scratch/a"
            dpkg-deb -R "$other" "$scratch/b"
            diff -r "$scratch/a" "$scratch/b" || true
        fi
    fi
done
if [ "$status" -eq 0 ]; then
    echo "the two builds are byte for byte the same"
    [ $# -gt 0 ] || rm -rf "$scratch"
else
    echo "the builds are kept in $scratch" >&2
fi
exit "$status"
