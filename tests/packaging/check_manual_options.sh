#!/usr/bin/env bash
# The manual pages describe exactly the options of the programs' tables,
# each with the name of its value: the table is what --help prints.
# Usage: check_manual_options.sh SOURCE_DIR PROGRAM...
set -euo pipefail
source_dir=$1
shift
status=0
for program in "$@"; do
    name=$(basename "$program")
    page=$source_dir/packaging/$name.1
    from_table=$(LC_ALL=C LANGUAGE= "$program" --help | sed -nE 's/^  --([a-z-]+)( [A-Z]+)?( .*)?$/\1\2/p' | sort)
    # The line after each .TP of the OPTIONS section names an option:
    # .B \-\-switch, .BI \-\-option " VALUE", .BR \-h ", " \-\-help.
    from_page=$(awk '
        /^\.SH/ { options = ($0 ~ /^\.SH +"?OPTIONS/) ; next }
        options && /^\.TP/ { getline; gsub(/\\-/, "-")
            if (!match($0, /--[a-z][a-z-]*/)) next
            option = substr($0, RSTART + 2, RLENGTH - 2)
            if ($1 == ".BI" && match($0, /" *[A-Z]+"/)) {
                value = substr($0, RSTART + 1, RLENGTH - 2); gsub(/ /, "", value)
                option = option " " value
            }
            print option }' "$page" | sort)
    if [ "$from_table" != "$from_page" ]; then
        echo "$name: the manual page's options differ from the program's (< table, > page):"
        diff <(echo "$from_table") <(echo "$from_page") || true
        status=1
    fi
done
exit $status
