#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: MIT
# Every language of po/LINGUAS reached the staged desktop entry and metainfo: the entry has a
# Name, GenericName, Comment and Keywords of it, and the metainfo a translation of its name,
# summary, every paragraph and list item (the releases' notes too) and every screenshot's
# caption; whatever else was translated (the developer's name) is so in every language. The
# texts that say something are not the English ones. While the translations are fuzzy drafts, a
# build that merged only reviewed ones fails here. languages.sh STAGE ID LINGUAS.
set -euo pipefail
source "$(dirname "$0")/common.sh"
stage=$1
id=$2
linguas=$3

python3 - "$stage/share/applications/$id.desktop" "$stage/share/metainfo/$id.metainfo.xml" \
    "$linguas" <<'PYTHON' || fail "the translations of the desktop entry and the metainfo"
import sys
import xml.etree.ElementTree as ET

entry_file, metainfo_file, linguas_file = sys.argv[1:]
languages = [word for line in open(linguas_file, encoding="utf-8") if not line.startswith("#")
             for word in line.split()]
if not languages:
    sys.exit(f"{linguas_file} names no language")
missing = []

keys = {}
for line in open(entry_file, encoding="utf-8"):
    key, sep, value = line.rstrip("\n").partition("=")
    if sep and not line.startswith("#"):
        keys[key] = value
for key in ("Name", "GenericName", "Comment", "Keywords"):
    for lang in languages:
        value = keys.get(f"{key}[{lang}]", "")
        if not value:
            missing.append(f"{key}[{lang}] in the entry")
        elif key != "Name" and value == keys[key]:
            missing.append(f"{key}[{lang}] in the entry is the English one")

# gettext 0.21 writes xml:lang as the .po is named (pt_BR, zh_CN), later ones as BCP 47 tags
# (pt-BR, zh-Hans-CN); both name the language of the .po, which is what counts here.
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"
def po_name(tag):
    parts = tag.replace("_", "-").split("-")
    return "_".join([parts[0]] + [part for part in parts[1:] if len(part) != 4])

# msgfmt puts each translation right after its English element: collect them that way. The
# developer's name inside <developer> is translated by AppStream 1.0's rules only.
must_translate = {"name", "summary", "p", "li", "caption"}
translations = {}  # English element: (its path, {language: text})
def text_of(element):
    return " ".join("".join(element.itertext()).split())
def walk(parent, path):
    english = None
    for child in parent:
        if not isinstance(child.tag, str):
            continue
        lang = child.get(XML_LANG)
        where = f"{path}/{child.tag}"
        if lang is None:
            english = child
            translations[child] = (where, {})
            walk(child, where)
        elif english is not None and english.tag == child.tag:
            translations[english][1][po_name(lang)] = text_of(child)
        else:
            missing.append(f"an English {where} before its {lang} translation")
walk(ET.parse(metainfo_file).getroot(), "")
counts = dict.fromkeys(languages, 0)
for element, (where, texts) in translations.items():
    required = element.tag in must_translate and not where.startswith("/developer/")
    if not texts and not required:
        continue
    for lang in languages:
        if lang not in texts:
            missing.append(f"the {lang} translation of {where} '{text_of(element)[:40]}'")
        elif element.tag not in ("name", "developer_name") and texts[lang] == text_of(element):
            missing.append(f"{where} in {lang} is the English one: '{texts[lang][:40]}'")
        else:
            counts[lang] += 1
    extra = sorted(set(texts) - set(languages))
    if extra:
        missing.append(f"{where} in {extra}, which {linguas_file} does not name")
if missing:
    sys.exit("missing: " + "; ".join(missing))
print("the entry's four keys and these texts of the metainfo in every language: " +
      ", ".join(f"{lang} {counts[lang]}" for lang in languages))
PYTHON
