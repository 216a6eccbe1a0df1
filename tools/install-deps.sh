#!/usr/bin/env bash
# Makes sure the Debian packages that build and test digitrans are there.
# As root it installs what is missing; otherwise it prints the command that
# would and fails, so that nothing half-built is started.
set -euo pipefail

PACKAGES=(
    cmake g++ make pkg-config
    libsdl2-dev libpng-dev nlohmann-json3-dev
    # Worksheets as PDF: cairo draws, pango sets the text in DejaVu Sans;
    # poppler's tools read the files back in the tests.
    libcairo2-dev libpango1.0-dev fonts-dejavu-core poppler-utils
    libgtest-dev libgmock-dev libbenchmark-dev
    clang-format
    # The terminal messages' catalogues (xgettext, msgfmt) and the German
    # locale their test makes where it is missing.
    gettext locales
    dpkg-dev desktop-file-utils appstream lintian man-db devscripts
    # The fuzz targets: clang 16 with its sanitizer and libFuzzer runtimes.
    clang-16 libclang-rt-16-dev
    # The browser build and its test.
    emscripten nodejs chromium
    # The learning platform's package and its test.
    zip unzip libxml2-utils
)

missing=()
for package in "${PACKAGES[@]}"; do
    # Every state with the package's files on disk counts: one whose
    # triggers or configuration wait for another install running meanwhile
    # (triggers-pending, half-configured, ...) works for building.
    status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
    case $status in
        installed | triggers-pending | triggers-awaited | half-configured | unpacked) ;;
        *) missing+=("$package") ;;
    esac
done
# npm installs the learning platform's runtime that the browser test embeds
# (tests/web/lms, from its lock file). Some builds of nodejs bring their own.
command -v npm >/dev/null || missing+=(npm)
[ ${#missing[@]} -eq 0 ] && exit 0

if ! command -v apt-get >/dev/null; then
    echo "digitrans needs these Debian packages: ${missing[*]}" >&2
    exit 1
fi
if [ "$(id -u)" -ne 0 ]; then
    echo "digitrans needs some packages; install them with:" >&2
    echo "    sudo apt-get install ${missing[*]}" >&2
    exit 1
fi
echo "Installing ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
apt-get update
apt-get install -y --no-install-recommends "${missing[@]}"
