#!/usr/bin/env bash
# Writes the screenshots of the documentation gallery with digitrans-script:
#     tools/make-gallery.sh [OUTPUT-DIR] [DIGITRANS-SCRIPT]
# Defaults: docs/screens and build/app/digitrans-script. Every shot is one
# run of the program from the start, so each picture shows exactly what a
# learner sees after pressing those keys.
#     tools/make-gallery.sh --list
# prints each shot as a line "NAME TOKEN..." instead (the browser test
# types the same keys).
set -euo pipefail
cd "$(dirname "$0")/.."
list=false
if [ "${1:-}" = --list ]; then
    list=true
else
    out=${1:-docs/screens}
    runner=${2:-build/app/digitrans-script}
    mkdir -p "$out"
fi

shot() {
    local name=$1
    shift
    if $list; then
        echo "$name" "$@"
    else
        "$runner" --png "$out/$name.png" -- "$@"
    fi
}

repeat() {
    local token=$1 count=$2
    for ((i = 0; i < count; i++)); do printf '%s ' "$token"; done
}

# The shell.
shot menu-white-colour
shot colour-selection f
shot menu-full-colour f RET
shot menu-black-colour f f
shot menu-white-mono f s
shot menu-black-mono f w
shot notes-general F1
shot notes-printing F2
shot exit-question RET

# The lessons in their main states.
shot lesson1 1
shot lesson2 2
shot lesson2-all-signals 2 F5
shot lesson2-conversion 2 F4 1 0 2 4 RET DOWN DOWN
shot lesson3-dec-to-hex 3 d 6 5 RET
shot lesson3-both-results 3 d 6 5 RET RET h 7 F
# shellcheck disable=SC2046
shot lesson4-solved 4 a $(repeat LEFT 8) x s $(repeat LEFT 8) x n DOWN DOWN DOWN
shot lesson5-multiplication 5 m 2 5 5 RET 1 5 RET
# shellcheck disable=SC2046
shot lesson5-division 5 d $(repeat DOWN 8)
shot lesson7-sampling 7 F3
shot lesson7-sampling-wide 7 F3 RIGHT RIGHT RIGHT RIGHT RIGHT RIGHT
shot lesson7-quantisation 7 F4
shot lesson7-quantisation-coarse 7 F4 UP UP UP UP
shot lesson8 8
shot lesson8-changed 8 F4 F4 F4 F4 F4 RIGHT RIGHT DOWN DOWN DOWN DOWN DOWN
shot lesson9 9
# shellcheck disable=SC2046
shot lesson9-changed 9 $(repeat DOWN 10) $(repeat RIGHT 12)
