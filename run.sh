#!/usr/bin/env bash
# Builds digitrans and starts it; arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
cmake -S . -B build -DDIGITRANS_DESKTOP=ON >/dev/null
cmake --build build -j "$(nproc 2>/dev/null || echo 2)" --target digitrans
exec ./build/app/digitrans "$@"
