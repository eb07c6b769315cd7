#!/usr/bin/env bash
# Installs what is missing, builds Fendaro and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
fendaro_install_missing

cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DFENDARO_BUILD_TESTS=OFF
cmake --build build-release --target fendaro -j "$(fendaro_jobs)"
exec build-release/bin/fendaro "$@"
