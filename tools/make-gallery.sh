#!/usr/bin/env bash
# Writes the screenshots of the documentation gallery with digitrans-script:
#     tools/make-gallery.sh [OUTPUT-DIR] [DIGITRANS-SCRIPT]
# Defaults: docs/screens and build/app/digitrans-script. Every shot is one
# run of the program from the start, so each picture shows exactly what a
# learner sees after pressing those keys. The screens and their menu keys
# come from the program's table of screens (digitrans-script --list-screens):
# every screen that a key of the menu opens gets a shot as it opens, named
# after the screen and taken with the first of its keys.
#     tools/make-gallery.sh --list [DIGITRANS-SCRIPT]
# prints each shot as a line "NAME TOKEN..." instead (the browser test
# types the same keys).
set -euo pipefail
cd "$(dirname "$0")/.."
list=false
if [ "${1:-}" = --list ]; then
    list=true
    runner=${2:-build/app/digitrans-script}
else
    out=${1:-docs/screens}
    runner=${2:-build/app/digitrans-script}
    mkdir -p "$out"
fi

# A token never holds a blank, so an argument with blanks is several tokens
# (the keys to a screen of the menu of further topics, from key below).
shot() {
    local name=$1 arg part
    shift
    local tokens=()
    for arg in "$@"; do
        read -ra part <<<"$arg"
        tokens+=("${part[@]}")
    done
    if $list; then
        echo "$name" "${tokens[@]}"
    else
        "$runner" --png "$out/$name.png" -- "${tokens[@]}"
    fi
}

screen_table=$("$runner" --list-screens)

# The tokens that open a screen of the table from the main menu, blank
# separated: one key, or the menu's key and the lesson's.
key() {
    local found
    found=$(awk -v name="$1" '$1 == name && $2 != "-" { $1 = ""; print substr($0, 2) }' <<<"$screen_table")
    [ -n "$found" ] || { echo "make-gallery: no screen named $1 that the menu opens" >&2; exit 1; }
    printf '%s' "$found"
}

repeat() {
    local token=$1 count=$2
    for ((i = 0; i < count; i++)); do printf '%s ' "$token"; done
}

# The shell.
shot menu-white-colour
shot menu-full-colour f RET
shot menu-black-colour f f
shot menu-white-mono f s
shot menu-black-mono f w
shot notes-general F1
shot notes-printing F2

# Every screen of the table that the menu opens (the lessons, the colour
# selection, the exit question), as it opens.
while read -r name menu_keys; do
    [ "$menu_keys" = - ] || shot "$name" "$menu_keys"
done <<<"$screen_table"

# The same keys once more in a monochrome scheme (white background, all in
# dark grey), for the lessons whose curves are told apart by colour.
mono() {
    local name=$1
    shift
    shot "$name-mono" "$(key colour-selection)" s "$@"
}

# The lessons in their modes and main states (those the README's key table
# names); "-mono" beside a shot is the same in the monochrome scheme.
mono lesson1 "$(key lesson1)"

shot lesson2-worksheet "$(key lesson2)" RIGHT RIGHT RIGHT
shot lesson2-typing "$(key lesson2)" F4 1 0
shot lesson2-all-signals "$(key lesson2)" F5
shot lesson2-conversion "$(key lesson2)" F4 1 0 2 4 RET DOWN DOWN

shot lesson3-typing "$(key lesson3)" d 6
shot lesson3-dec-to-hex "$(key lesson3)" d 6 5 RET
shot lesson3-stepped "$(key lesson3)" d 6 5 RET RIGHT RIGHT
shot lesson3-both-results "$(key lesson3)" d 6 5 RET RET h 7 F
shot lesson3-refused "$(key lesson3)" d 2 5 6 RET

shot lesson4-addition "$(key lesson4)" a LEFT LEFT LEFT
shot lesson4-subtraction "$(key lesson4)" s LEFT LEFT LEFT
shot lesson4-negation "$(key lesson4)" n DOWN DOWN
# shellcheck disable=SC2046
shot lesson4-solved "$(key lesson4)" a $(repeat LEFT 8) x s $(repeat LEFT 8) x n DOWN DOWN DOWN

shot lesson5-multiplication "$(key lesson5)" m 2 5 5 RET 1 5 RET
shot lesson5-another-example "$(key lesson5)" m 2 5 5 RET 1 5 RET j 9
shot lesson5-division-step "$(key lesson5)" d DOWN DOWN DOWN
# shellcheck disable=SC2046
shot lesson5-division "$(key lesson5)" d $(repeat DOWN 8)

shot lesson6-row "$(key lesson6)" DOWN DOWN DOWN DOWN
shot lesson6-number-question "$(key lesson6)" F4 2 0
shot lesson6-number "$(key lesson6)" F4 2 0 2 6 RET
shot lesson6-number-stepped "$(key lesson6)" F4 2 0 2 6 RET RIGHT RIGHT
shot lesson6-sent "$(key lesson6)" F5 a
shot lesson6-error "$(key lesson6)" F5 a RIGHT RIGHT RIGHT SPACE

mono lesson7 "$(key lesson7)"
for keys in "sampling F3" "sampling-wide F3 RIGHT RIGHT RIGHT RIGHT RIGHT RIGHT" \
    "quantisation F4" "quantisation-coarse F4 UP UP UP UP"; do
    # shellcheck disable=SC2086
    shot "lesson7-${keys%% *}" "$(key lesson7)" ${keys#* }
    # shellcheck disable=SC2086
    mono "lesson7-${keys%% *}" "$(key lesson7)" ${keys#* }
done

mono lesson8 "$(key lesson8)"
for name in shot mono; do
    "$name" lesson8-changed "$(key lesson8)" F4 F4 F4 F4 F4 RIGHT RIGHT DOWN DOWN DOWN DOWN DOWN
    "$name" lesson8-overdriven "$(key lesson8)" UP UP UP UP UP
    # Noise on the line: below the threshold (2.5 V) and above it (6 V).
    "$name" lesson8-noise "$(key lesson8)" F5 +
    # shellcheck disable=SC2046
    "$name" lesson8-bit-errors "$(key lesson8)" F5 $(repeat + 8)
done

mono lesson9 "$(key lesson9)"
for name in shot mono; do
    # shellcheck disable=SC2046
    "$name" lesson9-changed "$(key lesson9)" $(repeat DOWN 10) $(repeat RIGHT 12)
    # The resolution experiment: the same signal in 8 and in 2 bits.
    "$name" lesson9-bits-8 "$(key lesson9)" + + +
    "$name" lesson9-bits-2 "$(key lesson9)" - - -
done
# The first key without a task shows the program caption; the next leaves.
shot lesson9-leaving "$(key lesson9)" RET

# Lesson 10, on the menu of further topics: a typed pattern (hex 9A), the
# patterns that show the point, and a line pulse turned over (the 6th bit,
# a 1 of the pattern the lesson opens with).
mono lesson10 "$(key lesson10)"
for name in shot mono; do
    "$name" lesson10-typed "$(key lesson10)" h 9 a
    "$name" lesson10-flipped "$(key lesson10)" RIGHT RIGHT RIGHT RIGHT RIGHT SPACE
done
shot lesson10-zeros "$(key lesson10)" F3
shot lesson10-ones "$(key lesson10)" F4

# Lesson 11 (two keys from the main menu): one flipped bit corrected, two
# flipped bits "corrected" into a third error, and the extended code
# refusing to correct two.
shot lesson11-corrected "$(key lesson11)" 5
shot lesson11-miscorrected "$(key lesson11)" 3 5
shot lesson11-extended "$(key lesson11)" e 3 6
# Right and wrong checks are told by their words too, not only by colour.
mono lesson11-miscorrected "$(key lesson11)" 3 5

# The scheme for every pupil (b): the menu and the lessons that tell most
# things apart by colour.
shot menu-white-distinct f b
shot lesson6-white-distinct f b "$(key lesson6)" F5 a RIGHT RIGHT RIGHT SPACE
shot lesson7-white-distinct f b "$(key lesson7)"
shot lesson10-white-distinct f b "$(key lesson10)" RIGHT RIGHT RIGHT RIGHT RIGHT SPACE
shot lesson11-white-distinct f b "$(key lesson11)" 3 5
# shellcheck disable=SC2046
shot lesson9-white-distinct f b "$(key lesson9)" $(repeat DOWN 10) $(repeat RIGHT 12)

# A line-code task of level 3 (AMI of 1000 1110) answered wrongly, with its
# worked solution drawn in the signal.
shot exercises-line-codes "$(key exercises)" UP UP l + 0 0 0 + + + 0 RET

# The exercises: a task answered wrongly with its worked solution, and the
# result of a round of five (round 4711, typed as a teacher would give it).
shot exercises-wrong-answer "$(key exercises)" UP UP 4 0 0 0 0 0 0 0 0 RET
# A Hamming-Code task of level 2 answered wrongly: the groups, their ones
# and the syndrome in the word's picture.
shot exercises-hamming-solution "$(key exercises)" UP h 9 RET
round="n A n n a RET r 4 7 1 1 RET UP a a 2 1 8 6 RET SPACE 5 1 RET SPACE x RET BS 2 5 5 RET SPACE
    1 8 1 RET SPACE 1 5 9 RET SPACE"
# shellcheck disable=SC2086
shot exercises-result "$(key exercises)" $round
# The same round as a test (p, confirmed with j): its result, and from there
# (L) the worked solution of the wrong answer, the second task.
# shellcheck disable=SC2086
shot exercises-test-result "$(key exercises)" p j $round
# shellcheck disable=SC2086
shot exercises-test-solution "$(key exercises)" p j $round l RIGHT
