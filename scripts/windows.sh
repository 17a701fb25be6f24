#!/usr/bin/env bash
# The Windows game: builds its libraries from Debian's source packages (once,
# into a cache outside the clone), cross-builds the game, its tools and its
# tests with MinGW-w64, runs the tests under Wine and packs
# build-windows/glimdra-VERSION-windows-x64.zip.
#   GLIMDRA_WINDOWS_CACHE=/var/cache/glimdra-windows (libraries and Wine folder;
#     GLIMDRA_CACHE_ROOT=DIR makes it DIR/glimdra-windows)
#   GLIMDRA_JOBS=$(nproc) (compile jobs)
#   GLIMDRA_TEST_JOBS=$GLIMDRA_JOBS (tests at once)
#   WINE_SOAK_TICKS=200000 (the soak's ticks under Wine; a million on Linux)
#   WINDOWS_TESTS=0 builds and packs without running the tests
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/dependencies.sh
source scripts/windows_deps.sh

build=build-windows
jobs=${GLIMDRA_JOBS:-$(nproc)}
test_jobs=${GLIMDRA_TEST_JOBS:-$jobs}
export GLIMDRA_WINEPREFIX=${GLIMDRA_WINEPREFIX:-$windows_cache/wine}

make_wine_prefix() {
  if [ -f "$GLIMDRA_WINEPREFIX/system.reg" ]; then
    echo "Wine folder: $GLIMDRA_WINEPREFIX"
    return 0
  fi
  mkdir -p "$GLIMDRA_WINEPREFIX"
  WINEPREFIX=$GLIMDRA_WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64 \
    DISPLAY='' wineboot -i >/dev/null 2>&1 || true
  WINEPREFIX=$GLIMDRA_WINEPREFIX wineserver -w
  [ -f "$GLIMDRA_WINEPREFIX/system.reg" ] || { echo "wineboot made no Wine folder" >&2; return 1; }
}

cross_build() {
  CMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER:-$(command -v ccache || true)} \
    CMAKE_C_COMPILER_LAUNCHER=${CMAKE_C_COMPILER_LAUNCHER:-$(command -v ccache || true)} \
    cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64.cmake" \
    -DGLIMDRA_WINDOWS_PREFIX="$windows_prefix" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DGLIMDRA_BENCH=OFF -DGLIMDRA_WERROR=ON
  cmake --build "$build" -j"$jobs"
}

run_tests() {
  # Now and then Wine fails to start a program at all (the test "fails" in
  # a hundredth of a second with no output of its own); a failed test is run
  # once more, so only a test that fails twice fails the step. Each test run
  # twice is named afterwards, so a flaky one is seen.
  local status=0
  (cd "$build" && GLIMDRA_SOAK_TICKS=${WINE_SOAK_TICKS:-200000} \
    ctest -j"$test_jobs" --output-on-failure --timeout 1800 --repeat until-pass:2) 2>&1 |
    tee "$build/wine-tests.log" || status=$?
  name_retried_tests "$build/wine-tests.log"
  return "$status"
}

# Prints "=== windows: retried: TEST (failed, then passed)" or "(failed
# twice)" for every test ctest started twice in the log.
name_retried_tests() {
  awk '
    /^ *Start +[0-9]+: / {
      sub(/^ *Start +[0-9]+: /, "")
      if (starts[$1]++ == 0) order[++count] = $1
    }
    / Test +#[0-9]+: / {
      line = $0
      sub(/.* Test +#[0-9]+: /, "", line)
      split(line, words, " ")
      result[words[1]] = line ~ / Passed / ? "failed, then passed" : "failed twice"
    }
    END {
      for (i = 1; i <= count; i++)
        if (starts[order[i]] > 1) printf "=== windows: retried: %s (%s)\n", order[i], result[order[i]]
    }' "$1"
}

package() {
  local version
  version=$(sed -n 's/^project(glimdra VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
  local name="glimdra-$version-windows-x64"
  local stage="$build/package/$name"
  rm -rf "$build/package" "$build/$name.zip"
  mkdir -p "$stage/licences"
  # The level checker sits beside the game, where the editor looks for it.
  cp "$build/glimdra.exe" "$build/glimdra-levels.exe" "$stage/"
  x86_64-w64-mingw32-strip "$stage/glimdra.exe" "$stage/glimdra-levels.exe"
  cp -r "$build/DATA" "$stage/DATA"
  find "$stage/DATA" -maxdepth 1 -iname 'one.cfg*' -delete  # a test run's own settings
  sed 's/$/\r/' docs/windows-player-readme.txt >"$stage/README.txt"
  cp "$windows_prefix"/licences/* "$stage/licences/"
  (cd "$build/package" && cmake -E tar cf "../$name.zip" --format=zip "$name")
  echo "packed $build/$name.zip ($(stat -c %s "$build/$name.zip") bytes)"
}

wine_started=0
finish() {
  # Wine leaves its server running for a while; this run's ends with it
  # (only this run's: another one's, in the same Wine folder, is left be).
  [ "$wine_started" = 0 ] || WINEPREFIX=$GLIMDRA_WINEPREFIX wineserver -k 2>/dev/null || true
}
trap finish EXIT

timed windows "tools" install_missing_packages "${glimdra_windows_packages[@]}"
timed windows "libraries" build_windows_deps
timed windows "Wine folder" make_wine_prefix
# One Wine server for every generator and test program, instead of one each,
# with Wine's own background services started here, away from the output
# of any test: ctest would otherwise wait for them to close it.
start_wine() {
  local another="is another run using it? GLIMDRA_WINEPREFIX=DIR gives this one a Wine folder of its own"
  WINEPREFIX=$GLIMDRA_WINEPREFIX wineserver -p ||
    { echo "wineserver did not start in $GLIMDRA_WINEPREFIX: $another" >&2; return 1; }
  wine_started=1
  scripts/wine-run.sh wineboot </dev/null >/dev/null 2>&1 ||
    { echo "wineboot failed in $GLIMDRA_WINEPREFIX: $another" >&2; return 1; }
}
start_wine
timed windows "cross build" cross_build
if [ "${WINDOWS_TESTS:-1}" != 0 ]; then
  timed windows "tests under Wine" run_tests
fi
timed windows "package" package
