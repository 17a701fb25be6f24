#!/usr/bin/env bash
# Installs what building and playing needs, builds the game and its data
# (no tests, no benchmarks) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/dependencies.sh
install_missing_packages "${glimdra_play_packages[@]}"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGLIMDRA_TESTS=OFF -DGLIMDRA_BENCH=OFF
cmake --build build -j"$(nproc)" --target glimdra
exec ./build/glimdra
