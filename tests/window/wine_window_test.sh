#!/usr/bin/env bash
# The Windows game in its window under Wine, as a player who unpacked the
# zip would start it.
#
#   tests/window/wine_window_test.sh BUILD_DIR WINE_RUNNER
#
# Copies BUILD_DIR/glimdra.exe and its DATA (without a settings file) into a
# fresh folder, starts it under Xvfb through WINE_RUNNER (scripts/wine-run.sh)
# and checks: the window shows the title picture; the first key opens the
# menu; Return starts a new game at level 1; the settings file appears in the
# Wine user's application-data folder (%APPDATA%\glimdra\DATA\one.cfg) with
# 636 bytes, and none beside the program; the close button on the drawn title
# strip ends the program with status 0. Every wait polls with a generous
# limit. Exits 77 (skipped) when the X tools are missing.
set -uo pipefail

build="${1:-}"
runner="${2:-}"
if [[ -z "$build" || ! -f "$build/glimdra.exe" || ! -x "$runner" ]]; then
  echo "wine_window_test: no program at '$build/glimdra.exe' or no runner '$runner'" >&2
  exit 1
fi
build="$(cd "$build" && pwd)"
runner="$(cd "$(dirname "$runner")" && pwd)/$(basename "$runner")"
for tool in xvfb-run xdotool import compare identify wine; do
  if ! command -v "$tool" >/dev/null; then
    echo "wine_window_test: SKIPPED: $tool is not installed" >&2
    exit 77
  fi
done
if [[ -z "${GLIMDRA_WINE_IN_XVFB:-}" ]]; then
  exec env GLIMDRA_WINE_IN_XVFB=1 xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$build" "$runner"
fi

source "$(dirname "$0")/scratch_and_cleanup.sh"
source "$(dirname "$0")/verdicts.sh"
program_log="$work/game.log"
# poll SECONDS COMMAND...: true as soon as the command succeeds.
poll() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.2
  done
}

mkdir "$work/game"
cp "$build/glimdra.exe" "$work/game/"
cp -r "$build/DATA" "$work/game/DATA"
find "$work/game/DATA" -maxdepth 1 -iname 'one.cfg*' -delete

# The Wine user's application-data folder, emptied of the game's folder.
export WINEPREFIX="${GLIMDRA_WINEPREFIX:-${WINEPREFIX:-$HOME/.wine}}"
appdata="$(find "$WINEPREFIX/drive_c/users" -mindepth 3 -maxdepth 3 -path '*/AppData/Roaming' \
  ! -path '*/Public/*' | head -n 1)"
if [[ -z "$appdata" ]]; then
  fail "the Wine folder $WINEPREFIX has a user's AppData/Roaming"
  finish
fi
rm -rf "$appdata/glimdra"

cd "$work/game"
SDL_AUDIODRIVER=dummy "$runner" "$work/game/glimdra.exe" >"$work/game.log" 2>&1 &
pid=$!

window=""
# Also done when the program ended without a window.
find_window() {
  window="$(xdotool search --onlyvisible --name '^Glimdra II$' 2>/dev/null | head -n 1)"
  [[ -n "$window" ]] || ! kill -0 "$pid" 2>/dev/null
}
if ! poll 120 find_window || [[ -z "$window" ]]; then
  fail "the game's window appears"
  finish
fi
pass "the game's window appears"
eval "$(xdotool getwindowgeometry --shell "$window")"
scale=$((WIDTH / 640))
((scale >= 1)) || scale=1
echo "window $window at $X,$Y, $WIDTH x $HEIGHT, scale $scale"

shot() { import -window "$window" "$work/$1.png" 2>/dev/null; }
colours() { identify -format '%k' "$work/$1.png" 2>/dev/null || echo 0; }
differ() { compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 | cut -d' ' -f1; }
# The picture is the title once it is drawn: many colours, and unchanged
# between two looks.
title_shown() {
  shot title || return 1
  local n
  n="$(colours title)"
  [[ "$n" =~ ^[0-9]+$ ]] && ((n > 32)) || return 1
  shot title2 && [[ "$(differ title title2)" == 0 ]]
}
if poll 60 title_shown; then pass "the title picture is shown ($(colours title) colours)"
else fail "the title picture is shown ($(colours title) colours)"; fi

xdotool mousemove 0 0
xdotool windowfocus "$window" 2>/dev/null || true
# changed_from NAME PIXELS: the window now differs from shot NAME in more
# than PIXELS pixels and has settled (the dissolve is over).
changed_from() {
  shot now || return 1
  local n
  n="$(differ "$1" now)"
  [[ "$n" =~ ^[0-9]+$ ]] && ((n > $2)) || return 1
  shot settled && [[ "$(differ now settled)" == 0 ]]
}
xdotool key --window "$window" space
if poll 30 changed_from title 10000; then
  cp "$work/now.png" "$work/menu.png"
  pass "the first key opens the menu"
else
  fail "the first key opens the menu"
  finish
fi

# Return on the first item starts a new game at level 1.
xdotool key --window "$window" Return
# A level's picture has the whole maze, far from the menu's, and never
# settles: its stars move every tick.
level_shown() {
  shot now || return 1
  local n
  n="$(differ menu now)"
  [[ "$n" =~ ^[0-9]+$ ]] && ((n > 100000)) || return 1
  shot settled && [[ "$(differ now settled)" =~ ^[0-9]+$ ]] && (($(differ now settled) > 0))
}
if poll 30 level_shown; then
  cp "$work/now.png" "$work/level.png"
  pass "return starts a level"
else
  fail "return starts a level"
fi

cfg="$appdata/glimdra/DATA/one.cfg"
cfg_written() { [[ -f "$cfg" && "$(stat -c %s "$cfg")" == 636 ]]; }
if poll 20 cfg_written; then pass "the settings file %APPDATA%\\glimdra\\DATA\\one.cfg has 636 bytes"
else fail "the settings file $cfg has 636 bytes ($(stat -c %s "$cfg" 2>/dev/null || echo missing))"; fi
if [[ -z "$(find "$work/game/DATA" -maxdepth 1 -iname 'one.cfg*')" ]]; then
  pass "nothing is written beside the program"
else
  fail "nothing is written beside the program: $(ls "$work/game/DATA")"
fi

# The close button of the drawn title strip.
xdotool mousemove --window "$window" $((625 * scale + scale / 2)) $((14 * scale + scale / 2)) click 1
exited() { ! kill -0 "$pid" 2>/dev/null; }
if poll 30 exited; then
  wait "$pid"
  status=$?
  pid=""
  if ((status == 0)); then pass "the close button ends the program with status 0"
  else fail "the close button ends the program with status 0 (status $status)"; fi
else
  fail "the close button ends the program (still running)"
fi

if [[ -n "${GLIMDRA_WINE_SHOTS:-}" ]]; then
  mkdir -p "$GLIMDRA_WINE_SHOTS"
  cp "$work"/title.png "$work"/menu.png "$work"/level.png "$GLIMDRA_WINE_SHOTS/" 2>/dev/null
fi
finish
