#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer in build-fuzz/ and runs each from its seed
# corpus (fuzz/corpus/<target>) for the given seconds, one after another. Inputs that find
# new paths go to build-fuzz/corpus/<target>, so the seeds stay as they are and a later run
# goes on from there; a crash, a sanitizer report, a failed check or an input that takes more
# than 25 seconds lands in build-fuzz/crashes/ and fails the run.
# Usage: fuzz/run.sh [seconds per target, default 20] [target...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
[ $# -gt 0 ] && shift
build=build-fuzz
launcher=()
if command -v ccache >/dev/null 2>&1; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFENDARO_FUZZ=ON \
    -DFENDARO_BUILD_TESTS=OFF -DFENDARO_WERROR=ON "${launcher[@]}" >/dev/null
cmake --build "$build" --target fendaro_fuzzers -j "$(nproc 2>/dev/null || echo 2)"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for source in fuzz/fuzz_*.cpp; do
        targets+=("$(basename "$source" .cpp)")
    done
fi
mkdir -p "$build/crashes"
failed=()
for target in "${targets[@]}"; do
    mkdir -p "$build/corpus/$target"
    echo "== $target: ${seconds} s"
    if ! "$build/bin/$target" -max_total_time="$seconds" -timeout=25 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$build/crashes/$target-" "$build/corpus/$target" "fuzz/corpus/$target" \
        >"$build/$target.log" 2>&1; then
        failed+=("$target")
        tail -n 60 "$build/$target.log"
    fi
    grep -E '^stat::(number_of_executed_units|new_units_added)' "$build/$target.log" || true
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "Fuzzing failed: ${failed[*]} (inputs in $build/crashes/, logs in $build/<target>.log)" >&2
    exit 1
fi
