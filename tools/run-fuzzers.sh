#!/usr/bin/env bash
# Builds the fuzz targets (fuzz/) with clang 16, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs each for a fixed time, starting from
# its committed corpus. Fails when a target finds an input that breaks it;
# the input is kept in the artifacts folder.
#
#   tools/run-fuzzers.sh [--seconds N] [--parallel N] [--merge] [TARGET...]
#
#   --seconds N   how long each target fuzzes after replaying its corpus
#                 (default 20; the replay is not counted)
#   --parallel N  how many targets run at once, and the cores the build uses
#                 (default: one target at a time, a build on every core)
#   --merge       afterwards, add what the runs found to fuzz/corpus
#                 (only inputs that reach new code)
#   TARGET        font_block font_kit figure numbers primitives program
#                 answer_check preset_link settings command_line (default: all)
#
# The build goes to build-fuzz/, the working corpora to build-fuzz/corpus/,
# which later runs go on from; the committed corpus is only read.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=20
parallel=1
jobs=$(nproc 2>/dev/null || echo 2)
merge=false
targets=()
while [ $# -gt 0 ]; do
    case $1 in
        --seconds) seconds=$2; shift 2 ;;
        --parallel) parallel=$2; jobs=$2; shift 2 ;;
        --merge) merge=true; shift ;;
        -h|--help) sed -n '2,19p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
        -*) echo "run-fuzzers: unknown option '$1'" >&2; exit 2 ;;
        *) targets+=("$1"); shift ;;
    esac
done
[ ${#targets[@]} -gt 0 ] || targets=(font_block font_kit figure numbers primitives program
    answer_check preset_link settings command_line)

build="build-fuzz"
cxx=$(command -v clang++-16 || true)
if [ -z "$cxx" ]; then
    echo "run-fuzzers: clang++-16 is missing (tools/install-deps.sh installs it)" >&2
    exit 1
fi
for number in "$seconds" "$parallel"; do
    [[ "$number" =~ ^[1-9][0-9]*$ ]] || { echo "run-fuzzers: '$number' is no whole number above 0" >&2; exit 2; }
done
cmake -S . -B "$build" -DCMAKE_CXX_COMPILER="$cxx" -DDIGITRANS_FUZZ=ON -DDIGITRANS_TESTS=OFF \
    -DDIGITRANS_DESKTOP=OFF -DDIGITRANS_BENCH=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target "${targets[@]/#/fuzz_}"

# Options of single targets: the figure strings have a dictionary, the
# program reads a key per byte, and font blocks are several KiB long.
options_of() {
    case $1 in
        figure) echo "-dict=fuzz/figure.dict" ;;
        program) echo "-max_len=400 -len_control=0" ;;
        font_block) echo "-max_len=8192" ;;
    esac
}

mkdir -p "$build/artifacts" "$build/logs"
run_target() {
    local name=$1 corpus=$build/corpus/$1 log=$build/logs/$1.log
    mkdir -p "$corpus"
    # The fuzzing time counts from the end of the corpus replay (libFuzzer's
    # INITED line), however long the replay takes: the run is interrupted
    # that many seconds later, and libFuzzer ends with status 72 and its
    # final figures.
    local started pid replayed interrupted=false status=0
    started=$(date +%s)
    rm -f "$log"  # no INITED of an earlier run
    # shellcheck disable=SC2046
    "$build/fuzz/fuzz_$name" -max_total_time=$((seconds + 86400)) -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$build/artifacts/$name-" \
        $(options_of "$name") "$corpus" "fuzz/corpus/$name" >"$log" 2>&1 &
    pid=$!
    while kill -0 "$pid" 2>/dev/null && ! grep -q 'INITED' "$log" 2>/dev/null; do sleep 0.2; done
    replayed=$(($(date +%s) - started))
    if kill -0 "$pid" 2>/dev/null; then
        sleep "$seconds"
        kill -INT "$pid" 2>/dev/null && interrupted=true
    fi
    wait "$pid" || status=$?
    if $interrupted && [ "$status" -eq 72 ] && grep -q 'libFuzzer: run interrupted' "$log"; then
        status=0
    fi
    if [ "$status" -eq 0 ] && ! grep -q -E '^==[0-9]+== ERROR|runtime error' "$log"; then
        local runs cov
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
        cov=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$log" | tail -1)
        echo "fuzz $name: corpus replayed in $replayed s, then $runs runs in $seconds s, $cov," \
            "corpus $(find "$corpus" -type f | wc -l) inputs"
    else
        echo "fuzz $name: FAILED, see $log; the input is in $build/artifacts/" >&2
        grep -m1 -E 'ERROR|property broken|runtime error' "$log" >&2 || tail -5 "$log" >&2
        return 1
    fi
}

failed=0
running=0
finish_one() {
    if ! wait -n; then failed=$((failed + 1)); fi
    running=$((running - 1))
}
for name in "${targets[@]}"; do
    run_target "$name" &
    running=$((running + 1))
    if [ "$running" -ge "$parallel" ]; then finish_one; fi
done
while [ "$running" -gt 0 ]; do finish_one; done

if [ "$failed" -eq 0 ] && $merge; then
    for name in "${targets[@]}"; do
        # shellcheck disable=SC2046
        "$build/fuzz/fuzz_$name" -merge=1 $(options_of "$name") "fuzz/corpus/$name" \
            "$build/corpus/$name" >"$build/logs/$name-merge.log" 2>&1
    done
fi
echo "fuzz: $((${#targets[@]} - failed)) passed, $failed failed"
[ "$failed" -eq 0 ]
