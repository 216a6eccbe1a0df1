#!/usr/bin/env bash
# Writes the pictures of a worksheet for the documentation:
#     tools/make-worksheet-pictures.sh [OUTPUT-DIR] [DIGITRANS-SCRIPT]
# Defaults: docs/worksheet and build/app/digitrans-script. The worksheet
# is round 4711 of the parity tasks, Stufe 3, ten tasks; page1.png is its
# first page, answer-key.png the first page of its answer key, both as
# poppler's pdftoppm renders them.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/worksheet}
runner=${2:-build/app/digitrans-script}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$runner" --worksheet "$work/blatt.pdf" --exercise paritaet --level 3 --round 4711 --tasks 10
pages=$(pdfinfo "$work/blatt.pdf" | awk '$1 == "Pages:" { print $2 }')
key=
for ((page = 1; page <= pages; page++)); do
    if pdftotext -f "$page" -l "$page" "$work/blatt.pdf" - | grep -q '^Lösungen: '; then
        key=$page
        break
    fi
done
[ -n "$key" ] || { echo "make-worksheet-pictures: the worksheet has no answer key" >&2; exit 1; }
pdftoppm -r 72 -png -f 1 -l 1 -singlefile "$work/blatt.pdf" "$out/page1"
pdftoppm -r 72 -png -f "$key" -l "$key" -singlefile "$work/blatt.pdf" "$out/answer-key"
