#!/usr/bin/env bash
# Builds digitrans and runs the whole test suite twice: in a normal build
# and in a build with AddressSanitizer and UndefinedBehaviorSanitizer.
# Neither needs a display or a sound device, and in both a warning in our
# own code fails the build. Then every fuzz target runs for 20 seconds
# from its committed corpus.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh

jobs=$(nproc 2>/dev/null || echo 2)
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}

run_suite() {
    local dir=$1
    shift
    echo "=== $dir: building" >&2
    cmake -S . -B "$dir" "$@"
    cmake --build "$dir" -j "$jobs"
    echo "=== $dir: testing" >&2
    (cd "$dir" && ctest --output-on-failure -j "$jobs")
}

run_suite build -DDIGITRANS_DESKTOP=ON -DDIGITRANS_TESTS=ON -DDIGITRANS_BENCH=ON -DDIGITRANS_SANITIZE=OFF \
    -DDIGITRANS_WERROR=ON
run_suite build-sanitize -DDIGITRANS_DESKTOP=ON -DDIGITRANS_TESTS=ON -DDIGITRANS_BENCH=OFF -DDIGITRANS_SANITIZE=ON \
    -DDIGITRANS_WERROR=ON
tools/run-fuzzers.sh --seconds 20
