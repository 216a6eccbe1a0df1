#!/usr/bin/env bash
# Builds digitrans for the browser:
#     tools/build-web.sh [--preset LINK] [OUTDIR]          (default: build-web)
# OUTDIR/digitrans.html is the whole program in one file: it opens from the
# disk, a USB stick or an e-mail attachment, with no network. OUTDIR/site/
# (index.html, digitrans.js, digitrans.wasm, the web app manifest, the icons
# and a service worker) is the same for a web server, installable and
# usable offline after one visit (tools/web_site.mjs).
# OUTDIR/digitrans-scorm12.zip is the single file as a SCORM 1.2 package for
# a school's learning platform (platform/web/scorm/imsmanifest.xml). With
# --preset (a round's link, "uebung=dual-dezimal&stufe=2&runde=4711&
# pruefung=1"), the package launches that round and reports only its score
# (tools/scorm-package.sh).
# The build itself goes to OUTDIR/build. Needs Debian's emscripten, node and
# zip.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=
if [ "${1:-}" = --preset ]; then
    preset=${2:?build-web: --preset needs the link of a round}
    shift 2
fi
out=$(realpath -m "${1:-build-web}")
build=$out/build

for tool in emcmake em++ node zip c++; do
    if ! command -v "$tool" >/dev/null; then
        echo "build-web: $tool is missing (tools/install-deps.sh installs it)" >&2
        exit 1
    fi
done
# Debian's emscripten finds its JavaScript packages there.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

# emcmake would run the build-time tools with node flags that current node
# rejects; plain node runs them.
emcmake cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node)" >/dev/null
cmake --build "$build" -j "${JOBS:-8}" --target digitrans_web_single

# The site's icons are the desktop's (tools/make_icons.cpp), drawn by a
# native build of that tool: the browser build cannot write PNG files.
make_icons=$build/make-icons
# Only what the tool needs of the native build: the icon, the file writer
# and its messages (the catalogue's folder is of no use to it).
icon_sources="tools/make_icons.cpp platform/common/app_icon.cpp platform/common/printable_text.cpp
    platform/common/translation.cpp platform/output/file_output.cpp
    platform/output/temporary_files.cpp platform/output/png_encoder.cpp gfx/frame_rgb.cpp
    gfx/cp437.cpp"
# shellcheck disable=SC2086 # one file name a word
if [ ! -x "$make_icons" ] || [ -n "$(find $icon_sources -newer "$make_icons" 2>/dev/null)" ]; then
    # shellcheck disable=SC2086
    c++ -std=c++20 -O2 -I. -DDIGITRANS_LOCALE_FROM_BINDIR='"../share/locale"' -o "$make_icons" \
        $icon_sources -lpng
fi
"$make_icons" "$build/icons" 192 512

cp "$build/single/digitrans.html" "$out/digitrans.html"
rm -rf "$out/site"
node tools/web_site.mjs "$build/site" "$build/icons" "$out/site"
tools/scorm-package.sh "$out/digitrans.html" "$out/digitrans-scorm12.zip" "$preset"
echo "build-web: $out/digitrans.html, $out/site/ and $out/digitrans-scorm12.zip" >&2
