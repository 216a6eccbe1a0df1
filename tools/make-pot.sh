#!/bin/sh
# Writes the template of the terminal messages' catalogue, po/digitrans.pot,
# from every source file that marks messages with _() or N_(); or to the
# file given, for the check that the committed template is current.
set -eu
source_dir=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$source_dir/po/digitrans.pot}
cd "$source_dir"
files=$(grep -rl --include='*.cpp' '#include "platform/common/translation.h"' app platform | LC_ALL=C sort)
# shellcheck disable=SC2086 # one file name a word
xgettext --language=C++ --from-code=UTF-8 --keyword=_ --keyword=N_ --add-location=file \
    --sort-by-file --package-name=digitrans --package-version="$(sed -n \
    's/^project(digitrans VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)" \
    --copyright-holder="the digitrans developers" --output="$out" $files
