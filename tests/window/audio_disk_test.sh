#!/usr/bin/env bash
# The menu music reaches a real audio device once sound is switched on.
#
#   tests/window/audio_disk_test.sh BUILD_DIR
#
# Runs BUILD_DIR/glimdra under Xvfb with SDL's disk audio driver, which
# writes every mixed sample to a file. With no settings file the game starts
# with sound off, so everything up to the sound switch must be silence; the
# first click opens the menu, a click on "Sound off" switches sound on and
# starts the menu tune, which must then fill the file with real samples.
set -euo pipefail

source "$(dirname "$0")/test_setup.sh"
use_build "${1:-}" glimdra
on_a_display "" "$build"

source "$(dirname "$0")/scratch_and_cleanup.sh"
source "$(dirname "$0")/polling.sh"
tick_log="$work/ticks.log"

copy_data --first-run # sound off, as on a first run
raw="$work/audio.raw"
cd "$work"
start_program "$work/out.log" \
  env SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$raw" GLIMDRA_TICK_LOG="$tick_log" "$build/glimdra"
if ! window_shown; then
  echo "audio_disk_test: the game's window did not appear" >&2
  exit 1
fi

# Largest absolute 16-bit sample of the file from byte OFFSET on.
peak_from() {
  od -An -v -t d2 -w2 -j "$1" "$raw" | awk '{ v = $1 < 0 ? -$1 : $1; if (v > m) m = v } END { print m + 0 }'
}

wait_ticks 1                                          # the program is in its loop
xdotool mousemove --window "$window" 320 200 click 1  # leaves the title: the menu dissolves in
wait_ticks 2
silentBytes="$(stat -c %s "$raw")"
xdotool mousemove --window "$window" 320 265  # hover "Sound off"
wait_ticks 2
# A click is the space key: sound on, menu tune from the start. It is held
# across ticks, since the game loses a click that falls between two ticks.
xdotool mousedown 1
wait_ticks 2
xdotool mouseup 1
# The tune has reached the device once a loud stretch follows the switch.
tune_heard() {
  (($(stat -c %s "$raw") - silentBytes >= 22050)) && (($(peak_from "$silentBytes") >= 3000))
}
wait_until tune_heard || true
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=""

total="$(stat -c %s "$raw")"
before="$(head -c "$silentBytes" "$raw" | od -An -v -t d2 -w2 | awk '{ v = $1 < 0 ? -$1 : $1; if (v > m) m = v } END { print m + 0 }')"
after="$(peak_from "$silentBytes")"
echo "audio_disk_test: $silentBytes bytes before the switch (peak $before), $((total - silentBytes)) after (peak $after)"
if ((total - silentBytes < 22050)); then
  echo "audio_disk_test: the device received almost nothing after the switch" >&2
  exit 1
fi
if ((before > 64)); then
  echo "audio_disk_test: sound was heard while sound was off" >&2
  exit 1
fi
if ((after < 3000)); then
  echo "audio_disk_test: the menu tune did not reach the device" >&2
  exit 1
fi
