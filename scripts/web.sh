#!/usr/bin/env bash
# The game on a web page: builds its libraries for WebAssembly from Debian's
# source packages (once, into a cache outside the clone), cross-builds the
# page and the replay tool with Debian's Emscripten into build-web/, runs
# the web tests (the replays under node, the same traces as Linux's, the page
# in headless Chromium) and packs build-web/glimdra-VERSION-web.zip.
#   GLIMDRA_WEB_CACHE=/var/cache/glimdra-web (the libraries;
#     GLIMDRA_CACHE_ROOT=DIR makes it DIR/glimdra-web)
#   GLIMDRA_JOBS=$(nproc) (compile jobs)
#   GLIMDRA_TEST_JOBS=$GLIMDRA_JOBS (tests at once)
#   GLIMDRA_NATIVE_BUILD=build-release (a Linux build whose replay tool the
#     web one is compared with; its glimdra-replay is built when missing)
#   WEB_TESTS=0 builds and packs without running the tests
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/dependencies.sh
source scripts/web_deps.sh

build=build-web
jobs=${GLIMDRA_JOBS:-$(nproc)}
test_jobs=${GLIMDRA_TEST_JOBS:-$jobs}
# What a player's web server needs, all at the top of the build folder.
page_files=(glimdra.html glimdra.js glimdra.wasm glimdra.data glimdra.png)
native=$(realpath -m "${GLIMDRA_NATIVE_BUILD:-build-release}")

native_replay() {
  if [ ! -f "$native/CMakeCache.txt" ]; then
    cmake -S . -B "$native" -DCMAKE_BUILD_TYPE=Release -DGLIMDRA_TESTS=OFF -DGLIMDRA_BENCH=OFF
  fi
  cmake --build "$native" -j"$jobs" --target glimdra-replay glimdra_sound_bank
}

cross_build() {
  # ccache takes em++ like any compiler, so a second build compiles nothing.
  CMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER:-$(command -v ccache || true)} \
    CMAKE_C_COMPILER_LAUNCHER=${CMAKE_C_COMPILER_LAUNCHER:-$(command -v ccache || true)} \
    cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/emscripten.cmake" \
    -DGLIMDRA_WEB_PREFIX="$web_prefix" -DGLIMDRA_NATIVE_BUILD="$native" \
    -DCMAKE_BUILD_TYPE=Release -DGLIMDRA_BENCH=OFF -DGLIMDRA_WERROR=ON
  cmake --build "$build" -j"$jobs"
}

run_tests() {
  (cd "$build" && ctest -j"$test_jobs" --output-on-failure --timeout 1200)
}

package() {
  local version name stage file
  version=$(sed -n 's/^project(glimdra VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
  name="glimdra-$version-web"
  stage="$build/package/$name"
  rm -rf "$build/package" "$build/$name.zip"
  mkdir -p "$stage/licences"
  for file in "${page_files[@]}"; do
    cp "$build/$file" "$stage/"
  done
  cp docs/web-player-readme.txt "$stage/README.txt"
  cp "$web_prefix"/licences/* "$stage/licences/"
  # Emscripten's C and C++ libraries and its script are in the page too.
  cp /usr/share/doc/emscripten/copyright "$stage/licences/emscripten-runtime-copyright.txt"
  (cd "$build/package" && cmake -E tar cf "../$name.zip" --format=zip "$name")
  echo "packed $build/$name.zip ($(stat -c %s "$build/$name.zip") bytes)"
}

timed web "tools" install_web_packages
timed web "libraries" build_web_deps
timed web "Linux replay tool" native_replay
timed web "cross build" cross_build
if [ "${WEB_TESTS:-1}" != 0 ]; then
  timed web "tests" run_tests
fi
timed web "package" package
