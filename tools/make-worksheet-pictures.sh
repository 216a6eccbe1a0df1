#!/usr/bin/env bash
# Writes the pictures of a worksheet for the documentation:
#     tools/make-worksheet-pictures.sh [OUTPUT-DIR] [DIGITRANS-SCRIPT]
# Defaults: docs/worksheet and build/app/digitrans-script. The worksheet
# is round 4711 of the parity tasks, Stufe 3, ten tasks; page1.png is its
# first page, answer-key.png the first page of its answer key, both as
# poppler's pdftoppm renders them; class-table.png is the first page of the
# class table (--class-results) of a few pupils' result files of two rounds.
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

# The result files of five pupils' rounds, as the program writes them.
results=$work/ergebnisse
mkdir -p "$results"
result() { # FILE KIND LEVEL ROUND NAME SECONDS VERDICTS (r right, f wrong)
    local tasks= right=0 i=0 v
    for v in $(grep -o . <<<"$7"); do
        [ "$v" = r ] && right=$((right + 1))
        tasks+="${tasks:+,}{\"id\":\"t/$i\",\"type\":\"fill-in\",\"prompt\":\"?\",\"answer\":\"\",\"expected\":\"\",\"correct\":$([ "$v" = r ] && echo true || echo false),\"seconds\":10.00}"
        i=$((i + 1))
    done
    printf '{"kind":"%s","kindName":"","level":%s,"round":%s,"name":"%s","right":%s,"total":%s,"seconds":%s,"tasks":[%s]}' \
        "$2" "$3" "$4" "$5" "$right" "$i" "$6" "$tasks" >"$results/$1"
}
result anna.json dec-dual 2 4711 "Anna Berger" 312.40 rrrrfrrrrr
result ben.json dec-dual 2 4711 "Ben Kaya" 401.15 rrfrrfrrrf
result cem.json dec-dual 2 4711 "Cem Öztürk" 288.00 rrrrrrrrrr
result dora.json dec-dual 2 4711 "Dora Lang" 356.90 rfrrrrfrrr
result dora-2.json dec-dual 2 4711 "Dora Lang" 120.30 rrrfffffff
result anna-8.json parity 3 815 "Anna Berger" 244.00 rrrrr
result ben-8.json parity 3 815 "Ben Kaya" 198.50 rrfrr
printf '{"theme":"dark"}' >"$results/einstellungen.json"
"$runner" --class-results "$results" --output "$work/klasse.csv" >/dev/null 2>&1
pdftoppm -r 72 -png -f 1 -l 1 -singlefile "$work/klasse.pdf" "$out/class-table"
