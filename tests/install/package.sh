#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: MIT
# Builds the Debian package and checks it: the name, version and dependencies in its control
# file, and exactly the installed files under /usr. package.sh BUILD OUT ID VERSION.
set -euo pipefail
source "$(dirname "$0")/common.sh"
build=$1
out=$2
id=$3
version=$4

rm -rf "$out"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out.log" 2>&1 ||
    fail "cpack: $(cat "$out.log")"
debs=("$out"/quorvel_"$version"_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "no quorvel_${version}_*.deb in $out"
deb=${debs[0]}

[ "$(dpkg-deb -f "$deb" Package)" = quorvel ] || fail "the package is $(dpkg-deb -f "$deb" Package)"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the version is $(dpkg-deb -f "$deb" Version)"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 fonts-liberation2 fonts-ipafont-gothic; do
    echo "$depends" | grep -q "\b$needed\b" || fail "the package does not depend on $needed: $depends"
done

listing=$(dpkg-deb -c "$deb")
files=$(echo "$listing" | awk '$1 ~ /^-/ { print $6 }' | sed 's|^\./usr/||' | sort)
expected=$(installed_files "$id" | sort)
if [ "$files" != "$expected" ]; then
    diff <(echo "$expected") <(echo "$files") >&2 || true
    fail "the package's files differ (< expected, > packaged)"
fi
echo "$(basename "$deb"): Depends: $depends"
echo "$listing" | awk '$1 ~ /^-/ { print $3, $6 }'
