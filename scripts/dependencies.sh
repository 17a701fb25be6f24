#!/usr/bin/env bash
# Installs the Debian packages the game needs, when they are missing. Sourced
# by play.sh, which needs only what builds and plays the game, check.sh,
# which needs the test tools besides, and windows.sh and web.sh. check.sh
# installs the Windows and web builds' packages too, before it starts those
# builds side by side: two apt-get at once would fight over its lock.
set -euo pipefail

# Building and playing.
glimdra_play_packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-mixer-dev libpng-dev
)
# Testing, benchmarking, fuzzing and the format check.
glimdra_test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev clang-format ccache
  xvfb xauth xdotool x11-utils x11-xkb-utils openbox imagemagick valgrind
)

# The Windows build: the cross compiler, Wine, and apt-get source's dpkg-dev.
glimdra_windows_packages=(
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix wine wine64 dpkg-dev
  cmake pkg-config make xvfb xauth xdotool x11-utils imagemagick
)
# The page: dpkg-dev fetches the source packages; python3 serves the page
# to the browser test.
glimdra_web_packages=(emscripten chromium dpkg-dev python3 cmake pkg-config)

# install_missing_packages PACKAGE...
install_missing_packages() {
  local missing=()
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  # Another apt-get on the machine holds the lock for a while; wait for it.
  $sudo apt-get -o DPkg::Lock::Timeout=600 update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=600 install -y -qq \
    --no-install-recommends "${missing[@]}"
}

# The page's packages; a node of another origin (NodeSource) is taken as
# it is.
install_web_packages() {
  install_missing_packages "${glimdra_web_packages[@]}"
  command -v node >/dev/null && command -v npm >/dev/null || install_missing_packages nodejs npm
}

# timed LABEL NAME COMMAND...: runs the command under a "=== LABEL: NAME"
# heading and reports how long it took, for the build scripts' timings.
timed() {
  local label=$1 name=$2 started=$SECONDS
  shift 2
  printf '\n=== %s: %s\n' "$label" "$name"
  "$@"
  printf '=== %s: %s took %d s\n' "$label" "$name" $((SECONDS - started))
}
