#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: MIT
# GTK desktops and Flatpak's export load the staged icon's drawing through gdk-pixbuf, which
# knows an SVG only by its first 256 bytes: the drawing loads there, at its size.
# pixbuf.sh STAGE ID.
set -euo pipefail
source "$(dirname "$0")/common.sh"
stage=$1
id=$2
svg="$stage/share/icons/hicolor/scalable/apps/$id.svg"
report=$(/usr/bin/python3 - "$svg" 2>&1 <<'PYTHON'
import sys

import gi

gi.require_version("GdkPixbuf", "2.0")
from gi.repository import GdkPixbuf, GLib

try:
    pixbuf = GdkPixbuf.Pixbuf.new_from_file(sys.argv[1])
except GLib.Error as error:
    sys.exit(f"gdk-pixbuf cannot load it: {error.message}")
if (pixbuf.get_width(), pixbuf.get_height()) != (32, 32):
    sys.exit(f"gdk-pixbuf loads it at {pixbuf.get_width()} x {pixbuf.get_height()}, not 32 x 32")
PYTHON
) || fail "$id.svg: $report"
echo "gdk-pixbuf loads $id.svg at 32 x 32"
