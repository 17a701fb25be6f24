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
  rm -rf "$work/src" "$work/tests"
  cp -R "$root/src" "$work/src"
  mkdir "$work/tests"
  for layer in platform base sound gfx gamedata game editor app sdl; do
    [ -d "$root/tests/$layer" ] && cp -R "$root/tests/$layer" "$work/tests/$layer"
  done
}

fresh_copy
if bash "$check" "$work" >"$work/out" 2>"$work/err"; then
  echo "ok    the sources pass"
else
  fail "the sources are refused: $(cat "$work/err")"
fi

# plant FILE LINE: the check must refuse LINE added to FILE (in the copy),
# naming it; the file is put back after.
plant() {
  local file="$1" line="$2"
  [ -f "$work/$file" ] || { fail "no $file to plant into"; return; }
  cp "$work/$file" "$work/unplanted"
  printf '%s\n' "$line" >>"$work/$file"
  bash "$check" "$work" >"$work/out" 2>"$work/err"
  local status=$?
  mv "$work/unplanted" "$work/$file"
  if ((status != 1)); then
    fail "$line in $file: exit $status, not 1"
  elif ! grep -qF "$work/$file:" "$work/err"; then
    fail "$line in $file: no line names the file: $(cat "$work/err")"
  elif [[ "$(wc -l <"$work/err")" != 1 ]]; then
    fail "$line in $file: more than the one planted line refused: $(cat "$work/err")"
  else
    echo "ok    refused: $(cat "$work/err")"
  fi
}

plant src/gfx/surface.cpp '#include "game/game.h"'
plant src/gamedata/settings_file.cpp '#include <SDL.h>'
plant src/base/random.cpp '#include <unistd.h>'
plant src/sdl/game_window.cpp '#include <emscripten.h>'
plant src/app/form.cpp '#include <emscripten/html5.h>'
plant src/sound/sound.cpp '#include "sound.h"'
plant src/platform/files.cpp '#include <SDL.h>'
plant src/game/menu.cpp '#include <png.h>'
# Whatever the operating system's header, the rules may not have it; the C
# library only in its <cname> form.
for header in pthread.h signal.h poll.h dlfcn.h spawn.h shellapi.h sys/mman.h mach/mach.h stdio.h csignal; do
  plant src/game/game.cpp "#include <$header>"
done

# plant_passes FILE LINE: LINE added to src/FILE is allowed.
plant_passes() {
  local file="$1" line="$2"
  cp "$work/$file" "$work/unplanted"
  printf '%s\n' "$line" >>"$work/$file"
  if bash "$check" "$work" >"$work/out" 2>"$work/err"; then
    echo "ok    allowed: $line in $file"
  else
    fail "$line in $file is refused: $(cat "$work/err")"
  fi
  mv "$work/unplanted" "$work/$file"
}
plant_passes src/game/game.cpp '#include <unordered_map>'
plant_passes src/game/game.cpp '#include <cstdio>'
plant_passes src/platform/files.cpp '#include <pthread.h>'
# A layer's tests include no layer above it; the system's headers and their
# own helpers are theirs.
plant tests/gamedata/levels_test.cpp '#include "game/maze_rules.h"'
plant tests/platform/files_test.cpp '#include "base/text_lines.h"'
plant_passes tests/editor/editor_model_test.cpp '#include "game/screen_fixture.h"'
plant_passes tests/base/random_test.cpp '#include <unistd.h>'
exit "$failed"
