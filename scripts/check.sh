#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the unit
# tests, the replays, the real window under Xvfb, the soak and memory checks,
# the whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer,
# and each fuzzer for a bounded time.
#   FUZZ_SECONDS=20 (per fuzz target, 13 targets: under 5 minutes of fuzzing after
#   the fuzz build; 0 skips fuzzing)
# Then the Windows build: cross-built, tested under Wine and packed; and the
# page: built for WebAssembly, tested under node and in headless Chromium,
# and packed.
#   WINDOWS=0 skips the Windows build, WEB=0 the page
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/dependencies.sh
install_missing_packages "${glimdra_play_packages[@]}" "${glimdra_test_packages[@]}"
jobs=$(nproc)
# Every build goes through ccache, whose cache lives outside the clone
# (~/.cache/ccache): paths are taken relative to the clone, so a fresh clone
# in another folder still finds what an earlier run compiled.
export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1
export CMAKE_CXX_COMPILER_LAUNCHER=ccache CMAKE_C_COMPILER_LAUNCHER=ccache
fuzz_seconds=${FUZZ_SECONDS:-20}

step() { printf '\n=== %s\n' "$*"; }

step "format"
mapfile -t sources < <(git ls-files '*.cpp' '*.h')
clang-format --dry-run --Werror "${sources[@]}"

step "layers: each folder includes only the layers below it"
bash scripts/check_layers.sh

step "a Release build, as players and packagers make it, without a warning"
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DGLIMDRA_WERROR=ON -DGLIMDRA_TESTS=OFF -DGLIMDRA_BENCH=OFF
cmake --build build-release -j"$jobs" --target glimdra glimdra-replay glimdra-routefinder

step "build and test"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGLIMDRA_WERROR=ON -DGLIMDRA_TESTS=ON
cmake --build build -j"$jobs"
(cd build && ctest -j"$jobs" --output-on-failure)

if [ "${WINDOWS:-1}" != 0 ]; then
  step "Windows: cross build, the tests under Wine and the zip"
  bash scripts/windows.sh
fi

if [ "${WEB:-1}" != 0 ]; then
  step "web: the page built for WebAssembly, its tests under node and in Chromium, and the zip"
  GLIMDRA_NATIVE_BUILD=build-release bash scripts/web.sh
fi

step "build and test under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DGLIMDRA_WERROR=ON -DGLIMDRA_TESTS=ON -DGLIMDRA_BENCH=OFF
cmake --build build-asan -j"$jobs"
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 GLIMDRA_SOAK_TICKS=${ASAN_SOAK_TICKS:-100000} \
  ctest -j"$jobs" --output-on-failure -LE 'memcheck|window')

if [ "$fuzz_seconds" -gt 0 ]; then
  step "fuzzing, ${fuzz_seconds} s a target"
  cmake -S . -B build-fuzz -DGLIMDRA_FUZZ=ON -DGLIMDRA_WERROR=ON -DGLIMDRA_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
  cmake --build build-fuzz -j"$jobs" --target glimdra_fuzzers
  bash fuzz/run_fuzzers.sh build-fuzz "$fuzz_seconds"
fi

step "all checks passed"
