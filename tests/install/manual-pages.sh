#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: MIT
# The translated manual pages as installed: for each language of po/man/LINGUAS, man finds the
# page for that language; the page is UTF-8 and free of groff's warnings as lintian asks for
# them; its placeholders are filled in with this build's version and date; it is translated;
# and it keeps what must not be translated: the keys that name a key by its character, the
# options, the files, the settings and the addresses. manual-pages.sh STAGE VERSION.
set -euo pipefail
source "$(dirname "$0")/common.sh"
stage=$1
version=$2
man_dir=$(cd "$stage" && pwd)/share/man
english=$man_dir/man6/quorvel.6

languages=$(manual_page_languages)
[ -n "$languages" ] || fail "po/man/LINGUAS names no language"
for lang in $languages; do
    page=$man_dir/$lang/man6/quorvel.6
    [ -f "$page" ] || fail "no manual page in $lang"
    iconv -f UTF-8 -t UTF-8 "$page" >/dev/null 2>&1 || fail "the $lang manual page is not UTF-8"

    # man looks the page up for the language, as it does for a player's locale (-M would
    # search the folder alone, without its language folders).
    found=$(env -i PATH="$PATH" LC_ALL=C.UTF-8 MANPATH="$man_dir" man -L "$lang" -w 6 quorvel 2>&1) ||
        fail "man -L $lang: $found"
    [ "$found" = "$page" ] || fail "man -L $lang finds '$found', not $page"

    # As lintian runs man, from the page's language folder; lintian lets groff's line-breaking
    # trouble pass in Chinese, Japanese and Korean, which groff cannot break between
    # characters.
    warnings=$(cd "$man_dir/$lang" && env -i PATH="$PATH" LC_ALL=C.UTF-8 MANROFFSEQ= MANWIDTH=80 \
        man --warnings -E UTF-8 -l -Tutf8 -Z man6/quorvel.6 2>&1 >/dev/null) ||
        fail "the $lang manual page does not render: $warnings"
    if [[ $lang == ja* || $lang == ko* || $lang == zh* ]]; then
        warnings=$(echo "$warnings" | grep -v -E "warning \[.*\]: (can't break|cannot break|cannot adjust) line" || true)
    fi
    [ -z "$warnings" ] || fail "the $lang manual page renders with warnings: $warnings"
done

# shellcheck disable=SC2086 # one argument a language
python3 - "$english" "$version" $languages <<'PYTHON' || fail "the translated manual pages"
import re
import sys

english_path, version, *languages = sys.argv[1:]
stage_man = english_path.rsplit("/man6/", 1)[0]
problems = []

def read(path):
    return open(path, encoding="utf-8").read()

# The page's text with the escapes that only steer groff taken out, as a reader sees the words.
def plain(source):
    text = re.sub(r"\\f(\[[^\]]*\]|\(..|.)", "", source)
    text = text.replace("\\-", "-").replace("\\%", "").replace("\\&", "").replace("\\ ", " ")
    return text

def macro_args(rest):
    return [quoted if quoted or not bare else bare
            for quoted, bare in re.findall(r'"((?:[^"]|"")*)"|(\S+)', rest)]

# The bold words of a line of the source: a .B line, the bold half of .BR and .RB, or \fB...\fP.
def bold_words(line):
    match = re.match(r"\.(B|BR|RB|BI|IB)(?:\s+(.*))?$", line)
    if match:
        args = macro_args(match.group(2) or "")
        if match.group(1) == "B":
            return [" ".join(args)]
        first = 0 if match.group(1) in ("BR", "BI") else 1
        return args[first::2]
    return re.findall(r"\\fB(.*?)\\f[PR]", line)

# The key a name stands for (Ctrl+= is the = key, Shift+F10 the F10 key, + the + key), when it
# names it by its character or as an F key: these are the same on every keyboard and must stay.
def kept_key(name):
    name = plain(name).strip()
    key = name if name == "+" else name.rsplit("+", 1)[-1] or "+"
    return key if len(key) == 1 or re.fullmatch(r"F[0-9]+", key) else None

# The tagged paragraphs of the KEYS section, each as the list of its kept keys. The section is
# found by its place among the sections, since its heading is translated.
def key_entries(source, section):
    sections = re.split(r"^\.SH\b.*$", source, flags=re.M)
    lines = sections[section + 1].split("\n") if section + 1 < len(sections) else []
    return [[key for key in map(kept_key, bold_words(lines[i + 1])) if key]
            for i in range(len(lines) - 1) if lines[i].rstrip() == ".TP"]

english = read(english_path)
headings = re.findall(r"^\.SH\s+(.*)$", english, flags=re.M)
keys_section = headings.index("KEYS")
english_keys = key_entries(english, keys_section)
if not any(english_keys):
    sys.exit("no keys found in the English page's KEYS section")

# What a translation keeps as it is: options, files, variables, settings, the version's line and
# the addresses (those filled in from placeholders).
english_plain = plain(english)
kept = sorted(set(re.findall(r"(?<![\w-])--?[a-z][a-z-]*(?=[\s,\"]|$)", english_plain, flags=re.M))
              | set(re.findall(r"[$~][\w/.]+Quorvel\.conf", english_plain))
              | set(re.findall(r"\b(?:[A-Z][A-Z_]+_[A-Z_]+|DISPLAY|SIGABRT)\b", english_plain))
              | set(re.findall(r"\b(?:ColourMarks|Zoom|FitToWindow)=\w+", english_plain))
              | set(re.findall(r"https?://\S+", english_plain))
              | {f"quorvel {version}"})
# The English sentences that no translation should still hold.
english_only = ["card game of colours and numbers against a computer rival",
                "The keyboard does what the mouse does."]

english_th = re.search(r"^\.TH .*$", english, flags=re.M).group(0)
for lang in languages:
    page = read(f"{stage_man}/{lang}/man6/quorvel.6")
    text = plain(page)
    leftover = sorted(set(re.findall(r"@[A-Za-z_]\w*@", page)))
    if leftover:
        problems.append(f"{lang}: placeholders not filled in: {leftover}")
    th = re.search(r"^\.TH .*$", page, flags=re.M)
    if not th or version not in th.group(0) or english_th.split()[3] not in th.group(0):
        problems.append(f"{lang}: the title line '{th and th.group(0)}' lacks the version or date")
    for sentence in english_only:
        if sentence in text:
            problems.append(f"{lang}: still in English: '{sentence}'")
    missing = [word for word in kept if word not in text]
    if missing:
        problems.append(f"{lang}: lost {missing}")
    if len(re.findall(r"^\.SH\b", page, flags=re.M)) != len(headings):
        problems.append(f"{lang}: not the English page's {len(headings)} sections")
    keys = key_entries(page, keys_section)
    if keys != english_keys:
        problems.append(f"{lang}: the keys {keys}, not the English page's {english_keys}")
if problems:
    sys.exit("\n".join(problems))
print(f"manual pages in {len(languages)} languages, each found, free of warnings and keeping "
      f"the keys {english_keys} and {len(kept)} words of the English page")
PYTHON
