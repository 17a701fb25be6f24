#!/usr/bin/env bash
# The run file of --record is written or refused before the game starts:
# one that cannot be written, or that is a file the program reads or keeps
# (the pack of --levels, the options file, the settings file and anything in
# DATA), ends the program with status 2 and one line naming it, and the file
# is left as it was. A run's levels and a pack that do not load end it
# before the window too (status 2 as well). SDL's dummy video driver stands in for a display: a
# case that wrongly went on would play until the timeout.
#
#   tests/program/run_files_test.sh PROGRAM BUILD_DIR PACK
set -u
program="$1"
build="$2"
pack="$3"
work="$(mktemp -d)"
mounted=""
trap '[ -n "$mounted" ] && umount -l "$work/disk"; rm -rf "$work"' EXIT
failed=0
fail() {
  echo "FAIL  $1" >&2
  failed=1
}
mkdir -p "$work/game"
cp -R "$build/DATA" "$work/game/DATA"
cp "$pack" "$work/levels.pack"
mkdir -p "$work/config/glimdra"
printf '[window]\nscale = 1\n' >"$work/config/glimdra/glimdra.ini"
ln -s levels.pack "$work/link-to-levels"

# refused NAMED FILE ARGS...: exit 2, a line naming NAMED, FILE unchanged;
# ends WANT NAMED FILE ARGS...: the same with status WANT.
refused() { ends 2 "$@"; }
ends() {
  local want="$1" named="$2" file="$3"
  shift 3
  local before=""
  [ -e "$file" ] && before="$(cksum <"$file")"
  (cd "$work" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME="$work/config" \
    timeout 20 "$program" --data "$work/game" "$@" >"$work/out" 2>"$work/err")
  local status=$?
  local after=""
  [ -e "$file" ] && after="$(cksum <"$file")"
  if ((status != want)); then
    fail "glimdra $* exits $status, not $want: $(cat "$work/err")"
  elif ! grep -qF -- "$named" "$work/err"; then
    fail "glimdra $*: no line naming $named: $(cat "$work/err")"
  elif [ "$before" != "$after" ]; then
    fail "glimdra $* changed $file"
  else
    echo "ok    glimdra $* -> $status $(tail -n 1 "$work/err")"
  fi
}

refused "--levels" "$work/levels.pack" --levels levels.pack --record levels.pack
refused "--levels" "$work/levels.pack" --levels levels.pack --record link-to-levels
refused "--levels" "$work/levels.pack" --levels "$work/levels.pack" --record ./levels.pack
refused "options file" "$work/config/glimdra/glimdra.ini" --record config/glimdra/glimdra.ini
refused "in DATA" "$work/game/DATA/one.cfg" --record game/DATA/one.cfg
refused "in DATA" "$work/game/DATA/new.run" --record game/DATA/new.run
[ -e "$work/game/DATA/new.run" ] && fail "a refused run file was left in DATA"
# A link with nothing behind it yet, into DATA: refused, the link kept as it
# was and nothing made where it points.
ln -s game/DATA/made-by-link.run "$work/into-data.run"
refused "in DATA" "$work/into-data.run" --record into-data.run
[ -L "$work/into-data.run" ] || fail "a refused --record removed the link it was given"
[ -e "$work/game/DATA/made-by-link.run" ] && fail "a refused --record made the file its link names"

# A run names its own levels: --levels beside a format 2 run is refused, and
# a pack in a run that does not load is refused as --levels refuses one.
printf '# glimdra-run 2\nseed 1\nstart\ntick 2\n' >"$work/built-in.run"
printf '# glimdra-run 2\n# levels bad.pack\n# pack "no level"\nseed 1\nstart\ntick 2\n' >"$work/bad-pack.run"
refused "--levels is not needed" "$work/built-in.run" --play built-in.run --levels levels.pack
refused "bad.pack" "$work/bad-pack.run" --play bad-pack.run
printf '"only a name"\n' >"$work/broken.pack"
refused "broken.pack:" "$work/broken.pack" --levels broken.pack

# A start that fails leaves no run file it made: the pack, the window.
refused "broken.pack:" "$work/never.run" --levels broken.pack --record never.run
[ -e "$work/never.run" ] && fail "a start that failed on its pack left a run file"
(cd "$work" && SDL_VIDEODRIVER=no-such-driver SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME="$work/config" \
  timeout 20 "$program" --data "$work/game" --record never.run >"$work/out" 2>"$work/err")
status=$?
if ((status != 2)) || ! grep -qF "cannot open a window" "$work/err"; then
  fail "glimdra with no window to open exits $status: $(cat "$work/err")"
elif [ -e "$work/never.run" ]; then
  fail "a start that found no window left a run file"
else
  echo "ok    glimdra --record never.run with no window -> 1, no run file left"
fi

# A full disk: the header cannot be written, so the game never starts.
mkdir "$work/disk"
if mount -t tmpfs -o size=16k tmpfs "$work/disk" 2>/dev/null; then
  mounted=yes
  head -c 1048576 /dev/zero >"$work/disk/filler" 2>/dev/null
  refused "No space left on device" "$work/disk/filler" --record "$work/disk/full.run"
  [ -e "$work/disk/full.run" ] && fail "a run file whose header could not be written was left"
else
  echo "skip  a full disk: a small file system cannot be mounted here"
fi
exit "$failed"
