#!/usr/bin/env bash
# The browser build's tests, run by ctest:
#     web_test.sh build   OUTDIR                   builds it (tools/build-web.sh)
#     web_test.sh built   OUTDIR                   checks that the build made it
#     web_test.sh size    OUTDIR                   checks its size
#     web_test.sh inflate OUTDIR                   checks the page's own gzip unpacking
#     web_test.sh browser OUTDIR DIGITRANS-SCRIPT  runs it in headless Chromium
#     web_test.sh touch   OUTDIR DIGITRANS-SCRIPT  taps, screen sizes and offline use
#     web_test.sh lms     OUTDIR DIGITRANS-SCRIPT  its SCORM package in a learning platform
#     web_test.sh class   OUTDIR DIGITRANS-SCRIPT  the class table of picked result files
#     web_test.sh access  OUTDIR DIGITRANS-SCRIPT  its text version, live region and blinking
# Without emscripten, node or chromium (tools/install-deps.sh installs them)
# they report themselves skipped (exit status 77).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
mode=$1
out=$2

chromium=${CHROMIUM:-$(command -v chromium || command -v chromium-browser || true)}
needed=(emcmake em++ node)
case $mode in browser | touch | class | access) needed+=("${chromium:-chromium}") ;; esac
[ "$mode" = lms ] && needed+=("${chromium:-chromium}" npm unzip xmllint)
for tool in "${needed[@]}"; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is not installed (tools/install-deps.sh installs it)"
        exit 77
    fi
done

case $mode in
    build) exec "$source_dir/tools/build-web.sh" "$out" ;;
    built)
        for file in digitrans.html site/index.html site/digitrans.wasm digitrans-scorm12.zip; do
            [ -s "$out/$file" ] || { echo "web_test.sh: the build made no $out/$file" >&2; exit 1; }
        done ;;
    size) exec node "$here/size_test.mjs" "$out" ;;
    inflate)
        exec node "$here/inflate_test.mjs" "$source_dir/platform/web/page/inflate.js" \
            "$out/site/digitrans.wasm" ;;
    browser)
        exec node "$here/browser_test.mjs" --site "$out/site" --single "$out/digitrans.html" \
            --runner "$3" --gallery "$source_dir/tools/make-gallery.sh" --chromium "$chromium" \
            --work "$out/browser-test" ;;
    lms)
        exec node "$here/lms_test.mjs" --out "$out" --chromium "$chromium" --runner "$3" \
            --work "$out/lms-test" ;;
    access)
        exec node "$here/access_test.mjs" --site "$out/site" --runner "$3" \
            --gallery "$source_dir/tools/make-gallery.sh" --chromium "$chromium" \
            --work "$out/access-test" ;;
    touch)
        exec node "$here/touch_test.mjs" --site "$out/site" --runner "$3" --chromium "$chromium" \
            --work "$out/touch-test" ;;
    class)
        exec node "$here/class_table_test.mjs" --site "$out/site" --runner "$3" \
            --chromium "$chromium" --work "$out/class-table-test" ;;
    *) echo "web_test.sh: unknown mode $mode" >&2; exit 2 ;;
esac
