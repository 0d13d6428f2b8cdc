#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: MIT
# Copies the source tree as a clean checkout holds it, without build folders or anything git
# ignores, into DEST (made afresh): clean-copy.sh SOURCE DEST. In a git work tree that is the
# tracked files and the new ones not ignored, as they stand now; elsewhere everything but
# build*/ and .git.
set -euo pipefail
source=$1
dest=$2
rm -rf "$dest"
mkdir -p "$dest"
if git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    # Files deleted in the work tree are still listed as tracked: only those present are copied.
    git -C "$source" ls-files -z --cached --others --exclude-standard |
        (cd "$source" && while IFS= read -r -d '' file; do
            if [ -e "$file" ] || [ -L "$file" ]; then
                printf '%s\0' "$file"
            fi
        done) |
        tar -C "$source" --null --no-recursion -T - -cf - | tar -C "$dest" -xf -
else
    tar -C "$source" --exclude='./build*' --exclude=./.git -cf - . | tar -C "$dest" -xf -
fi
