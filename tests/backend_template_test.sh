#!/bin/sh
# Builds the backend template, which no default build makes, and runs it:
#     backend_template_test.sh CMAKE BUILD-DIR TEMPLATE-PROGRAM
# It must end by itself with status 0, its last frame the main menu in
# several colours rather than an empty screen.
set -eu
"$1" --build "$2" --target digitrans-template >/dev/null
output=$("$3")
echo "$output"
colours=$(echo "$output" | sed -n 's/.*colours in the last one: \([0-9]*\).*/\1/p')
if [ -z "$colours" ] || [ "$colours" -lt 3 ]; then
    echo "the template's last frame is not the menu" >&2
    exit 1
fi
