#!/usr/bin/env bash
# The real program under a Russian keyboard layout, where the letter keys
# type Cyrillic: the key in X's place must still walk the hero left, as the
# game's players have always had it.
#
#   tests/window/layout_test.sh BUILD_DIR
#
# Runs BUILD_DIR/glimdra under Xvfb (1024 x 768, so the window opens at scale
# 1) with `setxkbmap ru`, opens the menu, starts a game with Return (level 1;
# the practice item's level number steps on by itself every second), then
# presses the key in X's place (X key code 53, which types "ч")
# and waits until the hero has left its box. Every step polls the picture
# or the game's tick log with a generous limit (tests/window/polling.sh)
# instead of waiting a fixed time. Exits 77 (skipped) when the X tools or the
# keyboard data are missing.
#
# Some Xvfb builds (Debian 12's, in a container) ignore every keymap change
# made while they run, setxkbmap and xmodmap alike. So the server is started
# with a keyboard folder of its own in which the default layout is the
# Russian one; `setxkbmap ru` is still run for servers that do take it. Either
# way the test checks what the server's keymap really puts on X's place.
set -uo pipefail

source "$(dirname "$0")/test_setup.sh"
use_build "${1:-}" glimdra
need_tools xvfb-run xdotool import compare setxkbmap xkbcomp
xkb_data=/usr/share/X11/xkb
if [[ ! -f "$xkb_data/symbols/ru" ]]; then
  echo "layout_test: SKIPPED: no keyboard data in $xkb_data" >&2
  exit 77
fi
if [[ -z "${GLIMDRA_LAYOUT_IN_XVFB:-}" ]]; then
  # The keyboard folder: every entry of the system's, but the symbols of the
  # default layout "us" are the Russian ones.
  xkb_dir="$(mktemp -d)"
  trap 'rm -rf "$xkb_dir"' EXIT
  for entry in "$xkb_data"/*; do
    [[ "$(basename "$entry")" == symbols ]] || ln -s "$entry" "$xkb_dir/"
  done
  mkdir "$xkb_dir/symbols"
  for entry in "$xkb_data"/symbols/*; do
    [[ "$(basename "$entry")" == us ]] || ln -s "$entry" "$xkb_dir/symbols/"
  done
  cp "$xkb_data/symbols/ru" "$xkb_dir/symbols/us"
  # The usual server options (test_setup.sh): no reset when xkbcomp, the
  # last client, leaves, as the game starts just then; no auto-repeat, as a
  # key is held while the picture is polled.
  env GLIMDRA_LAYOUT_IN_XVFB=1 xvfb-run -a \
    -s "-screen 0 1024x768x24 $xvfb_options -xkbdir $xkb_dir" "$0" "$build"
  exit
fi

source "$(dirname "$0")/scratch_and_cleanup.sh"
source "$(dirname "$0")/polling.sh"
source "$(dirname "$0")/pictures.sh"
source "$(dirname "$0")/verdicts.sh"
tick_log="$work/ticks.log"
program_log="$work/game.log"

# The X key code of the key in X's place on a PC keyboard (<AB02>).
x_place=53
setxkbmap ru 2>/dev/null || true
# What the server's keymap now puts on that key.
symbols="$(xkbcomp -xkb "$DISPLAY" - 2>/dev/null | grep -A2 'key <AB02>' | grep -o 'symbols\[Group1\].*')"
if [[ "$symbols" != *Cyrillic_che* ]]; then
  fail "the layout is Russian (X's place: $symbols)"
  finish
fi
pass "the layout is Russian: $symbols"

copy_data --first-run
cd "$work"
start_program "$program_log" env SDL_AUDIODRIVER=dummy GLIMDRA_TICK_LOG="$tick_log" "$build/glimdra"
if ! window_shown; then
  fail "the game's window appears"
  finish
fi
xdotool mousemove 0 0
xdotool windowfocus --sync "$window" 2>/dev/null || true

# True once three pictures in a row, three ticks apart, differ in fewer than
# 300 pixels of the box (stars cross it; a level slide repaints within one
# tick).
settled() {  # settled NAME W H X Y
  local n k
  shot "$1" || return 1
  for k in 1 2; do
    wait_ticks 3
    shot "$1_again" || return 1
    n="$(differ "$1" "$1_again" "$2" "$3" "$4" "$5")"
    ((n >= 0 && n < 300)) || return 1
  done
}
geometry
# The hero of level 1 stands inside this box (picture pixels).
hero_box=(64 64 320 168)
whole=(640 400 0 0)

wait_until shot title || fail "a picture of the title"
xdotool key space
if wait_until changed_from title menu 10000; then pass "space opens the menu ($n pixels changed)"
else fail "space opens the menu ($n pixels changed)"; finish; fi
wait_until settled menu "${whole[@]}" || true

xdotool key Return
if wait_until changed_from menu play 10000 && wait_until settled play "${hero_box[@]}"; then
  pass "Return starts a game at level 1 (the hero standing)"
else
  fail "Return starts a game at level 1 ($n pixels changed)"
  finish
fi

xdotool key "$x_place"
if wait_until changed_from play walked 400 "${hero_box[@]}"; then
  pass "the key in X's place walks the hero ($n pixels changed in its box)"
else
  fail "the key in X's place walks the hero ($n pixels changed in its box)"
fi
finish
