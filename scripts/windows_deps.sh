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

build_googletest() {
  local dir=$1 prefix=$2
  cmake -S "$dir" -B "$dir/build-windows" -DCMAKE_SYSTEM_NAME=Windows \
    -DCMAKE_C_COMPILER="$windows_host-gcc-posix" -DCMAKE_CXX_COMPILER="$windows_host-g++-posix" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_GMOCK=ON \
    -DBUILD_SHARED_LIBS=OFF >"$dir/cmake.log" 2>&1
  cmake --build "$dir/build-windows" -j2 >"$dir/build.log" 2>&1
  cmake --install "$dir/build-windows" >/dev/null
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
  rm -rf "$windows_prefix"
  mkdir -p "$windows_prefix"
  local work
  work=$(mktemp -d)
  local started=$SECONDS dir

  dir=$(fetch_source zlib "$work")
  build_zlib "$dir" "$windows_prefix"
  copy_licence zlib "$dir" "$windows_prefix"

  dir=$(fetch_source libpng1.6 "$work")
  build_autotools "$dir" "$windows_prefix" --disable-tools
  copy_licence libpng "$dir" "$windows_prefix"

  dir=$(fetch_source libsdl2 "$work")
  build_autotools "$dir" "$windows_prefix"
  copy_licence SDL2 "$dir" "$windows_prefix"

  dir=$(fetch_source libsdl2-mixer "$work")
  build_autotools "$dir" "$windows_prefix" --with-sdl-prefix="$windows_prefix" \
    --enable-music-wave --disable-music-cmd --disable-music-mod --disable-music-midi \
    --disable-music-ogg --disable-music-flac --disable-music-mp3 --disable-music-opus \
    --disable-music-wavpack
  copy_licence SDL2_mixer "$dir" "$windows_prefix"

  dir=$(fetch_source googletest "$work")
  build_googletest "$dir" "$windows_prefix"
  copy_licence googletest "$dir" "$windows_prefix"

  # The compiler's own runtime is linked in statically, so its terms ship too.
  cp /usr/share/doc/mingw-w64-x86-64-dev/copyright "$windows_prefix/licences/mingw-w64-runtime-copyright.txt"
  cp /usr/share/doc/gcc-mingw-w64-base/copyright "$windows_prefix/licences/gcc-runtime-copyright.txt"

  rm -rf "$work"
  touch "$windows_prefix/.complete"
  echo "Windows libraries: built in $((SECONDS - started)) s"
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  build_windows_deps
fi
