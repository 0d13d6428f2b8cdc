#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: MIT
# The desktop's own validators accept the staged desktop entry and metainfo, translations and
# all, without a warning; and the translations add no note of their own: appstreamcli says of
# the metainfo exactly what it says of its English alone. validate.sh STAGE ID.
set -euo pipefail
source "$(dirname "$0")/common.sh"
stage=$1
id=$2

entry="$stage/share/applications/$id.desktop"
report=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $report"
[ -z "$report" ] || fail "desktop-file-validate: $report"
echo "desktop-file-validate: $id.desktop passes"

metainfo="$stage/share/metainfo/$id.metainfo.xml"
appstreamcli validate --pedantic --no-net --explain "$metainfo"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# The English alone, under the same name, which the validator compares with the id.
python3 - "$metainfo" "$scratch/$id.metainfo.xml" <<'PYTHON'
import sys
import xml.etree.ElementTree as ET

XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"
tree = ET.parse(sys.argv[1], ET.XMLParser(target=ET.TreeBuilder(insert_comments=True)))
for parent in list(tree.iter()):
    for child in [child for child in parent if child.get(XML_LANG) is not None]:
        parent.remove(child)
tree.write(sys.argv[2], encoding="UTF-8", xml_declaration=True)
PYTHON
# The notes without their line numbers, which the translations move.
notes() { appstreamcli validate --pedantic --no-net "$1" 2>&1 | sed -E 's/^([EWIP]: [^:]+):[0-9~]+:/\1:/' || true; }
translated=$(notes "$metainfo")
english=$(notes "$scratch/$id.metainfo.xml")
if [ "$translated" != "$english" ]; then
    diff <(echo "$english") <(echo "$translated") >&2 || true
    fail "the translations change what appstreamcli says (< English alone, > translated)"
fi
echo "appstreamcli: the translations add no note"
