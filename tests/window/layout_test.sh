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

build="${1:-${GLIMDRA_BUILD_DIR:-}}"
if [[ -z "$build" || ! -x "$build/glimdra" ]]; then
  echo "layout_test: no program at '$build/glimdra'" >&2
  exit 1
fi
build="$(cd "$build" && pwd)"
for tool in xvfb-run xdotool import compare setxkbmap xkbcomp; do
  if ! command -v "$tool" >/dev/null; then
    echo "layout_test: SKIPPED: $tool is not installed" >&2
    exit 77
  fi
done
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
  # No auto-repeat for a year: a key is held while the picture is polled,
  # which on a busy machine takes longer than the usual repeat delay.
  env GLIMDRA_LAYOUT_IN_XVFB=1 xvfb-run -a \
    -s "-screen 0 1024x768x24 -ardelay 31536000 -xkbdir $xkb_dir" "$0" "$build"
  exit
fi

work="$(mktemp -d)"
pid=""
cleanup() {
  if [[ -n "$pid" ]] && kill -0 "$pid" 2>/dev/null; then
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

passed=0
failed=0
pass() { echo "ok    $1"; passed=$((passed + 1)); }
fail() { echo "FAIL  $1" >&2; failed=$((failed + 1)); }
finish() {
  if ((failed > 0)) && [[ -f "$work/game.log" ]]; then
    echo "--- program output ---" >&2
    cat "$work/game.log" >&2
  fi
  echo "layout_test: $passed passed, $failed failed"
  ((failed == 0))
  exit
}
source "$(dirname "$0")/polling.sh"
tick_log="$work/ticks.log"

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

cp -r "$build/DATA" "$work/DATA"
find "$work/DATA" -maxdepth 1 -iname 'one.cfg' -delete
cd "$work"
SDL_AUDIODRIVER=dummy GLIMDRA_TICK_LOG="$tick_log" "$build/glimdra" >"$work/game.log" 2>&1 &
pid=$!
window=""
wait_until window_of "$pid" || true
if [[ -z "$window" ]]; then
  fail "the game's window appears"
  finish
fi
xdotool mousemove 0 0
xdotool windowfocus --sync "$window" 2>/dev/null || true

shot() { import -window "$window" "$work/$1.png" 2>/dev/null; }
# Differing pixels of two screenshots, optionally within a box W H X Y.
differ() {
  local a="$work/$1.png" b="$work/$2.png"
  if (($# == 6)); then
    convert "$a" -crop "${3}x${4}+${5}+${6}" +repage "$work/crop_a.png"
    convert "$b" -crop "${3}x${4}+${5}+${6}" +repage "$work/crop_b.png"
    a="$work/crop_a.png" b="$work/crop_b.png"
  fi
  local n
  n="$(compare -metric AE "$a" "$b" null: 2>&1 | cut -d' ' -f1)"
  [[ "$n" =~ ^[0-9]+$ ]] && echo "$n" || echo -1
}
# True once the picture differs from NAME in more than MIN pixels (of the
# box, if given); the last picture is kept as NEW.
changed_from() {  # changed_from NAME NEW MIN [W H X Y]
  shot "$2" || return 1
  local n
  n="$(differ "$1" "$2" "${@:4}")"
  last_change="$n"
  ((n > $3))
}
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
eval "$(xdotool getwindowgeometry --shell "$window")"
scale=$((WIDTH / 640))
((scale >= 1)) || scale=1
# The hero of level 1 stands inside this box (picture pixels, scaled).
hero_box=($((64 * scale)) $((64 * scale)) $((320 * scale)) $((168 * scale)))
whole=($((640 * scale)) $((400 * scale)) 0 0)

wait_until shot title || fail "a picture of the title"
xdotool key space
if wait_until changed_from title menu 10000; then pass "space opens the menu ($last_change pixels changed)"
else fail "space opens the menu ($last_change pixels changed)"; finish; fi
wait_until settled menu "${whole[@]}" || true

xdotool key Return
if wait_until changed_from menu play 10000 && wait_until settled play "${hero_box[@]}"; then
  pass "Return starts a game at level 1 (the hero standing)"
else
  fail "Return starts a game at level 1 ($last_change pixels changed)"
  finish
fi

xdotool key "$x_place"
if wait_until changed_from play walked 400 "${hero_box[@]}"; then
  pass "the key in X's place walks the hero ($last_change pixels changed in its box)"
else
  fail "the key in X's place walks the hero ($last_change pixels changed in its box)"
fi
finish
