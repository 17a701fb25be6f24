#!/usr/bin/env bash
# Builds the libraries the Windows game links against (SDL2, SDL2_mixer with
# WAV only, zlib, libpng, googletest) from Debian's source packages with the
# MinGW-w64 cross compiler, into a prefix outside the clone. The prefix is
# named after the package versions and the compiler, so it is rebuilt only
# when one of them changes. Sourced by windows.sh; sets windows_prefix.
#   GLIMDRA_WINDOWS_CACHE=$GLIMDRA_CACHE_ROOT/glimdra-windows (where prefixes
#     live; GLIMDRA_CACHE_ROOT is /var/cache unless set)
#   GLIMDRA_JOBS=$(nproc) (compile jobs)
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/debian_sources.sh"

windows_host=x86_64-w64-mingw32
windows_cache=${GLIMDRA_WINDOWS_CACHE:-$glimdra_cache_root/glimdra-windows}
# Bump when the recipe below changes, so old prefixes are not reused.
windows_recipe=1
windows_sources=(libsdl2 libsdl2-mixer zlib libpng1.6 googletest)
windows_jobs=${GLIMDRA_JOBS:-$(nproc)}

# zlib's own makefiles for Windows are not in Debian's source, and the
# library is a plain list of C files.
build_zlib() {
  local dir=$1 prefix=$2 file
  mkdir -p "$dir/build-windows" "$prefix/include" "$prefix/lib"
  for file in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast \
    inflate inftrees trees uncompr zutil; do
    "$windows_host-gcc-posix" -O2 -c "$dir/$file.c" -o "$dir/build-windows/$file.o"
  done
  "$windows_host-ar" rcs "$prefix/lib/libz.a" "$dir"/build-windows/*.o
  cp "$dir/zlib.h" "$dir/zconf.h" "$prefix/include/"
}

build_autotools() {
  local dir=$1 prefix=$2
  shift 2
  mkdir -p "$dir/build-windows"
  (cd "$dir/build-windows" &&
    CC="$windows_host-gcc-posix" CXX="$windows_host-g++-posix" \
      CPPFLAGS="-I$prefix/include" LDFLAGS="-L$prefix/lib" \
      PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig" PKG_CONFIG_PATH="" \
      ../configure --host="$windows_host" --prefix="$prefix" \
      --disable-shared --enable-static "$@" >configure.log 2>&1 &&
    make -j"$windows_jobs" >make.log 2>&1 && make install >install.log 2>&1) ||
    { echo "building $dir failed; see $dir/build-windows/*.log" >&2; tail -30 "$dir"/build-windows/*.log >&2; return 1; }
}

build_cmake() {
  local dir=$1 prefix=$2
  shift 2
  cmake -S "$dir" -B "$dir/build-windows" -DCMAKE_SYSTEM_NAME=Windows \
    -DCMAKE_C_COMPILER="$windows_host-gcc-posix" -DCMAKE_CXX_COMPILER="$windows_host-g++-posix" \
    -DCMAKE_RC_COMPILER="$windows_host-windres" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$dir/cmake.log" 2>&1 &&
    cmake --build "$dir/build-windows" -j"$windows_jobs" >"$dir/build.log" 2>&1 &&
    cmake --install "$dir/build-windows" >"$dir/install.log" 2>&1 ||
    { echo "building $dir failed" >&2; tail -30 "$dir"/cmake.log "$dir"/build.log >&2; return 1; }
}

# SDL2_mixer's CMake build writes no pkg-config file for a static library.
write_mixer_pc() {
  local dir=$1 prefix=$2 version
  version=$(awk '/#define SDL_MIXER_(MAJOR|MINOR)_VERSION/ {printf "%s.", $3}
    /#define SDL_MIXER_PATCHLEVEL/ {print $3}' "$dir/include/SDL_mixer.h")
  mkdir -p "$prefix/lib/pkgconfig"
  cat >"$prefix/lib/pkgconfig/SDL2_mixer.pc" <<PC
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: SDL2_mixer
Description: mixer library for Simple DirectMedia Layer (WAV only)
Version: ${version:-2}
Requires: sdl2
Libs: -L\${libdir} -lSDL2_mixer
Cflags: -I\${includedir}/SDL2
PC
}

build_mixer() {
  build_cmake "$@"
  write_mixer_pc "$1" "$2"
}

build_windows_deps() {
  ensure_deb_src
  windows_prefix="$windows_cache/$(prefix_key "$windows_recipe" "gcc $("$windows_host-gcc-posix" -dumpfullversion)" \
    "${windows_sources[@]}")"
  if [ -f "$windows_prefix/.complete" ]; then
    echo "Windows libraries: cached in $windows_prefix"
    return 0
  fi
  echo "Windows libraries: building into $windows_prefix"
  make_cache_folder "$windows_cache"
  mkdir -p "$windows_prefix"
  local work
  work=$(mktemp -d)
  local started=$SECONDS

  build_source_package "$windows_prefix" zlib zlib build_zlib "$work"
  build_source_package "$windows_prefix" libpng1.6 libpng build_autotools "$work" --disable-tools
  build_source_package "$windows_prefix" libsdl2 SDL2 build_autotools "$work"
  build_source_package "$windows_prefix" libsdl2-mixer SDL2_mixer build_mixer "$work" -DSDL2MIXER_VENDORED=OFF \
    -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF \
    -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF \
    -DSDL2MIXER_VORBIS= -DSDL2MIXER_WAVPACK=OFF
  build_source_package "$windows_prefix" googletest googletest build_cmake "$work" -DBUILD_GMOCK=ON

  # The compiler's own run-time is linked in statically, so its terms ship too.
  cp /usr/share/doc/mingw-w64-x86-64-dev/copyright "$windows_prefix/licences/mingw-w64-runtime-copyright.txt"
  cp /usr/share/doc/gcc-mingw-w64-base/copyright "$windows_prefix/licences/gcc-runtime-copyright.txt"

  rm -rf "$work"
  touch "$windows_prefix/.complete"
  echo "Windows libraries: built in $((SECONDS - started)) s"
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  build_windows_deps
fi
