#!/usr/bin/env bash
# Builds the libraries the page links against (zlib, libpng, SDL2, SDL2_mixer
# with WAV only) for WebAssembly with Debian's Emscripten, from Debian's
# source packages, into a prefix outside the clone. The prefix is named after
# the package versions, the compiler and the recipe, so it is rebuilt only
# when one of them changes. Sourced by web.sh; sets web_prefix.
#   GLIMDRA_WEB_CACHE=$GLIMDRA_CACHE_ROOT/glimdra-web (where prefixes live;
#     GLIMDRA_CACHE_ROOT is /var/cache unless set)
#   GLIMDRA_JOBS=$(nproc) (compile jobs)
set -euo pipefail
web_scripts=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$web_scripts/debian_sources.sh"

web_cache=${GLIMDRA_WEB_CACHE:-$glimdra_cache_root/glimdra-web}
web_jobs=${GLIMDRA_JOBS:-$(nproc)}
# Bump when the recipe below changes, so old prefixes are not reused.
web_recipe=1
web_sources=(zlib libpng1.6 libsdl2 libsdl2-mixer)
# SDL's configure runs some 150 feature checks, each a whole link with
# emcc (minutes on two cores); their answers for this Emscripten are kept
# here and given to CMake up front. A check the file does not answer is
# still run.
sdl_checks="$web_scripts/web/sdl2_checks.cmake"

web_zlib() {  # zlib's CMakeLists wants a Windows resource Debian leaves out
  local dir=$1 prefix=$2
  (cd "$dir" && emconfigure ./configure --static --prefix="$prefix" >configure-web.log 2>&1 &&
    emmake make -j"$web_jobs" libz.a >make-web.log 2>&1 && emmake make install >install-web.log 2>&1) ||
    { echo "building $dir failed" >&2; tail -30 "$dir"/*-web.log >&2; return 1; }
}

web_cmake() {
  local dir=$1 prefix=$2
  shift 2
  emcmake cmake -S "$dir" -B "$dir/build-web" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$dir/cmake-web.log" 2>&1 &&
    cmake --build "$dir/build-web" -j"$web_jobs" >"$dir/build-web.log" 2>&1 &&
    cmake --install "$dir/build-web" >"$dir/install-web.log" 2>&1 ||
    { echo "building $dir failed" >&2; tail -30 "$dir"/cmake-web.log "$dir"/build-web.log >&2; return 1; }
}

web_sdl2() {
  local dir=$1 prefix=$2 seed=()
  [ -f "$sdl_checks" ] && seed=(-C "$sdl_checks")
  web_cmake "$dir" "$prefix" "${seed[@]}" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
  # The answers of this configure, for the next one.
  [ -f "$sdl_checks" ] || save_sdl_checks "$dir/build-web/CMakeCache.txt" "$prefix/sdl2_checks.cmake"
}

# Writes the feature checks' answers of a CMake cache as a file for -C.
save_sdl_checks() {
  local cache=$1 out=$2
  {
    echo "# SDL2's feature checks, answered by Emscripten $(emcc -dumpversion); made by scripts/web_deps.sh"
    sed -n 's/^\(\(HAVE\|LIBC_HAS\|COMPILER_SUPPORTS\|SDL_HAVE\|HAS_\)[A-Za-z0-9_]*\):INTERNAL=\(.*\)$/set(\1 "\3" CACHE INTERNAL "")/p' "$cache"
  } >"$out"
  echo "  SDL2's checks written to $out (copy to $sdl_checks to seed the next build)"
}

web_mixer() {
  web_cmake "$1" "$2" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_WAVE=ON \
    -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS= -DSDL2MIXER_WAVPACK=OFF -DSDL2_DIR="$2/lib/cmake/SDL2"
}

web_png() {
  web_cmake "$1" "$2" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DZLIB_LIBRARY="$2/lib/libz.a" -DZLIB_INCLUDE_DIR="$2/include"
}

build_web_deps() {
  ensure_deb_src
  web_prefix="$web_cache/$(prefix_key "$web_recipe" "emcc $(emcc -dumpversion 2>/dev/null)" "${web_sources[@]}")"
  if [ -f "$web_prefix/.complete" ]; then
    echo "web libraries: cached in $web_prefix"
    return 0
  fi
  echo "web libraries: building into $web_prefix"
  make_cache_folder "$web_cache"
  mkdir -p "$web_prefix"
  local work started=$SECONDS
  work=$(mktemp -d)
  build_source_package "$web_prefix" zlib zlib web_zlib "$work"
  build_source_package "$web_prefix" libpng1.6 libpng web_png "$work"
  build_source_package "$web_prefix" libsdl2 SDL2 web_sdl2 "$work"
  build_source_package "$web_prefix" libsdl2-mixer SDL2_mixer web_mixer "$work"
  rm -rf "$work"
  touch "$web_prefix/.complete"
  echo "web libraries: built in $((SECONDS - started)) s"
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  build_web_deps
fi
