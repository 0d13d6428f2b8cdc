#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: MIT
# The staged install holds exactly the program, its translations and its desktop files, in the
# standard places under the program's id; the entry, the metainfo and the icon name each other;
# the icons have their sizes, the 32 x 32 one 16 colours at most; the manual page renders
# without a warning.
# layout.sh STAGE ID VERSION BINDIR.
set -euo pipefail
source "$(dirname "$0")/common.sh"
stage=$1
id=$2
version=$3
bindir=$4

expected=$(installed_files "$id" "$bindir" | sort)
actual=$(cd "$stage" && find . -type f -o -type l | sed 's|^\./||' | sort)
if [ "$actual" != "$expected" ]; then
    diff <(echo "$expected") <(echo "$actual") >&2 || true
    fail "the install differs from the standard layout (< expected, > installed)"
fi
[ -x "$stage/$bindir/quorvel" ] || fail "$bindir/quorvel is not executable"

entry="$stage/share/applications/$id.desktop"
metainfo="$stage/share/metainfo/$id.metainfo.xml"
key() { sed -n "s/^$1=//p" "$entry"; }
element() { sed -n "s:.*<$1[^>]*>\(.*\)</$1>.*:\1:p" "$metainfo"; }

[ "$(key Icon)" = "$id" ] || fail "the entry's icon is '$(key Icon)', not $id"
[ "$(key Exec)" = "quorvel" ] || fail "the entry starts '$(key Exec)', not the installed quorvel"
[ "$(element id)" = "$id" ] || fail "the metainfo's id is '$(element id)', not $id"
[ "$(element launchable)" = "$id.desktop" ] ||
    fail "the metainfo launches '$(element launchable)', not $id.desktop"
[ "$(element binary)" = "quorvel" ] || fail "the metainfo provides '$(element binary)'"
grep -q "<release version=\"$version\" date=\"[0-9-]*\"" "$metainfo" ||
    fail "the metainfo has no release $version"

for size in 32 48 64 128 256; do
    icon="$stage/share/icons/hicolor/${size}x${size}/apps/$id.png"
    [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] ||
        fail "the ${size}x${size} icon is $(identify -format '%wx%h' "$icon")"
done
colours=$(identify -format '%k' "$stage/share/icons/hicolor/32x32/apps/$id.png")
[ "$colours" -le 16 ] || fail "the 32 x 32 icon has $colours colours"
rsvg-convert -w 16 "$stage/share/icons/hicolor/scalable/apps/$id.svg" >/dev/null ||
    fail "the scalable icon does not render"
# groff's own warnings, as lintian asks for them (-ww), on the page as installed: on a UTF-8
# terminal, a plain ASCII one, and in PostScript (man -t), whose fonts lack some glyphs.
for device in utf8 ascii ps; do
    warnings=$(LC_ALL=C.UTF-8 groff -man -T$device -ww -z "$stage/share/man/man6/quorvel.6" 2>&1) ||
        fail "the manual page does not render for $device: $warnings"
    [ -z "$warnings" ] || fail "the manual page renders for $device with warnings: $warnings"
done
echo "standard layout, names agree, icons of every size, the 32 x 32 one in $colours colours," \
    "the manual page renders"
