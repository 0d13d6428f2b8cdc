#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: MIT
# The software-centre page made from the staged install, as a distribution's catalogue composer
# makes it: `appstreamcli compose` must accept it with no error or warning, and the component it
# yields must carry the cached icon, the default screenshot with its caption at the release's
# tag, the home, bug tracker and repository links, a description for every release with this
# version first, a light and a dark brand colour, the German and Japanese summary and
# description as the staged metainfo has them (a script with capitals and one without), and
# every language of the program's installed catalogues, which the composer finds through the
# metainfo's <translation>. compose.sh STAGE ID VERSION.
set -euo pipefail
source "$(dirname "$0")/common.sh"
stage=$1
id=$2
version=$3

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
report=$(appstreamcli compose --no-net --no-color --print-report=full --prefix=/ \
    --origin=quorvel --result-root="$scratch" "$stage" 2>&1) || fail "appstreamcli compose: $report"
# AppStream 0.16 knows no <developer> element yet (information only); anything else is a fault.
problems=$(echo "$report" | grep -E '^ +[EW]: ' || true)
[ -z "$problems" ] || fail "appstreamcli compose reports: $report"
catalogue=$scratch/share/swcatalog/xml/quorvel.xml.gz
[ -f "$catalogue" ] || fail "no catalogue: $report"

# One query of the component: prints what it finds, or fails naming what is missing.
python3 - "$catalogue" "$id" "$version" "$scratch/share/swcatalog/icons/quorvel" \
    "$stage/share/metainfo/$id.metainfo.xml" "$stage/share/quorvel/translations" <<'PYTHON' ||
import glob, gzip, os, sys
import xml.etree.ElementTree as ET

catalogue, cid, version, icons, metainfo, qm_dir = sys.argv[1:]
missing = []
components = [c for c in ET.parse(gzip.open(catalogue)).getroot() if c.findtext("id") == cid]
if len(components) != 1:
    sys.exit(f"{len(components)} components {cid} in the catalogue")
c = components[0]
cached = [(i.get("width"), i.text) for i in c.findall("icon[@type='cached']")]
if not any(os.path.isfile(f"{icons}/{w}x{w}/{name}") for w, name in cached):
    missing.append(f"a cached icon (found {cached})")
shot = c.find("screenshots/screenshot[@type='default']")
url = f"/v{version}/docs/screenshot.png"
if shot is None or not (shot.findtext("caption") or "").strip() or \
        not (shot.findtext("image[@type='source']") or "").endswith(url):
    missing.append(f"a default screenshot with a caption, its picture at ...{url}")
for kind in ("homepage", "bugtracker", "vcs-browser"):
    if not (c.findtext(f"url[@type='{kind}']") or "").startswith("https://"):
        missing.append(f"the {kind} link")
releases = c.findall("releases/release")
if not releases or releases[0].get("version") != version:
    missing.append(f"release {version} first")
for release in releases:
    if release.find("description/p") is None:
        missing.append(f"notes for release {release.get('version')}")
schemes = {colour.get("scheme_preference")
           for colour in c.findall("branding/color[@type='primary']")}
if schemes != {"light", "dark"}:
    missing.append(f"a light and a dark brand colour (found {schemes})")
# The metainfo translates paragraph by paragraph; the catalogue holds one description a
# language, made of those paragraphs.
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"
def text_of(element):
    return " ".join("".join(element.itertext()).split()) if element is not None else ""
staged = ET.parse(metainfo).getroot()
for lang in ("de", "ja"):
    summary = text_of(c.find(f"summary[@{XML_LANG}='{lang}']"))
    wanted = text_of(staged.find(f"summary[@{XML_LANG}='{lang}']"))
    if not wanted or summary != wanted:
        missing.append(f"the {lang} summary '{wanted}' (found '{summary}')")
    paragraphs = [text_of(p) for p in c.findall(f"description[@{XML_LANG}='{lang}']/p")]
    wanted = [text_of(p) for p in staged.findall(f"description/p[@{XML_LANG}='{lang}']")]
    if not wanted or paragraphs != wanted:
        missing.append(f"the {lang} description's {len(wanted)} paragraphs (found {paragraphs})")
installed = sorted(os.path.basename(qm)[len("quorvel_"):-len(".qm")]
                   for qm in glob.glob(f"{qm_dir}/quorvel_*.qm"))
listed = {lang.text for lang in c.findall("languages/lang")}
if not installed or not set(installed) <= listed:
    missing.append(f"the languages {installed} (found {sorted(listed)})")
if missing:
    sys.exit("the composed component lacks " + "; ".join(missing))
print(f"composed: icons {[w for w, _ in cached]}, screenshot {shot.findtext('image')}, "
      f"releases {[r.get('version') for r in releases]}, branding {sorted(schemes)}, "
      f"the German and Japanese summary and description, languages {installed}")
PYTHON
    fail "the composed catalogue"
