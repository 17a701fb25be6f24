#!/usr/bin/env bash
# The real program in its window, driven as a player would drive it.
#
#   tests/window/e2e_test.sh BUILD_DIR
#
# Runs BUILD_DIR/glimdra under Xvfb (a 1024 x 768 screen, so the window opens
# at scale 1) from a fresh copy of DATA without a settings file, and checks:
# the first key opens the menu; Down and Up move its highlight, Return starts
# a game at level 1; an arrow moves the hero; 'P' shows the pause box; every
# step waits for what it checks (tests/window/polling.sh); the drag band
# moves the window and the minimise button minimises it (both need a window
# manager: openbox is started when it is installed, otherwise those checks
# are skipped); the close button ends the program with status 0 and the settings file has been
# written. Also: without any display the program says so in one line on
# standard error and fails. Window positions are taken from the window's
# geometry and scaled by width / 640, so the checks hold at any scale.
# Exits 77 (skipped) when the X tools are missing.
set -uo pipefail

source "$(dirname "$0")/test_setup.sh"
use_build "${1:-}" glimdra
need_tools xvfb-run xdotool import compare xwininfo
in_xvfb 1024x768x24 "$build"

source "$(dirname "$0")/scratch_and_cleanup.sh"
source "$(dirname "$0")/polling.sh"
source "$(dirname "$0")/pictures.sh"
source "$(dirname "$0")/verdicts.sh"
wm=""
copy_data --first-run # the program must write the settings file
tick_log="$work/ticks.log"
program_log="$work/game.log"
cd "$work"

# --- Without a display --------------------------------------------------------
# A private runtime folder, as a login session has one, keeps the Wayland
# client library from adding its own complaint to the output.
mkdir -m 700 "$work/runtime"
env -u DISPLAY -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR="$work/runtime" \
  timeout 10 "$build/glimdra" >"$work/nodisplay.out" 2>"$work/nodisplay.err"
status=$?
lines="$(wc -l <"$work/nodisplay.err")"
if ((status != 0 && status != 124)) && [[ "$lines" == 1 ]] && grep -q '^glimdra: ' "$work/nodisplay.err"; then
  pass "without a display: status $status and one line: $(cat "$work/nodisplay.err")"
else
  if ((status == 124)); then
    fail "without a display: the program was still running after 10 s (an invisible window?); $lines lines on stderr:"
  else
    fail "without a display: status $status, $lines lines on stderr:"
  fi
  cat "$work/nodisplay.err" >&2
fi
rm -f "$work"/DATA/one.cfg "$work"/DATA/ONE.CFG

# --- In a window ----------------------------------------------------------------
if command -v openbox >/dev/null; then
  openbox >"$work/wm.log" 2>&1 &
  wm=$!
  extra_pids+=("$wm")
  # The manager has taken over once it names itself on the root window.
  wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
  wait_until wm_running || true
fi

start_program "$program_log" env SDL_AUDIODRIVER=dummy GLIMDRA_TICK_LOG="$tick_log" "$build/glimdra"
if ! window_shown; then
  fail "the game's window appears"
  finish
fi

# The colour (rrggbb, lower case) of picture pixel (x, y), sampled at the
# middle of the pixel's square in the window.
colour_at() {
  import -window "$window" -crop "1x1+$(($1 * scale + scale / 2))+$(($2 * scale + scale / 2))" txt:- |
    awk 'NR == 2 { c = $3; sub(/^#/, "", c); print tolower(substr(c, 1, 2) substr(c, 5, 2) substr(c, 9, 2)) }'
}
# Press and release of the left button at picture pixel (x, y).
click_at() { xdotool mousemove --window "$window" $(at "$1" "$2") mousedown 1 mouseup 1; }
# Conditions to wait for besides changed_from (pictures.sh); like it, each
# takes a fresh screenshot NAME and sets n to the pixels changed.
# Two screenshots a few ticks apart that agree within a box: the picture
# holds there. held NAME LESS_THAN W H X Y
held() {
  shot "$1_a"
  wait_ticks 3
  shot "$1"
  n="$(differ "$1_a" "$1" "${@:3}")"
  ((n >= 0 && n < $2))
}
colour_is() { c="$(colour_at "$1" "$2")"; [[ "$c" == "$3" ]]; }
title_drawn() { shot title && (($(identify -format '%k' "$work/title.png") > 32)); }
# An arrow key is read while it is held and cleared on release; it is held
# until what it does shows, so a busy machine cannot lose it between ticks.
hold_arrow_until() {  # hold_arrow_until KEY COMMAND...
  local key="$1" status=0
  shift
  xdotool keydown "$key"
  wait_until "$@" || status=1
  xdotool keyup "$key"
  return $status
}

geometry
echo "window $window at $X,$Y, $WIDTH x $HEIGHT, scale $scale"
# The pointer away from the window, so that no hover moves the menu.
xdotool mousemove 0 0
xdotool windowfocus --sync "$window" 2>/dev/null || true
wait_until title_drawn || true
wait_ticks 1

xdotool key space
# The menu dissolves in during the key's handling; it is there once the
# picture has changed and holds in the items' column.
if wait_until changed_from title menu_in 10000 && wait_until held menu 64 440 240 100 85; then
  n="$(differ title menu)"
  pass "the first key opens the menu ($n pixels changed)"
else
  fail "the first key opens the menu ($n pixels changed)"
fi

# Down gives "Crack Level" (the second item) the highlight, and Up gives it
# back to "Start": each time the item's row changes. Return then starts a
# game at level 1. ("Crack Level" itself would start whatever level its
# number, which steps on once a second, shows at the moment Return lands.)
if hold_arrow_until Down changed_from menu crack 400 440 35 100 125 &&
  hold_arrow_until Up changed_from crack start 400 440 35 100 85; then
  pass "Down and Up move the menu's highlight ($n pixels changed in the row of \"Start\")"
  xdotool key Return
  # Level 1 slides in; it is being played once the playfield has replaced
  # the menu and the hero's box holds still (the hero of level 1 stands
  # inside this box; the maze around it is still).
  if wait_until changed_from menu play1 10000 && wait_until held play2 64 64 64 320 168; then
    pass "Return on \"Start\" starts level 1 (hero standing still: $n pixels changed)"
  else
    fail "Return on \"Start\" starts level 1 ($n pixels changed)"
  fi
else
  fail "Down and Up move the menu's highlight ($n pixels changed)"
fi

if hold_arrow_until Left changed_from play2 moved 400 64 64 320 168; then
  pass "an arrow moves the hero ($n pixels changed in its box)"
else
  fail "an arrow moves the hero ($n pixels changed in its box)"
fi

xdotool key p
c=""
wait_until colour_is 100 160 a8a8a8
check "'P' pauses: the pause box's outline at (100,160) is $c (a8a8a8)" test "$c" = a8a8a8

if [[ -n "$wm" ]]; then
  geometry
  x0=$X y0=$Y
  xdotool mousemove --window "$window" $((500 * scale)) $((14 * scale))
  wait_ticks 1
  xdotool mousedown 1
  # The window manager takes the move over when the program has passed the
  # press on; the pointer moves on until the window has followed it.
  drag_step() {
    xdotool mousemove_relative -- 10 7
    sleep 0.05
    geometry
    ((X - x0 > 30 && Y - y0 > 20))
  }
  wait_until drag_step || true
  xdotool mouseup 1
  check "the drag band moves the window ($x0,$y0 -> $X,$Y)" test $((X - x0)) -gt 30 -a $((Y - y0)) -gt 20
  # Had the press reached the game, it would have been a click: the pause
  # would end within two ticks.
  wait_ticks 3
  c="$(colour_at 100 160)"
  check "a press in the drag band does not reach the game (still paused: $c)" test "$c" = a8a8a8
else
  skip "the drag band moves the window: no window manager (install openbox); SDL's drag asks the manager to move the window"
fi

if [[ -n "$wm" ]]; then
  click_at 596 14
  minimised() {
    state="$(xwininfo -id "$window" | awk -F': ' '/Map State/ { print $2 }')"
    hidden="$(xprop -id "$window" _NET_WM_STATE 2>/dev/null)"
    [[ "$state" != IsViewable || "${hidden/_NET_WM_STATE_HIDDEN/}" != "$hidden" ]]
  }
  wait_until minimised || true
  check "the minimise button minimises ($state; $hidden)" minimised
  xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowmap --sync "$window"
  wait_until eval '! minimised' || true
else
  skip "the minimise button minimises: no window manager (install openbox) to iconify the window"
fi

click_at 625 14
status=""
if wait_until ended; then
  wait "$pid"
  status=$?
fi
[[ -n "$status" ]] && pid=""
check "the close button ends the program with status 0 (status '${status:-still running}')" test "$status" = 0

cfg="$(find "$work/DATA" -maxdepth 1 -iname 'one.cfg' | head -n 1)"
size="$( [[ -n "$cfg" ]] && stat -c %s "$cfg" || echo none)"
check "the settings file DATA/one.cfg is written, 636 bytes ($size)" test "$size" = 636
finish
