#!/usr/bin/env bash
# Packs the single-file page as a SCORM 1.2 package for a learning platform:
#     tools/scorm-package.sh PAGE ZIP [PRESET]
# PAGE is digitrans.html as tools/build-web.sh makes it, ZIP the package to
# write (platform/web/scorm/imsmanifest.xml beside the page). PRESET, a
# round's link without its '#' ("uebung=dual-dezimal&stufe=2&runde=4711&
# aufgaben=10&pruefung=1"), ties the package to that round: the platform
# launches the page with it, and the page reports only that round's score.
set -euo pipefail
cd "$(dirname "$0")/.."
page=$(realpath "$1")
zip=$(realpath -m "$2")
preset=${3:-}
preset=${preset#\#}
if [ -n "$preset" ]; then
    # The names of a link and their values; the page checks the values.
    pair='(uebung|stufe|runde|aufgaben|pruefung|gruppe|lektionen)=[A-Za-z0-9-]+'
    if ! [[ $preset =~ ^$pair(\&$pair)*$ ]] || ! [[ $preset =~ (^|\&)uebung= ]]; then
        echo "scorm-package: '$preset' is no round's link (uebung=...&stufe=...)" >&2
        exit 2
    fi
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$page" "$work/digitrans.html"
if [ -n "$preset" ]; then
    # SCORM 1.2 passes an item's parameters to its launch page; & is &amp;
    # in XML.
    sed -e "s|identifierref=\"digitrans-sco\"|identifierref=\"digitrans-sco\" parameters=\"#${preset//&/\\&amp;}\"|" \
        -e "s|<title>digitrans: Lektionen und Übungen mit Auswertung</title>|<title>digitrans: die vorgegebene Runde (${preset//&/\\&amp;})</title>|" \
        platform/web/scorm/imsmanifest.xml >"$work/imsmanifest.xml"
    grep -q 'parameters="#' "$work/imsmanifest.xml"
else
    cp platform/web/scorm/imsmanifest.xml "$work/imsmanifest.xml"
fi
# The package's files get one fixed time, so that the same page gives the
# same zip.
touch -d "@${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null || echo 0)}" "$work"/*
rm -f "$zip"
(cd "$work" && TZ=UTC zip -q -X -9 "$zip" imsmanifest.xml digitrans.html)
