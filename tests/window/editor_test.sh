#!/usr/bin/env bash
# The level editor in the real window: F1 shows the keys and any key closes
# them, a new pack is made with keys and the mouse (a change undone and
# redone on the way), saved with Ctrl+S (asking first once another program
# changed the file), test-played from the editor (which comes back
# when the level is won), proven winnable by glimdra-levels and played
# through the replay tool to the end of its game. The window's own keys
# (F12, Alt+Enter) and drawn title strip work in the editor as in the game,
# and the checker key says so when glimdra-levels is not beside the game.
#
#   tests/window/editor_test.sh BUILD_DIR
#
# Every wait polls with a generous limit (tests/window/polling.sh). Exits 77
# (skipped) when the X tools are missing.
set -uo pipefail

source "$(dirname "$0")/test_setup.sh"
use_build "${1:-}" glimdra
need_tools xvfb-run xdotool import compare
in_xvfb 1024x768x24 "$build"

source "$(dirname "$0")/scratch_and_cleanup.sh"
source "$(dirname "$0")/polling.sh"
source "$(dirname "$0")/pictures.sh"
source "$(dirname "$0")/verdicts.sh"

copy_data
cd "$work"
pack="$work/made.pack"

start_program "$work/editor.log" env SDL_AUDIODRIVER=dummy "$build/glimdra" --edit "$pack"
if ! window_shown; then
  fail "the editor's window appears"
  cat "$work/editor.log" >&2
  finish
fi
geometry
strip() { import -window "$window" -crop "$((400 * scale))x$((52 * scale))+0+0" +repage "$work/$1.png"; }
same_strip() {
  strip now
  [[ "$(compare -metric AE "$work/$1.png" "$work/now.png" null: 2>&1 | cut -d' ' -f1)" == 0 ]]
}
differs() { ! same_strip "$1"; }

whole() { import -window "$window" "$work/$1.png"; }
same_picture() {
  whole now_whole
  [[ "$(compare -metric AE "$work/$1.png" "$work/now_whole.png" null: 2>&1 | cut -d' ' -f1)" == 0 ]]
}
# F1 puts the keys over the picture; the next key only closes them.
xdotool mousemove --window "$window" $(at 200 20)
# The first picture is there when two looks in a row agree.
settled() {
  whole opened
  same_picture opened
}
wait_until settled || fail "the editor's picture settles"
xdotool key --window "$window" F1
if wait_until eval '! same_picture opened'; then pass "F1 shows the keys"; else fail "F1 shows the keys"; fi
xdotool key --window "$window" p
if wait_until same_picture opened; then pass "a key closes the keys and does nothing else"; else fail "a key closes the keys"; fi

# The pointer rests on the strip, where it does not move the cursor, and
# the arrows bring the cursor to the start cell (1,1) whatever cell the
# pointer passed over. Right and space paint the floor brush on (2,1); the
# exit from the strip is clicked onto (3,1).
xdotool mousemove --window "$window" $(at 200 20)
for _ in $(seq 9); do xdotool key --window "$window" Left Up; done
xdotool key --window "$window" Right space
xdotool mousemove --window "$window" $(at 606 101) click 1
xdotool mousemove --window "$window" $(at 96 186) click 1
xdotool mousemove --window "$window" $(at 200 20)
xdotool key --window "$window" ctrl+z ctrl+y
xdotool key --window "$window" ctrl+s
if wait_until test -s "$pack"; then pass "Ctrl+S writes the pack"; else fail "Ctrl+S writes the pack"; fi
row="$(grep -m 3 '^"' "$pack" | tail -n 1)"
if [[ "$row" == '"RbR E               "' ]]; then
  pass "the first row holds the start, the floor placed by key and the exit placed by mouse (undone, redone)"
else
  fail "the first row is $row"
  cat "$pack" >&2
fi

# Test play: P starts the level (the strip goes), Right walks to the exit,
# and the editor comes back when the level is won.
strip editing
xdotool key --window "$window" p
if wait_until differs editing; then pass "P starts a test play"; else fail "P starts a test play"; fi
xdotool keydown --window "$window" Right
if wait_until same_strip editing; then pass "the end of the test play (the exit reached) returns to the editor"; else fail "the end of the test play (the exit reached) returns to the editor"; fi
xdotool keyup --window "$window" Right

xdotool key --window "$window" Escape
if wait_until ended; then
  wait "$pid"
  status=$?
  if ((status == 0)); then pass "Escape leaves a saved pack at once"; else fail "the editor exited with $status"; fi
else
  fail "Escape leaves a saved pack at once"
fi

if "$build/glimdra-levels" check "$pack" >"$work/check.txt" 2>&1 && grep -q '^1 New level: route, ' "$work/check.txt"; then
  pass "glimdra-levels proves the level winnable: $(cat "$work/check.txt")"
else
  fail "glimdra-levels check: $(cat "$work/check.txt")"
fi

# The saved level played as a whole game: Start, the slide, right to the
# exit, and the game is over after the pack's only level; the pack's own Best
# Players table starts empty, so the score is its best and the name is asked.
printf '%s\n' "key down 13" "key up 13" tick "key down 13" tick "key up 13" tick tick "key down 39" "tick 12" \
  "key up 39" "tick 3" state |
  "$build/glimdra-replay" --levels "$pack" - >"$work/replay.txt" 2>&1
if grep -q '"GameState":5,.*"LevelNo":2,"LevelName":"New level"' "$work/replay.txt"; then
  pass "the saved level plays to the end of the game"
else
  fail "the saved level plays to the end of the game: $(tail -n 1 "$work/replay.txt")"
fi

# A second session, from a copy of the game with no glimdra-levels beside it.
lonely="$work/lonely"
mkdir -p "$lonely" "$work/shots"
cp "$build/glimdra" "$lonely/glimdra"
cp "$pack" "$work/saved.pack"
start_program "$work/editor2.log" env XDG_PICTURES_DIR="$work/shots" XDG_CONFIG_HOME="$work/xdg-config" \
  SDL_AUDIODRIVER=dummy "$lonely/glimdra" --edit "$pack"
if ! window_shown; then
  fail "the second editor window appears"
  cat "$work/editor2.log" >&2
  finish
fi
has_line() { grep -q -- "$2" "$1" 2>/dev/null; }
width_is() { [[ "$(xdotool getwindowgeometry --shell "$window" | sed -n 's/^WIDTH=//p')" == "$1" ]]; }
shots() { find "$work/shots" -name '*.png' | wc -l; }
shot_saved() { (($(shots) > 0)); }
xdotool mousemove --window "$window" $(at 200 20)
xdotool key --window "$window" F12
if wait_until shot_saved; then pass "F12 saves a screenshot of the editor"; else fail "F12 saves a screenshot of the editor"; fi
xdotool key --window "$window" v
if wait_until has_line "$work/editor2.log" "no checker at '$lonely/glimdra-levels'"; then
  pass "V without glimdra-levels beside the game says so"
else
  fail "V without glimdra-levels beside the game: $(cat "$work/editor2.log")"
fi
# Full screen itself needs a window manager (the game's own test has one);
# here the shortcut must reach the window, which remembers each change.
options="$work/xdg-config/glimdra/glimdra.ini"
xdotool key --window "$window" alt+Return
if wait_until has_line "$options" '^fullscreen = true$'; then
  xdotool key --window "$window" alt+Return
  if wait_until has_line "$options" '^fullscreen = false$'; then
    pass "Alt+Enter switches the editor to full screen and back"
  else
    fail "the second Alt+Enter leaves full screen: $(cat "$options")"
  fi
else
  fail "Alt+Enter switches the editor to full screen: $(cat "$options" 2>&1)"
fi

# A change (Y, the floor style), then the drawn close button: the editor
# asks (the picture changes, the program stays); Q leaves without saving.
still_running() { kill -0 "$pid" 2>/dev/null; }
# A program that has gone has no picture: the wait stops at once.
picture_changed_from() {
  still_running || return 0
  import -window "$window" "$work/now_whole.png" 2>/dev/null || return 1
  local changed
  changed="$(compare -metric AE "$work/$1.png" "$work/now_whole.png" null: 2>&1 | cut -d' ' -f1)"
  [[ "$changed" =~ ^[0-9]+$ ]] && ((changed > 0))
}

# Another program changes the pack behind the editor's back: after a change
# (Y), Ctrl+S asks (the picture changes) and writes nothing; O then
# overwrites theirs with the editor's pack.
printf '# changed by another editor\n' >>"$pack"
cp "$pack" "$work/theirs.pack"
import -window "$window" "$work/before_style.png"
xdotool key --window "$window" y
wait_until picture_changed_from before_style || fail "Y changes the floor style"
import -window "$window" "$work/before_save.png"
xdotool key --window "$window" ctrl+s
if wait_until picture_changed_from before_save && still_running && cmp -s "$pack" "$work/theirs.pack"; then
  pass "Ctrl+S after the pack changed on disk asks first and writes nothing"
else
  fail "Ctrl+S after the pack changed on disk asks first (pack changed: $(! cmp -s "$pack" "$work/theirs.pack" && echo yes))"
fi
xdotool key --window "$window" o
overwritten() { ! grep -q 'changed by another editor' "$pack" && grep -q '^"1 ' "$pack"; }
if wait_until overwritten; then
  pass "O overwrites it with the editor's pack"
else
  fail "O overwrites it: $(cat "$pack")"
fi
cp "$pack" "$work/saved.pack"
import -window "$window" "$work/unchanged.png"
xdotool key --window "$window" y
wait_until picture_changed_from unchanged || fail "Y changes the floor style"
xdotool mousemove --window "$window" $(at 625 12)
import -window "$window" "$work/changed.png"
xdotool mousedown --window "$window" 1 mouseup --window "$window" 1
if wait_until picture_changed_from changed && still_running; then
  pass "the drawn close button with unsaved changes asks first"
else
  fail "the drawn close button with unsaved changes asks first"
fi
xdotool key --window "$window" q
if wait_until ended; then
  wait "$pid"
  status=$?
  if ((status == 0)) && cmp -s "$pack" "$work/saved.pack"; then
    pass "Q then leaves the pack as it was saved"
  else
    fail "Q then leaves (status $status, pack changed: $(! cmp -s "$pack" "$work/saved.pack" && echo yes))"
  fi
else
  fail "Q after the close button leaves"
fi
finish
