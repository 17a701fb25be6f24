#!/usr/bin/env bash
# same_trace.sh NATIVE_REPLAY NATIVE_DATA WEB_REPLAY WEB_DATA SCRIPT WORK
# Plays one replay script through the Linux replay tool and through the one
# built for WebAssembly (under node), each in a fresh folder holding a copy
# of its build's DATA, with a state line after every tick ("trace on" right
# after "start"), and compares the two outputs and exit statuses byte for
# byte. A level pack beside the script (NAME.pack) is played by both.
set -euo pipefail
native_replay=$1 native_data=$2 web_replay=$3 web_data=$4 script=$5 work=$6
here=$(cd "$(dirname "$0")" && pwd)
levels=()
[ -f "${script%.replay}.pack" ] && levels=(--levels "${script%.replay}.pack")

play() {  # play SIDE DATA PROGRAM...
  local side=$1 data=$2
  shift 2
  rm -rf "${work:?}/$side"
  mkdir -p "$work/$side"
  cp -r "$data" "$work/$side/DATA"
  rm -f "$work/$side/DATA/one.cfg"
  sed '0,/^start$/s//start\ntrace on/' "$script" >"$work/$side/script.replay"
  grep -q '^trace on$' "$work/$side/script.replay" || { echo "$script has no start line" >&2; exit 1; }
  local status=0
  (cd "$work/$side" && "$@" "${levels[@]}" script.replay >out.txt 2>&1) || status=$?
  echo "exit $status" >>"$work/$side/out.txt"
}

play linux "$native_data" "$native_replay"
play web "$web_data" "$here/../../scripts/node-run.sh" "$web_replay"
if ! cmp -s "$work/linux/out.txt" "$work/web/out.txt"; then
  echo "the WebAssembly replay differs from Linux's for $script:"
  diff -u "$work/linux/out.txt" "$work/web/out.txt" | head -40
  exit 1
fi
echo "$(basename "$script"): $(wc -l <"$work/web/out.txt") lines, the same on Linux and in WebAssembly"
