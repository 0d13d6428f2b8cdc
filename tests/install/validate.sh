#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: MIT
# The desktop's own validators accept the staged desktop entry and metainfo, without a warning.
# validate.sh STAGE ID.
set -euo pipefail
source "$(dirname "$0")/common.sh"
stage=$1
id=$2

entry="$stage/share/applications/$id.desktop"
report=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $report"
[ -z "$report" ] || fail "desktop-file-validate: $report"
echo "desktop-file-validate: $id.desktop passes"

appstreamcli validate --pedantic --no-net --explain "$stage/share/metainfo/$id.metainfo.xml"
