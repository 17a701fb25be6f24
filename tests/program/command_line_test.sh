#!/usr/bin/env bash
# The program's command line without any display: --help and --version
# answer and exit 0; a bad option or value is named in one line on standard
# error followed by the usage line, a run file or pack that cannot be used in
# one line, and the program exits 2 (the status of everything but success,
# as for every program of the game).
#
#   tests/program/command_line_test.sh PROGRAM [RUNNER]
# (RUNNER, such as Wine's, starts a program built for another system.)
set -u
program="$1"
runner="${2:-}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
  echo "FAIL  $1" >&2
  failed=1
}

# expect STATUS NAMED ARGS...: the exit status, and for status 2 one line on
# stderr that contains NAMED; bad_line NAMED ARGS...: status 2, a line naming
# NAMED and the usage line after it.
expect() {
  local want="$1" named="$2" lines=1
  shift 2
  [ "$want" = usage ] && want=2 lines=2
  env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER= timeout 20 $runner "$program" "$@" >"$work/out" 2>"$work/err"
  local status=$?
  # Windows ends the lines of text it prints with CR LF.
  sed -i 's/\r$//' "$work/out" "$work/err"
  if ((status != want)); then
    fail "glimdra $* exits $status, not $want: $(cat "$work/err")"
  elif ((want == 2)) && { [[ "$(wc -l <"$work/err")" != "$lines" ]] || ! head -n 1 "$work/err" | grep -qF -- "$named"; }; then
    fail "glimdra $*: $lines line(s) naming $named, not: $(cat "$work/err")"
  elif ((lines == 2)) && ! sed -n 2p "$work/err" | grep -q '^Usage: glimdra '; then
    fail "glimdra $*: no usage after the problem: $(cat "$work/err")"
  else
    echo "ok    glimdra $* -> $status $(head -n 1 "$work/err")"
  fi
}

expect 0 "" --help
for option in --help --version --fullscreen --window --scale --data --record --play; do
  grep -q -- "$option" "$work/out" || fail "--help does not list $option"
done
expect 0 "" --version
grep -qx 'glimdra [0-9][0-9.]*' "$work/out" || fail "--version prints '$(cat "$work/out")'"
expect usage "'--bogus'" --bogus
expect usage "'0'" --scale 0
expect usage "--scale" --window --scale
expect 2 "'$work/none/run'" --record "$work/none/run"
expect 2 "'$work/missing.run'" --play "$work/missing.run"
printf 'seed 1\nstart\ntick 5\n' >"$work/script.replay"
expect 2 "line 1: not a recorded run" --play "$work/script.replay"
expect 2 "'$work/nowhere'" --data "$work/nowhere"
mkdir "$work/empty"
expect 2 "holds no DATA" --data "$work/empty"

# A pack to edit that cannot be opened is refused before any window, naming
# the file and why; only a path with nothing there starts a new pack.
mkdir "$work/folder.pack"
ln -s loop.pack "$work/loop.pack"
for pack in "folder.pack:is a folder" "loop.pack:$(printf 'Too many levels of symbolic links')"; do
  name="${pack%%:*}" reason="${pack#*:}"
  env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER= timeout 20 $runner "$program" --edit "$work/$name" \
    >"$work/out" 2>"$work/err"
  status=$?
  # Under Wine the path is told in Windows' spelling (Z:\...): the file's own
  # name is what both spellings share.
  if ((status == 2)) && grep -qF -- "$name: " "$work/err" && grep -qF -- "$reason" "$work/err"; then
    echo "ok    glimdra --edit $name -> 2 $(head -n 1 "$work/err")"
  elif [ -n "$runner" ] && [ "$name" = loop.pack ]; then
    echo "skip  glimdra --edit $name: no symbolic links here"
  else
    fail "glimdra --edit $name exits $status: $(cat "$work/err")"
  fi
done

# Options that are there but cannot be read are named with the reason before
# the program goes on (here to find no display). Windows keeps them elsewhere.
if [ -z "$runner" ]; then
  mkdir -p "$work/config/glimdra/glimdra.ini"
  env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER= XDG_CONFIG_HOME="$work/config" timeout 20 "$program" \
    >"$work/out" 2>"$work/err"
  status=$?
  told="glimdra: cannot read '$work/config/glimdra/glimdra.ini': Is a directory;"
  # No display is no success either: status 2, as for everything but one.
  if ((status == 2)) && grep -qF -- "$told" "$work/err" && grep -qF "cannot open a window" "$work/err" &&
    [ -d "$work/config/glimdra/glimdra.ini" ]; then
    echo "ok    unreadable options: $(head -n 1 "$work/err")"
  else
    fail "unreadable options are not named, or no display is not status 2 ($status): $(cat "$work/err")"
  fi
fi
exit "$failed"
