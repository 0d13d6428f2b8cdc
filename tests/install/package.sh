#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: MIT
# Builds the Debian package from a clean copy of the source tree, as a distribution would (its
# tests are left out: the suite runs them), and checks it: the control fields, exactly the files
# it installs, the menu entry's command, one contact throughout; then lintian, the package's
# autopkgtest suite and hardening-check where they are installed. Where one of those cannot run,
# the rest is checked all the same and the test ends as skipped (status 77), naming what was not
# run, so that a check that never ran does not pass for one that did. package.sh SOURCE OUT ID
# VERSION.
set -euo pipefail
here=$(dirname "$0")
source "$here/common.sh"
source_dir=$1
out=$2
id=$3
version=$4
not_run=()

rm -rf "$out"
"$here/../../scripts/clean-copy.sh" "$source_dir" "$out/quorvel"
(cd "$out/quorvel" && DEB_BUILD_OPTIONS=nocheck dpkg-buildpackage -us -uc -b) >"$out/build.log" 2>&1 ||
    fail "dpkg-buildpackage: $(tail -n 40 "$out/build.log")"
arch=$(dpkg --print-architecture)
deb=$out/quorvel_${version}_$arch.deb
[ -f "$deb" ] || fail "no $(basename "$deb") in $out"
[ -f "$out/quorvel-dbgsym_${version}_$arch.deb" ] || fail "no debug-symbol package in $out"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = quorvel ] || fail "the package is $(field Package)"
[ "$(field Version)" = "$version" ] || fail "the version is $(field Version)"
[ "$(field Section)" = games ] || fail "the section is $(field Section)"
for needed in libqt6widgets6 libqt6gui6 fonts-liberation2 fonts-ipafont-gothic; do
    field Depends | grep -q "\b$needed\b" || fail "the package does not depend on $needed: $(field Depends)"
done
# Qt's Wayland platform, the toolkit's own texts (its standard buttons) translated, and the
# Chinese glyphs that Debian 12's default fonts lack.
[ "$(field Recommends)" = "fonts-wqy-microhei, qt6-translations-l10n, qt6-wayland" ] ||
    fail "the package recommends '$(field Recommends)'"

# The program as a game, its manual page compressed, the copyright and changelog added.
expected=$( (installed_files "$id" games | sed 's|\.6$|.6.gz|'
    echo share/doc/quorvel/copyright
    echo share/doc/quorvel/changelog.gz) | sort)
listing=$(dpkg-deb -c "$deb")
files=$(echo "$listing" | awk '$1 ~ /^-/ { print $6 }' | sed 's|^\./usr/||' | sort)
if [ "$files" != "$expected" ]; then
    diff <(echo "$expected") <(echo "$files") >&2 || true
    fail "the package's files differ (< expected, > packaged)"
fi

root=$out/root
rm -rf "$root"
dpkg-deb -x "$deb" "$root"
# The menu runs the entry's command from the PATH, which on Debian holds /usr/games.
command=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/$id.desktop")
[ -x "$root/usr/games/$command" ] || fail "the entry's command '$command' is not in /usr/games"

# One contact: the package's maintainer, the copyright file's and the metainfo's.
maintainer=$(field Maintainer)
contact=$(sed -n 's/^Upstream-Contact: //p' "$root/usr/share/doc/quorvel/copyright")
address=$(sed -n 's:.*<update_contact>\(.*\)</update_contact>.*:\1:p' \
    "$root/usr/share/metainfo/$id.metainfo.xml")
[ "$contact" = "$maintainer" ] && [ "$maintainer" = "${maintainer%<*}<$address>" ] ||
    fail "the contacts differ: maintainer '$maintainer', copyright '$contact', metainfo '$address'"

# The release in the metainfo is the changelog's.
released=$(date -u -d "$(dpkg-parsechangelog -l "$out/quorvel/debian/changelog" -S Date)" +%F)
grep -q "<release version=\"$version\" date=\"$released\"" "$root/usr/share/metainfo/$id.metainfo.xml" ||
    fail "the metainfo has no release $version of $released, the changelog's"

echo "$(basename "$deb"): Depends: $(field Depends); Recommends: $(field Recommends)"
echo "$listing" | awk '$1 ~ /^-/ { print $3, $6 }'

if command -v lintian >/dev/null; then
    # lintian leaves its databases in TMPDIR: a folder of the output's, made afresh with it.
    mkdir "$out/lintian-tmp"
    TMPDIR=$out/lintian-tmp lintian --pedantic --fail-on error,warning \
        "$out"/quorvel_"${version}"_"$arch".changes || fail "lintian reports errors or warnings"
    echo "lintian --pedantic: no error, no warning"
else
    not_run+=("lintian (not installed)")
fi
# The package's own tests (debian/tests), as Debian's CI runs them; the throwaway root they
# install into needs root.
if command -v autopkgtest >/dev/null && [ "$(id -u)" -eq 0 ]; then
    "$here/autopkgtest.sh" "$out/quorvel" "$deb" "$out/autopkgtest"
else
    not_run+=("the package's autopkgtest suite (it needs autopkgtest and root)")
fi
# hardening-check sees FORTIFY only in calls to libc's checked functions. The program's only
# candidates are the string copies of libstdc++, which reach memcpy past glibc's wrappers, so
# it reports "no" whatever the flags: the compile lines show the flag instead. Control-flow
# protection is not among Debian 12's build flags. Branch protection is an AArch64 feature,
# which the hardening-check of Debian 13 and later looks for on every architecture.
compiles=$(grep -E ' -c [^ ]+\.cpp$' "$out/build.log")
[ -n "$compiles" ] || fail "no compile line in the build log"
unfortified=$(echo "$compiles" | grep -v -- ' -D_FORTIFY_SOURCE=[23] ' || true)
[ -z "$unfortified" ] || fail "compiled without FORTIFY: $unfortified"
if command -v hardening-check >/dev/null; then
    skipped=(--nofortify --nocfprotection)
    options=$(hardening-check --help 2>&1 || true)
    if [ "$(dpkg --print-architecture)" != arm64 ] && [[ $options == *--nobranchprotection* ]]; then
        skipped+=(--nobranchprotection)
    fi
    hardening-check "${skipped[@]}" "$root/usr/games/quorvel" ||
        fail "hardening-check finds protections missing"
else
    not_run+=("hardening-check (not installed)")
fi
if [ "${#not_run[@]}" -gt 0 ]; then
    echo "skipped: the rest passed, but these did not run: $(printf '%s; ' "${not_run[@]}")"
    exit 77
fi
