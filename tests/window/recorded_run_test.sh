#!/usr/bin/env bash
# A run recorded in the real window, with keys and the mouse, verifies
# without a display and plays back in the window, at another scale, to the
# same last picture; the scale set with Alt+Minus is there after a restart.
# The run is recorded at scale 2 and played back at scale 1.
#
#   tests/window/recorded_run_test.sh BUILD_DIR
#
# Runs under its own Xvfb with a 2560 x 1600 screen, where the window opens
# at scale 2. Every wait polls (tests/window/polling.sh). Exits 77 (skipped)
# when the X tools are missing.
set -uo pipefail

source "$(dirname "$0")/test_setup.sh"
use_build "${1:-}" glimdra glimdra-replay
need_tools xvfb-run xdotool import compare convert
in_xvfb 2560x1600x24 "$build"

source "$(dirname "$0")/scratch_and_cleanup.sh"
source "$(dirname "$0")/polling.sh"
source "$(dirname "$0")/pictures.sh"
source "$(dirname "$0")/verdicts.sh"
export XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=dummy
copy_data --first-run
cd "$work"

has_line() { grep -q -- "$2" "$1" 2>/dev/null; }
width_of() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  echo "$WIDTH"
}
width_is() { [[ "$(width_of "$1")" == "$2" ]]; }
# Ends the program in $pid and waits for it; its exit status in $status.
stop_program() {
  kill -TERM "$pid"
  wait_until ended
  wait "$pid"
  status=$?
  pid=""
}


# --- Record a short game --------------------------------------------------------
tick_log="$work/ticks.log"
start_program "$work/record.log" env GLIMDRA_TICK_LOG="$tick_log" "$build/glimdra" --record "$work/game.run"
if ! window_shown; then
  fail "the game's window appears"
  cat "$work/record.log" >&2
  finish
fi
geometry
echo "recording in window $window at scale $scale"
xdotool windowfocus --sync "$window" 2>/dev/null || true

xdotool mousemove --window "$window" $(at 60 380) click 1  # the first click opens the menu
wait_until has_line game.run '^mouse up 60 380$' || fail "the click is recorded"
xdotool key Down
wait_until has_line game.run '^key up 40$' || fail "the arrow is recorded"
xdotool key Return
wait_until has_line game.run '^key up 13$' || fail "Return is recorded"
# The level comes in (the slide holds its tick for a second or two); then
# the hero walks a few steps on the keys.
wait_ticks 40 || fail "the game's clock runs"
# Each arrow is held across a few ticks of the game's clock.
for key in Right Right Down Left; do
  xdotool keydown "$key"
  wait_ticks 3 || fail "the game's clock runs"
  xdotool keyup "$key"
done
wait_until has_line game.run '^key up 37$' || fail "the arrows are recorded"
wait_ticks 20 || fail "the game's clock runs"
xdotool mousemove --window "$window" $(at 320 200)
wait_until has_line game.run '^mouse move 320 200$' || fail "the pointer is recorded"

# Alt+Minus makes the window smaller and is remembered; it is no game input.
xdotool key alt+minus
smaller=$((640 * (scale - 1)))
if ((scale > 1)) && wait_until width_is "$window" "$smaller" &&
  wait_until has_line "$XDG_CONFIG_HOME/glimdra/glimdra.ini" "^scale = $((scale - 1))$"; then
  pass "Alt+Minus makes the window $smaller wide and writes scale = $((scale - 1))"
else
  fail "Alt+Minus (scale $scale, window $(width_of "$window") wide, options: $(cat "$XDG_CONFIG_HOME/glimdra/glimdra.ini" 2>&1))"
fi
# 'P' pauses: the run ends on the scrambling pause picture, which draws on
# the shared random generator every tick.
xdotool key p
wait_until has_line game.run '^key down 80$' || fail "'P' is recorded"
wait_ticks 10 || fail "the game's clock runs"
stop_program
if ((status == 0)) && has_line game.run '^# summary {"tick":'; then
  pass "the recording ends with a summary: $(grep -c . game.run) lines, $(grep -c '^key' game.run) keys, $(grep -c '^mouse' game.run) mouse events"
else
  fail "the recording ends with a summary (status $status)"
  cat "$work/record.log" >&2
fi
cp DATA/one.cfg settings.before
# GLIMDRA_KEEP_RUN=FILE keeps the recorded run, e.g. as a new sample run.
[[ -n "${GLIMDRA_KEEP_RUN:-}" ]] && cp game.run "$GLIMDRA_KEEP_RUN"

# --- Verify without a display --------------------------------------------------
if env -u DISPLAY "$build/glimdra-replay" --verify game.run >verify.out 2>verify.err; then
  pass "glimdra-replay --verify accepts the run"
else
  fail "glimdra-replay --verify: $(cat verify.err)"
fi
{ cat game.run; echo "screen replay.png"; } | "$build/glimdra-replay" --out "$work" >/dev/null

# --- Play it back at scale 1 ------------------------------------------------------
start_program "$work/play.log" "$build/glimdra" --play game.run --scale 1
if window_shown && wait_until has_line play.log 'played to its end'; then
  import -window "$window" play.png
  n="$(compare -metric AE play.png replay.png null: 2>&1 | cut -d' ' -f1)"
  if [[ "$(width_of "$window")" == 640 && "$n" == 0 ]]; then
    pass "--play at scale 1 ends on the replay's last picture (0 pixels differ)"
  else
    fail "--play at scale 1 ends on the replay's last picture ($n pixels differ, window $(width_of "$window") wide)"
  fi
  xdotool key --window "$window" Escape
  if wait_until ended; then
    wait "$pid"
    status=$?
    pid=""
    if ((status == 0)); then pass "Escape ends the playback"; else fail "Escape ends the playback (status $status)"; fi
  else
    fail "Escape ends the playback"
    stop_program
  fi
else
  fail "--play shows the run to its end"
  cat "$work/play.log" >&2
fi
if cmp -s settings.before DATA/one.cfg; then pass "the playback left the settings file as it was"
else fail "the playback left the settings file as it was"; fi

# --- The remembered scale after a restart -------------------------------------------
start_program "$work/restart.log" "$build/glimdra"
if window_shown && wait_until width_is "$window" "$smaller"; then
  pass "after a restart the window is $smaller wide again"
else
  fail "after a restart the window is $smaller wide again (it is $(width_of "$window" 2>/dev/null))"
fi
stop_program
finish
