#!/usr/bin/env bash
# The layer check itself: it passes the sources as they are, and refuses an
# include that reaches up, SDL outside sdl, libpng outside gfx and, outside
# platform, any header that is not of the C++ standard library (those of the
# operating system it has never heard of too), each with exit status 1 and a
# line naming the file.
#   tests/layers/check_layers_test.sh SOURCE_ROOT
set -u
root="$1"
check="$root/scripts/check_layers.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
  echo "FAIL  $1" >&2
  failed=1
}

fresh_copy() {
  rm -rf "$work/src"
  cp -R "$root/src" "$work/src"
}

fresh_copy
if bash "$check" "$work" >"$work/out" 2>"$work/err"; then
  echo "ok    the sources pass"
else
  fail "the sources are refused: $(cat "$work/err")"
fi

# plant FILE LINE: the check must refuse LINE added to src/FILE, naming it.
plant() {
  local file="$1" line="$2"
  fresh_copy
  [ -f "$work/src/$file" ] || { fail "no src/$file to plant into"; return; }
  printf '%s\n' "$line" >>"$work/src/$file"
  bash "$check" "$work" >"$work/out" 2>"$work/err"
  local status=$?
  if ((status != 1)); then
    fail "$line in src/$file: exit $status, not 1"
  elif ! grep -qF "$work/src/$file:" "$work/err"; then
    fail "$line in src/$file: no line names the file: $(cat "$work/err")"
  elif [[ "$(wc -l <"$work/err")" != 1 ]]; then
    fail "$line in src/$file: more than the one planted line refused: $(cat "$work/err")"
  else
    echo "ok    refused: $(cat "$work/err")"
  fi
}

plant gfx/surface.cpp '#include "game/game.h"'
plant gamedata/settings_file.cpp '#include <SDL.h>'
plant base/random.cpp '#include <unistd.h>'
plant sdl/game_window.cpp '#include <emscripten.h>'
plant app/form.cpp '#include <emscripten/html5.h>'
plant sound/sound.cpp '#include "sound.h"'
plant platform/files.cpp '#include <SDL.h>'
plant game/menu.cpp '#include <png.h>'
# Whatever the operating system's header, the rules may not have it; the C
# library only in its <cname> form.
for header in pthread.h signal.h poll.h dlfcn.h spawn.h shellapi.h sys/mman.h mach/mach.h stdio.h csignal; do
  plant game/game.cpp "#include <$header>"
done

# plant_passes FILE LINE: LINE added to src/FILE is allowed.
plant_passes() {
  local file="$1" line="$2"
  fresh_copy
  printf '%s\n' "$line" >>"$work/src/$file"
  if bash "$check" "$work" >"$work/out" 2>"$work/err"; then
    echo "ok    allowed: $line in src/$file"
  else
    fail "$line in src/$file is refused: $(cat "$work/err")"
  fi
}
plant_passes game/game.cpp '#include <unordered_map>'
plant_passes game/game.cpp '#include <cstdio>'
plant_passes platform/files.cpp '#include <pthread.h>'
exit "$failed"
