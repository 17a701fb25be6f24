#!/usr/bin/env bash
# The layer check itself: it passes the sources as they are, and refuses an
# include that reaches up, SDL outside sdl and an operating-system header
# outside platform, each with exit status 1 and a line naming the file.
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
exit "$failed"
