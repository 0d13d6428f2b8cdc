#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: MIT
# scripts/install-deps.sh installs everything that the package's build and its own tests ask for,
# so that after it the whole suite runs with no archive to reach: what the package's build
# (Build-Depends) and its own tests (debian/tests/control) ask for is in its full set, and what
# the installed package depends on in its play set too.
# dependencies.sh SOURCE.
set -euo pipefail
source "$(dirname "$0")/common.sh"
source_dir=$1

play=$(bash "$source_dir/scripts/install-deps.sh" --list play)
all=$(bash "$source_dir/scripts/install-deps.sh" --list all)
problems=$(python3 - "$source_dir" "$play" "$all" <<'PYTHON'
import re, sys

source_dir, play, full = sys.argv[1], set(sys.argv[2].split()), set(sys.argv[3].split())

def paragraphs(path):
    """The fields of each paragraph of a control file, continuation lines joined."""
    found, fields, name = [], {}, None
    for line in open(path, encoding="utf-8"):
        line = line.rstrip("\n")
        if line.startswith("#"):
            continue
        if not line.strip():
            if fields:
                found.append(fields)
            fields, name = {}, None
        elif line[0].isspace() and name:
            fields[name] += " " + line.strip()
        else:
            name, _, value = line.partition(":")
            fields[name] = value.strip()
    if fields:
        found.append(fields)
    return found

def relations(text):
    """Each package named in a relation field: the first of alternatives, without versions or
    build profiles; substitution variables left out."""
    for entry in text.split(","):
        entry = entry.split("|")[0].strip()
        if not entry or entry.startswith("${") or entry.startswith("@"):
            continue
        name = re.match(r"[a-z0-9][a-z0-9+.-]*", entry).group(0)
        yield name

control = paragraphs(f"{source_dir}/debian/control")
problems = []
for name in relations(control[0].get("Build-Depends", "")):
    # debhelper-compat is provided by debhelper.
    name = "debhelper" if name == "debhelper-compat" else name
    if name not in full:
        problems.append(f"Build-Depends {name}: not in install-deps.sh's all set")
for binary in control[1:]:
    for name in relations(binary.get("Depends", "")):
        if name not in play:
            problems.append(f"{binary['Package']} Depends {name}: not in install-deps.sh's play set")
for test in paragraphs(f"{source_dir}/debian/tests/control"):
    for name in relations(test.get("Depends", "")):
        if name != "quorvel" and name not in full:
            problems.append(f"debian/tests {test['Tests']} Depends {name}: not in install-deps.sh's all set")
print("\n".join(problems))
PYTHON
)
[ -z "$problems" ] || fail "$problems"
echo "install-deps.sh installs every package that the build, the package and its tests ask for"
