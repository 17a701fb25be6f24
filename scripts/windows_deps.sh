#!/usr/bin/env bash
# Builds the libraries the Windows game links against (SDL2, SDL2_mixer with
# WAV only, zlib, libpng, googletest) from Debian's source packages with the
# MinGW-w64 cross compiler, into a prefix outside the clone. The prefix is
# named after the package versions and the compiler, so it is rebuilt only
# when one of them changes. Sourced by windows.sh; sets windows_prefix.
#   GLIMDRA_WINDOWS_CACHE=/var/cache/glimdra-windows (where prefixes live)
set -euo pipefail

windows_host=x86_64-w64-mingw32
windows_cache=${GLIMDRA_WINDOWS_CACHE:-/var/cache/glimdra-windows}
# Bump when the recipe below changes, so old prefixes are not reused.
windows_recipe=1
windows_sources=(libsdl2 libsdl2-mixer zlib libpng1.6 googletest)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# The source packages come from the same Debian archive apt already installs
# binaries from: copy its binary entries as source entries once.
ensure_deb_src() {
  if apt-cache showsrc zlib 2>/dev/null | grep -q '^Package: zlib'; then
    return 0
  fi
  local list=/etc/apt/sources.list.d/glimdra-deb-src
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed -n '/^Types:/,$p' /etc/apt/sources.list.d/debian.sources |
      sed 's/^Types: .*/Types: deb-src/' | as_root tee "$list.sources" >/dev/null
  elif [ -f /etc/apt/sources.list ]; then
    grep -E '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' | as_root tee "$list.list" >/dev/null
  fi
  as_root apt-get update -qq
}

# Every version the archive lists, newest first: a mirror may carry the
# source of a security update later than its binaries, or not at all.
source_versions() {
  apt-cache showsrc "$1" | awk '/^Version:/ {print $2}' | sort -uVr
}

windows_prefix_key() {
  local key="recipe $windows_recipe"
  local package
  for package in "${windows_sources[@]}"; do
    key+=" $package $(source_versions "$package" | tr '\n' ' ')"
  done
  key+=" gcc $("$windows_host-gcc-posix" -dumpfullversion)"
  echo "$key" | sha256sum | cut -c1-12
}

# Unpacks the newest source of a package the archive can give into the work
# folder and prints its folder.
fetch_source() {
  local package=$1 work=$2 version fetched=""
  for version in $(source_versions "$package"); do
    if (cd "$work" && apt-get source -qq --only-source "$package=$version" >"$work/$package.log" 2>&1); then
      fetched=$version
      break
    fi
  done
  [ -n "$fetched" ] || { echo "apt-get source $package failed" >&2; cat "$work/$package.log" >&2; return 1; }
  echo "  $package $fetched" >&2
  local dir
  for dir in "$work"/*/; do
    [ -f "$dir/debian/control" ] && grep -q "^Source: $package\$" "$dir/debian/control" && echo "${dir%/}" && return 0
  done
  echo "no unpacked source of $package" >&2
  return 1
}

copy_licence() {
  local name=$1 dir=$2 prefix=$3
  mkdir -p "$prefix/licences"
  cp "$dir/debian/copyright" "$prefix/licences/$name-debian-copyright.txt"
  local file
  for file in LICENSE.txt LICENSE COPYING.txt COPYING; do
    if [ -f "$dir/$file" ]; then
      cp "$dir/$file" "$prefix/licences/$name-$file"
      [ "${file##*.}" = txt ] || mv "$prefix/licences/$name-$file" "$prefix/licences/$name-$file.txt"
      break
    fi
  done
}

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
    make -j2 >make.log 2>&1 && make install >install.log 2>&1) ||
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
    cmake --build "$dir/build-windows" -j2 >"$dir/build.log" 2>&1 &&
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

# One library: fetched, built, installed and its licence copied, unless an
# earlier, interrupted run got that far already.
build_package() {
  local package=$1 name=$2 builder=$3 work=$4 dir
  shift 4
  if [ -f "$windows_prefix/.done-$package" ]; then
    echo "  $package: already built"
    return 0
  fi
  local started=$SECONDS
  dir=$(fetch_source "$package" "$work")
  "$builder" "$dir" "$windows_prefix" "$@"
  copy_licence "$name" "$dir" "$windows_prefix"
  [ "$package" != libsdl2-mixer ] || write_mixer_pc "$dir" "$windows_prefix"
  touch "$windows_prefix/.done-$package"
  echo "  $package: built in $((SECONDS - started)) s"
}

build_windows_deps() {
  ensure_deb_src
  windows_prefix="$windows_cache/$(windows_prefix_key)"
  if [ -f "$windows_prefix/.complete" ]; then
    echo "Windows libraries: cached in $windows_prefix"
    return 0
  fi
  echo "Windows libraries: building into $windows_prefix"
  as_root mkdir -p "$windows_cache"
  [ -w "$windows_cache" ] || as_root chown "$(id -u):$(id -g)" "$windows_cache"
  mkdir -p "$windows_prefix"
  local work
  work=$(mktemp -d)
  local started=$SECONDS

  build_package zlib zlib build_zlib "$work"
  build_package libpng1.6 libpng build_autotools "$work" --disable-tools
  build_package libsdl2 SDL2 build_autotools "$work"
  build_package libsdl2-mixer SDL2_mixer build_cmake "$work" -DSDL2MIXER_VENDORED=OFF \
    -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF \
    -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF \
    -DSDL2MIXER_VORBIS= -DSDL2MIXER_WAVPACK=OFF
  build_package googletest googletest build_cmake "$work" -DBUILD_GMOCK=ON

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
