#!/usr/bin/env bash
# Installs what is missing, builds the tests with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs them all headless, then fuzzes every file reader
# for a short while; any failure, sanitizer report or fuzzing crash makes the script fail.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
# The fuzz targets: clang, and its runtime libraries, libFuzzer among them.
FENDARO_PACKAGES+=(clang libclang-rt-14-dev)
fendaro_install_missing
fendaro_ensure_test_locale

# Every source as .clang-format has it; a difference fails before anything is built.
git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror

# The Debian package: built, installed with apt-get and checked.
bash scripts/package-check.sh

# Warnings are errors here; the benchmarks are built too, so they cannot rot.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DFENDARO_SANITIZE=ON -DFENDARO_BUILD_TESTS=ON -DFENDARO_BUILD_BENCH=ON \
    -DFENDARO_WERROR=ON
cmake --build build-asan -j "$(fendaro_jobs)"
cd build-asan
ctest --output-on-failure --timeout 600 -j "$(fendaro_jobs)"
cd ..
# A screen reader's view of the real window (the offscreen platform has no accessibility bridge).
bash scripts/atspi-check.sh build-asan/bin/fendaro
# Every reader of outside data under libFuzzer, 20 seconds each from its seed corpus; a crash,
# a hang or a failed check fails the run (fuzz/run.sh runs them as long as asked).
bash fuzz/run.sh 20
