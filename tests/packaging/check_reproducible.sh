#!/usr/bin/env bash
# The programs are the same bytes whatever folder the sources and the build
# are in: the sources copied into two folders of different names and
# lengths, each built in a build folder of its own, give identical files.
# Usage: check_reproducible.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "check_reproducible: $*" >&2
    exit 1
}
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}  # cmake's own setting, else every core
for side in a "second/much-longer-folder"; do
    mkdir -p "$work/$side/src"
    tar -C "$source_dir" --exclude='./build*' --exclude=./.git -cf - . | tar -C "$work/$side/src" -xf -
    cmake -S "$work/$side/src" -B "$work/$side/out" -DDIGITRANS_DESKTOP=ON -DDIGITRANS_TESTS=OFF \
        -DDIGITRANS_BENCH=OFF -DDIGITRANS_SANITIZE=OFF >"$work/configure.log" 2>&1 ||
        { cat "$work/configure.log" >&2; fail "configure in $side"; }
    cmake --build "$work/$side/out" -j "$jobs" --target digitrans digitrans-script \
        >"$work/build.log" 2>&1 || { tail -30 "$work/build.log" >&2; fail "build in $side"; }
done
for program in digitrans digitrans-script; do
    cmp "$work/a/out/app/$program" "$work/second/much-longer-folder/out/app/$program" ||
        fail "$program differs between the two folders"
done
echo "the programs built in two folders are byte-identical"
