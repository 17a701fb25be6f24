#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test, in this
# order:
#   1. the packages: the test tools, and the Windows and web builds' tools
#      (before anything runs side by side: apt-get takes a lock);
#   2. the format check and the layer check;
#   3. a Release build of the game and its tools, without a warning;
#   4. side by side, each into a log in its build folder (shown whole when
#      the step fails, summed up when it passes):
#      - the Windows build: cross-built, tested under Wine and packed;
#      - the build with tests, and every test: the unit tests, the replays,
#        the real window under Xvfb, the soak and the memory checks;
#      - the whole suite again under AddressSanitizer and
#        UndefinedBehaviorSanitizer;
#      - the page: built for WebAssembly, compared with step 3's replay
#        tool, tested under node and in headless Chromium, and packed;
#      - the fuzz build;
#   5. every fuzz target for a bounded time, as many at once as there are
#      jobs.
# Every step is timed; the table of times is printed at the end, also when a
# step fails (which one, and the times so far).
#   FUZZ_SECONDS=20 (per fuzz target, 13 targets; 0 skips fuzzing)
#   WINDOWS=0 skips the Windows build, WEB=0 the page
#   GLIMDRA_JOBS=N (compile and test jobs for the whole machine; by default
#     its cores, fewer when memory is short: about 1 GiB a compile job)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/dependencies.sh
source scripts/debian_sources.sh
source scripts/check_steps.sh

fuzz_seconds=${FUZZ_SECONDS:-20}
windows=${WINDOWS:-1}
web=${WEB:-1}

# The machine's share: every core for a step run alone, split between the
# steps run side by side (each at least a core), so a 2-core machine runs
# two at once on a core each and the others wait for one to end.
cores=$(nproc)
memory_gib=$(awk '/^MemAvailable:/ { print int($2 / 1048576) }' /proc/meminfo)
jobs=${GLIMDRA_JOBS:-$((memory_gib < cores ? (memory_gib > 0 ? memory_gib : 1) : cores))}
side_by_side=2  # the build with tests and the sanitizer build, and the others run
[ "$fuzz_seconds" -le 0 ] || side_by_side=$((side_by_side + 1))
[ "$windows" = 0 ] || side_by_side=$((side_by_side + 1))
[ "$web" = 0 ] || side_by_side=$((side_by_side + 1))
parallel_steps=$((jobs < side_by_side ? jobs : side_by_side))
side_jobs=$(((jobs + parallel_steps - 1) / parallel_steps))
# Tests wait on their programs (Wine starting one, a window's ticks) more
# than compiles do: twice a step's compile share runs its tests.
test_jobs=$((2 * side_jobs < jobs ? 2 * side_jobs : jobs))
steps_setting="$cores cores, $memory_gib GiB free: -j$jobs for a step alone, up to $parallel_steps steps side by side at -j$side_jobs each, their tests $test_jobs at once"
echo "=== $steps_setting"

on_exit() {
  local status=$? name
  stop_running_steps
  for name in "${step_names[@]}"; do
    [ "${step_result[$name]}" != running ] || step_result[$name]=stopped
  done
  print_step_table
  if [ "$status" -eq 0 ]; then
    echo "=== all checks passed"
  elif [ "${#failed_steps[@]}" -eq 0 ]; then
    echo "=== FAILED: check.sh itself, between steps (exit $status)"
  fi
}
trap on_exit EXIT
trap 'exit 130' INT TERM

# Every build goes through ccache, whose cache lives outside the clone
# (~/.cache/ccache): paths are taken relative to the clone, so a fresh clone
# in another folder still finds what an earlier run compiled.
export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1
export CMAKE_CXX_COMPILER_LAUNCHER=ccache CMAKE_C_COMPILER_LAUNCHER=ccache

install_packages() {
  install_missing_packages "${glimdra_play_packages[@]}" "${glimdra_test_packages[@]}"
  [ "$windows" = 0 ] || install_missing_packages "${glimdra_windows_packages[@]}"
  [ "$web" = 0 ] || install_web_packages
  # The Windows and web libraries are built from Debian's source packages.
  if [ "$windows" != 0 ] || [ "$web" != 0 ]; then ensure_deb_src; fi
}

check_format() {
  local sources
  mapfile -t sources < <(git ls-files '*.cpp' '*.h')
  clang-format --dry-run --Werror "${sources[@]}"
}

release_build() {
  cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DGLIMDRA_WERROR=ON -DGLIMDRA_TESTS=OFF -DGLIMDRA_BENCH=OFF
  cmake --build build-release -j"$jobs" --target glimdra glimdra-replay glimdra-routefinder
}

build_and_test() {
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGLIMDRA_WERROR=ON -DGLIMDRA_TESTS=ON
  cmake --build build -j"$side_jobs"
  (cd build && ctest -j"$test_jobs" --output-on-failure)
}

sanitizer_build_and_test() {
  cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DGLIMDRA_WERROR=ON -DGLIMDRA_TESTS=ON -DGLIMDRA_BENCH=OFF
  cmake --build build-asan -j"$side_jobs"
  (cd build-asan && ASAN_OPTIONS=detect_leaks=1 GLIMDRA_SOAK_TICKS=${ASAN_SOAK_TICKS:-100000} \
    ctest -j"$test_jobs" --output-on-failure -LE 'memcheck|window')
}

fuzz_build() {
  cmake -S . -B build-fuzz -DGLIMDRA_FUZZ=ON -DGLIMDRA_WERROR=ON -DGLIMDRA_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
  cmake --build build-fuzz -j"$side_jobs" --target glimdra_fuzzers
}

run_step "packages" install_packages
run_step "format" check_format
run_step "layers: each folder includes only the layers below it" bash scripts/check_layers.sh
run_step "a Release build, as players and packagers make it, without a warning" release_build

# The longest first, so that on two cores the short ones fill in behind.
if [ "$windows" != 0 ]; then
  start_step "Windows: cross build, the tests under Wine and the zip" build-windows/check.log \
    env GLIMDRA_JOBS="$side_jobs" GLIMDRA_TEST_JOBS="$test_jobs" bash scripts/windows.sh
fi
start_step "build and test: unit tests, replays, the window, soak and memory checks" build/check.log \
  build_and_test
start_step "build and test under AddressSanitizer and UndefinedBehaviorSanitizer" build-asan/check.log \
  sanitizer_build_and_test
if [ "$web" != 0 ]; then
  start_step "web: the page for WebAssembly, its tests under node and in Chromium, the zip" build-web/check.log \
    env GLIMDRA_JOBS="$side_jobs" GLIMDRA_TEST_JOBS="$test_jobs" GLIMDRA_NATIVE_BUILD=build-release bash scripts/web.sh
fi
if [ "$fuzz_seconds" -gt 0 ]; then
  start_step "the fuzz build" build-fuzz/check.log fuzz_build
fi
wait_for_steps

if [ "$fuzz_seconds" -gt 0 ]; then
  run_step "fuzzing, ${fuzz_seconds} s a target, $jobs at once" \
    env FUZZ_JOBS="$jobs" bash fuzz/run_fuzzers.sh build-fuzz "$fuzz_seconds"
fi
