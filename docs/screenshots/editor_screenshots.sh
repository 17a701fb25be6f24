#!/usr/bin/env bash
# Walks through the editor and a level pack as a new player would, in the real
# window under Xvfb, and keeps a picture of each step for review by eye: a new
# pack, the keys page (F1), two levels painted, the save, a test play and the
# line that says how it ended, a pack with an error and its messages page (M),
# the editor at scale 2 on every built-in level, and the pack's own Best
# Players table, empty before its first game.
#   docs/screenshots/editor_screenshots.sh BUILD_DIR OUT_DIR
# Needs xvfb-run, xdotool and ImageMagick's import (scripts/check.sh installs them).
set -euo pipefail
build="$(cd "${1:?build folder}" && pwd)"
mkdir -p "${2:?output folder}"
out="$(cd "$2" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

if [ -z "${GLIMDRA_SCREENSHOTS_IN_XVFB:-}" ]; then
  GLIMDRA_SCREENSHOTS_IN_XVFB=1 exec xvfb-run -a -s '-screen 0 1280x1024x24' "$0" "$build" "$out"
fi
export SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME="$work/config"
cd "$work"
cp -r "$build/DATA" DATA
rm -f DATA/one.cfg DATA/pack-*

# The window's picture, whatever its scale: the window by its title.
shot() {
  sleep 1
  import -window "$(xdotool search --name 'Glimdra II' | head -n 1)" "$out/$1.png"
}
start() {
  "$build/glimdra" "$@" &
  pid=$!
  for _ in $(seq 150); do xdotool search --name 'Glimdra II' >/dev/null 2>&1 && break; sleep 0.2; done
  sleep 1
}
stop() { kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; }
# A key held as long as a person holds it: a tap shorter than a tick is lost
# to an arrow key in the menu, as it always was.
press() {
  xdotool keydown "$1"
  sleep 0.2
  xdotool keyup "$1"
  sleep 0.3
}

start --edit two.pack
shot 01-new-pack
press F1; shot 02-keys; press space
press Tab; press Tab; press Tab; press Left; press space; press Left; press space
shot 03-level-1-painted
press ctrl+n; press Right; press space; press Right; press space
shot 04-level-2-added
press ctrl+s; shot 05-saved
press ctrl+Left; press p; sleep 3; shot 06-test-play
press e; sleep 3; shot 07-how-the-test-play-ended
stop

sed '0,/"0 /s/"0 /"X /' two.pack >bad.pack
start --edit bad.pack
shot 08-pack-with-an-error
press m; shot 09-messages
stop

"$build/glimdra-levels" export built-in.pack >/dev/null
start --edit built-in.pack --scale 2
for level in 1 2 3 4 5 6 7 8 9; do
  shot "10-built-in-level-$level-scale-2"
  press ctrl+Right
done
stop

start --levels two.pack
press space; sleep 2
press Down; press Down; press Down
press Return; sleep 2; shot 11-the-packs-best-players
stop
ls "$out"
