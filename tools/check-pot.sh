#!/bin/sh
# Fails when po/digitrans.pot is not what tools/make-pot.sh makes of today's
# sources (its date aside), or when a catalogue misses a message of it.
# Usage: check-pot.sh WORK_DIR LANG...
set -eu
source_dir=$(cd "$(dirname "$0")/.." && pwd)
work=$1
shift
"$source_dir/tools/make-pot.sh" "$work/digitrans.pot"
without_date() { grep -v '^"POT-Creation-Date: ' "$1"; }
without_date "$source_dir/po/digitrans.pot" >"$work/committed.pot"
without_date "$work/digitrans.pot" >"$work/made.pot"
if ! diff -u "$work/committed.pot" "$work/made.pot"; then
    echo "po/digitrans.pot is out of date: run tools/make-pot.sh and update the catalogues" >&2
    exit 1
fi
for language in "$@"; do
    msgcmp "$source_dir/po/$language.po" "$source_dir/po/digitrans.pot"
done
