#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: MIT
# Regenerates the translation template po/quorvel.pot from the texts of the desktop entry and
# the AppStream metainfo (data/quorvel.desktop.in, data/quorvel.metainfo.xml.in) and merges it
# into every po/LANG.po that po/LINGUAS lists; then does the same for the manual page
# (data/quorvel.6.in) with po4a, into po/man/quorvel.6.pot and every po/man/LANG.po that
# po/man/LINGUAS lists: update-po.sh. Run it after changing a text that is translated; a new
# language is added to the LINGUAS file first, and this script then starts its .po from the
# template.
#
# The texts are taken from the templates before configure_file, so a placeholder such as
# @QUORVEL_HOME@ stays in the msgid and must stay in each translation; the build merges the
# translations first and fills the placeholders in afterwards. xgettext finds the metainfo's
# rules (which elements are translated) in the ITS files AppStream installs, and reads the
# desktop entry's keys with -L Desktop.
#
# Fuzzy marks a machine-made draft that awaits a native speaker's review, and the build merges
# fuzzy entries too (msgfmt --use-fuzzy). msgmerge's own guesses would look the same, so it
# makes none: a new or changed text comes untranslated (the test of the merged languages fails
# until it is translated), and the old translation stays at the end of the file as an obsolete
# entry (#~) to start from. The template's date changes only with its texts. The same holds for
# the manual page's catalogues.
set -euo pipefail
cd "$(dirname "$0")/.."
version=$(sed -n 's/^project(Quorvel VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

extract=(xgettext --from-code=UTF-8 --add-comments=TRANSLATORS --add-location=file --sort-by-file
    --package-name=quorvel --package-version="$version"
    --msgid-bugs-address=https://github.com/quorvel/quorvel/issues --output="$scratch/new.pot")
"${extract[@]}" --language=Desktop data/quorvel.desktop.in
"${extract[@]}" --join-existing data/quorvel.metainfo.xml.in
# The template's own header in place of xgettext's blanks to fill in: the copyright and licence
# lines are this script's own.
{
    echo "# Translation template of the Quorvel desktop entry and metainfo."
    sed -n '2,3p' scripts/update-po.sh
    sed -n '/^#, fuzzy$/,$p' "$scratch/new.pot"
} >"$scratch/quorvel.pot"
same_texts() { diff -q <(grep -v '^"POT-Creation-Date:' "$1") <(grep -v '^"POT-Creation-Date:' "$2") >/dev/null; }
if [ -f po/quorvel.pot ] && same_texts po/quorvel.pot "$scratch/quorvel.pot"; then
    echo "po/quorvel.pot: unchanged"
else
    cat "$scratch/quorvel.pot" >po/quorvel.pot
    echo "po/quorvel.pot: $(grep -c '^msgid ' po/quorvel.pot) entries, the header's included"
fi

for lang in $(grep -v '^#' po/LINGUAS); do
    po=po/$lang.po
    if [ -f "$po" ]; then
        msgmerge --quiet --update --backup=none --no-fuzzy-matching --add-location=file \
            --sort-by-file "$po" po/quorvel.pot
    else
        msginit --no-translator --locale="$lang" --input=po/quorvel.pot --output-file="$po"
    fi
    msgfmt --check --use-fuzzy --statistics --output-file=/dev/null "$po" 2>&1 | sed "s|^|$po: |"
done

# The manual page, as po/man/po4a.cfg describes it: po4a reads the page's .in source, so that
# its placeholders stay in the catalogues as in the desktop files, rewrites the template only
# when its texts change, and starts a missing catalogue with msginit. It writes no translated
# page here (--no-translations): the build does that.
po4a --no-translations --variable langs="$(grep -v '^#' po/man/LINGUAS | xargs)" \
    --porefs file --msgmerge-opt=--no-fuzzy-matching --master-charset UTF-8 \
    --localized-charset UTF-8 --package-name quorvel --package-version "$version" \
    --copyright-holder "The Quorvel developers" \
    --msgid-bugs-address https://github.com/quorvel/quorvel/issues po/man/po4a.cfg
# Our header in place of po4a's blanks, as for po/quorvel.pot, once po4a has written the
# template afresh; po4a leaves a template whose texts are unchanged as it is.
header="# Translation template of the Quorvel manual page."
if [ "$(head -n 1 po/man/quorvel.6.pot)" != "$header" ]; then
    {
        echo "$header"
        sed -n '2,3p' scripts/update-po.sh
        sed -n '/^#, fuzzy$/,$p' po/man/quorvel.6.pot
    } >"$scratch/quorvel.6.pot"
    cat "$scratch/quorvel.6.pot" >po/man/quorvel.6.pot
fi
for lang in $(grep -v '^#' po/man/LINGUAS); do
    po=po/man/$lang.po
    msgfmt --check --use-fuzzy --statistics --output-file=/dev/null "$po" 2>&1 | sed "s|^|$po: |"
done
