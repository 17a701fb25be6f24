#!/usr/bin/env bash
# The volume of the options file reaches the audio device: a short recorded
# run with sound on (its title music plays from the start) is played back
# twice through SDL's disk audio driver, at volume 100 and at volume 25, and
# the loudest sample of the second is a quarter of the first.
#
#   tests/window/volume_test.sh BUILD_DIR
set -uo pipefail
source "$(dirname "$0")/test_setup.sh"
use_build "${1:-}" glimdra
on_a_display "" "$build"
source "$(dirname "$0")/scratch_and_cleanup.sh"
source "$(dirname "$0")/polling.sh"
source "$(dirname "$0")/verdicts.sh"
copy_data
cd "$work"
printf '# glimdra-run 1\nseed 1\nstart\nset SoundOn true\ntick 30\n' >music.run

peak() { od -An -v -t d2 -w2 "$1" | awk '{ v = $1 < 0 ? -$1 : $1; if (v > m) m = v } END { print m + 0 }'; }
for volume in 100 25; do
  export XDG_CONFIG_HOME="$work/config$volume"
  mkdir -p "$XDG_CONFIG_HOME/glimdra"
  printf '[sound]\nvolume = %s\n' "$volume" >"$XDG_CONFIG_HOME/glimdra/glimdra.ini"
  start_program "$work/play$volume.log" \
    env SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/audio$volume.raw" "$build/glimdra" --play music.run
  wait_until grep -q 'played to its end' "$work/play$volume.log" || echo "volume_test: the run did not end" >&2
  kill "$pid"
  wait "$pid"
  pid=""
done
loud="$(peak audio100.raw)"
quiet="$(peak audio25.raw)"
echo "volume_test: peak $loud at volume 100, $quiet at volume 25"
# A quarter, give or take the rounding of SDL_mixer's 0..128 volume steps.
if ((loud > 1000 && quiet * 4 > loud * 9 / 10 && quiet * 4 < loud * 11 / 10)); then
  pass "the volume scales the sound"
else
  fail "the volume scales the sound"
fi
finish
