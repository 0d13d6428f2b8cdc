# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: MIT
# Shared by the install checks: the files an install holds, relative to its prefix, one a line;
# the program in BINDIR (bin unless told). installed_files ID [BINDIR].
installed_files() {
    local id=$1
    echo "${2:-bin}/quorvel"
    echo "share/applications/$id.desktop"
    for size in 32 48 64 128 256; do
        echo "share/icons/hicolor/${size}x${size}/apps/$id.png"
    done
    echo "share/icons/hicolor/scalable/apps/$id.svg"
    echo "share/man/man6/quorvel.6"
    # The manual page in each language of po/man/LINGUAS.
    for language in $(manual_page_languages); do
        echo "share/man/$language/man6/quorvel.6"
    done
    echo "share/metainfo/$id.metainfo.xml"
    # The program's catalogues, one for each language of translations/CMakeLists.txt.
    for language in ar ca cs da de el es fi fr he hu it ja ko nb nl pl pt_BR ro ru sk sv tr uk zh_CN zh_TW; do
        echo "share/quorvel/translations/quorvel_$language.qm"
    done
}

# The languages of the translated manual page, as the build reads them.
manual_page_languages() {
    grep -v '^#' "$(dirname "${BASH_SOURCE[0]}")/../../po/man/LINGUAS"
}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
