#!/usr/bin/env bash
# The half the Windows and web library builds share: Debian's source
# packages (the deb-src entry, the versions the archive carries, fetching and
# unpacking one), the cache folder the built libraries live in, a prefix
# named after what went into it, and building one library into it with its
# licence. Sourced by windows_deps.sh and web_deps.sh.
#   GLIMDRA_CACHE_ROOT=/var/cache (the folder the glimdra-windows and
#     glimdra-web caches are made in; an empty one measures a new machine)
set -euo pipefail

glimdra_cache_root=${GLIMDRA_CACHE_ROOT:-/var/cache}

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# The source packages come from the same Debian archive apt already installs
# binaries from: copy its binary entries as source entries once.
ensure_deb_src() {
  if ! grep -rqsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    local list=/etc/apt/sources.list.d/glimdra-deb-src
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
      sed -n '/^Types:/,$p' /etc/apt/sources.list.d/debian.sources |
        sed 's/^Types: .*/Types: deb-src/' | as_root tee "$list.sources" >/dev/null
    elif [ -f /etc/apt/sources.list ]; then
      grep -E '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' | as_root tee "$list.list" >/dev/null
    fi
  elif source_versions zlib >/dev/null 2>&1; then
    return 0
  fi
  as_root apt-get -o DPkg::Lock::Timeout=600 update -qq
}

# Every version the archive lists, newest first: a mirror may carry the
# source of a security update later than its binaries, or not at all. While
# an apt-get update elsewhere on the machine replaces the lists, apt-cache
# answers nothing for a moment: it is asked again for up to a minute, and no
# answer is an error (an empty one would name a new prefix and build every
# library again).
source_versions() {
  local try versions
  for try in 1 2 3 4 5 6 7 8 9 10 11 12; do
    versions=$(apt-cache showsrc "$1" 2>/dev/null | awk '/^Version:/ {print $2}' | sort -uVr)
    if [ -n "$versions" ]; then
      echo "$versions"
      return 0
    fi
    [ "$try" -eq 12 ] || sleep 5
  done
  echo "apt-cache showsrc $1 lists no version" >&2
  return 1
}

# prefix_key RECIPE COMPILER PACKAGE...: a short digest of the recipe's
# number, every source version of the packages and the compiler ("gcc
# VERSION"), the name of the prefix they are built into. Its text must not
# change: the digest names the prefixes already built.
prefix_key() {
  local key="recipe $1" compiler=$2 package versions
  shift 2
  for package in "$@"; do
    versions=$(source_versions "$package") || return 1
    key+=" $package $(echo "$versions" | tr '\n' ' ')"
  done
  key+=" $compiler"
  echo "$key" | sha256sum | cut -c1-12
}

# make_cache_folder DIR: the cache folder, made once and handed to this user.
make_cache_folder() {
  as_root mkdir -p "$1"
  [ -w "$1" ] || as_root chown "$(id -u):$(id -g)" "$1"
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

# build_source_package PREFIX PACKAGE NAME BUILDER WORK [ARG...]: one
# library fetched into WORK, built by `BUILDER DIR PREFIX ARG...`, installed
# and its licence copied as NAME's, unless an earlier, interrupted run got
# that far already.
build_source_package() {
  local prefix=$1 package=$2 name=$3 builder=$4 work=$5 dir started=$SECONDS
  shift 5
  if [ -f "$prefix/.done-$package" ]; then
    echo "  $package: already built"
    return 0
  fi
  dir=$(fetch_source "$package" "$work")
  "$builder" "$dir" "$prefix" "$@"
  copy_licence "$name" "$dir" "$prefix"
  touch "$prefix/.done-$package"
  echo "  $package: built in $((SECONDS - started)) s"
}
