#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: MIT
# The manual page's translation sources, in po/man/:
#   manual-page.sh template SOURCE SCRATCH    the template holds the texts of the page as it is
#       now (a change to data/quorvel.6.in needs scripts/update-po.sh), and po4a reads the page
#       as groff does: the page put through po4a with no translation renders as the page itself
#   manual-page.sh catalogues SOURCE SCRATCH  every catalogue of po/man/LINGUAS translates every
#       text of the template (a fuzzy draft counts) and keeps its placeholders, the star and the
#       cross (the page's own fallback for them is tied to their names) and its links
set -euo pipefail
mode=$1
source_dir=$2
scratch=$3
page=$source_dir/data/quorvel.6.in
man_po=$source_dir/po/man
template=$man_po/quorvel.6.pot
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
rm -rf "$scratch"
mkdir -p "$scratch"
# po4a's tools, with po/man/po4a.cfg's options; newer releases say on stderr that the single
# tools are deprecated, which is all they print there when the page is read.
po4a_options=(--format man --option groff_code=verbatim --master-charset UTF-8 --master "$page")

case $mode in
template)
    po4a-updatepo "${po4a_options[@]}" --po "$scratch/current.pot" 2>"$scratch/updatepo.log" ||
        fail "po4a cannot read the page: $(cat "$scratch/updatepo.log")"
    # The same texts either way: msgcmp finds each template's texts in the other.
    for pair in "$scratch/current.pot $template" "$template $scratch/current.pot"; do
        # shellcheck disable=SC2086
        msgcmp --use-untranslated $pair 2>"$scratch/msgcmp.log" ||
            fail "po/man/quorvel.6.pot is not the page's (run scripts/update-po.sh):" \
                "$(grep -v '^msgcmp: found' "$scratch/msgcmp.log" | head -n 20)"
    done
    po4a-translate "${po4a_options[@]}" --localized-charset UTF-8 --keep 0 --po "$template" --localized "$scratch/through-po4a.6" \
        2>"$scratch/translate.log" || fail "po4a-translate: $(cat "$scratch/translate.log")"
    # Placeholders stand as words: what they become does not matter here.
    render() {
        sed 's/@[A-Za-z_]*@/X/g' "$1" | LC_ALL=C.UTF-8 groff -man -T"$2" -ww 2>&1
    }
    for device in utf8 ascii; do
        if ! diff <(render "$page" "$device") <(render "$scratch/through-po4a.6" "$device") \
            >"$scratch/diff-$device"; then
            fail "through po4a the page renders otherwise for $device (< as written, > through" \
                "po4a): $(cat "$scratch/diff-$device")"
        fi
    done
    echo "po/man/quorvel.6.pot holds the page's $(grep -c '^msgid ' "$template") texts, the header's" \
        "included; through po4a the page renders as written"
    ;;
catalogues)
    languages=$(grep -v '^#' "$man_po/LINGUAS" | xargs)
    [ -n "$languages" ] || fail "po/man/LINGUAS names no language"
    for lang in $languages; do
        po=$man_po/$lang.po
        [ -f "$po" ] || fail "no $po for a language of po/man/LINGUAS"
        msgfmt --check --use-fuzzy --output-file=/dev/null "$po" 2>"$scratch/msgfmt.log" ||
            fail "$po: $(cat "$scratch/msgfmt.log")"
        msgcmp --use-fuzzy "$po" "$template" 2>"$scratch/msgcmp.log" ||
            fail "$po lacks translations (run scripts/update-po.sh, then translate):" \
                "$(head -n 20 "$scratch/msgcmp.log")"
        msgcat --no-wrap --output-file="$scratch/$lang.po" "$po"
    done
    # shellcheck disable=SC2086 # one argument a language
    python3 - "$scratch" $languages <<'PYTHON' || fail "the catalogues of the manual page"
import ast
import collections
import re
import sys

scratch, *languages = sys.argv[1:]
# What a translation carries over as it is: placeholders, the star and the cross, links (the
# punctuation after a link's end is the language's).
KEPT = re.compile(r"@[A-Za-z_]\w*@|\\\[u[0-9A-F]{4}\]|E<\.UR [^>]*>|E<\.UE")
problems = []
counts = {}
for lang in languages:
    entries = []
    msgid = None
    for line in open(f"{scratch}/{lang}.po", encoding="utf-8"):
        if line.startswith("msgid "):
            msgid = ast.literal_eval(line[6:])
        elif line.startswith("msgstr ") and msgid:
            entries.append((msgid, ast.literal_eval(line[7:])))
    for msgid, msgstr in entries:
        want = collections.Counter(KEPT.findall(msgid))
        have = collections.Counter(KEPT.findall(msgstr))
        if want != have:
            problems.append(f"{lang}: '{msgid[:50]}' keeps {dict(have)}, not {dict(want)}")
    counts[lang] = len(entries)
if problems:
    sys.exit("\n".join(problems))
print("every text translated, placeholders, special characters and links kept: " +
      ", ".join(f"{lang} {count}" for lang, count in counts.items()))
PYTHON
    ;;
*)
    fail "usage: $0 template|catalogues SOURCE SCRATCH"
    ;;
esac
