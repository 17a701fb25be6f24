#!/usr/bin/env bash
# tools_anywhere.sh REPLAY LEVELS DATA SOURCE WORK
# The tools answer the same wherever they are started. Each replay (with a
# state line after every tick) and the recorded run is played once from the
# folder holding a fresh copy of DATA and once from another folder, naming
# that folder with --data; the output, the exit status and the settings file
# left in DATA must be the same byte for byte. glimdra-levels check answers
# the same from the data folder and from an empty one.
set -euo pipefail
replay=$1 levels=$2 data=$3 source=$4 work=$5
rm -rf "$work"
mkdir -p "$work/elsewhere"

fresh_game() {
  rm -rf "$work/game"
  mkdir -p "$work/game"
  cp -r "$data" "$work/game/DATA"
  rm -f "$work/game/DATA/"*.cfg
}

# both NAME ARGS...: the tool's run in the game's folder and from elsewhere.
both() {
  local name=$1
  shift
  for side in here elsewhere; do
    fresh_game
    local status=0
    if [ $side = here ]; then
      (cd "$work/game" && "$replay" "$@" >"$work/$name.$side.out" 2>&1) || status=$?
    else
      (cd "$work/elsewhere" && "$replay" --data ../game "$@" >"$work/$name.$side.out" 2>&1) || status=$?
    fi
    echo "exit $status" >>"$work/$name.$side.out"
    if [ -f "$work/game/DATA/one.cfg" ]; then cp "$work/game/DATA/one.cfg" "$work/$name.$side.cfg"; fi
    if [ -n "$(ls -A "$work/elsewhere")" ]; then
      echo "$name: the run from another folder left files there: $(ls -A "$work/elsewhere")"
      exit 1
    fi
  done
  if ! cmp -s "$work/$name.here.out" "$work/$name.elsewhere.out"; then
    echo "$name: the output differs when started from another folder:"
    diff -u "$work/$name.here.out" "$work/$name.elsewhere.out" | head -20
    exit 1
  fi
  if [ -f "$work/$name.here.cfg" ] || [ -f "$work/$name.elsewhere.cfg" ]; then
    if ! cmp -s "$work/$name.here.cfg" "$work/$name.elsewhere.cfg"; then
      echo "$name: the settings file differs when started from another folder"
      exit 1
    fi
  fi
  echo "$name: $(wc -l <"$work/$name.here.out") lines, the same from either folder"
}

for script in sound_events winners_name_entry pack_full_game; do
  sed '0,/^start$/s//start\ntrace on/' "$source/tests/replays/$script.replay" >"$work/$script.replay"
  pack=()
  [ -f "$source/tests/replays/$script.pack" ] && pack=(--levels "$source/tests/replays/$script.pack")
  both "$script" --save-settings "${pack[@]}" "$work/$script.replay"
done
both window_game.verify --verify "$source/tests/runs/window_game.run"
sed '0,/^start$/s//start\ntrace on/' "$source/tests/runs/window_game.run" >"$work/window_game.replay"
both window_game.trace "$work/window_game.replay"

# The settings file must be there for the comparison above to mean anything.
[ -f "$work/winners_name_entry.here.cfg" ] || { echo "winners_name_entry wrote no settings file"; exit 1; }

pack=$source/docs/example-pack/two-islands.pack
fresh_game
status=0
(cd "$work/game" && "$levels" check "$pack" --max-seconds 600 >"$work/levels.here.out" 2>&1) || status=$?
echo "exit $status" >>"$work/levels.here.out"
status=0
(cd "$work/elsewhere" && "$levels" check "$pack" --max-seconds 600 >"$work/levels.elsewhere.out" 2>&1) || status=$?
echo "exit $status" >>"$work/levels.elsewhere.out"
if ! cmp -s "$work/levels.here.out" "$work/levels.elsewhere.out"; then
  echo "glimdra-levels check differs when started from another folder:"
  diff -u "$work/levels.here.out" "$work/levels.elsewhere.out"
  exit 1
fi
echo "glimdra-levels check: $(head -c 200 "$work/levels.here.out" | tr '\n' ' ')the same from either folder"
