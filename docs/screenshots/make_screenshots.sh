#!/usr/bin/env bash
# Makes the pictures a player sees, through the replay tool, for review by
# eye: the title, the menu with each item highlighted, every level in play,
# the end of a level slide, the pause, a fall, the story, the Best Players
# table and the name entry.
#   docs/screenshots/make_screenshots.sh BUILD_DIR OUT_DIR
set -euo pipefail
build="$(cd "${1:?build folder}" && pwd)"
mkdir -p "${2:?output folder}"
out="$(cd "$2" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"

# Runs a replay script from standard input in a fresh copy of DATA/.
replay() {
  rm -rf DATA
  cp -r "$build/DATA" DATA
  rm -f DATA/one.cfg
  "$build/glimdra-replay" --out "$out" - >/dev/null
}

# Opens the menu and starts level $1 as a practice game ("Crack Level").
practice_level() {
  cat <<SCRIPT
key down 13
key up 13
tick
set CrackLevel $1
key down 40
tick
key up 40
tick
key down 13
tick
key up 13
tick
SCRIPT
}

replay <<SCRIPT
screen title.png
SCRIPT

for item in 1 2 3 4 5 6; do
  replay <<SCRIPT
key down 13
key up 13
tick
set MenuSel $item
tick
screen menu-$item.png
SCRIPT
done

for level in 1 2 3 4 5 6 7 8 9; do
  { practice_level "$level"; echo "screen level-$level-slide-end.png"; echo "tick 12";
    echo "screen level-$level.png"; } | replay
done

{ practice_level 2; cat <<SCRIPT; } | replay
tick 4
key down 39
tick 3
key up 39
tick 3
screen fall.png
tick 12
screen life-lost.png
key down 80
tick 3
screen pause.png
SCRIPT

replay <<SCRIPT
key down 13
key up 13
tick
set MenuSel 3
key down 13
tick
key up 13
tick
screen story.png
SCRIPT

replay <<SCRIPT
key down 13
key up 13
tick
set MenuSel 4
key down 13
tick
key up 13
tick
screen winners.png
SCRIPT

{ practice_level 1; cat <<SCRIPT; } | replay
set PracticeMode false
set LevelStartScore 85000
key down 69
tick
key up 69
key down 74
key down 79
tick
key down 69
tick
tick
screen name-entry.png
key down 13
tick
tick 8
screen winners-new-row.png
SCRIPT

echo "pictures written to $out"
