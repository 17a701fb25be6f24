#!/usr/bin/env bash
# Installs the Debian packages the game needs, when they are missing. Sourced
# by play.sh, which needs only what builds and plays the game, and check.sh,
# which needs the test tools besides.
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
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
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
