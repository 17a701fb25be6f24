#!/usr/bin/env bash
# Runs one Windows program under Wine, quietly and without asking anything:
# the emulator of the Windows build, for its tests and generators.
#   GLIMDRA_WINEPREFIX=/var/cache/glimdra-windows/wine (the Wine folder)
set -euo pipefail
export WINEPREFIX=${GLIMDRA_WINEPREFIX:-${WINEPREFIX:-/var/cache/glimdra-windows/wine}}
export WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko installer dialogs while the prefix is made.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
export WINEARCH=win64
program=$1
shift
exec wine "$program" "$@"
