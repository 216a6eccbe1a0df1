#!/usr/bin/env bash
# tools/install-deps.sh takes every package whose files are on disk for
# installed, whatever dpkg's state says of its triggers or configuration,
# and installs only what is not there. dpkg-query, apt-get and npm are
# stand-ins on PATH here, so the test changes nothing on the machine.
# Usage: install_deps_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
cat >"$work/bin/dpkg-query" <<'STUB'
#!/bin/sh
for last; do :; done
case $last in
    cmake) echo triggers-pending ;; g++) echo half-configured ;; make) echo triggers-awaited ;;
    pkg-config) echo unpacked ;; clang-16) echo "${MISSING_STATE:-installed}" ;; *) echo installed ;;
esac
STUB
printf '#!/bin/sh\necho "apt-get $*" >>"%s/apt.log"\n' "$work" >"$work/bin/apt-get"
printf '#!/bin/sh\nexit 0\n' >"$work/bin/npm"
chmod +x "$work/bin/"*
for state in installed config-files not-installed half-installed; do
    rm -f "$work/apt.log"
    output=$(MISSING_STATE=$state PATH="$work/bin:$PATH" bash "$source_dir/tools/install-deps.sh" 2>&1) &&
        status=0 || status=$?
    if [ "$state" = installed ]; then
        [ "$status" -eq 0 ] && [ ! -e "$work/apt.log" ] ||
            { echo "files on disk taken for missing: $output" >&2; exit 1; }
    elif [ "$(id -u)" -eq 0 ]; then
        grep -q "install -y --no-install-recommends clang-16$" "$work/apt.log" ||
            { echo "$state: clang-16 not installed alone: $output" >&2; exit 1; }
    else
        [ "$status" -ne 0 ] && [[ $output == *"sudo apt-get install clang-16"* ]] ||
            { echo "$state: not asked for clang-16 alone: $output" >&2; exit 1; }
    fi
done
